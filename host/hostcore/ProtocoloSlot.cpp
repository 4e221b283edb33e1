/*
 * Packs values into length-prefixed frames, moves the frames over a socket and unpacks them with
 * bounds checks. A sender chains the appending calls, and Quadro puts the length and kind in front
 * for EscreverQuadro. On the other side LerQuadro feeds raw bytes to TQuadrosSlot until a frame is
 * whole, and TLeituraSlot takes its payload apart. Payloads carry no field types, so the reads
 * must follow the order of the writes.
 */
#include "host/hostcore/ProtocoloSlot.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hostcore {

namespace {

void AcrescentarU32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

std::uint32_t LerU32(const char* p) {
  std::uint32_t v = 0;
  // Through unsigned char first: a signed char of 0x80 or above would spread its sign over the
  // higher bytes.
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
  return v;
}

// A frame longer than this is damage, not a message: nothing this protocol sends comes near it.
constexpr std::uint32_t kQuadroMaximo = 256u << 20;

}  // namespace

TMensagemSlot& TMensagemSlot::Inteiro(std::int32_t pValor) {
  AcrescentarU32(dados_, static_cast<std::uint32_t>(pValor));
  return *this;
}

TMensagemSlot& TMensagemSlot::Texto(std::string_view pTexto) {
  AcrescentarU32(dados_, static_cast<std::uint32_t>(pTexto.size()));
  dados_.append(pTexto);
  return *this;
}

TMensagemSlot& TMensagemSlot::Vetor(const TVetor& pVetor) {
  AcrescentarU32(dados_, static_cast<std::uint32_t>(pVetor.Length()));
  for (double x : pVetor) {
    char bits[sizeof x];
    std::memcpy(bits, &x, sizeof x);
    dados_.append(bits, sizeof bits);
  }
  return *this;
}

TMensagemSlot& TMensagemSlot::Textos(const TVetorStr& pTextos) {
  AcrescentarU32(dados_, static_cast<std::uint32_t>(pTextos.Length()));
  for (const std::string& t : pTextos) Texto(t);
  return *this;
}

std::string TMensagemSlot::Quadro() const {
  std::string quadro;
  quadro.reserve(5 + dados_.size());
  // The length counts the kind byte but not itself: an 8-byte payload gives 9, in a frame of 13
  // bytes.
  AcrescentarU32(quadro, static_cast<std::uint32_t>(dados_.size() + 1));
  quadro += tipo_;
  quadro += dados_;
  return quadro;
}

bool TLeituraSlot::Tomar(std::size_t n, std::string_view& parte) {
  // One failure is kept, so every later read fails too and a caller can check once at the end.
  if (!valido_ || resto_.size() < n) {
    valido_ = false;
    return false;
  }
  parte = resto_.substr(0, n);
  resto_.remove_prefix(n);
  return true;
}

std::int32_t TLeituraSlot::Inteiro() {
  std::string_view p;
  return Tomar(4, p) ? static_cast<std::int32_t>(LerU32(p.data())) : 0;
}

std::string TLeituraSlot::Texto() {
  const auto n = static_cast<std::uint32_t>(Inteiro());
  std::string_view p;
  return Tomar(n, p) ? std::string(p) : std::string();
}

TVetor TLeituraSlot::Vetor() {
  const auto n = static_cast<std::uint32_t>(Inteiro());
  TVetor v;
  std::string_view p;
  // Dividing what is left bounds n before anything is allocated: with 20 bytes left, 20 / 8 = 2,
  // so a length of 3 is refused.
  if (n > resto_.size() / sizeof(double) || !Tomar(n * sizeof(double), p)) {
    valido_ = false;
    return v;
  }
  v.SetLength(static_cast<int>(n));
  for (std::uint32_t i = 0; i < n; ++i) std::memcpy(&v[static_cast<int>(i)], p.data() + i * sizeof(double), sizeof(double));
  return v;
}

TVetorStr TLeituraSlot::Textos() {
  const auto n = static_cast<std::uint32_t>(Inteiro());
  TVetorStr textos;
  // Each text takes at least the 4 bytes of its length, which limits a damaged count.
  if (n > resto_.size() / 4) {
    valido_ = false;
    return textos;
  }
  for (std::uint32_t i = 0; i < n && valido_; ++i) textos.Append(Texto());
  return textos;
}

bool TQuadrosSlot::Proximo(char& pTipo, std::string& pDados) {
  if (buffer_.size() < 4) return false;
  const std::uint32_t n = LerU32(buffer_.data());
  if (n == 0 || n > kQuadroMaximo) {
    // A frame that cannot be: the stream is damaged, and read as ended.
    pTipo = 0;
    pDados.clear();
    buffer_.clear();
    return true;
  }
  // An incomplete frame stays in the buffer, its length read again on the next call.
  if (buffer_.size() < 4 + std::size_t{n}) return false;
  pTipo = buffer_[4];
  pDados.assign(buffer_, 5, n - 1);
  buffer_.erase(0, 4 + std::size_t{n});
  return true;
}

bool EscreverQuadro(int pFd, const std::string& pQuadro, const std::function<void()>& pEsperando) {
  std::size_t escrito = 0;
  // MSG_NOSIGNAL: a peer that has gone is a failed write, not a SIGPIPE that ends this process.
  // With someone to tell of the wait, a full socket is waited on here, in steps, not in send.
  const int bandeiras = MSG_NOSIGNAL | (pEsperando ? MSG_DONTWAIT : 0);
  while (escrito < pQuadro.size()) {
    const ssize_t n = ::send(pFd, pQuadro.data() + escrito, pQuadro.size() - escrito, bandeiras);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && pEsperando && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd espera{pFd, POLLOUT, 0};
      // Only a timeout calls pEsperando; any other result goes back to send, which reports an
      // error itself. If pEsperando throws, part of the frame may already be sent, so the stream
      // cannot carry another.
      if (::poll(&espera, 1, 50) == 0) pEsperando();
      continue;
    }
    if (n <= 0) return false;
    escrito += static_cast<std::size_t>(n);
  }
  return true;
}

bool LerQuadro(int pFd, TQuadrosSlot& pQuadros, char& pTipo, std::string& pDados) {
  char bloco[65536];
  // Buffered frames go first, since one read can bring several.
  while (!pQuadros.Proximo(pTipo, pDados)) {
    const ssize_t n = ::read(pFd, bloco, sizeof bloco);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    pQuadros.Acrescentar(bloco, static_cast<std::size_t>(n));
  }
  // Kind 0 is how Proximo reports a damaged stream.
  return pTipo != 0;
}

}  // namespace hostcore
