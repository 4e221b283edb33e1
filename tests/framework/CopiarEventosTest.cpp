// Copying events between objects: which properties go, that a copy repeated between the same
// classes takes the handlers the source holds at that moment, that a class description made
// again at the address of an old one is read afresh, copies from several threads at once, and
// that an unloaded library takes no other library's description of an event type with it.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <thread>
#include <vector>

#include "framework/Evento.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "platform/Library.h"
#include "tests/framework/bibliotecas/TipoEvento.h"

namespace CopiaEventos {

using TAoNumero = TEvento<int(int)>;
using TAoAviso = TEvento<void()>;

// The source: two events the destination takes, one it has of another type, one it lacks, a
// value property named like an event and a plain value.
class TFonte : public TObject {
  ORV_CLASSE(TFonte)
 public:
  TAoNumero OnA;
  TAoAviso OnB;
  TAoNumero OnTipoDiferente;
  TAoNumero OnSoNaFonte;
  int OnValor = 0;
  int Valor = 0;
};

TClass TFonte::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TFonte, TObject>("TFonte")
                                     .Publicar("OnA", &TFonte::OnA)
                                     .Publicar("OnB", &TFonte::OnB)
                                     .Publicar("OnTipoDiferente", &TFonte::OnTipoDiferente)
                                     .Publicar("OnSoNaFonte", &TFonte::OnSoNaFonte)
                                     .Publicar("OnValor", &TFonte::OnValor)
                                     .Publicar("Valor", &TFonte::Valor)
                                     .Montar();
  return &info;
}

// A subclass that publishes one more event of the destination's.
class TFonteFilha : public TFonte {
  ORV_CLASSE(TFonteFilha)
 public:
  TAoAviso OnC;
};

TClass TFonteFilha::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TFonteFilha, TFonte>("TFonteFilha").Publicar("OnC", &TFonteFilha::OnC).Montar();
  return &info;
}

class TAlvo : public TObject {
  ORV_CLASSE(TAlvo)
 public:
  TAoNumero OnA;
  TAoAviso OnB;
  TAoAviso OnC;
  TAoAviso OnTipoDiferente;
  int OnValor = 0;
  int Valor = 0;
};

TClass TAlvo::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TAlvo, TObject>("TAlvo")
                                     .Publicar("OnA", &TAlvo::OnA)
                                     .Publicar("OnB", &TAlvo::OnB)
                                     .Publicar("OnC", &TAlvo::OnC)
                                     .Publicar("OnTipoDiferente", &TAlvo::OnTipoDiferente)
                                     .Publicar("OnValor", &TAlvo::OnValor)
                                     .Publicar("Valor", &TAlvo::Valor)
                                     .Montar();
  return &info;
}

void Preencher(TFonte& fonte, int& chamado) {
  fonte.OnA = [&chamado](int x) { return chamado = x; };
  fonte.OnB = [&chamado] { chamado = -1; };
  fonte.OnTipoDiferente = [](int x) { return x; };
  fonte.OnSoNaFonte = [](int x) { return x; };
  fonte.OnValor = 5;
  fonte.Valor = 9;
}

TEST(CopiarEventos, CopiesTheEventsBothPublishWithOneKindAndType) {
  struct Caso {
    const char* nome;
    bool filha;
    bool esperaC;
  };
  for (const Caso& caso : {Caso{"base class", false, false}, Caso{"subclass", true, true}}) {
    SCOPED_TRACE(caso.nome);
    TFonteFilha filha;
    TFonte base;
    TFonte& fonte = caso.filha ? filha : base;
    int chamado = 0;
    Preencher(fonte, chamado);
    filha.OnC = [&chamado] { chamado = -2; };
    TAlvo alvo;
    for (int vez = 0; vez < 2; ++vez) CopiarEventos(fonte, alvo);  // the second from what was worked out
    ASSERT_TRUE(alvo.OnA.Assigned());
    EXPECT_EQ(alvo.OnA(4), 4);
    EXPECT_EQ(chamado, 4);
    ASSERT_TRUE(alvo.OnB.Assigned());
    alvo.OnB();
    EXPECT_EQ(chamado, -1);
    EXPECT_EQ(alvo.OnC.Assigned(), caso.esperaC);
    EXPECT_FALSE(alvo.OnTipoDiferente.Assigned());  // an event of another type
    EXPECT_EQ(alvo.OnValor, 5);                     // a value named "On..." goes through its text
    EXPECT_EQ(alvo.Valor, 0);                       // not an event
  }
}

// Solvers copy their host's handlers before every design because the host may change them.
TEST(CopiarEventos, ARepeatedCopyTakesTheHandlersTheSourceHoldsNow) {
  TFonte fonte;
  TAlvo alvo;
  int chamado = 0;
  fonte.OnA = [&chamado](int) { return chamado = 1; };
  CopiarEventos(fonte, alvo);
  fonte.OnA = [&chamado](int) { return chamado = 2; };
  fonte.OnB = [&chamado] { chamado = 3; };
  CopiarEventos(fonte, alvo);
  alvo.OnA(0);
  EXPECT_EQ(chamado, 2);
  alvo.OnB();
  EXPECT_EQ(chamado, 3);
  fonte.OnA = nullptr;
  CopiarEventos(fonte, alvo);
  EXPECT_FALSE(alvo.OnA.Assigned());
}

