#pragma once
// TRitmoProgresso: feeds a progress bar from a fast stream of values (a download reports every
// 1024 bytes) at a pace the screen can follow: the latest value is kept, and the bar shows it,
// painted at once, with the window system let run, at most once per interval and always at the
// end (a value of 1). So the window keeps answering during a long operation on the caller's
// thread, and the stream costs next to nothing.

#include <cstdint>

class TBarraProgresso;

class TRitmoProgresso {
 public:
  explicit TRitmoProgresso(TBarraProgresso& pBarra, std::uint32_t pIntervaloMs = 50);
  // Starts the interval anew (before the operation).
  void Reiniciar();
  void Atualizar(double pValor);

 private:
  void Mostrar(double pValor);
  TBarraProgresso& fBarra;
  std::uint32_t fIntervaloMs;
  std::uint32_t fUltimo = 0;
};
