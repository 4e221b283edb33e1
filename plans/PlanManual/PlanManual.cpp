// The manual plan plug-in, the tool "PlanManual" of the "DOE" folder: its points are the rows the
// user typed into the plan's property "Pontos", one row per point, one value per variable, taken
// in order ("Sequencial") or in a random order ("Aleatório").
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "framework/clPropriedades.h"
#include "plans/PlanManual/clPlanManual.h"
#include "plans/PlanManual/clVerificacaoPontos.h"
#include "plans/base/clDllDoeUsuario.h"

namespace PlanManual {

namespace {

constexpr const char* kFerramenta = "PlanManual";

// The stored lines of "Pontos" as rows of texts.
TMatrizStr LerLinhas(const TSetupItem& pItem) {
  TMatrizStr linhas;
  VetorStrToMatrizStr(linhas, pItem.GetPropriedadeValor("Pontos"));
  return linhas;
}

}  // namespace

class TCustomDllDoe : public TDllDoeUsuario {
  ORV_CLASSE(TCustomDllDoe)
  // Takes the stored rows and the selection rule of the plan item before the generation, which
  // then runs the generator below.
  void GerarPontos(int pNumItemDoe, const TSetupGlobal& pDadosGlobais) override {
    const TSetupItem item = pDadosGlobais.GetItem(pNumItemDoe);
    Linhas = LerLinhas(item);
    Aleatorio = item.GetPropriedadeValorItem("EstrategiaSelecao", 0) == "Aleatório";
    TDllDoeGerador::GerarPontos(pNumItemDoe, pDadosGlobais);
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    TDoeBase limites;
    limites.AdicionarDisciplina(nItem, pDados);
    TArray<TLimitesVariavel> variaveis;
    for (int j = 0; j < limites.NumVariaveis(); ++j)
      variaveis.Append(TLimitesVariavel{limites.Xmin[j], limites.Xmax[j], limites.Xres[j]});
    return VerificarPontos(LerLinhas(pDados.GetItem(nItem)), limites.NumPontos, variaveis, kFerramenta);
  }

  // Opens the table of points for the property "Pontos" (other properties have no editor here).
  void EditarPropriedadeEspecial(int pNumItem, int nPropriedade, const TSetupGlobal& pDadosGlobais,
                                 platform::TWinControl* pParente) override {
    if (pDadosGlobais.GetPropriedadeID(pNumItem, nPropriedade) != "Pontos") return;
    auto editor = std::make_unique<TPlanManual>(pParente, 0, 0, 0, 0);
    editor->DoeBase->TagID = kFerramenta;
    editor->AdicionarDisciplina(pNumItem, pDadosGlobais);
    AbrirEditor(std::move(editor), pParente);
  }

  // The new lines of "Pontos" from the open editor; nothing without one (the stored lines stay).
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba) override {
    TVetorStr linhas;
    if (pIDAba == "Pontos" && Editor()) MatrizStrToVetorStr(linhas, Editor()->ExportarPontos());
    return linhas;
  }

 protected:
  std::string Ferramenta() const override { return kFerramenta; }
  std::vector<TPropriedadeFerramenta> PropriedadesDoPlano() const override {
    return {
        {"EstrategiaSelecao", "Como selecionar os pontos usados a partir da lista do usuário", itEscolha, "Sequencial",
         {"Sequencial", "Aleatório"}},
        {"Pontos", "Pontos do DOE", itEspecialPlus, ""},
    };
  }
  std::string PropriedadeDasLinhas() const override { return "Pontos"; }

  // The stored rows become the raw points, shuffled for "Aleatório"; a row holding a text that
  // is no number, or of another length than the variables', is flagged, so the generation
  // discards it with its log line instead of taking the text as 0.
  void PreencherPontos(TDoeBase& pPlano) override {
    TMatriz pontos;
    for (const TVetorStr& linha : Linhas) {
      TVetor valores;
      for (const std::string& t : linha)
        valores.Append(IsNumero(t) ? TextoToFloat(t) : std::numeric_limits<double>::quiet_NaN());
      pontos.Append(valores);
    }
    if (Aleatorio) EmbaralharMatriz(pontos);
    // A row without one value per variable is discarded too, instead of taking -1 for what it
    // lacks.
    for (int i = 0; i < pPlano.PontosErro.Length() && i < pontos.Length(); ++i) {
      if (pontos[i].Length() != pPlano.NumVariaveisX + pPlano.NumVariaveisV) pPlano.PontosErro[i] = true;
      for (double v : pontos[i])
        if (std::isnan(v)) pPlano.PontosErro[i] = true;
    }
    pPlano.Pontos = pontos;
  }

 private:
  // The open editor is always this plan's table of points.
  TPlanManual* Editor() const { return static_cast<TPlanManual*>(EditorAberto()); }

  TMatrizStr Linhas;
  bool Aleatorio = false;
};

TClass TCustomDllDoe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllDoe, TDllDoeUsuario>("TCustomDllDoe").Montar();
  return &info;
}

}  // namespace PlanManual

ORV_DLLFUNC(PlanManual::TCustomDllDoe)
