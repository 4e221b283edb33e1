// The blocks of the menu model: the commands of the base menus, the response-surface options of a
// discipline and the editor options of a text file, with the numbers of their texts.
#include "bars/TopDock/clScriptMenu.h"

namespace TopDock {

namespace {

using TItem = TScriptMenu::TItemSubMenu;

// Each entry is ID, text number, type and level. The IDs are a contract with TUpperBand, which
// disables "Salvar", "SalvarComo" and "Fechar" at the start and ties shortcuts to items by these
// strings.
const TScriptMenu::TConjuntoItens kProblema = {{"Novo", 11, tmLista, 0},       {"Abrir", 12, tmLista, 0},
                                               {"Salvar", 13, tmLista, 0},     {"SalvarComo", 14, tmLista, 0},
                                               {"Fechar", 15, tmLista, 0},     {"Sair", 16, tmLista, 0}};
const TScriptMenu::TConjuntoItens kEdit = {{"Desfazer", 100, tmLista, 0}, {"Refazer", 101, tmLista, 0}};
// F5 looks up "Executar" and Ctrl+F5 "Resume", so renaming either here cuts off its shortcut.
const TScriptMenu::TConjuntoItens kExecutar = {
    {"Executar", 21, tmLista, 0}, {"Resume", 22, tmLista, 0}, {"Relatorio", 23, tmLista, 0}};

// Items are created in this order. "Espaco" may repeat because a space is added by block and
// height alone, its ID unused; the other IDs are shared by all disciplines and told apart by the
// block's ID.
const TScriptMenu::TConjuntoItens kDisciplina = {
    {"Box", 150, tmBox, 0},
    {"brSuperficies1", 151, tmBarra, 0},
    {"Espaco", 0, tmEspaco, 8},
    {"ckSurface", 152, tmCheck, 0},
    {"ckUsarSRParalela", 153, tmCheck, 0},
    {"ckUsarSRComDependenciaX", 154, tmCheck, 0},
    {"ckTreinamentoDinamico", 155, tmCheck, 0},
    {"ckFiltroProx", 156, tmCheck, 0},
    {"txtFiltroProx", 157, tmEditSobreposto, 0},
    {"ckGravarPesos", 158, tmCheck, 0},
    {"txtPorcentagemUsoSR", 159, tmEditFinal, 0},
    {"Espaco", 0, tmEspaco, 8},
    {"brSuperficies2", 160, tmBarra, 0},
    {"Espaco", 0, tmEspaco, 8},
    {"rbVertices", 161, tmRadio, 0},
    {"rbVetores", 162, tmRadio, 0},
    {"rbNPontos", 163, tmRadio, 0},
    {"txtNParesSup", 164, tmEditSobreposto, 0},
    {"Espaco", 0, tmEspaco, 4},
    {"ckAderencia", 165, tmCheck, 1},
    {"rbUsarArquivoPesos", 166, tmRadio, 0},
    {"Espaco", 0, tmEspaco, 8},
    {"brSuperficies3", 167, tmBarra, 0},
    {"Espaco", 0, tmEspaco, 8},
    {"subpaTopologia", 0, tmSubMenu, 0},
};

// TUpperBand::ModificarItem translates the check box IDs into editor options; one it does not know
// is reported as a programming error.
const TScriptMenu::TConjuntoItens kArquivo = {{"Box", 180, tmBox, 0},
                                              {"brEditor1", 181, tmBarra, 0},
                                              {"Espaco", 0, tmEspaco, 8},
                                              {"ckEditShowLinhas", 182, tmCheck, 0},
                                              {"ckEditShowBlocos", 183, tmCheck, 0},
                                              {"ckEditShowColors", 184, tmCheck, 0}};

}  // namespace

// These blocks have an empty ID, which is why TUpperBand passes "" as the box when it addresses
// their items. Each call appends, so a second one would double the commands.
void TScriptMenu::AddBase() {
  Menu[0].push_back({"", "", kProblema});
  Menu[1].push_back({"", "", kEdit});
  Menu[3].push_back({"", "", kExecutar});
}

// The block gets its own copy of the table. A repeated pID is not detected and adds a second
// block.
void TScriptMenu::AddDisciplina(const std::string& pID, const std::string& pTexto) {
  Menu[2].push_back({pID, pTexto, kDisciplina});
}

// The pID given here is what RemoveArquivo later searches for, and what OnModificarEditor receives
// as the file.
void TScriptMenu::AddArquivo(const std::string& pID, const std::string& pTexto) {
  Menu[4].push_back({pID, pTexto, kArquivo});
}

}  // namespace TopDock
