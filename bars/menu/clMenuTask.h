#pragma once
// TMenuTask: a floating list of text commands. It drops down under an item of the main menu's
// bar, opens as a fly-out beside an item of another list, and serves the lower bar's language
// menu. A grey strip on the left stands where icons would go; the row under the mouse is framed
// and filled while its command is enabled, and a press on it closes the list and reports the
// command. Disabled commands are drawn grey and can never be chosen.
//
// The list takes its size from its items: 52 + the widest text wide, and one row of
// 2 x MargemItem + text height per item between margins of 2.

#include <string>
#include <vector>

#include "bars/menu/tpMegaMenu.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBaseFlutuante.h"

class TMenuTask : public TControleBaseFlutuante {
  ORV_CLASSE(TMenuTask)
  struct TSetup {
    bool BarraItens = true;
    platform::TColor CorBordaSelecionado = platform::clBlue;
    platform::TColor CorFundoSelecionado = platform::clSkyBlue;
    platform::TColor CorTextoAtivo = platform::clBlack;
    platform::TColor CorTextoInativo = platform::clGray;
    platform::TColor CorTextoSelecionado = platform::clBlack;
    platform::TColor CorBarraItens = platform::clSilver;
  };
  using EOnAtivarOpcao = TEvento<void(const std::string& pID, const std::string& pIDItem)>;
  using EOnItemSelecionado = TEvento<void(const std::string& pID, const std::string& pIDItem)>;

  // At (0, 0) with size 0 inside pParente; its window is named "pa" + pID.
  TMenuTask(const std::string& pID, platform::TWinControl* pParente);
  ~TMenuTask() override;

  // Items are found by ID (exact, first match); a missing ID is reported as a programming error
  // and the operation does nothing more.
  void LimparConteudo();  // the size stays until the next AddItem
  void AddItem(const std::string& pID, const std::string& pTexto, bool pAtivo);
  void ModificarItemTexto(const std::string& pID, const std::string& pTexto);
  void ModificarItemStatus(const std::string& pID, bool pAtivo);
  bool IsOpcaoMenuAtiva(const std::string& pID);  // False for a missing ID
  TMenuTaskItem getItem(const std::string& pID);  // an empty item for a missing ID
  TMenuTaskItem getItemSelecionado() const;       // an empty item when none is highlighted
  std::string getItemSelecionadoID() const;       // "" when none is highlighted

  std::string IDMenu;
  int LarguraIcones = 20;  // the icon strip
  int MargemTexto = 5;     // between the strip and the text
  int MargemItem = 4;      // above and below each text
  std::vector<TMenuTaskItem> Itens;
  TSetup Setup;
  int ItemSelecionado = -1;  // the highlighted item, -1 for none

  EOnAtivarOpcao fOnAtivarOpcao;          // a command was chosen
  EOnItemSelecionado fOnItemSelecionado;  // the mouse moved onto an enabled command

 private:
  int Localizar(const std::string& pID);
  // The first item whose row holds y strictly inside (a row boundary belongs to neither).
  int ItemEm(int y) const;
  void AjustarFonte();
  void Posicionar();
  void Desenhar();
  void MouseMove(int y);
  void MouseSaiu();
  void MouseDown(int y);

  bool fSoTamanho = false;  // sizing a hidden list, which paints nothing
};
