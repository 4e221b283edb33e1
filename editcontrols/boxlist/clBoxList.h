#pragma once
// TBoxList: a control that stacks titled boxes vertically. Each box has a title line (a small
// square that opens and closes it, an optional icon, the title, an optional red error dot) and
// below it a panel: a control of the caller's that the list only places, shows and hides. A bar
// on the left and a central line join the squares into a tree-like column. Boxes open (their
// panel shows), are selected (a full-width band) and carry an error mark. The list scrolls
// vertically and can take the size of its content.
//
// Boxes are found by ID: case-sensitive, the first match wins. Panels stay the caller's; icons
// are the list's own copies. Bulk changes run under Editando (True ... False), which lays the
// list out once when it ends.
//
// The list keeps one box that has the keyboard focus (BoxFocado, -1 for none), drawn with a focus
// frame; the nested list decides which entry that is.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editcontrols/boxlist/tpBoxList.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBaseFlutuante.h"
#include "framework/tpMatrix.h"
#include "platform/Bitmap.h"
#include "platform/GraphicsObjects.h"

class TBoxList : public TControleBaseFlutuante {
  ORV_CLASSE(TBoxList)

  struct TBox {
    std::string ID;
    std::string Texto;
    std::int32_t Xi = 0, Xf = 0;  // the square's left and right edge
    std::int32_t Yi = 0, Yf = 0;  // the square's (and title line's) top and bottom edge
    TControleBaseFlutuante* Painel = nullptr;  // referenced, never freed by the list
    bool Ativo = false;        // open: the panel shows
    bool Selecionado = false;
    bool Erro = false;
    std::unique_ptr<platform::TBitmap> Icone;  // the list's own copy; null until AdicionarIcone
  };
  struct TSetupVisual {
    platform::TColor CorBarra = 0;
    platform::TColor CorBordaBoxs = 0;
  };
  // A band marked on behalf of a child, in this list's coordinates.
  struct TMarcado {
    bool Marcado = false;
    std::int32_t Yi = 0, Yf = 0;
  };
  // In this order, unlike TControleBase::TMargem.
  struct TMargem {
    std::int32_t Superior = 0, Inferior = 0, Esquerda = 0, Direita = 0;
  };

  using EOnMarcarBoxSelecionado = TEvento<void(int Yi, int Yf, bool pValor)>;
  using EOnBoxSelecionado = TEvento<void(int n, bool pValor)>;
  using EOnBlocoSelecionado = TEvento<void(const std::string& pID, bool pValor)>;
  using EOnBlocoSelecionadoVetor = TEvento<void(const TVetorStr& pID, bool pValor)>;
  using EOnAfterBlocoSelecionado = TEvento<void(const std::string& pID, bool pValor)>;
  using EOnAfterBlocoSelecionadoVetor = TEvento<void(const TVetorStr& pID, bool pValor)>;
  using EOnPaineisMovidos = TEvento<void()>;

