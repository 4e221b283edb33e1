#pragma once
// What the wizard tests share: modal loops driven by timed actions, the buttons of a message
// window or of any window, published objects of a plug-in, and the window of a table plug-in.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"
#include "platform/InputSimulation.h"
#include "platform/StdCtrls.h"
#include "platform/Timers.h"
#include "table/types/intGridSheet.h"

namespace testewizard {

// A published object property of a plug-in's object, as the object it refers to.
inline TObject* ObjetoPublicado(const TObject& pObjeto, const char* pNome) {
  TObject* objeto = nullptr;
  pObjeto.ClassType()->Propriedade(pNome)->Ler(pObjeto).CopiarPara(&objeto);
  return objeto;
}

// One step of a modal test: an action and when it may run.
struct Passo {
  template <class A>
  Passo(A pAcao) : Acao(std::move(pAcao)) {}  // ready at once
  template <class P, class A>
  Passo(P pPronto, A pAcao) : Pronto(std::move(pPronto)), Acao(std::move(pAcao)) {}
  std::function<bool()> Pronto;
  std::function<void()> Acao;
};

// Steps run from the event loop one after another, each inside the loops the earlier ones opened
// (a modal loop started by a step keeps the next steps running): a step is tried every 50 ms until
// it is ready, and the next one's timer starts before it runs. The steps stop with the object.
class Roteiro {
 public:
  explicit Roteiro(const std::vector<Passo>& pPassos) {
    for (std::size_t k = 0; k < pPassos.size(); ++k) {
      fTimers.push_back(std::make_unique<platform::TTimer>(nullptr));
      fTimers.back()->SetEnabled(k == 0);
      fTimers.back()->SetInterval(50);
    }
    for (std::size_t k = 0; k < pPassos.size(); ++k) {
      platform::TTimer* t = fTimers[k].get();
      platform::TTimer* proximo = k + 1 < fTimers.size() ? fTimers[k + 1].get() : nullptr;
      t->OnTimer = [t, proximo, passo = pPassos[k]](platform::TObject*) {
        if (passo.Pronto && !passo.Pronto()) return;
        t->SetEnabled(false);
        if (proximo) proximo->SetEnabled(true);
        passo.Acao();
      };
    }
  }
  ~Roteiro() {
    for (auto& t : fTimers) t->SetEnabled(false);
  }
  Roteiro(const Roteiro&) = delete;
  Roteiro& operator=(const Roteiro&) = delete;

 private:
  std::vector<std::unique_ptr<platform::TTimer>> fTimers;
};

// Runs pControle's modal loop with the steps of a Roteiro run inside it. A loop still running
// after a minute ends with 99: the guard only ends a hung test, and a loaded machine or the
// sanitized build takes seconds to load a wizard.
inline int Modal(TControleGeral& pControle, const std::vector<Passo>& pPassos) {
  const Roteiro roteiro(pPassos);
  platform::TTimer guarda(nullptr);
  guarda.SetInterval(60000);
  guarda.OnTimer = [&](platform::TObject*) {
    guarda.SetEnabled(false);
    if (TControleBase* c = pControle.ControleAtual()) c->SetModalResult(99);
    else if (TControleGeral* g = pControle.ControleGeralAtual(); g && g->ControleAtual())
      g->ControleAtual()->SetModalResult(99);
  };
  return pControle.MostrarModal();
}

// The button with that caption among the children of a window.
inline platform::TButton& Botao(platform::TWinControl& pJanela, const std::string& pCaption) {
  for (int i = 0; i < pJanela.ControlCount(); ++i)
    if (auto* b = dynamic_cast<platform::TButton*>(pJanela.Controls(i)); b && b->Caption() == pCaption) return *b;
  throw std::logic_error("no button " + pCaption);
}

// The first visible button with that caption anywhere below the window, nullptr when none: for a
// window whose plug-in objects the test cannot reach, such as a dialog inside the workbench.
inline platform::TButton* BotaoVisivel(platform::TWinControl& pJanela, const std::string& pCaption) {
  for (int i = 0; i < pJanela.ControlCount(); ++i) {
    platform::TControl* c = pJanela.Controls(i);
    if (!c->Visible()) continue;
    if (auto* b = dynamic_cast<platform::TButton*>(c); b && b->Caption() == pCaption) return b;
    if (auto* w = dynamic_cast<platform::TWinControl*>(c))
      if (platform::TButton* b = BotaoVisivel(*w, pCaption)) return b;
  }
  return nullptr;
}

// Clicks the button of a message window (a TintJanelaOK, reached as a TControleGeral).
inline void Clicar(TControleGeral& pJanelaOK, const std::string& pCaption) {
  platform::TButton& b = Botao(*pJanelaOK.getJanela(), pCaption);
  platform::SimulateClick(b, b.Width() / 2, b.Height() / 2);
}

// The window a table plug-in paints its rows in: the largest window in its scroll panel's that
// is not one of the panel's bars.
inline platform::TControl& JanelaTabela(TintGridSheet& pTabela) {
  platform::TWinControl& painel = *pTabela.ControleGeralAtual()->getJanela();
  platform::TControl* maior = nullptr;
  for (int i = 0; i < painel.ControlCount(); ++i) {
    platform::TControl* c = painel.Controls(i);
    if (!dynamic_cast<platform::TWinControl*>(c) || dynamic_cast<platform::TScrollBar*>(c)) continue;
    if (!maior || c->Width() * c->Height() > maior->Width() * maior->Height()) maior = c;
  }
  if (!maior) throw std::logic_error("no table");
  return *maior;
}

// The rows of a table as texts.
inline std::vector<std::vector<std::string>> Linhas(TintGridSheet& pTabela) {
  std::vector<std::vector<std::string>> r;
  for (const TVetorStr& item : pTabela.GetItens()) r.emplace_back(item.begin(), item.end());
  return r;
}

}  // namespace testewizard
