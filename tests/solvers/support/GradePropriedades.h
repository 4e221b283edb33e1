#pragma once
// The property grid as a tool's user meets it, the real TraitPanel from the program folder: a
// common tab shows a settings item under the tool library's editing rules, and the rows it shows
// are read from it (the panel publishes the tab as "AbaComum"; its rows are the grid's own, a
// library every client may read); a special tab opens the tool library's own editor, which is
// reached through the loader the tab publishes as "Dll".

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/tpSetup.h"
#include "maininterface/basedll/inBaseDLL.h"
#include "platform/Forms.h"
#include "propertyeditor/contract/intTraitPanel.h"
#include "propertyeditor/grid/clGridCaixas.h"
#include "tests/support/GuiTestSupport.h"

namespace solvertest {

// A published object property of a plug-in's object, as the object it refers to.
inline TObject* ObjetoPublicado(const TObject& pObjeto, const char* pNome) {
  TObject* objeto = nullptr;
  pObjeto.ClassType()->Propriedade(pNome)->Ler(pObjeto).CopiarPara(&objeto);
  return objeto;
}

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
  TGridCaixas& Grade() { return *dynamic_cast<TGridCaixas*>(ObjetoPublicado(*Painel().ControleAtual(), "AbaComum")); }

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

// A special tab opened in the client's order on pParente at (0, 0, 600, 300): the panel shown as
// the client's tab bar shows it, the events (pEventos), Preparar, Editando off, then the tab that
// edits property nPropriedade of item 0 of pDados.
class TAbaEspecial {
 public:
  TAbaEspecial(platform::TWinControl* pParente, const TSetupGlobal& pDados, int nPropriedade,
               const std::function<void(TintTraitPanel&)>& pEventos = {}) {
    painel_ = std::make_unique<TTraitPanelDll>(pParente, 0, 0, 600, 300);
    TintTraitPanel& p = *painel_->DllTraitPanel;
    p.Mostrar();
    if (pEventos) pEventos(p);
    p.Preparar();
    p.setEditando(false);
    p.AdicionarAbaEspecial(pDados.GetItem(0).GetPropriedadeID(nPropriedade), 0, nPropriedade, pDados);
  }

  TintTraitPanel& Painel() { return *painel_->DllTraitPanel; }
  // The tool library's object that the tab loaded; null when nothing was loaded.
  TClasseBaseDLL* Objeto() {
    TObject* aba = ObjetoPublicado(*Painel().ControleAtual(), "AbaEspecial");
    auto* dll = static_cast<TBaseDLL*>(ObjetoPublicado(*aba, "Dll"));
    return dll ? dll->DllBase : nullptr;
  }
  // The editor the library built in the tab.
  TControleBase* Editor() {
    TClasseBaseDLL* objeto = Objeto();
    auto* visual = dynamic_cast<TControleGeral*>(objeto);
    return visual ? visual->ControleAtual() : nullptr;
  }

 private:
  std::unique_ptr<TTraitPanelDll> painel_;
};

}  // namespace solvertest
