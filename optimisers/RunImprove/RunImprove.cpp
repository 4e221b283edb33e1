// The optimisation process plug-in: the tool "Otimizacao" of the "Processo" folder. The host
// binds the process events, hands over the disciplines and runs it; the work is done by its
// TRunImprove, which runs each discipline's optimiser.
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "optimisers/RunImprove/clRunImprove.h"
#include "optimisers/process/unitProcessadores.h"

namespace RunImprove {

class TCustomDllProcesso : public TintProcesso {
  ORV_CLASSE(TCustomDllProcesso)
  void Padrao() override {
    AdicionarFerramenta("Otimizacao", "RunImprove.dll", "Processo", "Estrutura", "Modelo", "Modelo", "Otimização",
                        "Sim");
    for (const TVetorStr& regra : {TVetorStr{"AdicionarFerramenta", "Otimizacao", "Edição da Otimizacao", "25", "25"},
                                   TVetorStr{"AdicionarIcone", "icoOtimizacao"},
                                   TVetorStr{"ConfigurarTipoLabel", "Otimizacao", "1"},
                                   TVetorStr{"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
                                   TVetorStr{"AdicionarLigacaoDestino", "Disciplina", "ligHorizontal"}})
      Setup.AdicionarRegra("Otimizacao", regra);
    Setup.AdicionarPropriedade("Otimizacao", "Paralelismo", "Máximo número de processos simultâneos",
                               TVetorStr{IntToTexto(ParalelismoPadrao(GetNumeroProcessadores()))}, itInteiro);
    Setup.AdicionarPropriedade("Otimizacao", "AnaliseNova", "Análise Nova", TVetorStr{"AnaliseNova"}, itSaidaGrafica);
  }

  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    Processo = std::make_unique<TRunImprove>();
  }

  void Finalizar() override { Processo.reset(); }

  void AdicionarDisciplinas(const TVetorDisciplina& pDisciplinas) override {
    if (Processo) Processo->AdicionarDisciplinas(pDisciplinas);
  }

  // The disciplines given here are not used: the process runs those of AdicionarDisciplinas.
  void Executar(const TVetorDisciplina&, bool pResume) override {
    if (!Processo) return;
    CopiarEventos(*this, *Processo);
    TransferirConfiguracaoToObjeto("Otimizacao", *Processo);
    Processo->Executar(pResume);
  }

  bool OptimizationRequiresDOE() override { return Processo && Processo->OptimizationRequiresDOE(); }

  std::unique_ptr<TRunImprove> Processo;
};

TClass TCustomDllProcesso::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllProcesso, TintProcesso>("TCustomDllProcesso").Montar();
  return &info;
}

}  // namespace RunImprove

ORV_DLLFUNC(RunImprove::TCustomDllProcesso)
