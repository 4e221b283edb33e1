#pragma once
// TMosaico: a control divided into rectangular panes by split bars. Each bar stands at a
// fraction of the usable width (vertical) or height (horizontal); its length runs between two
// bars of the other orientation (its limits) or the edges of the usable area. Each pane is
// bounded on each side by a named bar or the edge, and hosts a control of this program or
// another plug-in's object through a TControleGeral holder. Bars may be dragged: a still picture
// of the mosaic (the cover) is shown while a dotted line follows the pointer, and the release
// moves the bar and lays the panes out again.
//
// Look-ups by ID are linear, case-sensitive and take the first match; those "with alert" show
// the programming-error box for an ID that is not there, and the operation does nothing.
// Several bars or panes may share an ID: every operation acts on the first.

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "panels/TileBoard/clSplitBar.h"
#include "panels/contracts/tpMosaico.h"

namespace TileBoard {

class TMosaico : public TControleBase {
  ORV_CLASSE(TMosaico)
  // Bars that know the two bars of the other orientation bounding them (empty: the edge).
  class TSplitBarVertical2 : public TSplitBarVertical {
   public:
    using TSplitBarVertical::TSplitBarVertical;
    std::string IDInicial;
    std::string IDFinal;
  };
  class TSplitBarHorizontal2 : public TSplitBarHorizontal {
   public:
    using TSplitBarHorizontal::TSplitBarHorizontal;
    std::string IDInicial;
    std::string IDFinal;
  };
  // A pane: its rectangle as last computed, the bars bounding it, its visibility rule, and the
  // holder of its control (the control itself belongs to the client).
  struct TCampo {
    std::string ID;
    int Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    std::string LimiteXi, LimiteXf, LimiteYi, LimiteYf;
    TMosaicoVisivel Visivel = mvVisivel;
    std::unique_ptr<TControleGeral> Controle;
  };

  TMosaico(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMosaico() override;

  EOnDesenharSplitEspecial fOnDesenharSplitEspecial;  // a bar paints itself (its ID and canvas)

  void SetaIdioma(int nIdioma);
  // poControle is the address of the variable that holds the control.
  void AdicionarCampo(const std::string& pID, void* poControle, TCampoTipo pTipo,
                      const std::string& pIDLimiteEsquerda, const std::string& pIDLimiteDireita,
                      const std::string& pIDLimiteSuperior, const std::string& pIDLimiteInferior);
  void RemoverCampo(const std::string& pID);
  void PosicionarCampo(const std::string& pID, const std::string& pIDLimiteEsquerda,
                       const std::string& pIDLimiteDireita, const std::string& pIDLimiteSuperior,
                       const std::string& pIDLimiteInferior);
  void ConfigurarCampo(const std::string& pID, TMosaicoVisivel pVisivel);
  // Every pane placed between its limits as the bars stand now.
  void RePosicionarCampos();
  // Bar i of n of each orientation at (i + 1) / (n + 1); the panes follow at the next layout.
  void AutoPosicionarSplits();
  void AdicionarSplit(const std::string& pID, double pPosPercentualInicial, TSplitTipo pTipo,
                      TSplitMobilidade pMobilidade);
  void ConfigurarSplit(const std::string& pID, TSplitMobilidade pMobilidade);
  void ConfigurarSplitTipo(const std::string& pID, TSplitMobilidade pMobilidade) { ConfigurarSplit(pID, pMobilidade); }
  void RemoverSplit(const std::string& pID);
  void PosicionarSplit(const std::string& pID, double pPosPercentual);
  void LimitarSplit(const std::string& pID, const std::string& pIDLimiteInicial, const std::string& pIDLimiteFinal);
  bool ExisteSplit(const std::string& pID) const;
  // -1.0 when no bar has the ID; the horizontal bar's fraction when both kinds have it.
  double GetPosicaoSplit(const std::string& pID) const;
  // Places the bars (pass after pass, each bar once both its limits are placed) and the panes.
  void AjustarLayout();

  int NumeroSplitsVerticais() const { return int(SplitVertical.size()); }
  void SetNumeroSplitsVerticais(int pValor);
  int NumeroSplitsHorizontais() const { return int(SplitHorizontal.size()); }
  void SetNumeroSplitsHorizontais(int pValor);
  int NumeroCampos() const { return int(Campo.size()); }
  // Only shrinks: panes are added by AdicionarCampo.
  void SetNumeroCampos(int pValor);

  // In order of addition.
  std::vector<TCampo> Campo;
  std::vector<std::unique_ptr<TSplitBarVertical2>> SplitVertical;
  std::vector<std::unique_ptr<TSplitBarHorizontal2>> SplitHorizontal;
  // The still picture shown over the mosaic while a bar is dragged.
  std::unique_ptr<TControleBase> FakeScreen;

 private:
  // The first pane or bar with that ID (-1 / null when none); with alert, a missing ID shows
  // the programming-error box.
  int LocalizarCampo(const std::string& pID, bool pAlertar) const;
  TSplitBarVertical2* LocalizarVertical(const std::string& pID, bool pAlertar = false) const;
  TSplitBarHorizontal2* LocalizarHorizontal(const std::string& pID, bool pAlertar = false) const;
  // One pass over every bar; true when it placed some bar.
  bool PosicionarSplitsUmaVez();
  void AplicarVisibilidade(TCampo& pCampo);
  // What the bars report.
  void ConfigurarEventosSplit(TSplitBar& pSplit);
  void SplitModificado(TSplitTipo pTipo, const std::string& pID, int pValor);
  void IniciarMovimento();
  void DesenharLinha(int x1, int y1, int x2, int y2);
  // Each bar and each pane's holder, vertical bars first.
  template <class F>
  void ParaCadaSplit(F&& f);
};

}  // namespace TileBoard
