// TUpperBand: creation, the language step, the menu's events and the shortcuts.
#include "bars/TopDock/clUpperBand.h"

#include "framework/RttiRegistro.h"
#include "platform/Keys.h"
#include "platform/Paths.h"

using namespace platform;

namespace TopDock {

TClass TUpperBand::ClassInfo() {
  using C = TUpperBand;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TUpperBand")
                                     .Publicar("OnAtivarOpcaoMenu", &C::fOnAtivarOpcaoMenu)
                                     .Publicar("OnModificarEditor", &C::fOnModificarEditor)
                                     .Publicar("OnBeforeExibirItemMenu", &C::fOnBeforeExibirItemMenu)
                                     .Montar();
  return &info;
}

namespace {
constexpr const char* kFlutuanteRecentes = "ArquivoRecente";
}  // namespace

// The menu lives in the bar's parent window, over the bar's useful area, so that its drop-downs
// can open over the area below the bar.
TUpperBand::TUpperBand(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    if (MenuSuperior) Menu().Posiciona(Esquerda() + XUtil(), Superior() + YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (!MenuSuperior) return;
    if (pValor) Menu().Desativar();
    else ReativarMenu();
  };
  fOnTeclaMonitoradaPressionada = [this](int pVK_Key, bool pCtrl) { TeclaMonitorada(pVK_Key, pCtrl); };
  // Showing the bar brings its window forward; the menu must stay above it.
  fOnMostrado = [this] {
    if (MenuSuperior) Menu().Mostrar();
  };

  ConfiguraIdioma("DLLs\\UpperBand.DLL");
  SetBordas(false);

  MenuSuperior = std::make_unique<TMegaMenuDll>(pParente, Esquerda() + XUtil(), Superior() + YUtil(), LarguraUtil(),
                                                AlturaUtil());
  TintMegaMenu& menu = Menu();
  menu.fOnAtivarOpcao = [this](const std::string& pID, const std::string& pIDItem) { AtivarOpcao(pID, pIDItem); };
  menu.fOnModificarItem = [this](const std::string& pID, const std::string& pIDBox, const std::string& pIDItem) {
    ModificarItem(pID, pIDBox, pIDItem);
  };
  menu.fOnAtualizarMenuFlutuante = [this](const std::string& pID, const std::string&) {
    if (pID == kFlutuanteRecentes) PreencherArquivosRecentes();
  };
  menu.fOnBeforeExibirItem = [this](const std::string& pID) {
    if (fOnBeforeExibirItemMenu) fOnBeforeExibirItemMenu(pID);
  };
  menu.Preparar();

  BeginUpdate();
  for (const TScriptMenu::TMenuTopo& topo : TScriptMenu::Menus) menu.AddItemMenu(topo.ID, topo.Tipo);
  ScriptTotal = std::make_unique<TScriptMenu>();
  ScriptTotal->AddBase();
  ScriptTotal->Construir(menu, [this](int n) { return Texto(n); });

  for (const char* item : {"Salvar", "SalvarComo", "Fechar"}) menu.ModificarItemSubMenuStatus("Problema", "", item, false);
  for (const char* item : {"Edit", "Superficie", "Executar", "Opcoes"}) menu.ModificarItemMenuStatus(item, false);

  menu.AdicionarMenuFlutuante(kFlutuanteRecentes, "Problema", "Abrir");
  FileHistory = std::make_unique<TFileHistory>();
  FileHistory->AbrirLista("Orvalis");  // an unreadable list is an empty one
  PreencherArquivosRecentes();
  EndUpdate();
  Dados.ProblemaAberto = false;

  SetaIdioma(1);

  SetHookTecladoAtivado(true);
  SetHookTecladoCondition(tpHookTeclado::hkAlwaysActive);
  AdicionarTeclaMonitorada(VK_F5, false);
  AdicionarTeclaMonitorada(VK_F5, true);
  for (int tecla : {'Z', 'Y', 'N', 'O', 'S', 'Q'}) AdicionarTeclaMonitorada(tecla, true);

  menu.Mostrar();
}

TUpperBand::~TUpperBand() {
  BeforeDestruction();
  if (Dados.ProblemaAberto) DestruirInterfaceProblema();
  MenuSuperior.reset();
  ScriptTotal.reset();
  FileHistory.reset();
}

void TUpperBand::SetaIdioma(int nIdioma) {
  TClasseBase::SetaIdioma(nIdioma);
  AplicarIdioma();
}

void TUpperBand::AplicarIdioma() {
  TintMegaMenu& menu = Menu();
  BeginUpdate();
  menu.SetaIdioma(Idioma);
  ScriptTotal->SetaIdioma(Idioma);
  ScriptTotal->Traduzir(menu, [this](int n) { return Texto(n); });
  EndUpdate();
}

void TUpperBand::PreencherArquivosRecentes() {
  TintMegaMenu& menu = Menu();
  menu.LimparMenuFlutuante(kFlutuanteRecentes);
  const TVetorStr& nomes = FileHistory->ReOpenFileNames;
  for (int i = 0; i < nomes.Length(); ++i)
    menu.AdicionarItemMenuFlutuante(kFlutuanteRecentes, nomes[i], nomes[i], !nomes[i].empty() && FileExists(nomes[i]));
}

// A disabled or locked bar passes on no command, as it takes no shortcut. A drop-down open when the
// bar is disabled stays on screen until the menu's hide timer, and a click may still reach one
// that a lock closed: the flowchart's node editor, opened by a double click while the "Edit"
// drop-down showed, locks the bar, and a click on that drop-down's "Desfazer" undid the flowchart
// under the open editor, whose edit was then lost. The click closes the drop-down.
void TUpperBand::AtivarOpcao(const std::string& pID, const std::string& pIDItem) {
  Menu().DeSelecionar();
  if (!Ativado() || Travado()) return;
  if (fOnAtivarOpcaoMenu) fOnAtivarOpcaoMenu(pID, pIDItem);
}

void TUpperBand::ModificarItem(const std::string& pID, const std::string& pIDBox, const std::string& pIDItem) {
  if (pID != "Opcoes" || Atualizando) return;
  const bool estado = Menu().Get("Opcoes", pIDBox, pIDItem, 2);
  if (!fOnModificarEditor) return;
  tpEditor::TEditorSetupItem opcao = tpEditor::None;
  if (pIDItem == "ckEditShowBlocos") opcao = tpEditor::ShowBlocos;
  else if (pIDItem == "ckEditShowLinhas") opcao = tpEditor::ShowLinhas;
  else if (pIDItem == "ckEditShowColors") opcao = tpEditor::ShowColors;
  else if (pIDItem == "ckEditShowAjuda") opcao = tpEditor::ShowAjuda;
  else AlertarErroProgramacao(pIDItem);
  fOnModificarEditor(pIDBox, opcao, estado);
}

// The keyboard monitor reports the bar's keys only while the bar is enabled and not locked. Each
// shortcut acts only while its item could be chosen in the menu.
void TUpperBand::TeclaMonitorada(int pVK_Key, bool pCtrl) {
  if (!fOnAtivarOpcaoMenu) return;
  struct TAtalho {
    int Tecla;
    bool Ctrl;
    const char* Menu;
    const char* Item;
  };
  static const TAtalho atalhos[] = {{VK_F5, false, "Executar", "Executar"}, {VK_F5, true, "Executar", "Resume"},
                                    {'Z', true, "Edit", "Desfazer"},        {'Y', true, "Edit", "Refazer"},
                                    {'N', true, "Problema", "Novo"},        {'O', true, "Problema", "Abrir"},
                                    {'S', true, "Problema", "Salvar"},      {'Q', true, "Problema", "Sair"}};
  for (const TAtalho& a : atalhos) {
    if (a.Tecla != pVK_Key || a.Ctrl != pCtrl) continue;
    // The items' states are brought up to date as when the menu opens: a change since it last
    // opened (a node deleted) may have made the command available, or taken it away.
    if (fOnBeforeExibirItemMenu) fOnBeforeExibirItemMenu(a.Menu);
    if (Menu().IsOpcaoMenuAtiva(a.Menu, "", a.Item)) fOnAtivarOpcaoMenu(a.Menu, a.Item);
    return;
  }
}

}  // namespace TopDock
