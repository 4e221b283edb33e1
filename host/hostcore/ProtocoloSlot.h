#pragma once
// The messages between the host and its analysis slots' worker processes, over one local socket
// per slot: frames of a 4-byte length (little-endian), one byte of kind and the payload. Numbers
// travel as their exact bits, so a design's results are the same in the host as in the slot.
//
//   host -> slot   'I' start: slot number, program folder, the study's settings text
//                  'D' a design: ID, X, V, W, K, Y, M
//   slot -> host   'R' ready (every solver loaded and given its slot)
//                  'F' cannot start: the reason
//                  'L' a solver's log line
//                  'A' the answer: 1 evaluated / 0 failed, the reason, Y, M
// The host closing its end ends the slot (its solvers finished first).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

// Builds a message's payload.
class TMensagemSlot {
 public:
  explicit TMensagemSlot(char pTipo) : tipo_(pTipo) {}
  TMensagemSlot& Inteiro(std::int32_t pValor);
  TMensagemSlot& Texto(std::string_view pTexto);
  TMensagemSlot& Vetor(const TVetor& pVetor);
  TMensagemSlot& Textos(const TVetorStr& pTextos);
  // The whole frame, ready to be written.
  std::string Quadro() const;

 private:
  char tipo_;
  std::string dados_;
};

// Reads a payload in the order it was built; any read past its end or of a wrong length makes
// Valido() false (and gives zeros and empty values).
class TLeituraSlot {
 public:
  explicit TLeituraSlot(std::string_view pDados) : resto_(pDados) {}
  std::int32_t Inteiro();
  std::string Texto();
  TVetor Vetor();
  TVetorStr Textos();
  bool Valido() const { return valido_; }
  // Every read was valid and nothing is left: the payload was exactly what was read.
  bool LidaInteira() const { return valido_ && resto_.empty(); }

 private:
  bool Tomar(std::size_t n, std::string_view& parte);
  std::string_view resto_;
  bool valido_ = true;
};

// Collects the bytes read from a socket and hands out complete frames.
class TQuadrosSlot {
 public:
  void Acrescentar(const char* pDados, std::size_t n) { buffer_.append(pDados, n); }
  // The next complete frame: its kind and payload; false when none is complete yet.
  bool Proximo(char& pTipo, std::string& pDados);

 private:
  std::string buffer_;
};

// Blocking helpers for one end of the socket: the whole frame is written (false when the other
// end is gone) / the next frame is read (false at the end of the stream or on an error). While the
// other end takes none of the frame, pEsperando (when given) is called about every 50 ms; it may
// throw to give the write up (the host's stop, when a slot stalls before it reads its start).
bool EscreverQuadro(int pFd, const std::string& pQuadro, const std::function<void()>& pEsperando = {});
bool LerQuadro(int pFd, TQuadrosSlot& pQuadros, char& pTipo, std::string& pDados);

}  // namespace hostcore
