#pragma once
// What the wizard tests share: modal loops driven by timed actions, the buttons of a message
// window, published objects of a plug-in, and the window of a table plug-in.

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

// Runs pControle's modal loop; the actions run inside it (and inside the loops they open), one
// every 150 ms from the first 50 ms on. A loop still running after five seconds ends with 99.
inline int Modal(TControleGeral& pControle, const std::vector<std::function<void()>>& pAcoes) {
  std::vector<std::unique_ptr<platform::TTimer>> timers;
  for (std::size_t k = 0; k < pAcoes.size(); ++k) {
    auto timer = std::make_unique<platform::TTimer>(nullptr);
    platform::TTimer* t = timer.get();
    t->SetInterval(50 + 150 * static_cast<unsigned>(k));
    t->OnTimer = [t, acao = pAcoes[k]](platform::TObject*) {
      t->SetEnabled(false);
      acao();
    };
    timers.push_back(std::move(timer));
  }
  platform::TTimer guarda(nullptr);
  guarda.SetInterval(5000);
  guarda.OnTimer = [&](platform::TObject*) {
    guarda.SetEnabled(false);
    if (TControleBase* c = pControle.ControleAtual()) c->SetModalResult(99);
    else if (TControleGeral* g = pControle.ControleGeralAtual(); g && g->ControleAtual()) g->ControleAtual()->SetModalResult(99);
  };
  const int resultado = pControle.MostrarModal();
  for (auto& t : timers) t->SetEnabled(false);
  return resultado;
}

// The button with that caption among the children of a window.
inline platform::TButton& Botao(platform::TWinControl& pJanela, const std::string& pCaption) {
  for (int i = 0; i < pJanela.ControlCount(); ++i)
    if (auto* b = dynamic_cast<platform::TButton*>(pJanela.Controls(i)); b && b->Caption() == pCaption) return *b;
  throw std::logic_error("no button " + pCaption);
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
