// The self-test of the finite-element solver: the program configured in the test window runs the
// cantilever-beam macro carried as the resource "SCRIPTTEST", in a temporary folder that is
// removed afterwards, and the maximum stress it writes must be the beam's known 0.0012 MPa.
#include <cmath>
#include <exception>

#include "framework/clUseResource.h"
#include "framework/unitFolders.h"
#include "solvers/EvalStructural/clObjetoAnsys.h"

namespace EvalStructural {

bool TObjetoAnsys::Verificar() {
  if (!Iniciado()) {
    AtualizarLog("Erro no valor obtido da análise");
    return false;
  }
  bool sucesso = false;
  std::string pasta;
  try {
    pasta = GetPastaTemporariaPrograma("AnsysTest");
    ExtrairRecurso("SCRIPTTEST", pasta + "ScriptTest.mac", true);
    ExecutarAnsys(pasta, pasta + "ScriptTest.mac", true);
    if (!OcorreuErro) {
      const double tensao = ObterValor(pasta + "tensao.txt", false);
      sucesso = !OcorreuErro && std::fabs(tensao - 0.0012) < 0.0001;
    }
  } catch (const std::exception& erro) {
    AtualizarLog(erro.what());
  }
  if (!pasta.empty()) ApagarPasta(pasta);
  AtualizarLog(sucesso ? "Valor obtido com sucesso ..." : "Erro no valor obtido da análise");
  return sucesso;
}

}  // namespace EvalStructural
