/*
 * Thins a stream of progress values by elapsed time, so that only those that pass are painted.
 */
#include "splash/controls/clRitmoProgresso.h"

#include "platform/Forms.h"
#include "platform/System.h"
#include "splash/controls/clBarraProgresso.h"

TRitmoProgresso::TRitmoProgresso(TBarraProgresso& pBarra, std::uint32_t pIntervaloMs)
    : fBarra(pBarra), fIntervaloMs(pIntervaloMs) {
  Reiniciar();
}

void TRitmoProgresso::Reiniciar() { fUltimo = platform::GetTickCount(); }

void TRitmoProgresso::Atualizar(double pValor) {
  const std::uint32_t agora = platform::GetTickCount();
  // Unsigned subtraction survives a wrap of the counter: from 4294967290 to 10 gives 16.
  if (pValor < 1 && agora - fUltimo < fIntervaloMs) return;
  // Stamped before Mostrar, since ProcessMessages can run handlers that report again.
  fUltimo = agora;
  Mostrar(pValor);
}

void TRitmoProgresso::Mostrar(double pValor) {
  fBarra.SetValor1(pValor);
  fBarra.Refresh();
  platform::Application->ProcessMessages();
}
