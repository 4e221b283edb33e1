/*
 * Checks that an event holds at most one handler, that copying carries over the handler or its
 * absence, and that null values clear it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "framework/Evento.h"

namespace {

using TEventoInt = TEvento<int(int)>;

// A non-constant source is a case of its own because an assignment template that takes any
// callable can match it better than the copy assignment does. An empty event wrapped that way as a
// handler would count as assigned.
enum class TFormaDaCopia { Variavel, Constante, Movida, Construida };

// Copies pOrigem into a destination that already holds another handler, in the given form.
TEventoInt Copiar(TEventoInt pOrigem, TFormaDaCopia pForma) {
  TEventoInt destino = [](int) { return -1; };
  const TEventoInt& constante = pOrigem;
  switch (pForma) {
    case TFormaDaCopia::Variavel: destino = pOrigem; break;
    case TFormaDaCopia::Constante: destino = constante; break;
    case TFormaDaCopia::Movida: destino = std::move(pOrigem); break;
    case TFormaDaCopia::Construida: return TEventoInt(pOrigem);
  }
  return destino;
}

TEST(Evento, CopyingAnEventCopiesItsHandlerOrItsEmptiness) {
  for (TFormaDaCopia forma :
       {TFormaDaCopia::Variavel, TFormaDaCopia::Constante, TFormaDaCopia::Movida, TFormaDaCopia::Construida}) {
    SCOPED_TRACE(static_cast<int>(forma));
    TEventoInt vazio = Copiar(TEventoInt(), forma);
    EXPECT_FALSE(vazio.Assigned());
    EXPECT_THROW(vazio(1), std::bad_function_call);

    TEventoInt dobro = Copiar(TEventoInt([](int p) { return 2 * p; }), forma);
    ASSERT_TRUE(dobro.Assigned());
    EXPECT_EQ(dobro(21), 42);
  }
}

TEST(Evento, TakesAnyCallableAndIsClearedByNull) {
  TEventoInt evento;
  std::function<int(int)> funcao = [](int p) { return p + 1; };
  evento = funcao;
  EXPECT_EQ(evento(1), 2);
  // An empty std::function is itself an object that can be called, yet it has to leave the event
  // unassigned, just as nullptr does.
  evento = std::function<int(int)>();
  EXPECT_FALSE(evento.Assigned());
  evento = [](int p) { return p * 3; };
  EXPECT_EQ(evento(2), 6);
  evento = nullptr;
  EXPECT_FALSE(evento.Assigned());
}

}  // namespace
