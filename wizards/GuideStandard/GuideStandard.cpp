// GuideStandard: the classic wizard. Its window is a message window (ConfirmBox) that frames the
// editor's four tables; OK turns them into the command script that draws the problem's
// flowchart, Cancel leaves no script.
#include <memory>

#include "framework/RttiRegistro.h"
#include "panels/contracts/intJanelaOK.h"
#include "platform/Bitmap.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"
#include "wizards/GuideStandard/clEditorGuideStandard.h"
#include "wizards/contracts/intWizard.h"

namespace GuideStandard {

class TCustomDllWizard : public TintWizard {
  ORV_CLASSE(TCustomDllWizard)
  using TintWizard::Iniciar;

  void Padrao() override {
    AdicionarFerramenta("GuideStandard", "GuideStandard.dll", "Wizard", "Wizard", "Wizard", "Wizard",
                        "Clássico problema de otimização", "Não");
    Setup.AdicionarPropriedades("GuideStandard", {{"Nome", "Nome", itTexto, "Clássico"}});
  }

  // The editor first, its variable emptied, so the window never reaches a freed editor.
  void Finalizar() override {
    delete EditorGuideStandard;
    EditorGuideStandard = nullptr;
    JanelaEditor.reset();
    FecharControleGeral();
  }

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    EditorGuideStandard = new TEditorGuideStandard(pParente, 0, 0, 0, 0);
    EditorGuideStandard->fOnGetTiposControle = [this] {
      TSetupGlobal tipos;
      if (fOnGetTiposControle) tipos.AdicionarDados(fOnGetTiposControle());
      return tipos;
    };

    JanelaEditor = std::make_unique<TJanelaOKDll>(pParente, pLeft, pTop, pLargura, pAltura);
    TintJanelaOK& janela = *JanelaEditor->DllJanelaOK;
    janela.OnOK = [this] {
      Resultado = EditorGuideStandard->GerarScript();
      JanelaEditor->DllJanelaOK->Ocultar();
    };
    janela.OnCancel = [this] {
      LimparCuboStr(Resultado);
      JanelaEditor->DllJanelaOK->Ocultar();
    };
    janela.AdicionarCampo(&EditorGuideStandard, caControle);
    platform::TBitmap icone;
    icone.LoadFromResourceName(HInstance(), "icoGuideStandard");
    janela.ConfigurarTitulo(platform::LoadResourceString(HInstance(), 1001).value_or(""), &icone);

    // The caller's MostrarModal shows the window: 1 after OK, 2 after Cancel.
    AdicionarControleGeral(&JanelaEditor->DllJanelaOK, caControleDll);
  }

  void CorrigirPosicao() override {
    if (JanelaEditor) JanelaEditor->DllJanelaOK->CorrigirPosicao();
  }
  void PrepararWizard() override {
    if (EditorGuideStandard) EditorGuideStandard->PrepararWizard();
  }
  TCuboStr getScript() override {
    TCuboStr copia;
    CopiarCuboStr(copia, Resultado);
    return copia;
  }

  ~TCustomDllWizard() override {
    // A client that never called Finalizar (a failed start) still leaves nothing behind.
    delete EditorGuideStandard;
    EditorGuideStandard = nullptr;
  }

  std::unique_ptr<TJanelaOKDll> JanelaEditor;              // frames the editor, carries OK and Cancel
  // Held by address by the window; published, so that tests reach the tables.
  TEditorGuideStandard* EditorGuideStandard = nullptr;
  TCuboStr Resultado;                                      // the script of OK; empty otherwise
};

TClass TCustomDllWizard::ClassInfo() {
  using C = TCustomDllWizard;
  static const TClassInfo info = rtti::Classe<C, TintWizard>("TCustomDllWizard")
                                     .Publicar("EditorGuideStandard", &C::EditorGuideStandard)
                                     .Montar();
  return &info;
}

}  // namespace GuideStandard

ORV_DLLFUNC(GuideStandard::TCustomDllWizard)
