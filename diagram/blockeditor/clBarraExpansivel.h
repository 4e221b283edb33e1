#pragma once
// TBarraExpansivel: the narrow bar on the left of the block editor's text. It shows the numbers
// of the lines in view and, for each block, a small box with "-" (expanded) or "+" (folded), and
// at its foot two boxes that expand ("+") or fold ("-") every block. It knows nothing of the
// text: what it shows comes from events that its owner answers, and a click on a box is
// reported through an event. Its width follows what it shows.

#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"

class TBarraExpansivel : public TControleBase {
  ORV_CLASSE(TBarraExpansivel)
  using EOnModificarBox = TEvento<void(int nBox, bool pAtivo)>;  // pAtivo: the state asked for (expand)
  using EOnModificarAll = TEvento<void(bool pAtivo)>;            // True: expand all; False: fold all
  using EOnGetQuantidadeBoxs = TEvento<int()>;
  using EOnGetStatusBox = TEvento<bool(int nBox)>;   // True when block nBox is expanded
  using EOnGetPosYBox = TEvento<int(int nBox)>;      // the vertical centre of box nBox
  using EOnGetNumItemInicial = TEvento<int()>;       // the first line shown
  using EOnGetNumItemFinal = TEvento<int()>;         // the last line shown
  using EOnGetTextoItem = TEvento<std::string(int nItem)>;  // the number text of line nItem
  using EOnLarguraBarraModificada = TEvento<void()>;

  // The foot strip (Xi..Yf) with the left box "+" (Xci..Ycf, centre Xcc, Ycc) and the right box
  // "-" (Xei..Yef, centre Xec, Yec); LarguraMarca is half the length of the signs' strokes.
  struct TBoxAll {
    int Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    int Xci = 0, Xcf = 0, Yci = 0, Ycf = 0;
    int Xei = 0, Xef = 0, Yei = 0, Yef = 0;
    int LarguraMarca = 0;
    int Xcc = 0, Ycc = 0, Xec = 0, Yec = 0;
  };
  struct TMiniBox {
    int Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    bool Ativo = false;  // expanded
  };
  struct TItens {
    std::string Texto;
  };
  struct TSetup {
    platform::TColor CorFundo = platform::clWhite, CorTexto = platform::clBlack, CorLinhas = platform::clBlack;
    bool ShowItens = true, ShowBoxs = true;
    int XcBoxs = 0;       // the x of the boxes' column
    int AlturaItens = 0;  // pixels from one line number to the next; 0: the height of "A"
  };

  TBarraExpansivel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TBarraExpansivel() override;

  EOnModificarBox fOnModificarBox;
  EOnModificarAll fOnModificarAll;
  EOnGetQuantidadeBoxs fOnGetQuantidadeBoxs;
  EOnGetStatusBox fOnGetStatusBox;
  EOnGetPosYBox fOnGetPosYBox;
  EOnGetNumItemInicial fOnGetNumItemInicial;
  EOnGetNumItemFinal fOnGetNumItemFinal;
  EOnGetTextoItem fOnGetTextoItem;
  EOnLarguraBarraModificada fOnLarguraBarraModificada;

  int LarguraBarra = 0;  // the bar's width

  // Moves and sizes the bar; the width is always LarguraBarra.
  void Posiciona(int pLeft, int pTop, int pLargura, int pAltura);
  void ConfiguraSetupLinhas(bool pShowItens);
  void ConfiguraSetupBoxs(bool pShowBoxs);
  void ConfiguraFonte(const std::string& pNome, int pTamanho, platform::TColor pCor);
  void ConfiguraCores(platform::TColor pCorFundo, platform::TColor pCorLinhas, platform::TColor pCorTexto);
  // The distance between line numbers: the owner's line pitch when its lines are laid out taller
  // than the font's text height (0: the height of "A").
  void ConfiguraAlturaItens(int pAltura);
  // Asks the owner again for boxes and numbers, and repaints.
  void Atualizar();

  const TBoxAll& GetBoxAll() const { return BoxAll; }
  const std::vector<TMiniBox>& GetMiniBoxes() const { return MiniBox; }
  const TSetup& GetSetup() const { return Setup; }

 private:
  void CalcularLarguraBarra();
  void CalcularBoxAll();
  void CalcularItens();
  void Desenhar();
  void MouseDown(platform::TMouseButton Button, int X, int Y);
  void TracarLinha(int x1, int y1, int x2, int y2);
  int AlturaItem();

  TBoxAll BoxAll;
  std::vector<TMiniBox> MiniBox;
  std::vector<TItens> Itens;
  int LarguraItens = 0;      // the widest line number
  int LarguraBarraBox = 14;  // the width kept for the boxes
  TSetup Setup;
  platform::TFont FonteBarra;
};
