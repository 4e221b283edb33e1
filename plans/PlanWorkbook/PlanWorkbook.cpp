// The workbook plan plug-in, the tool "PlanWorkbook" of the "DOE" folder: every design variable
// takes its values from a run of cells of the first sheet of a workbook ("ArquivoEntrada"), one
// cell per point; the runs are assigned in the special editor of "Entradas". A point with a cell
// that holds no number is discarded with its log line; runs that the sheet's end cuts short lower
// the number of points to what every run can supply.
#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "plans/PlanWorkbook/clEntradasWorkbook.h"
#include "plans/PlanWorkbook/clPlanWorkbook.h"
#include "plans/base/clDllDoeUsuario.h"
#include "plans/excelviewer/clDadosPlanilha.h"
#include "platform/Paths.h"

namespace PlanWorkbook {

namespace {

constexpr const char* kFerramenta = "PlanWorkbook";

// Whether a value read for variable i lies outside the variable's limits; a value within 1e-6 of
// a limit is inside, as the manual plan's check takes it.
bool ForaDosLimites(const TDoeBase& pPlano, int i, double pValor) {
  constexpr double kTolerancia = 1e-6;
  const double xmin = pPlano.Xmin[i], xmax = pPlano.Xmax[i];
  return xmin - pValor > std::max(kTolerancia, GetToleranciaRelativa(kTolerancia, xmin, pValor)) ||
         pValor - xmax > std::max(kTolerancia, GetToleranciaRelativa(kTolerancia, pValor, xmax));
}

}  // namespace

class TCustomDllDoe : public TDllDoeUsuario {
  ORV_CLASSE(TCustomDllDoe)
  // Takes the plan item's runs, workbook and the study's variables before the generation, which
  // then runs the generator below.
  void GerarPontos(int pNumItemDoe, const TSetupGlobal& pDadosGlobais) override {
    const TSetupItem item = pDadosGlobais.GetItem(pNumItemDoe);
    Entradas = item.GetPropriedadeValor("Entradas").Clone();
    Arquivo = item.GetPropriedadeValorItem("ArquivoEntrada", 0);
    Variaveis = VariaveisDoEstudo(pDadosGlobais);
    TDllDoeGerador::GerarPontos(pNumItemDoe, pDadosGlobais);
  }

  // Reads the stored runs only; the workbook is not opened (runs that are short or hold text
  // are marked by the editor and discarded by the generation), and an open editor is not used.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    return VerificarEntradas(pDados, pDados.GetItem(nItem).GetPropriedadeValor("Entradas"), ExcelInstalado());
  }

  // Opens the variables' list beside the workbook for the property "Entradas", when the
  // spreadsheet application can start here.
  void EditarPropriedadeEspecial(int pNumItem, int nPropriedade, const TSetupGlobal& pDadosGlobais,
                                 platform::TWinControl* pParente) override {
    if (pDadosGlobais.GetPropriedadeID(pNumItem, nPropriedade) != "Entradas" || !ExcelInstalado()) return;
    // The open editor's application ends before the new editor starts its own.
    FecharEditor();
    auto editor = std::make_unique<TPlanWorkbook>(pParente, 0, 0, 0, 0);
    editor->fOnExisteErro = [this](bool pValor) {
      if (fOnExisteErro) fOnExisteErro(pValor);
    };
    editor->AdicionarDisciplina(pNumItem, pDadosGlobais);
    editor->PrepararViewer();
    AbrirEditor(std::move(editor), pParente);
  }

  // The open editor follows a new workbook file and a new number of points.
  void UpdatePropriedadeEspecial(int pNumItem, int, const TSetupGlobal& pDadosGlobais) override {
    if (!Editor() || !ExcelInstalado()) return;
    const TSetupItem item = pDadosGlobais.GetItem(pNumItem);
    Editor()->AtualizarArquivo(item.GetPropriedadeValorItem("ArquivoEntrada", 0));
    Editor()->AtualizarNumeroPontos(item.GetPropriedadeInteiroItem("NumeroPontos", 0));
  }

