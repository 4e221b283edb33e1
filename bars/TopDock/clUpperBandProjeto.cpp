// TUpperBand: the project's part of the menu (a response-surface box per discipline), the editor
// boxes of the text files, the run states and the operations passed to the menu.
#include <string>

#include "bars/TopDock/clUpperBand.h"
#include "optimisers/core/tpOtimizacao.h"

namespace TopDock {

void TUpperBand::BeginUpdate() {
  if (ProfundidadeUpdate++ == 0) Menu().BeginUpdate();
}

void TUpperBand::EndUpdate() {
  if (ProfundidadeUpdate > 0 && --ProfundidadeUpdate == 0) Menu().EndUpdate();
}
void TUpperBand::DeSelecionar() { Menu().DeSelecionar(); }

void TUpperBand::AdicionarBloco(const TScriptMenu& pBloco) {
  pBloco.Construir(Menu(), [this](int n) { return Texto(n); });
  ScriptTotal->AddScript(pBloco);
  AplicarIdioma();
}

void TUpperBand::AdicionarArquivo(const std::string& pID, const std::string& pTexto) {
  if (ScriptTotal->VerificarBloco("Opcoes", pID) >= 0) return;
  TScriptMenu bloco;
  bloco.AddArquivo(pID, pTexto);
  AdicionarBloco(bloco);
  ConfigurarArquivo(pID, true, true, true, true);
}

void TUpperBand::RemoverArquivo(const std::string& pID) {
  Menu().RemoverBoxSubMenu("Opcoes", pID);
  ScriptTotal->RemoveArquivo(pID);
}

// Checking a box reports the change through OnModificarEditor, as a click would.
void TUpperBand::ConfigurarArquivo(const std::string& pID, bool pShowLinhas, bool pShowBlocos, bool pShowColors, bool) {
  TintMegaMenu& menu = Menu();
  menu.Put("Opcoes", pID, "ckEditShowLinhas", 2, pShowLinhas);
  menu.Put("Opcoes", pID, "ckEditShowBlocos", 2, pShowBlocos);
  menu.Put("Opcoes", pID, "ckEditShowColors", 2, pShowColors);
}

void TUpperBand::CriarInterfaceProblema(const TProblema& pProblema) {
  TintMegaMenu& menu = Menu();
  BeginUpdate();
  Atualizando = true;
  if (Dados.ProblemaAberto) DestruirInterfaceProblema();
  Dados.ProblemaAberto = true;
  for (int i = 0; i < pProblema.D.Length(); ++i) {
    TScriptMenu bloco;
    bloco.AddDisciplina("Disciplina" + std::to_string(i), "Disciplina " + std::to_string(i));
    AdicionarBloco(bloco);
  }
  for (const char* item : {"Salvar", "SalvarComo", "Fechar"}) menu.ModificarItemSubMenuStatus("Problema", "", item, true);
  menu.ModificarItemMenuStatus("Edit", true);
  menu.ModificarItemSubMenuStatus("Edit", "", "Desfazer", false);
  menu.ModificarItemSubMenuStatus("Edit", "", "Refazer", false);
  menu.ModificarItemMenuStatus("Superficie", false);
  menu.ModificarItemMenuStatus("Executar", true);
  menu.ModificarItemMenuStatus("Opcoes", true);
  menu.ModificarItemSubMenuStatus("Executar", "", "Resume", false);
  Atualizando = false;
  EndUpdate();
}

void TUpperBand::DestruirInterfaceProblema() {
  TintMegaMenu& menu = Menu();
  BeginUpdate();
  menu.LimparSubMenu("Superficie");
  ScriptTotal->LimparSubMenu("Superficie");
  for (const char* item : {"Superficie", "Executar", "Opcoes", "Edit"}) menu.ModificarItemMenuStatus(item, false);
  menu.ModificarItemSubMenuStatus("Edit", "", "Desfazer", false);
  menu.ModificarItemSubMenuStatus("Edit", "", "Refazer", false);
  for (const char* item : {"Salvar", "SalvarComo", "Fechar"}) menu.ModificarItemSubMenuStatus("Problema", "", item, false);
  Dados.ProblemaAberto = false;
  EndUpdate();
}

void TUpperBand::PrepararOtimizacao(bool) {
  fEmOtimizacao = true;
  Menu().Desativar();
  Menu().ModificarItemSubMenuStatus("Executar", "", "Resume", false);
}

void TUpperBand::FinalizarOtimizacao(bool pUserStop) {
  fEmOtimizacao = false;
  ReativarMenu();
  Menu().ModificarItemSubMenuStatus("Executar", "", "Resume", pUserStop);
}

// A run and a lock each keep the menu off, and either may end first: a results filter opened and
// closed during a run releases the lock while the run goes on, and turning the menu on then let
// its commands reach the desk during the run (the bar refuses commands only while it is locked or
// disabled). The menu's own switch keeps it off too (TMegaMenu::Ativar).
void TUpperBand::ReativarMenu() {
  if (!fEmOtimizacao && !Travado()) Menu().Ativar();
}

// A list file that cannot be written leaves the list in memory, and the fly-out, up to date.
void TUpperBand::AdicionarArquivoNaListaRecentes(const std::string& pFile) {
  FileHistory->Add2ReOpenFilesList(pFile);
  PreencherArquivosRecentes();
}

TVetorStr TUpperBand::GetFileHistoryList() const { return FileHistory->GetFileHistoryList(); }

void TUpperBand::setDesativado(bool pValor) {
  if (pValor == fDesativado) return;
  fDesativado = pValor;
  Menu().setDesativado(pValor);
}

}  // namespace TopDock
