#pragma once
// The fixture of the property grid tests: a form shown off screen with one TraitPanel object
// loaded from the program folder through its client loader, opened in the client's order
// (events, Preparar, setEditando, then the tab), and what its events reported.

#include <memory>
#include <string>
#include <vector>

#include "platform/Forms.h"
#include "propertyeditor/TraitPanel/clGridPropriedades.h"
#include "propertyeditor/TraitPanel/clTraitPanel.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

class TraitPanelTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    testsupport::Alerts().Clear();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 520, 420);
    form->SetColor(platform::clBtnFace);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
  }
  void TearDown() override {
    painel.reset();
    testsupport::Alerts().Clear();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }

  // Loads the panel at (10, 10) with that size, shows it as the client's tab bar shows its page,
  // and assigns the five events, recording each call.
  TintTraitPanel& Carregar(int largura = 480, int altura = 380) {
    painel = std::make_unique<TTraitPanelDll>(form.get(), 10, 10, largura, altura);
    TintTraitPanel& p = *painel->DllTraitPanel;
    p.Mostrar();
    p.fOnPropriedadeModificada = [this](const std::string& pID, const std::string& pIDItem) {
      eventos.push_back("modificada " + pID + " " + pIDItem);
    };
    p.fOnExisteErro = [this](const std::string& pID, bool pValor) {
      eventos.push_back("erro " + pID + (pValor ? " sim" : " não"));
    };
    p.fOnLostFocus = [this] { eventos.push_back("lostfocus"); };
    p.fOnBloquearInteracaoUser = [this](bool pValor) { eventos.push_back(pValor ? "bloquear" : "liberar"); };
    return p;
  }
  // The client's order after the events: Preparar, Editando off, the common tab with the item.
  TintTraitPanel& AbrirComum(const TSetupItem& pItem, const TCuboStr& pRegras = TCuboStr()) {
    TintTraitPanel& p = Carregar();
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaComum("Geral", "Propriedades");
    p.AdicionarPropriedades(pItem);
    if (pRegras.Length() > 0) p.SubstituirRegrasEdicao(pRegras);
    platform::Application->ProcessMessages();
    return p;
  }
  TraitPanel::TTraitPanel& Painel() {
    return *static_cast<TraitPanel::TTraitPanel*>(painel->DllTraitPanel->ControleAtual());
  }
  TArrayGlobalEdit& Caixas() { return *Painel().Comum()->Controles; }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TTraitPanelDll> painel;
  std::vector<std::string> eventos;
};

inline std::vector<std::string> Lista(const TVetorStr& v) { return {v.begin(), v.end()}; }
