// Opening large projects: `orvalis --exit-when-ready P.orv`, off screen, on studies of 500, 1,000,
// 2,000 and 5,000 flowchart nodes (bench/ProjetoGrande.h), with the time per node and its growth
// over the 500-node project, which should stay near 1; then Box's project with one setting
// holding a 1,000,000-line value. Times are the program's processor time (the machine is shared)
// beside its wall time, and its peak memory; the machine's load is printed with them. Each goal
// is printed as met or not met: 5,000 nodes under 2 s, the time per node at 5,000 nodes within
// 1.2 times that at 500, the 1,000,000-line setting under 2 s.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/MedidaProcesso.h"
#include "bench/OffscreenApplication.h"
#include "bench/ProjetoGrande.h"
#include "framework/unitStrings.h"
#include "host/desk/ArquivoProjeto.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

const std::string kOrvalis = std::string(ORV_DIST_DIR) + "/orvalis";

// The fastest of three opens, by processor time.
orvbench::TMedida Abrir(const std::string& pProjeto) {
  orvbench::TMedida melhor;
  for (int i = 0; i < 3; ++i) {
    const orvbench::TMedida m = orvbench::Medir({kOrvalis, "--exit-when-ready", pProjeto});
    if (m.status != 0) return m;
    if (i == 0 || m.processador < melhor.processador) melhor = m;
  }
  return melhor;
}

const char* Cumprida(bool pMeta) { return pMeta ? "met" : "NOT met"; }

double Carga() {
  double carga[1] = {0};
  return getloadavg(carga, 1) == 1 ? carga[0] : -1;
}

// Box's project with the discipline's description holding pLinhas lines.
bool ProjetoValorLongo(const std::string& pArquivo, int pLinhas) {
  std::string texto;
  if (!platform::ReadFile(std::string(ORV_SOURCE_DIR) + "/examples/box.orv", texto)) return false;
  const std::string valor = "itTexto\n{\n\n}\n{\nDisciplina\n}\n";
  const std::size_t onde = texto.find(valor);
  if (onde == std::string::npos) return false;
  std::string longo = "itTexto\n{\n\n}\n{\n";
  for (int i = 0; i < pLinhas; ++i) longo += "linha " + std::to_string(i) + "\n";
  texto.replace(onde, valor.size(), longo + "}\n");
  return platform::WriteFileAtomic(pArquivo, texto, false);
}

}  // namespace

// With a folder as its argument the projects are written there and kept (to profile an open).
int main(int argc, char** argv) {
  orvbench::StartOffscreenApplication();
  const bool guardar = argc > 1;
  const std::string pasta = guardar ? platform::IncludeTrailingSlash(argv[1]) : platform::PrivateTempFolder();
  bool falhou = false;
  double porNo500 = 0, segundos5000 = -1, crescimento5000 = -1;
  std::printf("Opening a project (orvalis --exit-when-ready), fastest of 3 by processor time, load %.1f:\n", Carga());
  for (int nos : {500, 1000, 2000, 5000}) {
    const std::string projeto = pasta + "grande-" + std::to_string(nos) + ".orv";
    hostdesk::GravarArquivoProjeto(projeto, ProjetoGrande(nos));
    const orvbench::TMedida m = Abrir(projeto);
    if (!guardar) platform::DeleteFile(projeto);
    if (m.status != 0) {
      std::printf("  %5d nodes: the program ended with status %d\n", nos, m.status);
      falhou = true;
      continue;
    }
    const double porNo = m.processador / nos * 1e3;
    if (nos == 500) porNo500 = porNo;
    if (nos == 5000) {
      segundos5000 = m.processador;
      crescimento5000 = porNo500 > 0 ? porNo / porNo500 : -1;
    }
    std::printf("  %5d nodes: %.2f s processor (%.2f s wall), %.3f ms a node, growth %.2f over 500 nodes, peak %.0f MB\n",
                nos, m.processador, m.segundos, porNo, porNo500 > 0 ? porNo / porNo500 : 0.0, m.picoMB);
  }
  std::printf("Goal, 5,000 nodes under 2 s: %s (%.2f s)\n", Cumprida(segundos5000 >= 0 && segundos5000 < 2),
              segundos5000);
  std::printf("Goal, time per node at 5,000 nodes within 1.2 times that at 500: %s (%.2f)\n",
              Cumprida(crescimento5000 >= 0 && crescimento5000 <= 1.2), crescimento5000);
  const std::string longo = pasta + "valor-longo.orv";
  if (ProjetoValorLongo(longo, 1000000)) {
    const orvbench::TMedida m = Abrir(longo);
    std::printf("Box's project, one setting of 1,000,000 lines: %.2f s processor (%.2f s wall), peak %.0f MB, status %d, load %.1f\n",
                m.processador, m.segundos, m.picoMB, m.status, Carga());
    std::printf("Goal, the 1,000,000-line setting under 2 s: %s\n", Cumprida(m.status == 0 && m.processador < 2));
    falhou = falhou || m.status != 0;
    if (!guardar) platform::DeleteFile(longo);
  }
  return falhou ? 1 : 0;
}
