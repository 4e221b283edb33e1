#include "host/orvalis/VigiaInterrupcao.h"

#include <unistd.h>

#include <chrono>

namespace orvalis {

namespace {

// How long a run that was asked to stop has to stop by itself before the watch ends it. A clean
// stop (the design's programs ended, the record written) takes about a tenth of a second; the
// sanitized build runs every step several times slower, and on a busy machine its clean stop
// took longer than half a second, so the watch ended runs that were stopping cleanly.
#if defined(__SANITIZE_ADDRESS__)
constexpr auto kPrazoParada = std::chrono::milliseconds(1500);
#else
constexpr auto kPrazoParada = std::chrono::milliseconds(500);
#endif

}  // namespace

TVigiaInterrupcao::TVigiaInterrupcao(const std::atomic<int>& pPedido, std::function<std::string()> pMensagem,
                                     int pSaida, std::function<void()> pAoPedido)
    : thread_([this, &pPedido, mensagem = std::move(pMensagem), pSaida, aoPedido = std::move(pAoPedido)] {
        using Relogio = std::chrono::steady_clock;
        Relogio::time_point pedido{};
        bool visto = false;
        std::unique_lock<std::mutex> trava(mutex_);
        // Looks at the request every 20 ms until the run ends, which wakes it.
        while (!acordar_.wait_for(trava, std::chrono::milliseconds(20), [this] { return fim_; })) {
          if (!pPedido.load()) continue;
          if (!visto) {
            visto = true;
            pedido = Relogio::now();
            if (aoPedido) aoPedido();
          } else if (Relogio::now() - pedido > kPrazoParada) {
            // The run did not reach a point where it looks at the request: end the program here,
            // without running the rest of it: no destructors, no further writes.
            const std::string texto = mensagem();
            ssize_t escrito = ::write(STDERR_FILENO, texto.data(), texto.size());
            (void)escrito;
            ::_exit(pSaida);
          }
        }
      }) {}

TVigiaInterrupcao::~TVigiaInterrupcao() {
  {
    std::lock_guard<std::mutex> trava(mutex_);
    fim_ = true;
  }
  acordar_.notify_one();
  thread_.join();
}

}  // namespace orvalis
