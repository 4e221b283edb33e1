/*
 * Opens a plug-in library, makes its object, starts it and keeps it for the loader's lifetime.
 * Both loading ways record the object and a closure that stops it only once the start has
 * succeeded, and the destructor relies on that pair. A failed start therefore leaves fObjeto null,
 * and there is nothing to stop later.
 */
#include "framework/controls/clControleDll.h"

#include <memory>

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "framework/controls/unitControleGeralDll.h"
#include "framework/unitCarregarDll.h"

TClass TControleDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TControleDll, TClasseInsideDLL>("TControleDll").Montar();
  return &info;
}

TControleGeral* TControleDll::CarregarControleGeral(const char* pArquivo, TClass pContrato,
                                                    platform::TWinControl* pParente, int pLeft, int pTop,
                                                    int pLargura, int pAltura) {
  TControleGeral* objeto =
      IniciarControleGeralDll(*this, pArquivo, pContrato, pParente, pLeft, pTop, pLargura, pAltura);
  fObjeto = objeto;
  fFinalizar = [objeto] { objeto->Finalizar(); };
  return objeto;
}

TControleBase* TControleDll::CarregarControleBase(const char* pArquivo, const TContratoControleBase& pContrato,
                                                  platform::TWinControl* pParente, int pLeft, int pTop,
                                                  int pLargura, int pAltura) {
  auto dllfunc = reinterpret_cast<TDllGetControleBase>(CarregarDll(pArquivo));
  TDLLControleBaseClass classe = dllfunc ? dllfunc() : nullptr;
  // The tests run left to right, so InheritsFrom is reached only with a non-null class. RecusarDll
  // must not return, since classe is dereferenced just below.
  if (!classe || !classe->Criar || !classe->Classe || !classe->Classe->InheritsFrom(pContrato.Contrato))
    RecusarDll(*this, pArquivo);
  std::unique_ptr<TControleBase> controle;
  try {
    controle.reset(classe->Criar(pParente, pLeft, pTop, pLargura, pAltura));
    pContrato.Iniciar(*controle, pParente, pLeft, pTop, pLargura, pAltura);
  } catch (...) {
    // A control whose start fails is freed without being stopped: it was never started.
    controle.reset();
    RelancarFalhaDll(pArquivo);
  }
  TControleBase* objeto = controle.release();
  fObjeto = objeto;
  // The contract's function pointer is copied into the closure, so pContrato need not outlive this
  // call.
  fFinalizar = [objeto, finalizar = pContrato.Finalizar] { finalizar(*objeto); };
  return objeto;
}

TControleDll::~TControleDll() {
  if (!fObjeto) return;
  try {
    fFinalizar();
  } catch (...) {
    // A destructor that throws would end the program: the object and the library are released
    // all the same.
  }
  // Runs in the body, before the base class is destroyed, because the object's destructor is code
  // of the library.
  delete fObjeto;
  fObjeto = nullptr;
}
