#pragma once
// TGraphWithGrid: one TrendWall graph: a strip of option boxes (CellBoxes, a main and a
// secondary grid) above a series chart (PlotPlane through the chart loader). The graph lays the
// pieces out and reports a changed box; what a box means is decided by TMultiGraficos.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "monitors/chartloader/clGraficoBase.h"
#include "propertyeditor/contract/intGridCaixas.h"

namespace TrendWall {

// The constraint limits a graph shows: each limit's ID ("LimiteX", "LimiteY") and value, in the
// order they were added.
using TLimitesMostrados = std::vector<std::pair<std::string, double>>;

class TGraphWithGrid : public TControleBase {
  ORV_CLASSE(TGraphWithGrid)
  using EOnItemSetupModificado = TEvento<void(const std::string& pID, const std::string& pItemID)>;

  TGraphWithGrid(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGraphWithGrid() override;

  EOnItemSetupModificado fOnItemSetupModificado;
  std::unique_ptr<TGraficoBase> Grafico;  // its DllGrafico is the chart object once prepared
  std::string ID;                         // "Evolution", "Pareto", "Correlation" or "Inviabilidade"
  std::unique_ptr<TGridCaixasDll> gridSetup;
  std::unique_ptr<TGridCaixasDll> gridSetupSecundario;
  // The limits TrendWall last put on the chart, or nothing when the chart's limits may have been
  // changed otherwise since (a new or imported graph, axes changed by a box).
  std::optional<TLimitesMostrados> LimitesMostrados;
  // Data handed to the graph while its tab was not chosen, in the order given: the graph is fed
  // them when it shows, so a refresh of a run feeds and paints only the graph on screen.
  struct TDadosPendentes {
    bool Substituir = false;  // SubstituirGraficosDados; else PlotarGraficos
    std::string Grupo;
    TCubo Dados;
  };
  std::vector<TDadosPendentes> DadosPendentes;
  // Raised when the graph is about to show, before its chart does: data kept for the graph
  // reaches the chart while it is still out of sight, so the chart paints once, as it shows.
  std::function<void()> fOnAntesDeMostrar;

  void ResetarDados();

  void AdicionarControle(const std::string& pIDItem, const std::string& pDescricao, const std::string& pValor,
                         TTipoEdit pTipo, platform::TAlignment pAlinhamento);
  void OcultarControle(const std::string& pIDItem, bool pOculto);
  void SetControleValor(const std::string& pIDItem, const std::string& pValor);
  void ReplaceControleOptions(const std::string& pIDItem, const TVetorStr& pOptions);
  std::string GetControleValor(const std::string& pIDItem);

  void AdicionarControleSecundario(const std::string& pIDItem, const std::string& pDescricao,
                                   const std::string& pValor, TTipoEdit pTipo, platform::TAlignment pAlinhamento);
  void OcultarControleSecundario(const std::string& pIDItem, bool pOculto);
  void SetControleValorSecundario(const std::string& pIDItem, const std::string& pValor);
  void ReplaceControleOptionsSecundario(const std::string& pIDItem, const TVetorStr& pOptions);
  std::string GetControleValorSecundario(const std::string& pIDItem);

  int AlturaBarraControle() const { return fAlturaBarraControle; }
  bool ExibirGrid() const { return fExibirGrid; }
  bool ExibirControlesSecundarios() const { return fExibirControlesSecundarios; }
  void setAlturaBarraControle(int pValor);
  void setExibirGrid(bool pValor);
  void setExibirControlesSecundarios(bool pValor);

  // Places the boxes and the chart in the usable area.
  void Posicionar();

 private:
  int fAlturaBarraControle = 0;
  bool fExibirGrid = false;
  bool fExibirControlesSecundarios = false;
};

}  // namespace TrendWall
