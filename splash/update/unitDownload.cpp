/*
 * Fetches a URL into a file and computes a file's SHA-256. BaixarUrl first asks IsUrlPermitida,
 * then runs one blocking libcurl transfer whose callback, Receber, regroups the incoming pieces
 * into 1024-byte blocks, with its state in a TDestino on the stack. The data goes to a ".parcial"
 * file beside the target, and only a rename after a successful close gives it its final name. A
 * failure once that file is open removes it and passes the reason back as text.
 */
#include "splash/update/unitDownload.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <mutex>


namespace {

constexpr std::size_t kBloco = 1024;

// What the transfer writes: whole blocks of 1024 bytes as they complete.
struct TDestino {
  int fd = -1;
  std::int64_t limite = 0;
  std::int64_t recebidos = 0;
  std::string pendente;
  const std::function<void()>* aCadaBloco = nullptr;
  bool excedeu = false;
  bool falhouEscrita = false;

  bool Escrever(const char* dados, std::size_t n) {
    // write may take only part of the data or be interrupted by a signal, so the loop goes on from
    // where it stopped.
    while (n > 0) {
      ssize_t r = ::write(fd, dados, n);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) return false;
      dados += r;
      n -= static_cast<std::size_t>(r);
    }
    return true;
  }
  bool Bloco(const char* dados, std::size_t n) {
    if (!Escrever(dados, n)) {
      falhouEscrita = true;
      return false;
    }
    if (*aCadaBloco) (*aCadaBloco)();
    return true;
  }
};

// libcurl hands over pieces of varying size, and returning a count other than n aborts the
// transfer. With 300 bytes pending and 2500 arriving, 724 complete the first block, one more block
// is written straight from the input, and the last 752 wait in pendente.
std::size_t Receber(char* dados, std::size_t tamanho, std::size_t quantos, void* usuario) {
  auto& destino = *static_cast<TDestino*>(usuario);
  std::size_t n = tamanho * quantos;
  destino.recebidos += static_cast<std::int64_t>(n);
  // Checked before the piece is written, so the file never grows past the limit; exactly limite
  // bytes still pass.
  if (destino.recebidos > destino.limite) {
    destino.excedeu = true;
    return 0;  // ends the transfer
  }
  std::size_t usado = 0;
  if (!destino.pendente.empty()) {
    usado = std::min(n, kBloco - destino.pendente.size());
    destino.pendente.append(dados, usado);
    if (destino.pendente.size() < kBloco) return n;
    if (!destino.Bloco(destino.pendente.data(), kBloco)) return 0;
    destino.pendente.clear();
  }
  for (; n - usado >= kBloco; usado += kBloco)
    if (!destino.Bloco(dados + usado, kBloco)) return 0;
  destino.pendente.assign(dados + usado, n - usado);
  return n;
}

// This machine: "localhost", an IPv4 address 127.x.y.z or the IPv6 address ::1 (a name that
// merely begins with "127." is somebody else's).
bool IsLoopback(const std::string& host) {
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  in_addr ipv4{};
  return ::inet_pton(AF_INET, host.c_str(), &ipv4) == 1 && (ntohl(ipv4.s_addr) >> 24) == 127;
}

