#pragma once
// TControleBase: the base of the controls that draw themselves (tables, diagrams, plot areas, tool
// bars, edit boxes, tab and status bars). It is customised by assigning its events, not by
// overriding: it adds no virtual operation.
//
// A control owns one window (a TMegaTPanel on its parent) filled by an image, imgMoldura, that
// takes the mouse. Painting (Desenhar) draws the background (OnDesenharFundo, or the colour
// with its border lines), then OnDesenharComplemento, then the lock veil, on Tela: while
// Buffered an off-screen buffer that is copied to the image at the end. A control out of sight
// paints when its picture is next used (shown, read or drawn on) rather than at each call.
// ReDesenhar paints only while the control is showing and UpdateTela is on, and at most once
// every DelayUpdateTela ms.
//
// The control keeps its rectangle (Dimensao), margins and border lines, colours, a font as text
// (TFonte), scrolling arithmetic (a capacity and a clamped offset in each direction), the state
// flags Ativado, Travado (locked: a veil, and no mouse, click, focus or wheel events) and
// Editando (no painting), moving and sizing by mouse, a modal loop, a transparent background,
// and the link to the process's keyboard monitor (THookTeclado).
//
// Guarded events are not raised once destruction has begun (Encerrando). Classes built on the
// control call BeforeDestruction first in their destructor, so that the events of hiding reach
// handlers while the whole object still exists.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/tpGrafico.h"
#include "framework/Evento.h"
#include "framework/clClasseBase.h"
#include "framework/controls/clMegaTPanel.h"
#include "framework/tpHookTeclado.h"
#include "platform/Bitmap.h"
#include "platform/Keys.h"

class THookTeclado;
namespace platform {
class TImage;
}

class TControleBase : public TClasseBase {
  ORV_CLASSE(TControleBase)

  // Pixels of each side kept free of content.
  struct TMargem {
    std::int32_t Esquerda = 0;
    std::int32_t Superior = 0;
    std::int32_t Direita = 0;
    std::int32_t Inferior = 0;
  };
  // The sides on which a border line is drawn.
  struct TBorda {
    bool Esquerda = false;
    bool Superior = false;
    bool Direita = false;
    bool Inferior = false;
  };
  // The rectangle in the parent's client coordinates: Direita = Esquerda + Largura,
  // Inferior = Superior + Altura.
  struct TDimensao {
    std::int32_t Esquerda = 0;
    std::int32_t Superior = 0;
    std::int32_t Direita = 0;
    std::int32_t Inferior = 0;
    std::int32_t Largura = 0;
    std::int32_t Altura = 0;
  };
  struct TCorBorda {
    platform::TColor Esquerda = 0;
    platform::TColor Superior = 0;
    platform::TColor Direita = 0;
    platform::TColor Inferior = 0;
  };
  struct TSetupBase {
    platform::TColor CorFundo = 0;
    TCorBorda CorBorda;
    TMargem Margem;
    TBorda Borda;
    TDimensao Dimensao;
    std::string Fonte;
  };

