#pragma once
// The window that shows what a console program writes: its output and its errors on two tabs,
// with a red dot on the error tab once an error line arrived.

#include <memory>
#include <string>

#include "platform/Forms.h"
#include "platform/Tabs.h"

namespace platform {
class TMemo;
class TPanel;
}  // namespace platform

namespace ConsoleBridge {

class TMegaTabSet : public platform::TTabSet {
 public:
  explicit TMegaTabSet(platform::TComponent* owner) : platform::TTabSet(owner) {}
  bool HasError() const { return fHasError; }
  void SetHasError(bool pValor);

 protected:
  void Paint() override;

 private:
  bool fHasError = false;
};

class TfrmDosOutput : public platform::TForm {
 public:
  TfrmDosOutput();
  void AdicionarSaida(const std::string& linha);
  void AdicionarErro(const std::string& linha);  // also marks the error tab
  bool HasError() const { return TabSet1->HasError(); }
  void SetHasError(bool pValor) { TabSet1->SetHasError(pValor); }
  int AbaAtual() const { return TabSet1->TabIndex(); }
  void SelecionarAba(int aba) { TabSet1->SetTabIndex(aba); }
  platform::TMemo* MemoSaida() const { return memoSaida_; }
  platform::TMemo* MemoErro() const { return memoErro_; }
  TMegaTabSet* TabSet1 = nullptr;

 private:
  platform::TPanel* painel_ = nullptr;
  platform::TMemo* memoSaida_ = nullptr;
  platform::TMemo* memoErro_ = nullptr;
};

}  // namespace ConsoleBridge
