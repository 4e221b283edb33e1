/*
 * Holds the base bodies of the property grid's contract and the loader that gives a client its
 * panel. The operations of TintTraitPanel end in Abstrata with their own name, leaving the work to
 * the panel object's overrides. TTraitPanelDll asks for an object by the contract's class
 * description and keeps the result in DllTraitPanel, the pointer through which the client assigns
 * events and calls operations.
 */
#include "propertyeditor/contract/intTraitPanel.h"

#include "framework/RttiRegistro.h"

TClass TintTraitPanel::ClassInfo() {
  using C = TintTraitPanel;
  // Created once, on the first call. &C::fOnExisteErro picks the field declared in this class,
  // which hides the base's, so handlers under this name take the tab's ID and the state.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintTraitPanel")
                                     .Publicar("OnLostFocus", &C::fOnLostFocus)
                                     .Publicar("OnPropriedadeModificada", &C::fOnPropriedadeModificada)
                                     .Publicar("OnExisteErro", &C::fOnExisteErro)
                                     .Montar();
  return &info;
}

using S = const std::string&;
void TintTraitPanel::AdicionarAbaComum(S, S) { Abstrata(*this, "AdicionarAbaComum"); }
void TintTraitPanel::AdicionarAbaEspecial(S, int, int, const TSetupGlobal&) { Abstrata(*this, "AdicionarAbaEspecial"); }
void TintTraitPanel::UpdateAbaEspecial(int, int, const TSetupGlobal&) { Abstrata(*this, "UpdateAbaEspecial"); }
void TintTraitPanel::SubstituirRegrasEdicao(TCuboStr) { Abstrata(*this, "SubstituirRegrasEdicao"); }
void TintTraitPanel::AdicionarPropriedades(const TSetupItem&) { Abstrata(*this, "AdicionarPropriedades"); }
void TintTraitPanel::ModificarPropriedade(int, TVetorStr) { Abstrata(*this, "ModificarPropriedade"); }
// From here on, several bodies owe a result but have no return statement: they rely on Abstrata
// not returning.
TVetorStr TintTraitPanel::GetPropriedade(int) { Abstrata(*this, "GetPropriedade"); }
TVetorStr TintTraitPanel::GetPropriedade(S) { Abstrata(*this, "GetPropriedade"); }
TMatrizStr TintTraitPanel::GetValoresEditados() { Abstrata(*this, "GetValoresEditados"); }
TMatrizStr TintTraitPanel::GetValoresOriginais() { Abstrata(*this, "GetValoresOriginais"); }
TVetorInfoTipo TintTraitPanel::GetTipos() { Abstrata(*this, "GetTipos"); }
TVetorStr TintTraitPanel::GetDescricao() { Abstrata(*this, "GetDescricao"); }
void TintTraitPanel::LimparOpcoesObrigatorias() { Abstrata(*this, "LimparOpcoesObrigatorias"); }
void TintTraitPanel::AdicionarOpcoesObrigatorias(TVetorStr) { Abstrata(*this, "AdicionarOpcoesObrigatorias"); }
void TintTraitPanel::AplicarOpcoesObrigatorias() { Abstrata(*this, "AplicarOpcoesObrigatorias"); }

// The client loader.

TClass TTraitPanelDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TTraitPanelDll, TControleDll>("TTraitPanelDll").Montar();
  return &info;
}

TTraitPanelDll::TTraitPanelDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // The downcast is unchecked, so the library's object must derive from TintTraitPanel.
  DllTraitPanel = static_cast<TintTraitPanel*>(
      CarregarControleGeral(kArquivoTraitPanel, TintTraitPanel::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
