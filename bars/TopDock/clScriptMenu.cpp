/*
 * Holds the main menu as lists of blocks and replays them on a real menu. Blocks are appended to
 * or removed from the script first; Construir then creates the items and Traduzir gives them their
 * texts, so Traduzir must follow a Construir that covered the same blocks. Both passes only read
 * the script, and changing the script does not touch a menu already built. Position i in Menu
 * always belongs to entry i of Menus, and the whole class relies on that pairing.
 */
#include "bars/TopDock/clScriptMenu.h"

#include "bars/contracts/intMegaMenu.h"
#include "framework/RttiRegistro.h"

namespace TopDock {

TClass TScriptMenu::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TScriptMenu, TClasseBase>("TScriptMenu").Montar();
  return &info;
}

// The order is fixed: AddBase, AddDisciplina, AddArquivo and RemoveArquivo reach the menus by
// literal index, for example 4 for "Opcoes".
const TScriptMenu::TMenuTopo TScriptMenu::Menus[5] = {{"Problema", tsmLista, 1},
                                                      {"Edit", tsmLista, 2},
                                                      {"Superficie", tsmPainel, 5},
                                                      {"Executar", tsmLista, 6},
                                                      {"Opcoes", tsmPainel, 7}};

TScriptMenu::TScriptMenu() : Menu(5) {}

// The match is exact, letter case included. An unknown name is reported here, so callers only have
// to test for a negative index.
int TScriptMenu::IndiceMenu(const std::string& pID) {
  for (int i = 0; i < 5; ++i)
    if (pID == Menus[i].ID) return i;
  AlertarErroProgramacao(pID);
  return -1;
}

void TScriptMenu::LimparConteudo() {
  for (auto& entrada : Menu) entrada.clear();
}

void TScriptMenu::LimparSubMenu(const std::string& pID) {
  const int n = IndiceMenu(pID);
  if (n >= 0) Menu[std::size_t(n)].clear();
}

// Blocks are not merged by ID: if both scripts hold the same one, both copies stay, and
// VerificarBloco finds the earlier.
void TScriptMenu::AddScript(const TScriptMenu& pScript) {
  for (std::size_t i = 0; i < Menu.size(); ++i)
    Menu[i].insert(Menu[i].end(), pScript.Menu[i].begin(), pScript.Menu[i].end());
}

int TScriptMenu::VerificarBloco(const std::string& pMenuOwer, const std::string& pIDBloco) {
  const int n = IndiceMenu(pMenuOwer);
  if (n < 0) return -1;
  const auto& blocos = Menu[std::size_t(n)];
  for (std::size_t i = 0; i < blocos.size(); ++i)
    if (blocos[i].ID == pIDBloco) return int(i);
  return -1;
}

// Only the first block with this ID goes; later blocks move down one place, so indexes obtained
// before are stale.
void TScriptMenu::RemoveArquivo(const std::string& pID) {
  const int n = VerificarBloco("Opcoes", pID);
  if (n < 0) {
    AlertarErroProgramacao("Opcoes");
    return;
  }
  auto& blocos = Menu[4];
  blocos.erase(blocos.begin() + n);
}

void TScriptMenu::Construir(TintMegaMenu& pMenu, const TTexto& pTexto) const {
  for (std::size_t i = 0; i < Menu.size(); ++i) {
    const std::string menu = Menus[i].ID;
    pMenu.ModificarItemMenuTexto(menu, pTexto(Menus[i].Titulo));
    for (const TMenuBloco& bloco : Menu[i]) {
      for (const TItemSubMenu& item : bloco.Itens) {
        switch (item.Tipo) {
          case tmLista: pMenu.AddItemSubMenu(menu, bloco.ID, item.ID, 0, 0, "", true); break;
          // A box takes its ID and title from the block, so the item's own ID and text number are
          // not used.
          case tmBox: pMenu.AdicionarBoxSubMenu(menu, bloco.ID, bloco.Texto); break;
          case tmSubMenu: pMenu.AddSubPainelSubMenu(menu, bloco.ID, item.ID, item.Nivel); break;
          case tmEspaco: pMenu.AddEspacoSubMenu(menu, bloco.ID, item.Nivel); break;
          // Relies on these five being consecutive in the enum: tmCheck is 5 and tmBarra 4, giving
          // 5 - 4 + 1 = 2. A new type without its own case would also land here.
          default:
            // tmBarra .. tmEditFinal are the panel kinds 1 .. 5.
            pMenu.AddItemSubMenu(menu, bloco.ID, item.ID, int(item.Tipo) - int(tmBarra) + 1, item.Nivel, "", true);
            break;
        }
      }
    }
  }
}

void TScriptMenu::Traduzir(TintMegaMenu& pMenu, const TTexto& pTexto) const {
  for (std::size_t i = 0; i < Menu.size(); ++i) {
    const std::string menu = Menus[i].ID;
    pMenu.ModificarItemMenuTexto(menu, pTexto(Menus[i].Titulo));
    for (const TMenuBloco& bloco : Menu[i]) {
      for (const TItemSubMenu& item : bloco.Itens) {
        // The box title is the caller's text and is the same in every language. Nested panels and
        // spaces are skipped because they carry no text.
        if (item.Tipo == tmBox) pMenu.ModificarBoxSubMenuTexto(menu, bloco.ID, bloco.Texto);
        else if (item.Tipo != tmSubMenu && item.Tipo != tmEspaco)
          pMenu.ModificarItemSubMenuTexto(menu, bloco.ID, item.ID, pTexto(item.Traducao));
      }
    }
  }
}

}  // namespace TopDock
