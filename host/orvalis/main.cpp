// orvalis: the workbench's host program. `orvalis [PROJECT]` opens the workbench;
// `orvalis run STUDY` runs a study without a screen.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/desk/Workbench.h"
#include "host/hostcore/TrabalhadorSlot.h"
#include "host/orvalis/ComandoRun.h"
#include "host/hostcore/HeapPaginasGrandes.h"
#include "platform/System.h"

namespace {

// A command as the user gave it; returns its exit status.
int Comando(int argc, char** argv) {
  std::vector<std::string> argumentos(argv + 1, argv + argc);
  std::string erro;
  auto comando = orvalis::LerComando(argumentos, erro);
  if (!comando) {
    std::fprintf(stderr, "orvalis: %s\n%s", erro.c_str(), orvalis::kUso);
    return orvalis::kUsoErrado;
  }
  switch (comando->tipo) {
    case orvalis::TComando::Tipo::Ajuda:
      std::fputs(orvalis::kUso, stdout);
      return orvalis::kConcluido;
    case orvalis::TComando::Tipo::Versao:
      std::printf("orvalis %s\n", ORV_VERSAO_PROGRAMA);
      return orvalis::kConcluido;
    case orvalis::TComando::Tipo::Workbench:
      if (!platform::HasDisplay()) {
        std::fprintf(stderr,
                     "orvalis: there is no display to open the workbench on (DISPLAY is not set); "
                     "to run a study without one: orvalis run STUDY\n%s",
                     orvalis::kUso);
        return orvalis::kUsoErrado;
      }
      return hostdesk::ExecutarWorkbench({ORV_VERSAO_PROGRAMA, comando->projeto}, comando->sairQuandoPronto);
    case orvalis::TComando::Tipo::Run:
      // Address space only, taken by the heap's first growth and given large pages: a run of a
      // million quick designs holds about 100 MB, and memory the heap takes beyond the reserve
      // is made of 4 KB pages (with 64 MB, a resume's plan, set up after the recovered designs,
      // fell outside it and took twice as long).
      hostcore::PrepararHeap(std::size_t{256} << 20);
      break;
  }
  const std::vector<std::string>& run = comando->argumentosRun;
  if (!run.empty() && (run[0] == "--help" || run[0] == "-h")) {
    std::fputs(orvalis::kUso, stdout);
    return orvalis::kConcluido;
  }
  auto argumentosRun = orvalis::LerArgumentosRun(run, erro);
  if (!argumentosRun) {
    std::fprintf(stderr, "orvalis: %s\n%s", erro.c_str(), orvalis::kUso);
    return orvalis::kUsoErrado;
  }
  return orvalis::ComandoRun(*argumentosRun);
}

// What the program printed reaches its standard output only when the output takes it: on a full
// disk `orvalis run STUDY > result.txt` lost the summary and still ended as done. The output is
// flushed at the end, and a write that failed on the way or now turns a done command into a
// failed one, told on the standard error with the reason when it is known.
int ConcluirSaida(int pStatus) {
  errno = 0;
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return pStatus;
  const int erro = errno;
  std::fprintf(stderr, "orvalis: cannot write to the standard output%s%s\n", erro ? ": " : "",
               erro ? std::strerror(erro) : " (the output is incomplete)");
  return pStatus == orvalis::kConcluido ? orvalis::kFalhou : pStatus;
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file size limit fails and is reported: orvalis run ended by the limit's
  // signal without a word of its own, its record and history cut at the limit.
  platform::FailWritesPastFileSizeLimit();
  // An analysis slot of a run: started by the host, never by a user.
  if (argc == 2 && std::string(argv[1]) == hostcore::kArgumentoSlot) return hostcore::ExecutarTrabalhadorSlot(0);
  return ConcluirSaida(Comando(argc, argv));
}
