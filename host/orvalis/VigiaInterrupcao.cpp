#include "host/orvalis/VigiaInterrupcao.h"

#include <unistd.h>

#include <chrono>

namespace orvalis {

TVigiaInterrupcao::TVigiaInterrupcao(const volatile sig_atomic_t& pPedido, std::function<std::string()> pMensagem,
                                     int pSaida)
    : thread_([this, &pPedido, mensagem = std::move(pMensagem), pSaida] {
        using Relogio = std::chrono::steady_clock;
        Relogio::time_point pedido{};
        bool visto = false;
        while (!fim_) {
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          if (!pPedido) continue;
          if (!visto) {
            visto = true;
            pedido = Relogio::now();
          } else if (Relogio::now() - pedido > std::chrono::milliseconds(500) && !fim_) {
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
  fim_ = true;
  thread_.join();
}

}  // namespace orvalis
