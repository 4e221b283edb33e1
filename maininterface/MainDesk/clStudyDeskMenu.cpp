// TStudyDesk: the upper bar's menu (commands and the enabling of items before a menu opens),
// undo and redo, the new-project dialog and the language change.
#include <memory>

#include "bars/contracts/intLowerBand.h"
#include "bars/contracts/intUpperBand.h"
#include "framework/Rounding.h"
#include "maininterface/MainDesk/clInterfaceCentral.h"
#include "maininterface/MainDesk/clStudyDesk.h"
#include "platform/Language.h"
#include "wizards/contracts/intNovoProjeto.h"

namespace MainDesk {

namespace {
constexpr int kLarguraNovoProjeto = 500;
constexpr int kAlturaNovoProjeto = 370;
}  // namespace

void TStudyDesk::AtivarOpcaoMenu(const std::string& pIDMenu, const std::string& pIDItem) {
  InterfaceCentral->CanEncerrarPrograma();  // closes the results area's edit window; answer unused
  if (pIDMenu == "Problema") {
    DeSelecionar();
    AtualizaStatusTexto("");
    if (pIDItem == "Novo")
      ExibirJanelaNovoProjeto();
    else if (pIDItem == "Abrir")
      AbrirAsProjeto();
    else if (pIDItem == "Salvar")
      SalvarProjetoAtual();
    else if (pIDItem == "SalvarComo")
      SalvarAsProjeto();
    else if (pIDItem == "Fechar")
      FecharProjeto();
    else if (pIDItem == "Sair" && fOnFinalizar)
      fOnFinalizar();
  } else if (pIDMenu == "ArquivoRecente") {
    AbrirProjeto(pIDItem);
  } else if (pIDMenu == "Edit") {
    DeSelecionar();
    if (pIDItem == "Desfazer")
      Desfazer();
    else if (pIDItem == "Refazer")
      Refazer();
  } else if (pIDMenu == "Executar") {
    DeSelecionar();
    if (pIDItem == "Executar")
      ExecutarProjeto();
    else if (pIDItem == "Resume")
      ResumeProjeto();
  }
}

// The first undo step restores the model as it was built, so it is never offered.
void TStudyDesk::BeforeExibirItemMenu(const std::string& pIDMenu) {
  TintUpperBand& barra = *UpperBand->DllUpperBand;
  if (pIDMenu == "Edit") {
    barra.ModificarItemSubMenuStatus("Edit", "", "Desfazer", InterfaceCentral->GetNumberAcoesDesfazer("Entrada") > 1);
    barra.ModificarItemSubMenuStatus("Edit", "", "Refazer", InterfaceCentral->GetNumberAcoesRefazer("Entrada") > 0);
  } else if (pIDMenu == "Problema") {
    barra.ModificarItemSubMenuStatus("Problema", "", "Salvar", GetProblema().Modificado);
  }
}

void TStudyDesk::Desfazer() {
  if (!CanEditar()) return;
  InterfaceCentral->DesfazerAcao("Entrada");
  ModeloModificado();
}

void TStudyDesk::Refazer() {
  if (!CanEditar()) return;
  InterfaceCentral->RefazerAcao("Entrada");
  ModeloModificado();
}

// The dialog is centred on the desk's usable area and modal; while it shows the desk is locked.
// Its accepted script runs once the dialog has closed its modal loop; the dialog is freed in
// every case. One shows at a time: a second request while it shows (Ctrl+N reaches the menu's
// shortcut inside the dialog's loop) would free the dialog whose loop is running.
void TStudyDesk::ExibirJanelaNovoProjeto() {
  if (StartSheet) return;
  SetTravado(true);
  const int left = RoundToInt(XUtil() + LarguraUtil() / 2.0 - kLarguraNovoProjeto / 2.0);
  const int top = RoundToInt(YUtil() + AlturaUtil() / 2.0 - kAlturaNovoProjeto / 2.0);
  struct Liberacao {
    TStudyDesk& d;
    ~Liberacao() {
      d.StartSheet.reset();
      d.SetTravado(false);
    }
  } liberacao{*this};
  StartSheet = std::make_unique<TNovoProjetoDll>(Janela(), left, top, kLarguraNovoProjeto, kAlturaNovoProjeto);
  TintNovoProjeto& dialogo = *StartSheet->DllNovoProjeto;
  dialogo.fOnGetTiposControle = [this] { return InterfaceCentral->GetTiposControle(); };
  const int resposta = dialogo.MostrarModal();
  SetTravado(false);
  if (resposta == 1) ProcessarScript(dialogo.Resultado);
}

void TStudyDesk::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  // What the platform draws (the buttons of the boxes, the file dialogs) follows the workbench.
  platform::SetInterfaceLanguage(nIdioma);
  DeSelecionar();
  LowerBand->DllLowerBand->SetaIdioma(nIdioma);
  UpperBand->DllUpperBand->SetaIdioma(nIdioma);
  UpperBand->DllUpperBand->AplicarIdioma();
  InterfaceCentral->SetaIdioma(nIdioma);
  AtualizaStatusTexto(Texto(2));
}

}  // namespace MainDesk
