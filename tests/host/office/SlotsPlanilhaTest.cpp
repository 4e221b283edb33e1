// The workbook solver in two analysis slots: each slot's solver has its own office, whose profile
// lies in the temporary folder. A slot ended before its solver could close its office (replaced
// after a failed design, or killed by a stop) leaves no profile behind, nor its pipe sockets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/hostcore/ExecucaoEstudo.h"
#include "host/hostcore/VerificacaoEstudo.h"
#include "platform/Paths.h"
#include "tests/host/EstudoBox.h"
#include "tests/host/ProgramaOrvalis.h"
#include "tests/support/OfficeProcesses.h"

using namespace programa_orvalis;

namespace {

// The low-discrepancy example over x and y in [-1, 1], with a plan of pProjetos designs and the
// workbook model in place of its formula: the macro run after the inputs fails the designs of
// negative x.
TSetupGlobal EstudoPlanilha(const testsupport::ScratchFolder& dir, int pProjetos) {
  const std::string modelo = dir.Path() + "modelo.ods";
  EXPECT_TRUE(platform::CopyFile(std::string(ORV_SOURCE_DIR) + "/tests/solvers/EvalWorkbook/modelo.ods", modelo, false));
  TSetupGlobal estudo = hostcore::VerificarEstudo(hostcore::LerEstudo(kExemplos + "lowdisc.study")).estudo;
  for (int i = 0; i < estudo.GetTotalItens(); ++i) {
    TSetupItem& item = estudo.Item[i];
    if (item.ID == "VariavelComum") item.SetPropriedadeValor("Minimo", TVetorStr{"-1"});
    if (item.ID == "PlanLowDisc") item.SetPropriedadeValor("NumeroPontos", TVetorStr{std::to_string(pProjetos)});
    if (item.ID != "EvalAlgebra") continue;
    estudo.SubstituirItem(i, estudo_box::ItemRegistrado("Solver\\EvalWorkbook.dll", "EvalWorkbook",
                                                        {{"ArquivoEntrada", modelo.c_str()},
                                                         {"RunMacro", "Sim"},
                                                         {"MacroName", "DobrarPositivo"},
                                                         {"Entrada", "X1 > Entradas!B1"},
                                                         {"Saida", "Y1 > Calculo!C3"}}));
    break;
  }
  return hostcore::VerificarEstudo(estudo).estudo;
}

// The analysis slots (this program's worker children) running now, added to pSlots.
void GuardarSlots(std::set<int>& pSlots) {
  for (const platform::FolderEntry& e : platform::ListFolder("/proc")) {
    if (!e.isFolder || e.name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat;
    if (!platform::ReadFile("/proc/" + e.name + "/stat", stat)) continue;
    const std::size_t fecha = stat.rfind(')');
    char estado = 0;
    int pai = 0;
    if (fecha != std::string::npos && std::sscanf(stat.c_str() + fecha + 1, " %c %d", &estado, &pai) == 2 && pai == ::getpid())
      pSlots.insert(std::stoi(e.name));
  }
}

// The pipe sockets in /tmp of the offices that those programs started (a socket a killed program
// left under a process id that one of them has again is not theirs).
std::vector<std::string> SocketsDosSlots(const std::set<int>& pSlots) {
  std::vector<std::string> sockets;
  for (const int slot : pSlots)
    for (std::string& nome : testsupport::PipeSocketNamesOf(slot)) sockets.push_back(std::move(nome));
  return sockets;
}

// The office profiles below the folder, at any depth.
std::vector<std::string> PerfisOffice(const std::string& pasta) {
  std::vector<std::string> perfis;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta))
    if (e.is_directory() && e.path().filename().string().rfind("office-", 0) == 0) perfis.push_back(e.path().string());
  return perfis;
}

}  // namespace

TEST(AnalysisSlotsWorkbook, ASlotEndedBeforeItsSolverClosedLeavesNoOfficeProfile) {
  struct TCaso {
    const char* nome;
    bool parar;  // stopped once the first design is recorded
  } casos[] = {{"designs failed, their slots replaced", false}, {"stopped with designs under way", true}};
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    testsupport::ScratchFolder dir, temporaria;
    const TSetupGlobal estudo = EstudoPlanilha(dir, caso.parar ? 16 : 6);
    const char* antes = std::getenv("TMPDIR");
    const std::string tmpdir = antes ? antes : "";
    ::setenv("TMPDIR", temporaria.Path().c_str(), 1);
    int projetos = 0, falhas = 0;
    std::set<int> slots;
    {
      hostcore::TExecucaoEstudo execucao(estudo, 2);
      execucao.OnParar = [&] {
        GuardarSlots(slots);
        return caso.parar && execucao.Avaliador().NumAvaliacoesUnicas() > 0;
      };
      execucao.Executar(false, TOptStatus());
      projetos = execucao.Avaliador().NumAvaliacoesUnicas();
      falhas = execucao.Avaliador().NumFalhas();
    }
    if (antes) ::setenv("TMPDIR", tmpdir.c_str(), 1);
    else ::unsetenv("TMPDIR");
    if (caso.parar) {
      EXPECT_GE(projetos, 1);
      EXPECT_LT(projetos, 16);
    } else {
      EXPECT_EQ(projetos, 6);
      EXPECT_GT(falhas, 0);
      EXPECT_LT(falhas, 6);
    }
    EXPECT_EQ(PerfisOffice(temporaria.Path()), std::vector<std::string>{});
    // Nor the pipe sockets that their offices listened on in /tmp.
    EXPECT_FALSE(slots.empty());
    EXPECT_EQ(SocketsDosSlots(slots), std::vector<std::string>{});
  }
}
