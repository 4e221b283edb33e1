// The self-test of the finite-element solver: the program configured in the test window runs the
// cantilever-beam macro carried as the resource "SCRIPTTEST", in a temporary folder that is
// removed afterwards, and the maximum stress it writes must be the beam's known 0.0012 MPa.
#include <cmath>
#include <exception>
#include <string>

#include "framework/clUseResource.h"
#include "framework/unitFolders.h"
#include "platform/System.h"
#include "solvers/EvalStructural/clObjetoAnsys.h"

namespace EvalStructural {

namespace {

// The check's own folder, "AnsysTest-<process>-<n>" in the program's temporary folder, made
// empty: every instance of the program (and every test program) shares that temporary folder,
// and a check that removed a folder of one name at its end removed it under a check still running
// beside it, which then found no result (or read the other's).
std::string PastaVerificacao() {
  static int contador = 0;
  const std::string pasta = GetPastaTemporariaPrograma(
      "AnsysTest-" + std::to_string(platform::GetCurrentProcessId()) + "-" + std::to_string(++contador));
  if (!pasta.empty()) ForcarPasta(pasta, true);  // a folder left by a process that ended midway
  return pasta;
}

}  // namespace

bool TObjetoAnsys::Verificar() {
  if (!Iniciado()) {
    AtualizarLog("Erro no valor obtido da análise");
    return false;
  }
  bool sucesso = false;
  std::string pasta;
  try {
    pasta = PastaVerificacao();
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
