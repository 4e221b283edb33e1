/*
 * Registers the results area's type, words the warning for an imported block whose tab does not
 * exist, and hands the class to the DLL's entry macro. The warning is reached from the header's
 * import template, which returns after it without touching a station.
 */
#include "monitors/OutcomeDeck/OutcomeDeck.h"

#include "framework/TextoIdiomas.h"
#include "framework/unitJanelas.h"

namespace OutcomeDeck {

TClass TCustomDLLOutcomeBay::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLOutcomeBay, TintOutcomeBay>("TCustomDLLOutcomeBay").Montar();
  return &info;
}

// Importar cuts pAba out of the block's opening tag: "<Historico = D7>" arrives here as D7 with
// pHistorico true, and D7 takes the place of %1 in the text.
void TCustomDLLOutcomeBay::AvisarAbaAusente(const std::string& pAba, bool pHistorico) {
  const TTextoIdiomas historico = {
      "O projeto tem um histórico de \"%1\", que não é uma disciplina do projeto: o arquivo está danificado. O "
      "projeto abre sem esse histórico; salvar o projeto grava só o que é mostrado.",
      "Le projet a un historique de \"%1\", qui n'est pas une discipline du projet : le fichier est endommagé. "
      "Le projet s'ouvre sans cet historique ; enregistrer le projet n'écrit que ce qui est affiché.",
      "The project has a history of \"%1\", which is not a discipline of the project: the file is damaged. "
      "The project opens without this history; saving the project writes only what is shown."};
  const TTextoIdiomas log = {
      "O projeto tem um log de \"%1\", que não é uma disciplina do projeto: o arquivo está danificado. O "
      "projeto abre sem esse log; salvar o projeto grava só o que é mostrado.",
      "Le projet a un journal de \"%1\", qui n'est pas une discipline du projet : le fichier est endommagé. "
      "Le projet s'ouvre sans ce journal ; enregistrer le projet n'écrit que ce qui est affiché.",
      "The project has a run log of \"%1\", which is not a discipline of the project: the file is damaged. "
      "The project opens without this log; saving the project writes only what is shown."};
  // The one flag picks both text and title, so the two agree on whether a history or a log was
  // dropped.
  Alertar(Traduzir(pHistorico ? historico : log, Idioma, {pAba}),
          pHistorico ? Traduzir({"Histórico danificado", "Historique endommagé", "Damaged history"}, Idioma)
                     : Traduzir({"Log danificado", "Journal endommagé", "Damaged log"}, Idioma));
}

}  // namespace OutcomeDeck

ORV_DLLFUNC_OUTCOMEBAY(OutcomeDeck::TCustomDLLOutcomeBay)
