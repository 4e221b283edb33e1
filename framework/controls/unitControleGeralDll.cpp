/*
 * Brings a visual control out of a plug-in library: the class is loaded, an object made, its type
 * checked and the control started, in that order. Until the start succeeds the object belongs to
 * this function; afterwards it belongs to the caller.
 */
#include "framework/controls/unitControleGeralDll.h"

#include <memory>

#include "framework/unitCarregarDll.h"

TControleGeral* IniciarControleGeralDll(TClasseInsideDLL& pCarregador, const char* pArquivo, TClass pContrato,
                                        platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                        int pAltura) {
  TClass classe = CarregarClasseDll(pCarregador, pArquivo, pContrato);
  std::unique_ptr<TObject> objeto(classe->Create());
  auto* controle = dynamic_cast<TControleGeral*>(objeto.get());
  if (!controle) RecusarDll(pCarregador, pArquivo);
  try {
    controle->Iniciar(pParente, pLeft, pTop, pLargura, pAltura);
  } catch (...) {
    // Freed without Finalizar (it was never started), before its library may go.
    objeto.reset();
    // Must not return: the object is already freed, and controle would go back to the caller
    // dangling.
    RelancarFalhaDll(pArquivo);
  }
  objeto.release();
  return controle;
}