// A class whose description can be replaced, as when a library is unloaded and another one's
// description lands at the same address.
class TRecarregada : public TObject {
 public:
  static TClass descricao;
  TClass ClassType() const override { return descricao; }
  TAoNumero OnA;
  TAoAviso OnB;
};
TClass TRecarregada::descricao = nullptr;

TEST(CopiarEventos, AClassDescriptionMadeAgainAtTheSameAddressIsReadAfresh) {
  alignas(TClassInfo) unsigned char lugar[sizeof(TClassInfo)];
  auto* primeira =
      new (lugar) TClassInfo(rtti::Classe<TRecarregada, TObject>("TRecarregada").Publicar("OnA", &TRecarregada::OnA).Montar());
  TRecarregada::descricao = primeira;
  TRecarregada fonte;
  int chamado = 0;
  fonte.OnA = [&chamado](int x) { return chamado = x; };
  fonte.OnB = [&chamado] { chamado = -1; };
  TAlvo alvo;
  CopiarEventos(fonte, alvo);
  EXPECT_TRUE(alvo.OnA.Assigned());
  EXPECT_FALSE(alvo.OnB.Assigned());
  primeira->~TClassInfo();

  alvo = TAlvo();
  auto* segunda =
      new (lugar) TClassInfo(rtti::Classe<TRecarregada, TObject>("TRecarregada").Publicar("OnB", &TRecarregada::OnB).Montar());
  ASSERT_EQ(static_cast<const void*>(segunda), static_cast<const void*>(primeira));
  CopiarEventos(fonte, alvo);
  EXPECT_FALSE(alvo.OnA.Assigned());
  ASSERT_TRUE(alvo.OnB.Assigned());
  alvo.OnB();
  EXPECT_EQ(chamado, -1);
  segunda->~TClassInfo();
  TRecarregada::descricao = nullptr;
}

// Two classes no other test copies between, so the threads meet their pair first together.
class TFonteParalela : public TObject {
  ORV_CLASSE(TFonteParalela)
 public:
  TAoNumero OnA;
};

TClass TFonteParalela::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TFonteParalela, TObject>("TFonteParalela").Publicar("OnA", &TFonteParalela::OnA).Montar();
  return &info;
}

class TAlvoParalelo : public TObject {
  ORV_CLASSE(TAlvoParalelo)
 public:
  TAoNumero OnA;
};

TClass TAlvoParalelo::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TAlvoParalelo, TObject>("TAlvoParalelo").Publicar("OnA", &TAlvoParalelo::OnA).Montar();
  return &info;
}

TEST(CopiarEventos, ThreadsCopyBetweenTheSameClassesAtOnce) {
  constexpr int kThreads = 4;
  std::vector<int> resultados(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &resultados] {
      TFonteParalela fonte;
      fonte.OnA = [t](int x) { return x + t; };
      TAlvoParalelo alvo;
      for (int vez = 0; vez < 200; ++vez) CopiarEventos(fonte, alvo);
      resultados[static_cast<std::size_t>(t)] = alvo.OnA.Assigned() ? alvo.OnA(100) : -1;
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(resultados[static_cast<std::size_t>(t)], 100 + t);
}

// A library of the program's shared ones, loaded with a plug-in, asks for an event type's
// description before any other library does; it is then unloaded. A library that stays reads its
// own description of that type afterwards. Shared between the two, the description was made by
// the unloaded library's code and destroyed as it was unloaded, and the sanitized build reported
// the read that followed (as the workbench's chart copied its events after a run's solver
// libraries were unloaded).
TEST(CopiarEventos, AnUnloadedLibraryTakesNoOtherLibrarysEventDescriptionWithIt) {
  platform::LibraryHandle biblioteca = platform::LoadLibrary("Testes/TipoEventoDescarregado.so");
  ASSERT_NE(biblioteca, nullptr);
  auto descrever = reinterpret_cast<const rtti::TTypeInfo* (*)()>(platform::GetProcAddress(biblioteca, "TipoEventoDescarregado"));
  ASSERT_NE(descrever, nullptr);
  const rtti::TTypeInfo* daDescarregada = descrever();
  const std::string nome = daDescarregada->NomeQualificado;
  EXPECT_EQ(nome.rfind("event ", 0), 0u) << nome;
  platform::FreeLibrary(biblioteca);

  const rtti::TTypeInfo* daQueFica = TipoEventoQueFica();
  EXPECT_NE(daQueFica, daDescarregada) << "the library that stays reads the unloaded library's description";
  EXPECT_EQ(daQueFica->NomeQualificado, nome);
  EXPECT_EQ(daQueFica->Kind, rtti::TTypeKind::tkMethod);
}

}  // namespace CopiaEventos
