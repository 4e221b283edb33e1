// The tab bar plug-in: one TBarraAbas behind the contract TintBarraAbas. Every operation is passed
// to the bar unchanged; the bar's events reach the object's events of the same names through
// forwarders that read them when they fire, so a client may assign them at any time.
#include "bars/TabStrip/clBarraAbas.h"
#include "bars/contracts/intBarraAbas.h"
#include "framework/RttiRegistro.h"

using platform::TColor;

namespace TabStrip {

// Holds the single bar that does the work and ties its lifetime to the plug-in object. Iniciar
// with a parent and a rectangle builds the bar, hooks its events and hands it to the general
// control; the one-line methods then go straight through the BarraAbas pointer without testing it.
// They therefore need Iniciar to have run and Finalizar not to have run yet. Results and error
// reports come from the bar itself, so the rules for unknown IDs and out-of-range positions are
// those of TBarraAbas.
class TCustomDLLBarraAbas : public TintBarraAbas {
  ORV_CLASSE(TCustomDLLBarraAbas)
  using TintBarraAbas::Iniciar;

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Preparar() override {}
  // This overload builds no bar; BarraAbas stays as it was. Only the overload that takes a parent
  // and a rectangle creates it.
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  // The general control is opened first, with the same parent and rectangle as the bar, and the
  // finished bar is added to it last, once its events are hooked.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    BarraAbas = new TBarraAbas(pParente, pLeft, pTop, pLargura, pAltura);
    // The lambda captures this object, not the client's handler, and tests the event each time it
    // fires. An event left unassigned is skipped instead of being called empty.
    BarraAbas->fOnAbaBeforeSelecionar = [this](const std::string& pID) {
      if (fOnAbaBeforeSelecionar) fOnAbaBeforeSelecionar(pID);
    };
    BarraAbas->fOnAbaSelecionada = [this](const std::string& pID) {
      if (fOnAbaSelecionada) fOnAbaSelecionada(pID);
    };
    BarraAbas->fOnIconeClicado = [this](const std::string& pID, const std::string& pIDIcone) {
      if (fOnIconeClicado) fOnIconeClicado(pID, pIDIcone);
    };
    // The address of the pointer member is passed, not the pointer itself, and caControle goes
    // with it as the kind.
    AdicionarControleGeral(&BarraAbas, caControle);
  }

  // The bar goes before the general control is closed, and its destructor detaches the pages and
  // control bars still parented to its window. With the pointer set to null, a second delete would
  // do nothing.
  void Finalizar() override {
    delete BarraAbas;
    BarraAbas = nullptr;
    FecharControleGeral();
  }

