#pragma once
// The property grid as a tool's user meets it: the real TraitPanel from the program folder shows a
// settings item under the tool library's editing rules, on a form off screen, and the rows it
// shows are read from its common tab (the panel publishes it as "AbaComum"; its rows are the
// grid's own, a library every client may read).

#include <memory>
#include <string>
#include <vector>

#include "framework/tpSetup.h"
#include "platform/Forms.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "propertyeditor/grid/clGridCaixas.h"
#include "tests/support/GuiTestSupport.h"

namespace solvertest {

// A common tab loaded in the client's order (events, Preparar, setEditando, AdicionarAbaComum),
// then the item and the rules.
class TGradePropriedades {
 public:
  TGradePropriedades(const TSetupItem& pItem, const TCuboStr& pRegras) {
    testsupport::StartGuiApplication();
    form_ = std::make_unique<platform::TForm>(nullptr);
    form_->SetBounds(40, 40, 500, 600);
    painel_ = std::make_unique<TTraitPanelDll>(form_.get(), 0, 0, 500, 600);
    TintTraitPanel& p = *painel_->DllTraitPanel;
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaComum("Geral", "Propriedades");
    p.AdicionarPropriedades(pItem);
    p.SubstituirRegrasEdicao(pRegras);
  }

  TintTraitPanel& Painel() { return *painel_->DllTraitPanel; }

  // The common tab's grid.
  TGridCaixas& Grade() {
    TControleBase* painel = Painel().ControleAtual();
    TObject* aba = nullptr;
    painel->ClassType()->Propriedade("AbaComum")->Ler(*painel).CopiarPara(&aba);
    return *dynamic_cast<TGridCaixas*>(aba);
  }

  // The IDs of the rows the grid shows, in order: neither hidden by the grid (read-only kinds)
  // nor by a rule.
  std::vector<std::string> Exibidas() {
    TArrayGlobalEdit& caixas = *Grade().Controles;
    std::vector<std::string> ids;
    for (int n = 0; n < caixas.TotalItens(); ++n)
      if (!caixas.getOculto(n) && !caixas.getOcultoByRegra(n)) ids.push_back(caixas.getID(n));
    return ids;
  }

 private:
  std::unique_ptr<platform::TForm> form_;
  std::unique_ptr<TTraitPanelDll> painel_;
};

}  // namespace solvertest