  using EOnRefresh = TEvento<void()>;
  using EOnDesenharFundo = TEvento<void()>;
  using EOnDesenharComplemento = TEvento<void()>;
  using EOnGetOrigemImagemFundo = TEvento<platform::TWinControl*()>;
  using EOnBeforeModificarTamanho = TEvento<void(int DeltaX, int DeltaY)>;
  using EOnTamanhoModificado = TEvento<void()>;
  using EOnPosicaoModificado = TEvento<void()>;
  using EOnAjustarCapacidade = TEvento<void()>;
  using EOnDeslocadoVertical = TEvento<void(int pDelta)>;
  using EOnDeslocadoHorizontal = TEvento<void(int pDelta)>;
  using EOnAjustarScrolls = TEvento<void()>;
  using EOnBeforeOcultar = TEvento<void()>;
  using EOnOcultado = TEvento<void()>;
  using EOnBeforeMostrar = TEvento<void()>;
  using EOnMostrado = TEvento<void()>;
  using EOnAtivado = TEvento<void(bool pValor)>;
  using EOnEditando = TEvento<void(bool pValor)>;
  using EOnTravarConteudo = TEvento<void(bool pValor)>;
  using EOnTravarInterface = TEvento<void(bool pValor)>;
  using EOnFonteMudada = TEvento<void()>;
  using EOnCoresModificadas = TEvento<void()>;
  using EOnParenteModificado = TEvento<void()>;
  using EOnDisabledMouseDown = TEvento<void()>;
  using EOnMouseDown = TEvento<void(platform::TObject* Sender, platform::TMouseButton Button,
                                    platform::TShiftState Shift, int X, int Y)>;
  using EOnMouseMove = TEvento<void(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y)>;
  using EOnMouseUp = TEvento<void(platform::TObject* Sender, platform::TMouseButton Button,
                                  platform::TShiftState Shift, int X, int Y)>;
  using EOnClick = TEvento<void()>;
  using EOnDblClick = TEvento<void()>;
  using EOnEnter = TEvento<void()>;
  using EOnExit = TEvento<void()>;
  using EOnGotFocus = TEvento<void()>;
  using EOnLostFocus = TEvento<void()>;
  using EOnMouseEnter = TEvento<void()>;
  using EOnMouseLeave = TEvento<void()>;
  using EOnMouseWheelUp = TEvento<void()>;
  using EOnMouseWheelDown = TEvento<void()>;
  using EOnTeclaMonitoradaPressionada = TEvento<void(int pVK_Key, bool pCtrl)>;
  using EOnHookTecladoConditionMudada = TEvento<void()>;
  using EOnHasScrollBarVertical = TEvento<bool()>;
  using EOnHasScrollBarHorizontal = TEvento<bool()>;

