#pragma once
// A small HTTP server on this machine (127.0.0.1, a free port) for the update's tests and bench:
// it answers GET requests with the files it was given, records every request (path and agent),
// and, made with TLS, presents a self-signed certificate that no client trusts. It runs on a
// thread of its own until destroyed.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class ServidorLocal {
 public:
  explicit ServidorLocal(bool pTls = false);
  ~ServidorLocal();
  ServidorLocal(const ServidorLocal&) = delete;
  ServidorLocal& operator=(const ServidorLocal&) = delete;

  // "http://127.0.0.1:<port>" (or https).
  std::string Base() const;
  // GET pCaminho answers 200 with pConteudo, sent in blocks of 64 KB with pPausaMs between them.
  void Servir(const std::string& pCaminho, const std::string& pConteudo, int pPausaMs = 0);
  // The paths requested so far, in order; connections that ended before a request are not here.
  std::vector<std::string> Pedidos() const;
  std::vector<std::string> Agentes() const;
  // Every connection accepted, including those whose TLS handshake the client broke off.
  int Conexoes() const { return conexoes_; }

 private:
  struct TArquivo {
    std::string conteudo;
    int pausaMs = 0;
  };
  void Laco();
  void Atender(int fd);

  bool tls_;
  int escuta_ = -1;
  int porta_ = 0;
  void* contexto_ = nullptr;  // the TLS context (SSL_CTX)
  std::atomic<bool> parar_{false};
  std::atomic<int> conexoes_{0};
  mutable std::mutex mutex_;
  std::map<std::string, TArquivo> arquivos_;
  std::vector<std::string> pedidos_;
  std::vector<std::string> agentes_;
  std::thread thread_;
};

}  // namespace testsupport