  void LimparAbas() override { BarraAbas->LimparAbas(); }
  // With pIncluirSelecionada false the selected tab keeps its present state, whatever pValor is.
  void AtivarAbas(bool pValor, bool pIncluirSelecionada) override { BarraAbas->AtivarAbas(pValor, pIncluirSelecionada); }
  // pControle arrives untyped and pTipo travels with it to the page's holder, so the two must
  // agree.
  void AdicionarAba(const std::string& pID, const std::string& pTexto, void* pControle, TCampoTipo pTipo) override {
    BarraAbas->AdicionarAba(pID, pTexto, pControle, pTipo);
  }
  void SelecionarAba(const std::string& pID) override { BarraAbas->SelecionarAba(pID); }
  void AtivarAba(const std::string& pID, bool pValor) override { BarraAbas->AtivarAba(pID, pValor); }
  void ExibirAba(const std::string& pID, bool pValor) override { BarraAbas->ExibirAba(pID, pValor); }
  void MarcarAbaErro(const std::string& pID, bool pValor) override { BarraAbas->MarcarAbaErro(pID, pValor); }
  void ModificarAba(const std::string& pID, const std::string& pTexto) override { BarraAbas->ModificarAba(pID, pTexto); }
  void RemoverAba(const std::string& pID) override { BarraAbas->RemoverAba(pID); }
  void RemoverItem(const std::string& pID) override { BarraAbas->RemoverItem(pID); }
  void AdicionarIcone(const std::string& pID, const std::string& pIDIcone, const platform::TBitmap* pIconeAtivo,
                      const platform::TBitmap* pIconeInativo) override {
    BarraAbas->AdicionarIcone(pID, pIDIcone, pIconeAtivo, pIconeInativo);
  }
  void ConfigurarIcone(const std::string& pID, const std::string& pIDIcone, bool pAtivo) override {
    BarraAbas->ConfigurarIcone(pID, pIDIcone, pAtivo);
  }
  void RemoverIcone(const std::string& pID, const std::string& pIDIcone) override {
    BarraAbas->RemoverIcone(pID, pIDIcone);
  }
  void AdicionarBarraControle(const std::string& pID, TControleBase* pControle, bool pVisivel) override {
    BarraAbas->AdicionarBarraControle(pID, pControle, pVisivel);
  }
  void ExibirBarraControle(const std::string& pID, bool pValor) override { BarraAbas->ExibirBarraControle(pID, pValor); }
  int GetNumeroAbas() override { return BarraAbas->GetNumeroAbas(); }
  std::string GetAbaAtualID() override { return BarraAbas->GetAbaAtualID(); }
  std::string GetAbaID(int pnItem) override { return BarraAbas->GetAbaID(pnItem); }
  int GetAbaAtualLargura() override { return BarraAbas->GetAbaAtualLargura(); }
  int GetAbaAtualAltura() override { return BarraAbas->GetAbaAtualAltura(); }
  // Position 0 is a valid tab, so the test is against -1. The lookup runs with the error report
  // off, because asking about a missing tab is a normal question here.
  bool ExisteAba(const std::string& pID) override { return BarraAbas->ProcurarItem(pID, false) != -1; }
  bool IsAbaExibida(const std::string& pID) override { return BarraAbas->IsAbaExibida(pID); }
  int ProcurarItem(const std::string& pID, bool AvisarErro) override { return BarraAbas->ProcurarItem(pID, AvisarErro); }
  // The result is a position within that tab's icons, not within the whole bar. AvisarErro governs
  // a missing icon; a missing tab is reported either way.
  int ProcurarIcone(const std::string& pID, const std::string& pIDIcone, bool AvisarErro) override {
    return BarraAbas->ProcurarIcone(pID, pIDIcone, AvisarErro);
  }
  // Takes effect for tabs added later; the present selection does not move.
  void setSelecionarAbaCriada(bool pValor) override { BarraAbas->SetSelecionarAbaCriada(pValor); }
  void setExibirBarraAbas(TExibirBarraAbas pValor) override { BarraAbas->SetExibirBarraAbas(pValor); }
  void setEstiloAbas(TEstiloAbas pValor) override { BarraAbas->SetEstiloAbas(pValor); }
  void setCorBarra(TColor pValor) override { BarraAbas->SetCorBarra(pValor); }
  void setCorAbaSelecionada(TColor pValor) override { BarraAbas->SetCorAbaSelecionada(pValor); }
  void setCorAbaDesselecionada(TColor pValor) override { BarraAbas->SetCorAbaDesselecionada(pValor); }
  void setCorFonteAbaSelecionada(TColor pValor) override { BarraAbas->SetCorFonteAbaSelecionada(pValor); }
  void setCorFonteAbaDesselecionada(TColor pValor) override { BarraAbas->SetCorFonteAbaDesselecionada(pValor); }
  void setCorFonteAbaInativa(TColor pValor) override { BarraAbas->SetCorFonteAbaInativa(pValor); }
  void setCorBordaInterna(TColor pValor) override { BarraAbas->SetCorBordaInterna(pValor); }
  void setCorBordaExterna(TColor pValor) override { BarraAbas->SetCorBordaExterna(pValor); }
  void setCorLinhaEsquerda(TColor pValor) override { BarraAbas->SetCorLinhaEsquerda(pValor); }
  void setCorLinhaSuperior(TColor pValor) override { BarraAbas->SetCorLinhaSuperior(pValor); }
  void setGapInicial(int pValor) override { BarraAbas->SetGapInicial(pValor); }
  void setAlturaBarra(int pValor) override { BarraAbas->SetAlturaBarra(pValor); }
  TEstiloAbas getEstiloAbas() override { return BarraAbas->EstiloAbas(); }

 private:
  // Owned here: null until Iniciar creates the bar, and null again after Finalizar.
  TBarraAbas* BarraAbas = nullptr;
};

TClass TCustomDLLBarraAbas::ClassInfo() {
  // A function-local static is built on the first call and lives to the end of the program, so
  // every call returns the same address.
  static const TClassInfo info = rtti::Classe<TCustomDLLBarraAbas, TintBarraAbas>("TCustomDLLBarraAbas").Montar();
  return &info;
}

}  // namespace TabStrip

ORV_DLLFUNC(TabStrip::TCustomDLLBarraAbas)
