// The upper bar plug-in: one TUpperBand behind the contract TintUpperBand. Every operation is
// passed to the bar unchanged; Preparar hands the events that the client assigned on this object
// to the bar's events of the same names.
#include "bars/TopDock/clUpperBand.h"
#include "bars/contracts/intUpperBand.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace TopDock {

// Between the five-argument Iniciar and Finalizar this object owns exactly one bar. The forwarding
// methods use the pointer without testing it, so a client calls Iniciar first, then Preparar, then
// the operations, and Finalizar last.
class TCustomDLLUpperBand : public TintUpperBand {
  ORV_CLASSE(TCustomDLLUpperBand)
  using TintUpperBand::Iniciar;
  using S = const std::string&;

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  // The bar's constructor already builds the menu, loads the recent files and applies language 1
  // before it returns. The client's events are not on the bar yet at that point, so commands
  // chosen before Preparar reach nobody.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    UpperBand = new TUpperBand(pParente, pLeft, pTop, pLargura, pAltura);
    // The address of the member is registered, not the bar's own address, so the member must stay
    // where it is while the registration lasts.
    AdicionarControleGeral(&UpperBand, caControle);
  }

  // Needs the bar to exist, since it is dereferenced here.
  void Preparar() override { CopiarEventos(*this, *UpperBand); }

  // Deleting the bar also takes down the interface of a problem still open, through its
  // destructor. The pointer is null before FecharControleGeral runs, so the registered member no
  // longer leads to a deleted bar.
  void Finalizar() override {
    delete UpperBand;
    UpperBand = nullptr;
    FecharControleGeral();
  }

  void BeginUpdate() override { UpperBand->BeginUpdate(); }
  void EndUpdate() override { UpperBand->EndUpdate(); }
  void DeSelecionar() override { UpperBand->DeSelecionar(); }
  void AdicionarArquivo(S pID, S pTexto) override { UpperBand->AdicionarArquivo(pID, pTexto); }
  void RemoverArquivo(S pID) override { UpperBand->RemoverArquivo(pID); }
  void ConfigurarArquivo(S pID, bool pShowLinhas, bool pShowBlocos, bool pShowColors, bool pShowAjuda) override {
    UpperBand->ConfigurarArquivo(pID, pShowLinhas, pShowBlocos, pShowColors, pShowAjuda);
  }
  void CriarInterfaceProblema(const TProblema& pProblema) override { UpperBand->CriarInterfaceProblema(pProblema); }
  void DestruirInterfaceProblema() override { UpperBand->DestruirInterfaceProblema(); }
  void PrepararOtimizacao(bool pIsResume) override { UpperBand->PrepararOtimizacao(pIsResume); }
  void FinalizarOtimizacao(bool pUserStop) override { UpperBand->FinalizarOtimizacao(pUserStop); }
  void AdicionarArquivoNaListaRecentes(S pFile) override { UpperBand->AdicionarArquivoNaListaRecentes(pFile); }
  // Goes straight to the bar's menu and leaves its script untouched: a title set here lasts until
  // the next AplicarIdioma, which writes all five titles again from the text library.
  void ModificarItemMenuTexto(S pID, S pTexto) override { UpperBand->Menu().ModificarItemMenuTexto(pID, pTexto); }
  void ModificarItemMenuStatus(S pID, bool pStatus) override { UpperBand->Menu().ModificarItemMenuStatus(pID, pStatus); }
  void ModificarItemSubMenuTexto(S pID, S pIDBox, S pIDItem, S pTexto) override {
    UpperBand->Menu().ModificarItemSubMenuTexto(pID, pIDBox, pIDItem, pTexto);
  }
  void ModificarItemSubMenuStatus(S pID, S pIDBox, S pIDItem, bool pAtivo) override {
    UpperBand->Menu().ModificarItemSubMenuStatus(pID, pIDBox, pIDItem, pAtivo);
  }
  TVetorStr GetFileHistoryList() override { return UpperBand->GetFileHistoryList(); }
  void setDesativado(bool pValor) override { UpperBand->setDesativado(pValor); }
  void AplicarIdioma() override { UpperBand->AplicarIdioma(); }

 private:
  TUpperBand* UpperBand = nullptr;
};

// Built on the first call and kept for the rest of the run, so the returned pointer stays valid.
TClass TCustomDLLUpperBand::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDLLUpperBand, TintUpperBand>("TCustomDLLUpperBand").Montar();
  return &info;
}

}  // namespace TopDock

ORV_DLLFUNC(TopDock::TCustomDLLUpperBand)
