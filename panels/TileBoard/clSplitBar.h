#pragma once
// TSplitBar: a thin vertical or horizontal bar that stands at a fraction of a reference
// control's usable width (vertical) or height (horizontal), spans PosInicial to PosFinal along
// its length, and can be dragged. During a drag it draws nothing itself: it reports where a drag
// line belongs (OnMovimentarSplitVertical / OnMovimentarSplitHorizontal, in its parent's
// coordinates) and, at the end, by how many pixels it moved (OnSplitModificado); its owner
// changes the fraction and places it again.
//
// The drag stays 50 pixels inside the reference's usable area (unless PermitirPosicaoNula): the
// pointer is asked to stay there and every reported position is held there, since not every
// window system lets a program confine or move the pointer.

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "panels/contracts/tpMosaico.h"

namespace TileBoard {

class TSplitBar : public TControleBase {
  ORV_CLASSE(TSplitBar)
  using EOnSplitModificado = TEvento<void(const std::string& pID, int pValor)>;
  using EOnDesenharSplitEspecial = ::EOnDesenharSplitEspecial;
  using EOnIniciarMovimentoSplit = TEvento<void(int pPosOriginal)>;
  using EOnFinalizarMovimentoSplit = TEvento<void()>;

  // The drag's state, in bar coordinates across the bar.
  struct TSetup {
    int PCentro = 0;               // the bar's centre row or column
    int OldValor = 0;              // where the last drag line was reported
    bool FirstDraw = false;        // no drag line reported yet in this drag
    bool ReDimensionando = false;  // a drag is in progress
  };

  // Shown at once; fraction -1.0, a 3-pixel bar, PosInicial and PosFinal 0, movable.
  TSplitBar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TSplitBar() override;

  EOnSplitModificado fOnSplitModificado;                  // the bar was dragged by pValor pixels
  EOnDesenharSplitEspecial fOnDesenharSplitEspecial;      // paints the bar instead of its white line
  EOnIniciarMovimentoSplit fOnIniciarMovimentoSplit;      // a drag begins
  EOnFinalizarMovimentoSplit fOnFinalizarMovimentoSplit;  // a drag ends (before OnSplitModificado)

  TSetup Setup;
  TControleBase* ControleBase = nullptr;  // the reference control, not owned
  bool Ajustado = false;                  // placed since its owner last cleared it

  void ConfiguraControleBase(TControleBase* pControleBase) { ControleBase = pControleBase; }
  // The fraction times the reference's usable width (vertical) or height, rounded half to even,
  // measured from the reference's client origin; -1 without a reference.
  int GetPosicaoAbsoluta() const;
  // Places the bar once PosInicial and PosFinal are both known (not -1).
  void AjustarPosicao();

  const std::string& ID() const { return fID; }
  void SetID(const std::string& pValor) { fID = pValor; }
  TSplitTipo Tipo() const { return fTipo; }
  bool Movel() const { return fMovel; }
  void SetMovel(bool pValor);
  bool PermitirPosicaoNula() const { return fPermitirPosicaoNula; }
  void SetPermitirPosicaoNula(bool pValor) { fPermitirPosicaoNula = pValor; }
  // These four place the bar again when the value changes.
  double PosicaoPercentual() const { return fPosicaoPercentual; }
  void SetPosicaoPercentual(double pValor);
  int MeiaEspessura() const { return fMeiaEspessura; }
  void SetMeiaEspessura(int pValor);
  int PosInicial() const { return fPosInicial; }
  void SetPosInicial(int pValor);
  int PosFinal() const { return fPosFinal; }
  void SetPosFinal(int pValor);

 protected:
  // Vertical and horizontal bars set their orientation and centre.
  void ConfigurarTipo(TSplitTipo pTipo);
  // Reports the drag line at v (bar coordinates across the bar) in the parent's coordinates.
  virtual void ReportarLinha(int v) = 0;

 private:
  void MouseDown(platform::TShiftState Shift, int X, int Y);
  void MouseMove(int X, int Y);
  void MouseUp(int X, int Y);
  void Desenhar();
  bool PodeArrastar() const { return Ativado() && !Travado() && fMovel; }
  platform::TCursor CursorSplit() const;
  // The drag position across the bar, held inside the allowed stretch.
  int Posicao(int X, int Y) const;
  // Works out the allowed stretch from the reference's usable area and asks the pointer to stay
  // in it.
  void ConfinarPonteiro();

  double fPosicaoPercentual = -1.0;
  int fMeiaEspessura = 1;
  int fPosInicial = 0;
  int fPosFinal = 0;
  std::string fID;
  TSplitTipo fTipo = sbVertical;
  bool fMovel = true;
  bool fPermitirPosicaoNula = false;
  // The allowed stretch of the drag position, in bar coordinates across the bar.
  int fLimiteMinimo = 0;
  int fLimiteMaximo = 0;
  bool fLimitado = false;
};

class TSplitBarVertical : public TSplitBar {
  ORV_CLASSE(TSplitBarVertical)
  using EOnMovimentarSplitVertical = TEvento<void(int pPosX)>;
  TSplitBarVertical(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  EOnMovimentarSplitVertical fOnMovimentarSplitVertical;

 protected:
  void ReportarLinha(int v) override;
};

class TSplitBarHorizontal : public TSplitBar {
  ORV_CLASSE(TSplitBarHorizontal)
  using EOnMovimentarSplitHorizontal = TEvento<void(int pPosY)>;
  TSplitBarHorizontal(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  EOnMovimentarSplitHorizontal fOnMovimentarSplitHorizontal;

 protected:
  void ReportarLinha(int v) override;
};

}  // namespace TileBoard