  // Shows itself when construction ends.
  TBoxList(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBoxList() override;

  // The events (published as the names without the "f"); a missing handler is skipped.
  EOnMarcarBoxSelecionado fOnMarcarBoxSelecionado;  // while painting, per selected box (parent's coordinates)
  EOnBoxSelecionado fOnBoxSelecionado;              // a box opened or closed by its square
  EOnBlocoSelecionado fOnBlocoSelecionado;          // before a selection changes, or a title click without selection
  EOnBlocoSelecionadoVetor fOnBlocoSelecionadoVetor;
  EOnAfterBlocoSelecionado fOnAfterBlocoSelecionado;  // after a selection changed
  EOnAfterBlocoSelecionadoVetor fOnAfterBlocoSelecionadoVetor;
  EOnPaineisMovidos fOnPaineisMovidos;  // the list moved or scrolled and was laid out again

  // TControleBase::Posiciona, then a new layout.
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  void LimparBoxs();
  void ConfiguraVisual(platform::TColor pCorBarra, platform::TColor pCorBordaBoxs);
  // Appends a closed box; the panel is taken into the list's window with the list's background
  // as its background and border colours, and its size changes lay the list out again.
  void AdicionarBox(const std::string& pID, TControleBaseFlutuante* pPainel, const std::string& pTexto);
  void AdicionarIcone(const std::string& pID, const platform::TBitmap& pIcone);
  void ModificarBox(const std::string& pID, const std::string& pTexto);
  void RemoverBox(const std::string& pID);
  void AtivarBox(const std::string& pID, bool pValor);
  void MarcarErroBox(const std::string& pID, bool pValor);
  std::string GetBoxID(int pNumItem) const;  // "" outside 0 .. count - 1
  std::string GetBoxTexto(const std::string& pID) const;  // "" for an unknown ID
  bool ExisteBoxErro() const;

  // Used by the nested list.
  int GetNumBox(const std::string& pID) const;  // -1 when none
  void SelecionarTodosBoxs(bool pValor);
  void AtivarTodosBoxs(bool pValor);
  void AlternarSelecao(int n);
  void AlternarBoxAtivo(int n);
  // What a click on box n's title does: with PermiteSelecao its selection changes, otherwise the
  // click is only reported (OnBlocoSelecionado and its vector form, True).
  void ClicarTitulo(int n);
  // Lays the list out and sets the vertical capacity to the content height (nothing while
  // Editando); every panel's OnTamanhoModificado comes here.
  void inPainelTamanhoModificado();
  void Reposicionar();
  int CalcularLarguraConteudo();
  int CalcularAlturaConteudo() const;

  const std::vector<TBox>& Boxs() const { return Boxes; }
  const TMargem& MargemBox() const { return MargemBox_; }

  // Properties.
  const std::string& ID() const { return fID; }
  void SetID(const std::string& pValor) { fID = pValor; }
  int BoxSelecionado() const;  // the first selected box, -1 when none
  int TotalItens() const { return int(Boxes.size()); }
  bool PermiteSelecao = false;
  bool PermiteSelecaoInterna = false;
  bool PermiteDesselecionar = true;
  bool PermiteDesselecionarInterna = true;
  bool SelecaoMultipla = false;
  bool AtivosMultiplos = false;
  bool BoxUnicoMaximizado() const { return fBoxUnicoMaximizado; }
  void SetBoxUnicoMaximizado(bool pValor);
  bool TamanhoAutoAjustavel() const { return fTamanhoAutoAjustavel; }
  void SetTamanhoAutoAjustavel(bool pValor);
  TRecuoStyle Recuo() const { return fRecuo; }
  void SetRecuo(TRecuoStyle pValor);
  int RecuoLarguraIcone() const { return fRecuoLarguraIcone; }
  void SetRecuoLarguraIcone(int pValor);
  platform::TFontStyles FontStyles() const { return fFontStyles; }
  void SetFontStyles(platform::TFontStyles pValor);
  TMarcasStyle Marcas() const { return fMarcas; }
  void SetMarcas(TMarcasStyle pValor);
  platform::TColor LinhaCentral_Cor() const { return fLinhaCentral_Cor; }
  void SetLinhaCentral_Cor(platform::TColor pValor);
  bool LinhaCentral_Solida() const { return fLinhaCentral_Solida; }
  void SetLinhaCentral_Solida(bool pValor);
  // One box whose panel the list may show alone: the panel takes the list, without title line,
  // and shows whether or not the box is open (there is no square left to open it by).
  bool Maximizado() const { return Boxes.size() == 1 && fBoxUnicoMaximizado && PainelMaximizavel(0); }
  int LinhaCentral_PosX() const;
  const TSetupVisual& SetupVisual() const { return SetupVisual_; }
  // The keyboard's box (drawn with a focus frame); -1 for none. Setting repaints.
  int BoxFocado() const { return fBoxFocado; }
  void SetBoxFocado(int n);
  // Where box n's title band lies in this list (its top and bottom pixel rows).
  int TopoFaixa(int n) const { return Boxes[n].Yi - 4; }
  int FundoFaixa(int n) const { return Boxes[n].Yf + 4; }

  TMarcado Marcado;  // the band marked for a child

 protected:
  // The handler of OnEditando: switching it off lays the list out again.
  void inEditando(bool pValor);
  // While suspended the list is not laid out (a holder finishing its panels first, so that the
  // list is laid out once afterwards).
  void SuspenderReposicionamento(bool pValor) { Reposicionando = pValor; }
  // While set, the boxes are not drawn (only the background): a holder that lays a whole tree
  // out paints it once at the end.
  bool PinturaSuspensa = false;

  // Whether box n's panel may stand alone in place of the list (every panel here; a nested list
  // keeps the title line of an entry that holds a list of its own).
  virtual bool PainelMaximizavel(int) const { return true; }

  std::vector<TBox> Boxes;

 private:
  void ConfigurarPadrao();
  TBox* Localizar(const std::string& pID);
  const TBox* Localizar(const std::string& pID) const;
  void MovidoOuDeslocado();
  void Movido();

  // Layout.
  void CalcularPosicoes();
  void PosicionarBoxs();
  void PosicionarBoxUnico();
  void AjustarTamanho();
  int GetRecuoPainel(const TBox& pBox) const;
  void Mover(TControleBaseFlutuante& pPainel, int pLeft, int pTop);

  // Painting (clBoxListDesenho.cpp).
  void Desenhar();
  void DesenharFaixa(int pYi, int pYf);
  void DesenharBox(const TBox& pBox, int xLinha);
  void DesenharQuadrado(const TBox& pBox, int xLinha);
  void DesenharFoco(const TBox& pBox);
  void Linha(int x1, int y1, int x2, int y2);

  void MouseDown(platform::TObject* Sender, platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);

  TSetupVisual SetupVisual_;
  std::string fID;
  bool Reposicionando = false;
  bool RepintarSoSeMudou = false;  // set while a move of the list lays it out
  bool LayoutMudou = false;        // the last layout moved a box or a panel, or showed or hid one
  TMargem MargemBox_;
  int GapVerticalBoxInativo = 0;
  int GapVerticalPrePainel = 0;
  int GapVerticalPosPainel = 0;
  int GapPosBox = 0;
  int GapPosIcone = 0;
  int MargemDireitaMinima = 0;
  int dLarguraBarraBox = 0;
  int dRaioBox = 0;
  TRecuoStyle fRecuo = rsTitulo;
  bool fTamanhoAutoAjustavel = false;
  bool fBoxUnicoMaximizado = true;
  platform::TFontStyles fFontStyles = 0;
  TMarcasStyle fMarcas = msNenhum;
  int fRecuoLarguraIcone = 16;
  platform::TColor fLinhaCentral_Cor = 0;
  bool fLinhaCentral_Solida = true;
  int fBoxFocado = -1;
};
