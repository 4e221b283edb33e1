#include "optimisers/core/clCronometro.h"

#include "platform/Forms.h"
#include "platform/System.h"

namespace {
std::int64_t Agora() { return static_cast<std::int64_t>(platform::GetTickCount64()); }

// One pass of the waiting loop: the pending messages, then a short pause so that waiting does
// not keep a processor busy.
void Passo() {
  platform::Application->ProcessMessages();
  platform::Sleep(1);
}
}  // namespace

TCronometro::TCronometro(std::string pID) : ID(std::move(pID)) { Resetar(); }

void TCronometro::Resetar() {
  Inicio = 0;
  Total = 0;
  Iteracoes = 0;
  Interrompido = false;
}

void TCronometro::Iniciar() { Inicio = Agora(); }

void TCronometro::Parar(int nIteracoes) {
  Total += Agora() - Inicio;
  Iteracoes += nIteracoes;
}

void TCronometro::Aguardar(int MiliSegundos) {
  std::int64_t inicio = Agora();
  do {
    Passo();
  } while (Agora() - inicio < MiliSegundos && !Interrompido);
}

double AguardarTempo(int nMiliSegundos) {
  std::int64_t inicio = Agora();
  do {
    Passo();
  } while (Agora() - inicio < nMiliSegundos);
  return static_cast<double>(Agora() - inicio);
}
