// StartSheet: the new-project dialog. A message window (ConfirmBox) frames a table (GridSheet)
// with one row per wizard library of the "Wizard" folder; the row named "Novo" is selected on
// opening. OK (or a double click on a row) loads the chosen wizard, shows it and keeps the
// command script it produces in Resultado; Cancel leaves Resultado empty.
#include <exception>
#include <optional>
#include <string>

#include "framework/RttiRegistro.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/Alerts.h"
#include "platform/Bitmap.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"
#include "table/types/intGridSheet.h"
#include "wizards/StartSheet/ListaWizards.h"
#include "wizards/contracts/intNovoProjeto.h"
#include "wizards/contracts/intWizard.h"

namespace StartSheet {

class TCustomDLLNovoProjeto : public TintNovoProjeto {
  ORV_CLASSE(TCustomDLLNovoProjeto)
  using TintNovoProjeto::Iniciar;

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);

    GridSheet = new TGridSheetDll(pParente, 0, 0, 0, 0);
    TintGridSheet& tabela = *GridSheet->DllGridSheet;
    // A double click on a row acts as OK.
    tabela.fOnCellDblClick = [this](int, int) {
      if (JanelaOK) JanelaOK->DllJanelaOK->ConfirmarOpcao();
    };
    tabela.Preparar();
    using namespace tpGridSheet;
    tabela.AdicionarColuna("Arquivo", "Arquivo Dll", alCentro, false, false, tpTab_Texto, 2);
    tabela.AdicionarColuna("Nome", "Nome", alCentro, false, false, tpTab_Texto, 2);
    tabela.AdicionarColuna("Descricao", "Descricao", alEsquerda, false, false, tpTab_Texto, 2);
    tabela.AdicionarItens(ListarWizards());
    // Column 0 is the table's row number, so "Nome" is column 2.
    const int novo = tabela.ProcurarItemID("Novo", 2);
    if (novo >= 0) tabela.setSelecionado(novo);

    JanelaOK = new TJanelaOKDll(pParente, pLeft, pTop, pLargura, pAltura);
    TintJanelaOK& janela = *JanelaOK->DllJanelaOK;
    janela.AdicionarCampo(&GridSheet->DllGridSheet, caControleDll);
    platform::TBitmap icone;
    icone.LoadFromResourceName(HInstance(), "icoNovo");
    janela.ConfigurarTitulo(platform::LoadResourceString(HInstance(), 1001).value_or(""), &icone);
    janela.OnOK = [this] { Confirmar(); };
    janela.OnCancel = [this] { Cancelar(); };

    AdicionarControleGeral(&JanelaOK->DllJanelaOK, caControleDll);
    Mostrar();
  }

  void Finalizar() override {
    Ocultar();
    Liberar();
    FecharControleGeral();
  }

  ~TCustomDLLNovoProjeto() override { Liberar(); }

  void CorrigirPosicao() override {
    if (JanelaOK) JanelaOK->DllJanelaOK->CorrigirPosicao();
    if (WizardTemp) WizardTemp->DllWizard->CorrigirPosicao();
  }

 private:
  // OK: the window has hidden itself with the modal result 1. While the chosen wizard shows, the
  // dialog's OK does nothing: a second wizard would replace the first while its loop still runs,
  // and the first would stay on screen with no loop once both had ended.
  void Confirmar() {
    if (WizardTemp) return;
    LimparCuboStr(Resultado);
    TintGridSheet& tabela = *GridSheet->DllGridSheet;
    if (tabela.getSelecionado() < 0) return;
    Ocultar();
    // The selected row as the table gives it: its number, then the file name.
    const TVetorStr linha = tabela.getItemSelecionado();
    if (linha.Length() < 2) return;
    ExecutarWizard(PastaWizards() + linha[1]);
  }

  // Loads the wizard, shows it in the dialog's place and takes its script when it answers 1. The
  // wizard runs inside the window's OK: nothing it raises may leave here.
  void ExecutarWizard(const std::string& pCaminho) {
    LimparCuboStr(Resultado);
    try {
      WizardTemp = new TWizardDll(pCaminho);
      TintWizard& wizard = *WizardTemp->DllWizard;
      wizard.Iniciar(getParente(), getEsquerda(), getSuperior(), getLargura(), getAltura());
      wizard.fOnGetTiposControle = [this] {
        TSetupGlobal tipos;
        if (fOnGetTiposControle) tipos.AdicionarDados(fOnGetTiposControle());
        return tipos;
      };
      wizard.PrepararWizard();
      if (wizard.MostrarModal() == 1) CopiarCuboStr(Resultado, wizard.getScript());
    } catch (const ENaoEWizard& e) {
      // The file changed since the list was made: it is no wizard now.
      platform::ShowMessage(e.what());
    } catch (const EDllLoadError&) {
      // The loader has reported it.
    } catch (const std::exception& e) {
      LimparCuboStr(Resultado);
      platform::ShowMessage(e.what());
    }
    delete WizardTemp;
    WizardTemp = nullptr;
  }

  void Cancelar() {
    LimparCuboStr(Resultado);
    Ocultar();
    if (fOnCancelar) fOnCancelar();
  }

  // The window before the table, whose address it holds.
  void Liberar() {
    delete WizardTemp;
    WizardTemp = nullptr;
    delete JanelaOK;
    JanelaOK = nullptr;
    delete GridSheet;
    GridSheet = nullptr;
  }

 public:
  // Owned; published (as their names) so that tests reach the list and the window.
  TGridSheetDll* GridSheet = nullptr;  // the list of wizards
  TJanelaOKDll* JanelaOK = nullptr;    // frames the list, carries OK and Cancel
  TWizardDll* WizardTemp = nullptr;    // the wizard loaded at the moment
};

TClass TCustomDLLNovoProjeto::ClassInfo() {
  using C = TCustomDLLNovoProjeto;
  static const TClassInfo info = rtti::Classe<C, TintNovoProjeto>("TCustomDLLNovoProjeto")
                                     .Publicar("GridSheet", &C::GridSheet)
                                     .Publicar("JanelaOK", &C::JanelaOK)
                                     .Publicar("WizardTemp", &C::WizardTemp)
                                     .Montar();
  return &info;
}

}  // namespace StartSheet

ORV_DLLFUNC(StartSheet::TCustomDLLNovoProjeto)
