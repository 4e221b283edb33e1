// Studies of 100, 1,000 and 10,000 design variables run by `orvalis run` (the low-discrepancy
// example grown to N variables summed by its formula solver): the set-up (a plan of one design:
// reading and checking the study, loading its libraries, the first design and its files) in
// processor time with the peak memory, and the cost per design per variable of a plan of about
// 4,000,000 values (the run's processor time beyond the set-up's, divided by designs and
// variables). Prints each figure's growth and whether the aims are met: a set-up linear in the
// variables, under 0.2 s and 60 MB at 10,000, and a cost per design per variable at 10,000 no
// worse than at 100. Ends with status 1 when a run failed.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/host/support/EstudoVariaveis.h"
#include "bench/MedidaProcesso.h"
#include "framework/clFileVetorStr.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

using orvbench::Medir;
using orvbench::TMedida;

constexpr double kValoresPorPlano = 4e6;

// The study written to a scratch file; its path.
std::string Arquivo(int pVariaveis, int pProjetos) {
  TVetorStr linhas{"// many variables"};
  AdicionarVetorStrToVetorStr(linhas, EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", pVariaveis,
                                                      pProjetos).ExportToVetorStr());
  const std::string arquivo = platform::PrivateTempFolder() + "bench-variaveis-" + std::to_string(pVariaveis) + "-" +
                              std::to_string(pProjetos) + ".study";
  SalvarVetorStr(linhas, arquivo, true);
  return arquivo;
}

// The run of the study, the better of two (least processor time) on a shared machine.
TMedida Executar(int pVariaveis, int pProjetos) {
  const std::string estudo = Arquivo(pVariaveis, pProjetos), saida = estudo + ".out";
  TMedida melhor;
  for (int vez = 0; vez < 2; ++vez) {
    TMedida m = Medir({std::string(ORV_DIST_DIR) + "/orvalis", "run", estudo, "--out", saida, "--quiet", "--seed", "1"});
    if (vez == 0 || m.status != 0 || m.processador < melhor.processador) melhor = m;
    std::filesystem::remove_all(saida);
    if (m.status != 0) break;
  }
  std::remove(estudo.c_str());
  return melhor;
}

struct TLinha {
  int variaveis = 0;
  int projetos = 0;
  TMedida preparo, plano;
  double custo = 0;  // µs per design per variable
};

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  std::vector<TLinha> linhas;
  bool falhou = false;
  std::printf("orvalis run of a study of N variables (processor time; the better of two runs)\n");
  std::printf("%8s %12s %10s %10s %14s %12s\n", "N", "set-up s", "peak MB", "designs", "plan s", "us/design/var");
  for (int n : {100, 1000, 10000}) {
    TLinha l;
    l.variaveis = n;
    l.projetos = static_cast<int>(kValoresPorPlano / n);
    l.preparo = Executar(n, 1);
    l.plano = Executar(n, l.projetos);
    l.custo = (l.plano.processador - l.preparo.processador) * 1e6 / ((l.projetos - 1.0) * n);
    falhou = falhou || l.preparo.status != 0 || l.plano.status != 0;
    std::printf("%8d %12.3f %10.0f %10d %14.2f %12.3f%s\n", n, l.preparo.processador, l.preparo.picoMB, l.projetos,
                l.plano.processador, l.custo, l.preparo.status == 0 && l.plano.status == 0 ? "" : "  (a run failed)");
    linhas.push_back(l);
  }
  const TLinha &a = linhas[0], &b = linhas[1], &c = linhas[2];
  auto crescimento = [](const TLinha& x, const TLinha& y) {
    return (y.preparo.processador / y.variaveis) / (x.preparo.processador / x.variaveis);
  };
  std::printf("growth of the set-up time per variable: 1,000 over 100 %.2fx, 10,000 over 1,000 %.2fx\n", crescimento(a, b),
              crescimento(b, c));
  std::printf("growth of the peak memory beyond 100 variables' per added variable: %.1f KB (to 1,000), %.1f KB (to 10,000)\n",
              (b.preparo.picoMB - a.preparo.picoMB) * 1024 / (b.variaveis - a.variaveis),
              (c.preparo.picoMB - a.preparo.picoMB) * 1024 / (c.variaveis - a.variaveis));
  std::printf("cost per design per variable: 1,000 over 100 %.2fx, 10,000 over 100 %.2fx\n", b.custo / a.custo, c.custo / a.custo);
  const bool preparo = c.preparo.processador < 0.2 && c.preparo.picoMB < 60, custo = c.custo <= a.custo;
  std::printf("aims: set-up of 10,000 variables under 0.2 s and 60 MB: %s; cost per design per variable at 10,000 no worse "
              "than at 100: %s\n",
              preparo ? "met" : "NOT met", custo ? "met" : "NOT met");
  return falhou ? 1 : 0;
}