void IniciarCurl() {
  static std::once_flag uma;
  std::call_once(uma, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TUrlPartes {
  std::string esquema, host;
};

// Uses libcurl's own parser, so that the check and the transfer read the URL the same way. With
// flags 0, a URL without a scheme is an error rather than a guess.
bool Partes(const std::string& url, TUrlPartes& partes) {
  IniciarCurl();
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  char* texto = nullptr;
  if (curl_url_get(u.get(), CURLUPART_SCHEME, &texto, 0) != CURLUE_OK) return false;
  partes.esquema = texto;
  curl_free(texto);
  if (curl_url_get(u.get(), CURLUPART_HOST, &texto, 0) != CURLUE_OK) return false;
  partes.host = texto;
  curl_free(texto);
  return true;
}

std::string NomeExecutavel() {
  char caminho[4096];
  // readlink adds no terminating null, so the text is built from the length n.
  ssize_t n = ::readlink("/proc/self/exe", caminho, sizeof caminho - 1);
  if (n <= 0) return "Orvalis";
  std::string texto(caminho, static_cast<std::size_t>(n));
  return texto.substr(texto.rfind('/') + 1);
}

}  // namespace

bool IsUrlPermitida(const std::string& pURL) {
  TUrlPartes partes;
  if (!Partes(pURL, partes)) return false;
  if (partes.esquema == "https") return true;
  return partes.esquema == "http" && IsLoopback(partes.host);
}

bool BaixarUrl(const std::string& pURL, const std::string& pArquivo, int pModo, std::int64_t pLimiteBytes,
               const std::function<void()>& pACadaBloco, std::string* pErro) {
  auto falha = [&](const std::string& motivo) {
    if (pErro) *pErro = motivo;
    return false;
  };
  if (!IsUrlPermitida(pURL)) return falha("URL refused: " + pURL);
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return falha("no transfer handle");

  // The open below uses O_EXCL and fails on an existing file, so a leftover partial has to go
  // first.
  const std::string parcial = pArquivo + ".parcial";
  ::unlink(parcial.c_str());
  TDestino destino;
  destino.fd = ::open(parcial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, pModo);
  if (destino.fd < 0) return falha("cannot create " + parcial);
  destino.limite = pLimiteBytes;
  destino.aCadaBloco = &pACadaBloco;

  char mensagem[CURL_ERROR_SIZE] = "";
  const std::string agente = NomeExecutavel();
  curl_slist* cabecalhos = curl_slist_append(nullptr, "Cache-Control: no-cache");
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, pURL.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // IsUrlPermitida sees only the first URL, so libcurl itself holds redirects to HTTPS.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_NOPROXY, "*");
  // Without this, an HTTP answer of 400 or above would be saved as if it were the file.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
  // Gives up after 30 seconds below 1 byte per second; the total time has no limit, so a slow but
  // steady download can finish.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
  curl_easy_setopt(c, CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos);
  curl_easy_setopt(c, CURLOPT_USERAGENT, agente.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, mensagem);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Receber);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &destino);
  CURLcode resultado = curl_easy_perform(c);
  curl_slist_free_all(cabecalhos);

  bool ok = resultado == CURLE_OK;
  std::string motivo = ok ? "" : (*mensagem ? mensagem : curl_easy_strerror(resultado));
  // An abort by Receber comes back from libcurl as a plain write error, so the flags supply the
  // real reason.
  if (destino.excedeu) motivo = "more data than announced";
  if (destino.falhouEscrita) motivo = "cannot write " + parcial;
  // The last, shorter block, then the final read that finds nothing: each counts as a block.
  if (ok && !destino.pendente.empty() && !destino.Bloco(destino.pendente.data(), destino.pendente.size())) {
    ok = false;
    motivo = "cannot write " + parcial;
  }
  // For 2500 bytes the callback has run for 1024, 1024 and 452, and this makes the fourth call.
  if (ok && pACadaBloco) pACadaBloco();
  // close can report a write error that came late, so it is checked before the rename.
  if (::close(destino.fd) != 0 && ok) {
    ok = false;
    motivo = "cannot write " + parcial;
  }
  if (ok && std::rename(parcial.c_str(), pArquivo.c_str()) != 0) {
    ok = false;
    motivo = "cannot rename " + parcial;
  }
  if (!ok) {
    ::unlink(parcial.c_str());
    return falha(motivo);
  }
  return true;
}

std::string Sha256Arquivo(const std::string& pArquivo) {
  int fd = ::open(pArquivo.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return {};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  bool ok = ctx && EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) == 1;
  char buffer[65536];
  // A read of 0 ends the file; an error clears ok, so a partly read file gives an empty text and
  // not a digest.
  for (ssize_t n; ok && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0 && EVP_DigestUpdate(ctx.get(), buffer, static_cast<std::size_t>(n)) == 1;
  }
  ::close(fd);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (!ok || EVP_DigestFinal_ex(ctx.get(), digest, &tamanho) != 1) return {};
  static const char* kHex = "0123456789abcdef";
  std::string texto;
  for (unsigned int i = 0; i < tamanho; ++i) {
    // High four bits first: the byte 0xAF gives "af", and 32 bytes give 64 digits.
    texto += kHex[digest[i] >> 4];
    texto += kHex[digest[i] & 15];
  }
  return texto;
}
