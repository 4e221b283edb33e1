#pragma once
// TMenuPainel: a panel of typed option items, one per row unless stated: heading bars, check
// boxes, radio buttons, edit boxes embedded in a line of text, vertical spaces and nested
// sub-panels (the windows of other box lists). The menus "Superficie" and "Opcoes" are made of
// them. Check boxes, radio buttons and edit boxes are standard controls that the panel creates,
// places and owns; heading bars and text lines it paints itself. The panel takes its size from
// its items and reports a change of size through OnTamanhoModificado.
//
// A text may hold a run of "|" characters ("Usar filtro proximidade ||||||||"): the edit box of
// an item of kind 4 or 5 covers that run, from the first "||" to the last "|". Kind 4 lies on
// the row above (over the bars in the caption of the check box there); kind 5 is a line of its
// own whose text stays visible around the edit box.

#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBaseFlutuante.h"

class TMegaTPanel;

class TMenuPainel : public TControleBaseFlutuante {
  ORV_CLASSE(TMenuPainel)
  // The kinds of item.
  enum : int { kSubPainel = 0, kBarra = 1, kCheck = 2, kRadio = 3, kEditSobreposto = 4, kEditFinal = 5, kEspaco = 6 };

  // Xi, Xf, Yi, Yf: the item's rectangle in the panel, from the layout.
  struct TItemPanel {
    std::string ID;
    std::string Texto;
    int Tipo = 0;
    int Nivel = 0;
    int Dy = 0;
    int Xi = 0, Xf = 0, Yi = 0, Yf = 0;
    platform::TWinControl* Controle = nullptr;  // the item's control; a sub-panel's window is not owned
  };
  using EOnItemStatusModificado = TEvento<void(const std::string& pID, const std::string& pIDItem)>;

  // At (0, 0) with size 0 inside pParente.
  TMenuPainel(const std::string& pID, platform::TWinControl* pParente);
  ~TMenuPainel() override;

  // Items are found by ID (exact, first match); a missing ID is reported as a programming error
  // and the operation does nothing more (queries answer False or "").
  // Nests the window pPainel as a sub-panel with ID IDMenu + pID; its size changes lay this
  // panel out again.
  void AddSubPainel(const std::string& pID, int pNivel, TMegaTPanel* pPainel);
  // Takes a nested window out again (its owner is about to free it); no warning when absent.
  void RemoverSubPainel(TMegaTPanel* pPainel);
  void AddItem(const std::string& pID, int pTipo, int pNivel, const std::string& pTexto, bool pAtivo);
  void AddEspaco(int pDy);
  void ModificarItemTexto(const std::string& pID, const std::string& pTexto);
  void ModificarItemStatus(const std::string& pID, bool pStatus);
  bool IsOpcaoMenuAtiva(const std::string& pID);
  // A check box or radio button that is disabled and checked is unchecked: True.
  bool DeselecionaSeInativo(const std::string& pID);
  void Put(const std::string& pID, const std::string& Valor);  // an edit box's text
  // A flag of the item's control: Tipo 1 visible, 2 checked (check box and radio button), 3 enabled.
  void Put(const std::string& pID, int Tipo, bool Valor);
  std::string Get(const std::string& pID);
  bool Get(const std::string& pID, int Tipo);

  // a snapped to the grid d: a itself when d is 0 or a is on the grid, else the nearer grid
  // line, the lower one at exactly half way.
  static int AjustarPasso(int a, int d);

  std::string IDMenu;
  std::vector<TItemPanel> Itens;
  int SysCheckWidth = 0;   // one check-box glyph
  int SysCheckHeight = 0;
  int MargemEsquerda = 8;  // left of level-0 items
  int MargemDireita = 8;   // right of the widest item
  int MargemSuperior = 1;  // above the first item
  int MargemInferior = 5;  // below the lowest item
  int MargemItemNivel = 20;  // indent per level
  int MargemTextoBarra = 2;  // above and below a heading bar's text
  platform::TColor CorTextoAtivo = platform::clBlack;
  platform::TColor CorTextoInativo = platform::clGray;
  platform::TColor CorItemBarra = platform::clSkyBlue;
  platform::TColor CorItemBarraInf = platform::clMedGray;
  int DeltaH = 3;  // grid of the embedded edit boxes' left edges

  EOnItemStatusModificado fOnItemStatusModificado;  // a check box or radio button was clicked

 private:
  int Localizar(const std::string& pID);
  void CriarControle(TItemPanel& pItem, bool pAtivo);
  void ControleClicado(platform::TObject* Sender);
  void AjustarFonte();
  int AlturaItem(const TItemPanel& pItem);
  int LarguraItem(const TItemPanel& pItem);
  // The text before the first "||" and the run of bars that the edit box covers.
  static std::string TextoAntesBarras(const std::string& pTexto);
  static std::string Barras(const std::string& pTexto);
  void Posicionar();
  void Desenhar();

  int Borda = 1;  // a thin window border
};
