#include "wizards/contracts/intWizard.h"

#include <memory>
#include <string>

#include "framework/RttiRegistro.h"
#include "framework/unitSistema.h"
#include "platform/Alerts.h"

TClass TintWizard::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TintWizard, TControleGeral>("TintWizard")
                                     .Publicar("OnGetTiposControle", &TintWizard::fOnGetTiposControle)
                                     .Montar();
  return &info;
}

void TintWizard::CorrigirPosicao() { Abstrata(*this, "CorrigirPosicao"); }
void TintWizard::PrepararWizard() { Abstrata(*this, "PrepararWizard"); }
TCuboStr TintWizard::getScript() { Abstrata(*this, "getScript"); }

TClass TWizardDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TWizardDll, TClasseInsideDLL>("TWizardDll").Montar();
  return &info;
}

TWizardDll::TWizardDll(std::string_view pNomeArquivoDll) {
  // The loader shows its message itself when the library cannot be read at all.
  fDllfunc = reinterpret_cast<TDllfunc>(CarregarDll(pNomeArquivoDll));
  const std::string mensagem = ResolverCaminho(pNomeArquivoDll) + kMsgDllNaoLida;
  if (!ArquivoDLL) throw EDllLoadError(mensagem);
  TClass classe = fDllfunc ? fDllfunc() : nullptr;
  if (!classe || !classe->InheritsFrom(TintWizard::ClassInfo())) throw ENaoEWizard(mensagem);
  // Until Padrao has run the object is only held here: a failure frees it before the base
  // destructor frees the library.
  std::unique_ptr<TObject> objeto(classe->Create());
  auto* wizard = dynamic_cast<TintWizard*>(objeto.get());
  if (!wizard) throw ENaoEWizard(mensagem);
  wizard->Padrao();
  objeto.release();
  DllWizard = wizard;
}

TWizardDll::~TWizardDll() {
  if (!DllWizard) return;
  try {
    DllWizard->Finalizar();
  } catch (const std::exception& e) {
    platform::ShowMessage(e.what());
  }
  delete DllWizard;
  DllWizard = nullptr;
}