  // Creates the window on pParente (hidden) and places it with Posiciona.
  TControleBase(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TControleBase() override;
  TControleBase(const TControleBase&) = delete;
  TControleBase& operator=(const TControleBase&) = delete;

  // Hides the control (its events still raised), leaves the keyboard monitor and sets
  // Encerrando; runs once.
  void BeforeDestruction();

  // The events, in their published order (published as OnRefresh, ... without the "f").
  EOnRefresh fOnRefresh;                          // Refresh, before painting
  EOnDesenharFundo fOnDesenharFundo;              // paints the background instead of the default
  EOnDesenharComplemento fOnDesenharComplemento;  // paints over the background
  EOnGetOrigemImagemFundo fOnGetOrigemImagemFundo;  // what the transparent background copies
  EOnBeforeModificarTamanho fOnBeforeModificarTamanho;
  EOnTamanhoModificado fOnTamanhoModificado;
  EOnPosicaoModificado fOnPosicaoModificado;
  EOnAjustarCapacidade fOnAjustarCapacidade;
  EOnDeslocadoVertical fOnDeslocadoVertical;      // new offset - old offset
  EOnDeslocadoHorizontal fOnDeslocadoHorizontal;
  EOnAjustarScrolls fOnAjustarScrolls;
  EOnBeforeOcultar fOnBeforeOcultar;
  EOnOcultado fOnOcultado;
  EOnBeforeMostrar fOnBeforeMostrar;
  EOnMostrado fOnMostrado;
  EOnAtivado fOnAtivado;
  EOnEditando fOnEditando;
  EOnTravarConteudo fOnTravarConteudo;    // before the repaint of a lock change
  EOnTravarInterface fOnTravarInterface;  // after it
  EOnFonteMudada fOnFonteMudada;
  EOnCoresModificadas fOnCoresModificadas;
  EOnParenteModificado fOnParenteModificado;
  EOnDisabledMouseDown fOnDisabledMouseDown;  // a press while not Ativado
  EOnMouseDown fOnMouseDown;  // the image's mouse events; Sender is the image
  EOnMouseMove fOnMouseMove;
  EOnMouseUp fOnMouseUp;
  EOnClick fOnClick;
  EOnDblClick fOnDblClick;
  EOnEnter fOnEnter;
  EOnExit fOnExit;
  EOnGotFocus fOnGotFocus;
  EOnLostFocus fOnLostFocus;
  EOnMouseEnter fOnMouseEnter;
  EOnMouseLeave fOnMouseLeave;
  EOnMouseWheelUp fOnMouseWheelUp;
  EOnMouseWheelDown fOnMouseWheelDown;
  EOnTeclaMonitoradaPressionada fOnTeclaMonitoradaPressionada;
  EOnHookTecladoConditionMudada fOnHookTecladoConditionMudada;  // raised while Encerrando too
  EOnHasScrollBarVertical fOnHasScrollBarVertical;
  EOnHasScrollBarHorizontal fOnHasScrollBarHorizontal;

  // Showing and hiding, with their events; MostrarModal shows the control and handles events
  // until ModalResult is set (or the application terminates: mrCancel), then hides it.
  void Mostrar();
  void Ocultar();
  int MostrarModal();
  // OnRefresh and a paint now; ReDesenhar paints when the throttle allows it.
  void Refresh();
  void ReDesenhar();
  // Moves and sizes the window; a negative width or height keeps that dimension.
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  // The window as it paints itself, in a bitmap of its size.
  void PintarConteudoToBitmap(platform::TBitmap& pBitmap);
  // True when the control is showing and the mouse pointer lies on it.
  bool IsMouseInside() const;
  // True when the rectangle overlaps the parent's client area (touching counts).
  bool IsInParentArea() const;
  int AlturaTexto(const std::string& pTexto) const;
  int LarguraTexto(const std::string& pTexto) const;
  // The answers of OnHasScrollBarVertical / OnHasScrollBarHorizontal; false when unassigned.
  bool HasScrollBarVertical() const;
  bool HasScrollBarHorizontal() const;
  // Registers a key with the keyboard monitor once the monitor has been found.
  void AdicionarTeclaMonitorada(int pVK_Key, bool pCtrl);
  // Where a monitored key reaches the control (the monitor's owner calls it): raises
  // OnTeclaMonitoradaPressionada when HookTecladoCondition holds.
  void TeclaMonitoradaPressionada(int pVK_Key, bool pCtrl);

  // Properties: the getter has the property's name, the setter Set + the name.
  platform::TWinControl* Parente() const { return fParente; }
  void SetParente(platform::TWinControl* pValor);
  TMegaTPanel* Janela() const { return fJanela.get(); }
  platform::TCanvas* Tela() const { return cvTela; }
  bool Visivel() const { return fVisivel; }
  void SetVisivel(bool pValor);
  bool Showing() const;
  bool Moveable() const { return fMoveable; }
  void SetMoveable(bool pValor);
  bool Sizeable() const { return fSizeable; }
  void SetSizeable(bool pValor);
  bool NaFrente() const { return fNaFrente; }
  void SetNaFrente(bool pValor) { fNaFrente = pValor; }
  int ModalResult() const { return fModalResult; }
  void SetModalResult(int pValor) { fModalResult = pValor; }
  bool TabStop() const;
  void SetTabStop(bool pValor);
  bool Buffered() const { return fBuffered; }
  void SetBuffered(bool pValor);
  bool Transparente() const { return fTransparente; }
  void SetTransparente(bool pValor);
  bool HookTecladoAtivado() const { return fHookTecladoAtivado; }
  void SetHookTecladoAtivado(bool pValor);
  tpHookTeclado::THookTecladoCondition HookTecladoCondition() const { return fHookTecladoCondition; }
  void SetHookTecladoCondition(tpHookTeclado::THookTecladoCondition pValor);
  bool Ativado() const { return fAtivado; }
  void SetAtivado(bool pValor);
  bool Focused() const { return fFocused; }
  void SetFocused(bool pValor);
  bool Editando() const { return fEditando; }
  void SetEditando(bool pValor);
  bool Travado() const { return fTravado; }
  void SetTravado(bool pValor);
  bool UpdateTela() const { return fUpdateTela; }
  void SetUpdateTela(bool pValor);
  int DelayUpdateTela() const { return fDelayUpdateTela; }
  void SetDelayUpdateTela(int pValor);
  bool ShowHint() const { return fShowHint; }
  void SetShowHint(bool pValor);
  bool MouseInControl() const { return fMouseInControl; }
  void SetMouseInControl(bool pValor) { fMouseInControl = pValor; }

  int Esquerda() const { return SetupBase.Dimensao.Esquerda; }
  int Direita() const { return SetupBase.Dimensao.Direita; }
  int Superior() const { return SetupBase.Dimensao.Superior; }
  int Inferior() const { return SetupBase.Dimensao.Inferior; }
  int Largura() const { return SetupBase.Dimensao.Largura; }
  int Altura() const { return SetupBase.Dimensao.Altura; }
  // The useful area: the rectangle inside the margins.
  int XUtil() const { return MargemEsquerda(); }
  int YUtil() const { return MargemSuperior(); }
  int LarguraUtil() const { return Largura() - XUtil() - MargemDireita(); }
  int AlturaUtil() const { return Altura() - YUtil() - MargemInferior(); }

  // Scrolling: the content's size (capacity) and the offset, kept in [0, capacity - useful size].
  int CapacidadeVertical() const { return fCapacidadeVertical; }
  void SetCapacidadeVertical(int pValor);
  int CapacidadeHorizontal() const { return fCapacidadeHorizontal; }
  void SetCapacidadeHorizontal(int pValor);
  int DeslocamentoVertical() const { return fDeslocamentoVertical; }
  void SetDeslocamentoVertical(int pValor);
  int DeslocamentoHorizontal() const { return fDeslocamentoHorizontal; }
  void SetDeslocamentoHorizontal(int pValor);
  int DeslocamentoVerticalMax() const;
  int DeslocamentoHorizontalMax() const;
  // The offset as a fraction of its maximum (0 when the maximum is 0).
  double DeslocamentoVerticalPercentual() const;
  void SetDeslocamentoVerticalPercentual(double pValor);
  double DeslocamentoHorizontalPercentual() const;
  void SetDeslocamentoHorizontalPercentual(double pValor);
  // Scroll steps: stored for the controls built on this one.
  int SmallVerticalChange() const { return fSmallVerticalChange; }
  void SetSmallVerticalChange(int pValor);
  int LargeVerticalChange() const { return fLargeVerticalChange; }
  void SetLargeVerticalChange(int pValor);
  int SmallHorizontalChange() const { return fSmallHorizontalChange; }
  void SetSmallHorizontalChange(int pValor);
  int LargeHorizontalChange() const { return fLargeHorizontalChange; }
  void SetLargeHorizontalChange(int pValor);

  // The font as text, applied to Tela's font when set (see tpGrafico.h). A size or colour that
  // is not an integer raises EConvertError after the text is stored and the name applied.
  const TFonte& Fonte() const { return SetupBase.Fonte; }
  void SetFonte(const TFonte& pValor);
  int FonteSize() const;
  void SetFonteSize(int pValor);

  // A border line on a side also sets that side's margin to 1 (0 without the line).
  void SetBordas(bool pValor);
  bool BordaSuperior() const { return SetupBase.Borda.Superior; }
  void SetBordaSuperior(bool pValor);
  bool BordaInferior() const { return SetupBase.Borda.Inferior; }
  void SetBordaInferior(bool pValor);
  bool BordaEsquerda() const { return SetupBase.Borda.Esquerda; }
  void SetBordaEsquerda(bool pValor);
  bool BordaDireita() const { return SetupBase.Borda.Direita; }
  void SetBordaDireita(bool pValor);
  // Margins are only stored: the next paint or layout uses them.
  void SetMargem(int pValor);
  int MargemSuperior() const { return SetupBase.Margem.Superior; }
  void SetMargemSuperior(int pValor) { SetupBase.Margem.Superior = pValor; }
  int MargemInferior() const { return SetupBase.Margem.Inferior; }
  void SetMargemInferior(int pValor) { SetupBase.Margem.Inferior = pValor; }
  int MargemEsquerda() const { return SetupBase.Margem.Esquerda; }
  void SetMargemEsquerda(int pValor) { SetupBase.Margem.Esquerda = pValor; }
  int MargemDireita() const { return SetupBase.Margem.Direita; }
  void SetMargemDireita(int pValor) { SetupBase.Margem.Direita = pValor; }

  platform::TColor CorFundo() const { return SetupBase.CorFundo; }
  void SetCorFundo(platform::TColor pValor);
  void SetCorBorda(platform::TColor pValor);
  platform::TColor CorBordaSuperior() const { return SetupBase.CorBorda.Superior; }
  void SetCorBordaSuperior(platform::TColor pValor);
  platform::TColor CorBordaInferior() const { return SetupBase.CorBorda.Inferior; }
  void SetCorBordaInferior(platform::TColor pValor);
  platform::TColor CorBordaEsquerda() const { return SetupBase.CorBorda.Esquerda; }
  void SetCorBordaEsquerda(platform::TColor pValor);
  platform::TColor CorBordaDireita() const { return SetupBase.CorBorda.Direita; }
  void SetCorBordaDireita(platform::TColor pValor);

 protected:
  platform::TImage* imgMoldura = nullptr;  // fills the window and takes the mouse
  platform::TCanvas* cvTela = nullptr;     // where drawing happens now (Tela)
  bool Encerrando = false;                 // destruction has begun
  bool fAtivado = true;
  bool fFocused = false;
  bool fEditando = false;
  bool fTravado = false;
  int fModalResult = 0;
  // Paints now, without the throttle (a control whose size or offset changed shows it at once).
  // A control out of sight owes the painting instead, done once when its picture is next used.
  void Desenhar();

 private:
  // The window's events and the image's, wired by CriarJanela.
  void CriarJanela(platform::TWinControl* pParente);
  void ImagemMouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                       int X, int Y);
  void ImagemMouseMove(platform::TObject* Sender, platform::TShiftState Shift, int X, int Y);
  void ImagemMouseUp(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift,
                     int X, int Y);
  void ImagemClick();
  void ImagemDblClick();
  void JanelaEnter();
  void JanelaExit();
  void JanelaGotFocus();
  void JanelaLostFocus();
  void JanelaMouseEnter();
  void JanelaMouseLeave();
  void JanelaMouseWheelUp();
  void JanelaMouseWheelDown();
  // Window and image events reach the control only while it is active and not locked.
  bool InteracaoPermitida() const { return fAtivado && !fTravado; }

