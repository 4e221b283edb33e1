#include "wizards/contracts/intNovoProjeto.h"

#include "framework/RttiRegistro.h"
#include "framework/controls/unitControleGeralDll.h"

TClass TintNovoProjeto::ClassInfo() {
  using C = TintNovoProjeto;
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintNovoProjeto")
                                     .Publicar("OnAtivarWizard", &C::fOnAtivarWizard)
                                     .Publicar("OnCancelar", &C::fOnCancelar)
                                     .Publicar("OnGetTiposControle", &C::fOnGetTiposControle)
                                     .Montar();
  return &info;
}

void TintNovoProjeto::CorrigirPosicao() { Abstrata(*this, "CorrigirPosicao"); }

TClass TNovoProjetoDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TNovoProjetoDll, TClasseInsideDLL>("TNovoProjetoDll").Montar();
  return &info;
}

TNovoProjetoDll::TNovoProjetoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  DllNovoProjeto = static_cast<TintNovoProjeto*>(IniciarControleGeralDll(
      *this, kArquivoStartSheet, TintNovoProjeto::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
  // The library is loaded by now: this only reads its export.
  fDllfunc = reinterpret_cast<TDllGetNovoProjeto>(CarregarDll(kArquivoStartSheet));
}

TNovoProjetoDll::~TNovoProjetoDll() {
  TControleGeral* objeto = DllNovoProjeto;
  FinalizarControleGeralDll(objeto);
  DllNovoProjeto = nullptr;
}
