// The study check (what runs before every run, F5 in the workbench) on studies of 500 and 5,000
// variables (bench/../tests/host/support/EstudoVariaveis.h) with as many constraints and a tenth as many
// objectives, each reading the first solver's attribute: the smallest processor time of three
// at each size and their ratio (near 10 when the check grows with the study).
#include <cstdio>
#include <ctime>
#include <string>

#include "bench/RazaoTamanhos.h"
#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "platform/Paths.h"
#include "tests/host/support/EstudoVariaveis.h"

namespace {

TSetupGlobal Estudo(int pVariaveis) {
  TSetupGlobal estudo = EstudoVariaveis(std::string(ORV_SOURCE_DIR) + "/examples/lowdisc.study", pVariaveis, 100);
  const TSetupGlobal box = hostcore::LerEstudo(std::string(ORV_SOURCE_DIR) + "/examples/box.study");
  const TSetupItem restricao = box.GetItemTipo("Restricao", 1);
  const TSetupItem objetivo = estudo.GetItemTipo("Objetivo", 1);
  // One constraint per variable and one objective per ten, all on the first sum.
  for (int i = 0; i < pVariaveis + pVariaveis / 10; ++i) {
    TSetupItem item;
    CopiarSetupItem(item, i < pVariaveis ? restricao : objetivo);
    item.SetPropriedadeValor("Descricao", TVetorStr{"s1"});
    item.SetPropriedadeValor("NumeroAtributo", TVetorStr{"1"});
    estudo.AdicionarItem(item);
  }
  return estudo;
}

}  // namespace

int main() {
  platform::SetProgramFolder(ORV_DIST_DIR);
  double tempos[2] = {0, 0};
  int k = 0;
  for (int n : {500, 5000}) {
    const TSetupGlobal estudo = Estudo(n);
    double menor = 0;
    std::size_t problemas = 0;
    for (int r = 0; r < 3; ++r) {
      const double inicio = orvbench::ProcessadorAgora();
      const hostcore::TVerificacaoEstudo v = hostcore::VerificarEstudo(estudo);
      const double s = orvbench::ProcessadorAgora() - inicio;
      problemas = v.problemas.size();
      if (r == 0 && !v.problemas.empty()) std::printf("  first: %s\n", hostcore::TextoProblema("s", v.problemas[0]).c_str());
      if (r == 0 || s < menor) menor = s;
    }
    tempos[k++] = menor;
    std::printf("%5d variables, %d elements: %.3f s processor, %zu problems\n", n, estudo.GetTotalItens(), menor, problemas);
  }
  std::printf("ratio 5,000 / 500: %.1f\n", tempos[1] / tempos[0]);
  return 0;
}
