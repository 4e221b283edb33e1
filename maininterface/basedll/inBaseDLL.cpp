#include "maininterface/basedll/inBaseDLL.h"

#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/unitCarregarDll.h"
#include "platform/Alerts.h"
#include "platform/Library.h"

TClass TBaseDLL::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TBaseDLL, TClasseInsideDLL>("TBaseDLL").Montar();
  return &info;
}

TBaseDLL::TBaseDLL(std::string_view pNomeArquivoDll) {
  TClass classe = CarregarClasseDll(*this, pNomeArquivoDll, TClasseBaseDLL::ClassInfo());
  fDllfunc = reinterpret_cast<TDllGetBase>(
      platform::GetProcAddress(reinterpret_cast<platform::LibraryHandle>(ArquivoDLL), "Dllfunc"));
  // Until Padrao has run the object is only held here: a failure frees it (without Finalizar,
  // as it was never set up) before the base destructor frees the library.
  std::unique_ptr<TObject> objeto(classe->Create());
  auto* plugin = dynamic_cast<TDLLBase*>(objeto.get());
  if (!plugin) throw EDllLoadError(std::string(pNomeArquivoDll) + kMsgDllNaoLida);
  plugin->Padrao();
  objeto.release();
  DllBase = plugin;
}

TBaseDLL::~TBaseDLL() {
  if (!DllBase) return;
  // A destructor cannot pass a failure on (it would end the program): a library whose Finalizar
  // fails is reported and still freed.
  try {
    DllBase->Finalizar();
  } catch (const std::exception& e) {
    platform::ShowMessage(e.what());
  }
  delete DllBase;
  DllBase = nullptr;
}

TControleGeral* TBaseDLL::ControleGeral() const {
  if (!DllBase || !DllBase->ClassType()->InheritsFrom(TControleGeral::ClassInfo())) return nullptr;
  return static_cast<TControleGeral*>(DllBase);
}
