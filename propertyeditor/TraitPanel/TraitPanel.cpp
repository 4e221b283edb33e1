// The property grid plug-in: one TTraitPanel behind the contract TintTraitPanel. Preparar hands
// the object's event handlers to the panel (every published event both have under one name), so
// the client assigns them before Preparar; every contract operation is passed on unchanged.
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "propertyeditor/TraitPanel/clTraitPanel.h"
#include "propertyeditor/contract/intTraitPanel.h"

namespace TraitPanel {

// Painel exists from Iniciar to Finalizar, and the client's order is Iniciar, its event handlers,
// Preparar, then the other operations. Handlers may also be assigned before Iniciar, as long as
// Preparar follows both.
class TCustomDLLTraitPanel : public TintTraitPanel {
  ORV_CLASSE(TCustomDLLTraitPanel)
  using TintTraitPanel::Iniciar;

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    // The same order as in the release, turned round: the general part opens before the panel is
    // created and closes after it is deleted.
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Painel = new TTraitPanel(pParente, pLeft, pTop, pLargura, pAltura);
    // Takes the address of the field, so it is called after the field has been set.
    AdicionarControleGeral(&Painel, caControle);
  }

  void Preparar() override {
    // Before Iniciar there is no panel to receive the handlers, and the call does nothing; it is
    // not made up for later, so Preparar must be called again once the panel exists.
    if (Painel) CopiarEventos(*this, *Painel);
  }

  void Finalizar() override {
    // Deleting a null pointer does nothing, so this also works when Iniciar was never called or
    // the panel is already gone.
    delete Painel;
    Painel = nullptr;
    FecharControleGeral();
  }

  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba) override {
    // The two result requests test the panel and answer empty without one, so they may be called
    // before Iniciar or after Finalizar.
    return Painel ? Painel->GetResultadoAbaEspecial(pIDAba) : TVetorStr();
  }
  TCuboStr GetResultadoScript(const std::string& pIDAba) override {
    return Painel ? Painel->GetResultadoScript(pIDAba) : TCuboStr();
  }

  void AdicionarAbaComum(const std::string& pID, const std::string& pTexto) override {
    // From here on the panel is used without a test, so these operations need a completed Iniciar
    // and must not follow Finalizar.
    Painel->AdicionarAbaComum(pID, pTexto);
  }
  void AdicionarAbaEspecial(const std::string& pID, int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    Painel->AdicionarAbaEspecial(pID, nItem, nPropriedade, pDados);
  }
  void UpdateAbaEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    Painel->UpdateAbaEspecial(nItem, nPropriedade, pDados);
  }
  void SubstituirRegrasEdicao(TCuboStr pRegrasEdicao) override { Painel->SubstituirRegrasEdicao(pRegrasEdicao); }
  void AdicionarPropriedades(const TSetupItem& pSetupItem) override { Painel->AdicionarPropriedades(pSetupItem); }
  void ModificarPropriedade(int nItem, TVetorStr pValor) override { Painel->ModificarPropriedade(nItem, pValor); }
  // The two forms differ in how the item is named, by number here and by ID in the next one;
  // overload resolution in the panel picks the matching search.
  TVetorStr GetPropriedade(int nItem) override { return Painel->GetPropriedade(nItem); }
  TVetorStr GetPropriedade(const std::string& pIDItem) override { return Painel->GetPropriedade(pIDItem); }
  TMatrizStr GetValoresEditados() override { return Painel->GetValoresEditados(); }
  TMatrizStr GetValoresOriginais() override { return Painel->GetValoresOriginais(); }
  TVetorInfoTipo GetTipos() override { return Painel->GetTipos(); }
  TVetorStr GetDescricao() override { return Painel->GetDescricao(); }
  void LimparOpcoesObrigatorias() override { Painel->LimparOpcoesObrigatorias(); }
  void AdicionarOpcoesObrigatorias(TVetorStr pValor) override { Painel->AdicionarOpcoesObrigatorias(pValor); }
  void AplicarOpcoesObrigatorias() override { Painel->AplicarOpcoesObrigatorias(); }

 private:
  TTraitPanel* Painel = nullptr;  // owned; the wrapped control
};

TClass TCustomDLLTraitPanel::ClassInfo() {
  // A local static: the description is put together on the first call, and later calls answer the
  // same object.
  static const TClassInfo info =
      rtti::Classe<TCustomDLLTraitPanel, TintTraitPanel>("TCustomDLLTraitPanel").Montar();
  return &info;
}

}  // namespace TraitPanel

// Placed at global scope, so the class is named with its namespace.
ORV_DLLFUNC(TraitPanel::TCustomDLLTraitPanel)
