#pragma once
// TMenuBarra: the strip of top-level items of the main menu. Each item is its text between
// margins; the item under the mouse gets a raised frame (hover), and a press opens it (a white
// box around its text) and reports it with its horizontal extent, so the menu can drop the
// item's list down under it; a second press on the open item closes it. Disabled items and a
// disabled bar are drawn grey and never open.

#include <string>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"

namespace CommandRibbon {

class TMenuBarra : public TControleBase {
  ORV_CLASSE(TMenuBarra)
  struct TMenuItem {
    std::string ID;
    std::string Texto;
    int Xi = 0, Xf = 0;
    bool Ativado = false;
  };
  struct TSetup {
    platform::TColor CorLinhaInferiorBarra = 0;
    platform::TColor CorLinhaInferiorItem = 0;
    platform::TColor CorLinhaSuperior = 0;
    platform::TColor CorMenuAtivado = 0;
    platform::TColor CorMenuDesativado = 0;
    int MargemItem = 10;
  };
  using EOnAtivarItem = TEvento<void(const std::string& pID, int pXi, int pXf)>;
  using EOnDesativarItem = TEvento<void(const std::string& pID)>;

  TMenuBarra(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TMenuBarra() override;

  void Visual(platform::TColor pCorFundo, platform::TColor pCorLinhaSuperior, platform::TColor pCorLinhaInferiorItem,
              platform::TColor pCorLinhaInferiorBarra, platform::TColor pCorMenuAtivado,
              platform::TColor pCorMenuDesativado);
  void Ativar();
  void Desativar();
  // Nothing hovered, nothing open; no event.
  void DeSelecionar();
  // Items are found by ID (exact, first match); a missing ID is reported as a programming error.
  void AddItem(const std::string& pID, const std::string& pTexto, bool pAtivo);
  void ModificarItemTexto(const std::string& pID, const std::string& pTexto);
  void ModificarItemStatus(const std::string& pID, bool pAtivo);
  bool IsItemAtivado(const std::string& pID);
  // An item is open and the mouse pointer's x lies within it (edges included).
  bool IsMouseOverItemAtivado() const;

  std::vector<TMenuItem> Itens;
  TSetup Setup;
  int ItemSelecionado = -1;  // the enabled item under the mouse
  int ItemAtivado() const { return fItemAtivado; }
  void SetItemAtivado(int pValor) { fItemAtivado = pValor; }

  EOnAtivarItem fOnAtivarItem;
  EOnDesativarItem fOnDesativarItem;

 private:
  int Localizar(const std::string& pID);
  void AjustarFonte();
  void Posicionar();
  void Desenhar();
  void MouseMove(int x);
  void MouseSaiu();
  void MouseDown();

  int fItemAtivado = -1;
};

}  // namespace CommandRibbon
