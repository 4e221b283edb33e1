// The interpolation process plug-in: the tool "Interpolacao" of the "Processo" folder, so that a
// study's flowchart can hold an interpolation node linked to a discipline. It performs no
// interpolation: its run returns at once. It keeps no disciplines and needs no plan, so the two
// process operations it has no use for answer harmlessly instead of failing.
#include <memory>

#include "framework/RttiRegistro.h"
#include "optimisers/process/intProcessoRegistro.h"

namespace RunFitting {

// The engine object: holds the events a run of interpolation would use.
class TRunFitting : public TObject {
  ORV_CLASSE(TRunFitting)
  processo_eventos::EOnAtualizarLog fOnAtualizarLog;
  processo_eventos::EOnAnalisarPontos fOnAnalisarPontos;
  processo_eventos::EOnAdaptarSuperficie fOnAdaptarSuperficie;
  processo_eventos::EOnVerificarAderencia fOnVerificarAderencia;
  processo_eventos::EOnTraducao fOnTraducao;
  processo_eventos::EOnAtualizaConsumoMemoria fOnAtualizaConsumoMemoria;
  processo_eventos::EOnPlotarBarraProgresso fOnPlotarBarraProgresso;
  processo_eventos::EOnPlotarGrafico fOnPlotarGrafico;
};

TClass TRunFitting::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TRunFitting, TObject>("TRunFitting")
                                     .Publicar("OnAtualizarLog", &TRunFitting::fOnAtualizarLog)
                                     .Publicar("OnAnalisarPontos", &TRunFitting::fOnAnalisarPontos)
                                     .Publicar("OnAdaptarSuperficie", &TRunFitting::fOnAdaptarSuperficie)
                                     .Publicar("OnVerificarAderencia", &TRunFitting::fOnVerificarAderencia)
                                     .Publicar("OnTraducao", &TRunFitting::fOnTraducao)
                                     .Publicar("OnAtualizaConsumoMemoria", &TRunFitting::fOnAtualizaConsumoMemoria)
                                     .Publicar("OnPlotarBarraProgresso", &TRunFitting::fOnPlotarBarraProgresso)
                                     .Publicar("OnPlotarGrafico", &TRunFitting::fOnPlotarGrafico)
                                     .Montar();
  return &info;
}

class TCustomDllProcesso : public TintProcesso {
  ORV_CLASSE(TCustomDllProcesso)
  void Padrao() override {
    AdicionarFerramenta("Interpolacao", "RunFitting.dll", "Processo", "Estrutura", "Modelo", "Modelo",
                        "Interpolação", "Sim");
    for (const TVetorStr& regra :
         {TVetorStr{"AdicionarFerramenta", "Interpolacao", "Edição da Interpolacao", "25", "25"},
          TVetorStr{"AdicionarIcone", "icoInterpolacao"}, TVetorStr{"ConfigurarTipoLabel", "Interpolacao", "1"},
          TVetorStr{"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntSaida", "ntInativo"},
          TVetorStr{"AdicionarLigacaoDestino", "Disciplina", "ligHorizontal"}})
      Setup.AdicionarRegra("Interpolacao", regra);
  }
  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    Processo = std::make_unique<TRunFitting>();
  }
  void Finalizar() override { Processo.reset(); }
  void AdicionarDisciplinas(const TVetorDisciplina&) override {}
  void Executar(const TVetorDisciplina&, bool) override {}
  bool OptimizationRequiresDOE() override { return false; }

  std::unique_ptr<TRunFitting> Processo;
};

TClass TCustomDllProcesso::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllProcesso, TintProcesso>("TCustomDllProcesso").Montar();
  return &info;
}

}  // namespace RunFitting

ORV_DLLFUNC(RunFitting::TCustomDllProcesso)
