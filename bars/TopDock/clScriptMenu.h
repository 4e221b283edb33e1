#pragma once
// TScriptMenu: the main menu described as data. For each of the five top-level menus
// ("Problema", "Edit", "Superficie", "Executar", "Opcoes") a list of blocks; a block is a group of
// typed items (list commands, a box, heading bars, check boxes, radio buttons, edit boxes,
// spaces, nested panels) whose texts are numbers in the upper bar's text library. Two passes
// apply a script to a menu: the build pass creates the items (without texts), the retranslation
// pass gives every title and item its text in the current language.
//
// A menu name outside the five is reported as a programming error and nothing changes.

#include <functional>
#include <string>
#include <vector>

#include "bars/menu/tpMegaMenu.h"
#include "framework/clClasseBase.h"

class TintMegaMenu;

namespace TopDock {

enum TSubMenuItemTipo : std::uint8_t {
  tmLista, tmBox, tmSubMenu, tmEspaco, tmBarra, tmCheck, tmRadio, tmEditSobreposto, tmEditFinal
};

class TScriptMenu : public TClasseBase {
  ORV_CLASSE(TScriptMenu)
  struct TItemSubMenu {
    std::string ID;
    int Traducao = 0;  // the text's number, 0 for none
    TSubMenuItemTipo Tipo = tmLista;
    int Nivel = 0;     // a panel item's level; a space's height in pixels
  };
  using TConjuntoItens = std::vector<TItemSubMenu>;
  struct TMenuBloco {
    std::string ID;     // also the ID of its box in a box drop-down
    std::string Texto;  // the box title
    TConjuntoItens Itens;
  };
  using TScript = std::vector<std::vector<TMenuBloco>>;
  // The text of a number in the current language.
  using TTexto = std::function<std::string(int nTexto)>;

  // The five menus in bar order, with their drop-down kind and title number.
  struct TMenuTopo {
    const char* ID;
    TTipoSubMenu Tipo;
    int Titulo;
  };
  static const TMenuTopo Menus[5];

  TScriptMenu();

  void LimparConteudo();
  void LimparSubMenu(const std::string& pID);
  // Appends copies of every block of pScript to the same menus here.
  void AddScript(const TScriptMenu& pScript);
  // The commands of "Problema", "Edit" and "Executar".
  void AddBase();
  // A response-surface block of a discipline, in "Superficie".
  void AddDisciplina(const std::string& pID, const std::string& pTexto);
  // An editor-options block of a text file, in "Opcoes".
  void AddArquivo(const std::string& pID, const std::string& pTexto);
  // The first block pIDBloco of menu pMenuOwer; -1 when none (silently).
  int VerificarBloco(const std::string& pMenuOwer, const std::string& pIDBloco);
  // Removes block pID from "Opcoes", keeping the order of the others.
  void RemoveArquivo(const std::string& pID);

  // The build pass: each menu's title, then every item created in the menu, without text.
  void Construir(TintMegaMenu& pMenu, const TTexto& pTexto) const;
  // The retranslation pass: each menu's title and every item's text.
  void Traduzir(TintMegaMenu& pMenu, const TTexto& pTexto) const;

  TScript Menu;

 private:
  int IndiceMenu(const std::string& pID);
};

}  // namespace TopDock
