#pragma once
// TMenuBox: a drop-down made of boxes, one option panel (TMenuPainel) in each, built on the box
// list. With a single box the panel shows alone, open and without title; with several each box
// shows its title and opens and closes as the box list's boxes do. The box list takes the size
// of its content. A panel's check box or radio button click is reported with the box's ID.
//
// Boxes are found by ID; a box ID that is not there does nothing, silently, and queries answer
// False or "".

#include <string>
#include <vector>

#include "bars/menu/clMenuPainel.h"
#include "editcontrols/boxlist/clBoxList.h"
#include "framework/Evento.h"

class TMenuBox : public TBoxList {
  ORV_CLASSE(TMenuBox)
  using EOnModificarPainelItem =
      TEvento<void(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem)>;

  // At (0, 0), size 0, hidden; window "pa" + pID.
  TMenuBox(const std::string& pID, platform::TWinControl* pParente);
  ~TMenuBox() override;

  // Under Editando: removes every box and frees the panels.
  void LimparConteudo();
  void AdicionarBox(const std::string& pID, const std::string& pTexto);
  void RemoverBox(const std::string& pID);
  // Nests pPainel's window in the panel of box pID as sub-panel pIDPainel at level pNivel.
  void AddSubPainel(const std::string& pID, const std::string& pIDPainel, int pNivel, TMenuBox* pPainel);
  // Takes pPainel's window out of the panel of box pID again (before pPainel is freed).
  void RemoverSubPainel(const std::string& pID, TMenuBox* pPainel);

  // The panel operations on the panel of box pID.
  void AddItem(const std::string& pID, const std::string& pIDItem, int pTipo, int pNivel, const std::string& pTexto,
               bool pAtivo);
  void AddEspaco(const std::string& pID, int pDy);
  void ModificarItemTexto(const std::string& pID, const std::string& pIDItem, const std::string& pTexto);
  void ModificarItemStatus(const std::string& pID, const std::string& pIDItem, bool pStatus);
  bool IsOpcaoMenuAtiva(const std::string& pID, const std::string& pIDItem);
  bool DeselecionaSeInativo(const std::string& pID, const std::string& pIDItem);
  void Put(const std::string& pID, const std::string& pIDItem, const std::string& pValor);
  void Put(const std::string& pID, const std::string& pIDItem, int pTipo, bool pValor);
  std::string Get(const std::string& pID, const std::string& pIDItem);
  bool Get(const std::string& pID, const std::string& pIDItem, int pTipo);

  // The panel of box pID, null when there is none.
  TMenuPainel* Painel(const std::string& pID);

  std::string IDMenu;
  std::vector<TMenuPainel*> BoxPaineis;  // one per box, in box order; owned

  EOnModificarPainelItem fOnModificarPainelItem;

 private:
  // One panel: no title, open; several: titles.
  void AplicarRecuo();
};
