/*
 * Answers GET requests over HTTP or HTTPS from a map held in memory, on one background thread. The
 * constructor listens and learns its port before the thread starts, so Base() is usable at once.
 * Laco takes one connection at a time and hands it to Atender, which reads the request, records it
 * and sends the answer; a slow answer therefore holds up the next client. The caller's thread and
 * the server's share the map and the lists under mutex_, while the atomic parar_ ends both the
 * accept loop and a long transmission.
 */
#include "tests/splash/support/ServidorLocal.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace testsupport {

namespace {

// A certificate for 127.0.0.1 signed by its own key: valid, but trusted by nobody.
SSL_CTX* ContextoAutoAssinado() {
  EVP_PKEY* chave = EVP_EC_gen("P-256");
  X509* certificado = X509_new();
  // The version field counts from zero, so 2 means X.509 version 3.
  X509_set_version(certificado, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificado), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificado), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificado), 3600);
  X509_set_pubkey(certificado, chave);
  X509_NAME* nome = X509_get_subject_name(certificado);
  X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                             0);
  X509_set_issuer_name(certificado, nome);
  // Signed last, because the signature covers the fields set above; issuer and subject are the
  // same name.
  X509_sign(certificado, chave, EVP_sha256());
  SSL_CTX* contexto = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(contexto, certificado);
  SSL_CTX_use_PrivateKey(contexto, chave);
  // The context holds its own references to the certificate and the key, so both can be released
  // here.
  X509_free(certificado);
  EVP_PKEY_free(chave);
  return contexto;
}

std::string Cabecalho(const std::string& pedido, const std::string& nome) {
  // The leading line break ties the name to the start of a line, and letter case counts. The 3
  // added below skips that break and the colon: "User-Agent" moves i by 13.
  std::size_t i = pedido.find("\r\n" + nome + ":");
  if (i == std::string::npos) return {};
  i += nome.size() + 3;
  std::size_t fim = pedido.find("\r\n", i);
  std::string valor = pedido.substr(i, fim - i);
  return valor.erase(0, valor.find_first_not_of(' '));
}

}  // namespace

ServidorLocal::ServidorLocal(bool pTls) : tls_(pTls) {
  escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in endereco{};
  endereco.sin_family = AF_INET;
  // The port stays 0, so bind picks a free one and getsockname reads back which.
  endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof endereco;
  if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
      ::listen(escuta_, 16) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
    throw std::runtime_error("the test server cannot listen");
  porta_ = ntohs(endereco.sin_port);
  if (tls_) contexto_ = ContextoAutoAssinado();
  thread_ = std::thread([this] { Laco(); });
}

ServidorLocal::~ServidorLocal() {
  // The thread uses the socket and the TLS context, so it is stopped and joined before either is
  // released.
  parar_ = true;
  thread_.join();
  ::close(escuta_);
  if (contexto_) SSL_CTX_free(static_cast<SSL_CTX*>(contexto_));
}

std::string ServidorLocal::Base() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(porta_);
}

void ServidorLocal::Servir(const std::string& pCaminho, const std::string& pConteudo, int pPausaMs) {
  std::lock_guard<std::mutex> trava(mutex_);
  arquivos_[pCaminho] = {pConteudo, pPausaMs};
}

std::vector<std::string> ServidorLocal::Pedidos() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return pedidos_;
}

std::vector<std::string> ServidorLocal::Agentes() const {
  std::lock_guard<std::mutex> trava(mutex_);
  return agentes_;
}

void ServidorLocal::Laco() {
  while (!parar_) {
    // Waiting at most 20 ms lets the loop notice parar_; a blocking accept would keep the
    // destructor's join waiting.
    pollfd p{escuta_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    ++conexoes_;
    Atender(fd);
    ::close(fd);
  }
}

void ServidorLocal::Atender(int fd) {
  SSL* ssl = nullptr;
  if (tls_) {
    ssl = SSL_new(static_cast<SSL_CTX*>(contexto_));
    SSL_set_fd(ssl, fd);
    // A client that breaks off the handshake leaves no entry in pedidos_, though Laco has already
    // counted the connection.
    if (SSL_accept(ssl) <= 0) {
      SSL_free(ssl);
      return;
    }
  }
  std::function<long(char*, int)> ler = [&](char* b, int n) -> long {
    return ssl ? SSL_read(ssl, b, n) : ::read(fd, b, static_cast<std::size_t>(n));
  };
  std::function<bool(const char*, std::size_t)> escrever = [&](const char* b, std::size_t n) {
    // One call may take only part of the data, so the rest is sent in further rounds.
    while (n > 0) {
      long r = ssl ? SSL_write(ssl, b, static_cast<int>(n)) : ::send(fd, b, n, MSG_NOSIGNAL);
      if (r <= 0) return false;
      b += r;
      n -= static_cast<std::size_t>(r);
    }
    return true;
  };
  std::string pedido;
  char buffer[4096];
  while (pedido.find("\r\n\r\n") == std::string::npos) {
    long n = ler(buffer, sizeof buffer);
    if (n <= 0) break;
    pedido.append(buffer, static_cast<std::size_t>(n));
  }
  // In "GET /a HTTP/1.1" the blanks are at 3 and 6, so the path is the 2 characters from 4.
  std::size_t espaco = pedido.find(' ');
  std::size_t fimCaminho = pedido.find(' ', espaco + 1);
  if (pedido.rfind("GET ", 0) == 0 && fimCaminho != std::string::npos) {
    std::string caminho = pedido.substr(espaco + 1, fimCaminho - espaco - 1);
    TArquivo arquivo;
    bool existe = false;
    {
      // The content is copied under the lock and sent after it is released, so Servir and Pedidos
      // need not wait through the pauses.
      std::lock_guard<std::mutex> trava(mutex_);
      pedidos_.push_back(caminho);
      agentes_.push_back(Cabecalho(pedido, "User-Agent"));
      auto i = arquivos_.find(caminho);
      if ((existe = i != arquivos_.end())) arquivo = i->second;
    }
    std::string resposta = existe ? "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(arquivo.conteudo.size()) +
                                        "\r\nConnection: close\r\n\r\n"
                                  : "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nNot found";
    if (escrever(resposta.data(), resposta.size()) && existe) {
      constexpr std::size_t kBloco = 64 * 1024;
      // 150,000 bytes go out as 65,536, 65,536 and 18,928, each followed by the pause.
      for (std::size_t i = 0; i < arquivo.conteudo.size() && !parar_; i += kBloco) {
        if (!escrever(arquivo.conteudo.data() + i, std::min(kBloco, arquivo.conteudo.size() - i))) break;
        if (arquivo.pausaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(arquivo.pausaMs));
      }
    }
  }
  if (ssl) {
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }
}

}  // namespace testsupport