  // Painting.
  void AtualizarTela();
  void Pintar();
  void DesenharFundoPadrao();
  void DesenharFundoSolido();
  void DesenharFundoTransparente();
  void TracarLinha(int x1, int y1, int x2, int y2);
  void PreencherRetanguloTransparente(double t, int x1, int y1, int x2, int y2, platform::TColor cor);

  // The setters that several properties share.
  void AplicarBorda(bool& pBorda, std::int32_t& pMargem, bool pValor);
  void AplicarCorBorda(platform::TColor& pCor, platform::TColor pValor);
  void AplicarPassoScroll(int& pPasso, int pValor);

  // A move or resize by mouse brings the rectangle up to date with the window.
  void AtualizarPosicao();
  void AtualizarTamanho();
  void SeguirPosicaoDaJanela();
  void DimensionarImagens();

  void IniciarHookTeclado();
  void FinalizarHookTeclado();
  bool HookTecladoVivo() const;

  TSetupBase SetupBase;
  std::unique_ptr<platform::TBitmap> imgFundoOriginal;  // the parent's picture behind a transparent control
  std::unique_ptr<platform::TBitmap> imgBuffer;         // the off-screen buffer
  platform::TCanvas* fTelaDaFonte = nullptr;            // the canvas that took SetupBase.Fonte last
  platform::TWinControl* fParente = nullptr;
  std::unique_ptr<TMegaTPanel> fJanela;  // the control's window, its own (no owner frees it)
  bool fBuffered = true;
  bool fTransparente = false;
  bool fMouseInControl = false;
  bool fMoveable = false;
  bool fSizeable = false;
  bool fVisivel = false;
  bool fNaFrente = true;
  std::uint64_t UltimoUpdateTela = 0;  // tick count (ms) of the last completed paint
  bool fUpdateTela = true;
  int fDelayUpdateTela = 0;  // ms
  // While the handlers of an edit's end run, the paints they ask for are owed (see SetEditando).
  bool fFechandoEdicao = false;
  bool fPinturaPedidaAoFecharEdicao = false;
  bool fShowHint = false;
  THookTeclado* fHookTeclado = nullptr;  // the process's keyboard monitor once found; not owned
  bool fHookTecladoIniciado = false;
  bool fHookTecladoAtivado = false;
  tpHookTeclado::THookTecladoCondition fHookTecladoCondition = tpHookTeclado::hkAlways;
  int fCapacidadeVertical = 0;
  int fCapacidadeHorizontal = 0;
  int fDeslocamentoVertical = 0;
  int fDeslocamentoHorizontal = 0;
  int fSmallVerticalChange = 0;
  int fLargeVerticalChange = 0;
  int fSmallHorizontalChange = 0;
  int fLargeHorizontalChange = 0;
  // Set while Posiciona places the window, so that the window's own size and position
  // notifications are not taken for a move or resize by mouse.
  bool fPosicionando = false;
};
