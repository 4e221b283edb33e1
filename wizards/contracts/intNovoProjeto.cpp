/*
 * Builds the runtime class records of the dialog contract and its loader; the loader's constructor
 * obtains the dialog through CarregarControleGeral.
 */
#include "wizards/contracts/intNovoProjeto.h"

#include "framework/RttiRegistro.h"

TClass TintNovoProjeto::ClassInfo() {
  using C = TintNovoProjeto;
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintNovoProjeto")
                                     .Publicar("OnAtivarWizard", &C::fOnAtivarWizard)
                                     .Publicar("OnCancelar", &C::fOnCancelar)
                                     .Publicar("OnGetTiposControle", &C::fOnGetTiposControle)
                                     .Montar();
  return &info;
}

// Runs only for a dialog class that does not override slot 18.
void TintNovoProjeto::CorrigirPosicao() { Abstrata(*this, "CorrigirPosicao"); }

TClass TNovoProjetoDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TNovoProjetoDll, TControleDll>("TNovoProjetoDll").Montar();
  return &info;
}

TNovoProjetoDll::TNovoProjetoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The cast checks nothing at run time: the object must descend from the class passed here.
  DllNovoProjeto = static_cast<TintNovoProjeto*>(CarregarControleGeral(
      kArquivoStartSheet, TintNovoProjeto::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