  // The new lines of "Entradas" from the open editor; nothing without one (the stored lines stay).
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba) override {
    if (pIDAba != "Entradas" || !Editor() || !ExcelInstalado()) return {};
    return Editor()->RangesVariaveis.Clone();
  }

 protected:
  std::string Ferramenta() const override { return kFerramenta; }
  std::vector<TPropriedadeFerramenta> PropriedadesDoPlano() const override {
    return {
        {"Entradas", "Entradas", itEspecialPlus, ""},
        {"ArquivoEntrada", "Arquivo", itArquivo, ""},
    };
  }
  std::string PropriedadeDasLinhas() const override { return "Entradas"; }

 private:
  // The open editor is always this plan's variables beside the workbook.
  TPlanWorkbook* Editor() const { return static_cast<TPlanWorkbook*>(EditorAberto()); }

  void Log(TDoeBase& pPlano, const std::string& pTexto) {
    if (pPlano.fOnAtualizarLog) pPlano.fOnAtualizarLog(pTexto + " (" + kFerramenta + ")");
  }

  // Every variable's run read from the workbook's first sheet, point by point. The points are as
  // many as every run can supply (at most the number asked for); a point with a cell that holds
  // no number, or a value outside its variable's limits (with its own log line), is flagged, so
  // the generation discards it. A variable without a run, a missing workbook or one that cannot
  // be opened give no point, with the reason in the log.
  void PreencherPontos(TDoeBase& pPlano) override {
    pPlano.Pontos = TMatriz();
    std::vector<TVetorStr> sequencias;
    for (const TVariavelEntrada& v : Variaveis) {
      sequencias.push_back(CamposDaFaixa(ProcurarFaixa(Entradas, v.Chave())));
      if (sequencias.back().Length() < 3) {
        Log(pPlano, std::string(v.Comum ? "Variável comum" : "Variável relativa") + " não foi definida no DOE");
        return;
      }
    }
    if (!platform::FileExists(Arquivo)) {
      Log(pPlano, "Arquivo de entrada não encontrado: " + Arquivo);
      return;
    }
    TDadosPlanilha planilha;
    if (!planilha.Abrir(Arquivo)) {
      Log(pPlano, planilha.Erro() + ": " + Arquivo);
      return;
    }
    int m = INT_MAX;
    for (const TVetorStr& s : sequencias) m = std::min(m, planilha.GetMaxNumeroPontosPermitido(s));
    const int n = std::max(0, std::min(pPlano.NumPontos, m));
    TMatriz pontos;
    // An application that stops answering while the cells are read gives no point either.
    try {
      for (int p = 0; p < n; ++p) {
        TVetor linha;
        for (const TVetorStr& s : sequencias) {
          linha.Append(planilha.GetValorFromRange(s, p));
          bool erro = !planilha.IsValorFromRange(s, p);
          const int i = linha.Length() - 1;
          if (!erro && i < pPlano.NumVariaveis() && ForaDosLimites(pPlano, i, linha[i])) {
            Log(pPlano, "O ponto " + IntToTexto(p + 1) + " tem valor fora dos limites na variável " + IntToTexto(i + 1));
            erro = true;
          }
          if (erro && p < pPlano.PontosErro.Length()) pPlano.PontosErro[p] = true;
        }
        pontos.Append(linha);
      }
    } catch (const std::exception& e) {
      Log(pPlano, std::string(e.what()) + ": " + Arquivo);
      return;
    }
    pPlano.Pontos = pontos;
  }

  TVetorStr Entradas;
  std::string Arquivo;
  std::vector<TVariavelEntrada> Variaveis;
};

TClass TCustomDllDoe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllDoe, TDllDoeUsuario>("TCustomDllDoe").Montar();
  return &info;
}

}  // namespace PlanWorkbook

ORV_DLLFUNC(PlanWorkbook::TCustomDllDoe)
