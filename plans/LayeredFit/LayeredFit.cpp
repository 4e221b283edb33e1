// The response-surface plug-in, the tool "LayeredFit" of the "Surface" folder: a neural network
// per tool, trained on the designs the host hands it and asked for the outputs of new designs.
#include <limits>
#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "plans/surface/clDllSurface.h"
#include "plans/surface/clObjetoRedeNeural.h"
#include "platform/Alerts.h"

namespace LayeredFit {

constexpr const char* kFerramenta = "LayeredFit";

class TCustomDllSurface : public TDllSurface {
  ORV_CLASSE(TCustomDllSurface)

  void Padrao() override {
    AdicionarFerramenta(kFerramenta, "LayeredFit.dll", "Surface", "Disciplina", "Acelerador", "Acelerador",
                        "Redes Neurais", "Sim");
    Setup.AdicionarPropriedades(
        kFerramenta,
        {
            {"ProbabilidadeUso", "Probabilidade de uso", itInteiro, "1"},
            {"NumeroEntradas", "Número de Entradas", itInteiro, "1"},
            {"NumeroSaidas", "Número de Saídas", itInteiro, "1"},
            {"NumeroCamadas", "Número de Camadas", itInteiro, "2"},
            {"NumeroNeuroniosPorCamada", "Número de Neurônios por Camada", itInteiro, "8"},
            {"LimiteCiclosTreinamento", "Limite de Ciclos de Treinamento", itInteiro, "10000"},
            {"LimiteErroMaximo", "Limite de Erro Máximo", itReal, "0.001"},
            {"ExportExcel", "Arquivo para Exportar para Excel", itTexto, ""},
            {"ResetarConstantes", "Resetar Constantes?", itEscolha, "Sim", {"Sim", "Não"}},
            {"AderenciaSuperficie", "Aderência da Superfície", itSaidaGrafica, "AderenciaSuperficie"},
        });
    Setup.AdicionarRegra(kFerramenta, TVetorStr{"AdicionarFerramenta", "Rede Neural", "Edição do Acelerador", "25", "25"});
    Setup.AdicionarRegra(kFerramenta, TVetorStr{"AdicionarIcone", "icon"});
    Setup.AdicionarRegra(kFerramenta, TVetorStr{"ConfigurarTipoNos", "ntInativo", "ntInativo", "ntInativo", "ntSaida"});
    Setup.AdicionarRegra(kFerramenta, TVetorStr{"ConfigurarTipoLabel", "Rede Neural", "1"});
    Setup.AdicionarRegra(kFerramenta, TVetorStr{"ConfigurarNo", "poInferior", "neUnica"});
  }

  // Builds the network the tool's settings describe. Sizes beyond the network's capacity are
  // refused with a message and leave the tool without a network.
  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    RedeNeural.reset();
    Resultado = TVetor();
    Recusar([&] {
      RedeNeural = std::make_unique<TObjetoRedeNeural>(Inteiro("NumeroEntradas"), 0, Inteiro("NumeroSaidas"),
                                                       Inteiro("NumeroCamadas"), Inteiro("NumeroNeuroniosPorCamada"));
    });
    if (!RedeNeural) return;
    CopiarEventos(*this, *RedeNeural);
    RedeNeural->ResetaConstantes = Setup.GetPropriedadeValorItem(kFerramenta, "ResetarConstantes", 0) == "Sim";
    Resultado.SetLength(RedeNeural->NumeroSaidas());
  }

  void Finalizar() override { RedeNeural.reset(); }

  void AdicionarPar(const TSolucaoItem& pSolucao) override {
    if (RedeNeural) Recusar([&] { RedeNeural->AdicionarPar(pSolucao); });
  }
  void LimparPontos() override {
    if (RedeNeural) RedeNeural->LimparPontos();
  }
  void AdicionarLimitesExtremos(const TVetor& pMinimo, const TVetor& pMaximo) override {
    if (RedeNeural) Recusar([&] { RedeNeural->AdicionarLimitesExtremos(pMinimo, pMaximo); });
  }
  void AdicionarPonto(const TSolucaoItem& pSolucao) override { CopiarSolucaoItem(Solucao, pSolucao); }

  // The limits of the tool's settings rule the training, not the arguments. A failed workbook
  // export reaches the caller after the training has completed. A training ended by a stop is
  // not exported: the workbook keeps the last complete one.
  void Treinar(int, double, bool ResetaConstantes) override {
    if (!RedeNeural) return;
    RedeNeural->ResetaConstantes = ResetaConstantes;
    RedeNeural->ErroLimite = Setup.GetPropriedadeNumeroItem(kFerramenta, "LimiteErroMaximo", 0);
    RedeNeural->CiclosLimite = Inteiro("LimiteCiclosTreinamento");
    bool treinada = false;
    Recusar([&] {
      RedeNeural->AdmensionalisaPares();
      RedeNeural->Treinamento();
      treinada = true;
    });
    const std::string exportar = Setup.GetPropriedadeValorItem(kFerramenta, "ExportExcel", 0);
    if (treinada && !RedeNeural->TreinamentoInterrompido() && !exportar.empty()) RedeNeural->ExportarExcel(exportar);
  }

  void Analisar() override {
    if (!RedeNeural) return;
    Recusar([&] {
      RedeNeural->AvaliarPonto(Solucao.X);
      for (int j = 0; j < Resultado.Length(); ++j) Resultado[j] = RedeNeural->Resultado[j];
    });
  }

  // An output the tool does not have is no number.
  double GetResultado(int nResultado) override {
    if (nResultado < 1 || nResultado > Resultado.Length()) return std::numeric_limits<double>::quiet_NaN();
    return Resultado[nResultado - 1];
  }

 private:
  int Inteiro(const char* id) const { return Setup.GetPropriedadeInteiroItem(kFerramenta, id, 0); }

  // Runs a step of the network; what the network refuses is shown, and the step is skipped.
  template <class Passo>
  static void Recusar(Passo passo) {
    try {
      passo();
    } catch (const ERedeNeural& e) {
      platform::ShowMessage(e.what());
    }
  }

  std::unique_ptr<TObjetoRedeNeural> RedeNeural;  // created by Iniciar, freed by Finalizar
  TSolucaoItem Solucao;                           // the point to predict, a copy
  TVetor Resultado;                               // the predicted outputs, one per output of the tool
};

TClass TCustomDllSurface::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllSurface, TDllSurface>("TCustomDllSurface").Montar();
  return &info;
}

}  // namespace LayeredFit

ORV_DLLFUNC(LayeredFit::TCustomDllSurface)
