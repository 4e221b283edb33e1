// The flowchart plug-in "Objetos\FlowBoard.dll": one tab set behind the contract TintFluxograma.
// Preparar hands the client's event handlers to the tab set (matched by name), so the client
// assigns them before Preparar. Outside Iniciar .. Finalizar there is no tab set, and every
// operation does nothing and answers empty.
#include "flowchart/FlowBoard/plugin/clMegaFluxograma.h"
#include "flowchart/contract/intFluxograma.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace FlowBoard {

// The object the client talks to: each call is passed to the one TMegaFluxograma, and the work is
// done there. The null test in front of each call lets the client use the object before Iniciar
// and after Finalizar. The usual order is Iniciar, Preparar, ConstruirFluxograma, then the per-tab
// operations, and Finalizar last.
class TCustomDllFluxograma : public TintFluxograma {
  ORV_CLASSE(TCustomDllFluxograma)
  using TintFluxograma::Iniciar;

  // The base is opened first and then given the address of the pointer variable, not the object,
  // so it sees what the variable holds at the time it reads it. Finalizar has to come before a
  // second Iniciar, because the pointer is overwritten here without freeing what it held.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    Fluxograma = new TMegaFluxograma(pParente, pLeft, pTop, pLargura, pAltura);
    AdicionarControleGeral(&Fluxograma, caControle);
  }
  // Copies the handlers as they are at this moment; one assigned later reaches the tab set only
  // with another Preparar. Tabs that already exist need no new wiring, since their handlers look
  // up the tab set's events when they are raised.
  void Preparar() override {
    if (Fluxograma) CopiarEventos(*this, *Fluxograma);
  }
  void Finalizar() override {
    delete Fluxograma;
    // Cleared before FecharControleGeral, because the base knows the address of this variable and
    // must not find a freed object in it.
    Fluxograma = nullptr;
    FecharControleGeral();
  }

  // In order: the bar, the active tab, the inactive tabs and the inner border.
  void ConfiguraVisual(TColor a, TColor b, TColor c, TColor d) override {
    if (Fluxograma) Fluxograma->ConfiguraVisual(a, b, c, d);
  }
  // a colours the left line of the active tab, b its top line.
  void ConfiguraAbaAtiva(TColor a, TColor b) override {
    if (Fluxograma) Fluxograma->ConfiguraAbaAtiva(a, b);
  }
  void AdicionarAba(S pID, S pTexto) override {
    if (Fluxograma) Fluxograma->AdicionarAba(pID, pTexto);
  }
  // Unlike Finalizar, this keeps the tab set, so AdicionarAba can follow at once.
  void RemoverAbas() override {
    if (Fluxograma) Fluxograma->RemoverAbas();
  }
  void LimparAba(S pIDAba) override {
    if (Fluxograma) Fluxograma->LimparAba(pIDAba);
  }
  void Novo(S pIDAba) override {
    if (Fluxograma) Fluxograma->Novo(pIDAba);
  }
  void DesfazerAcao(S pIDAba) override {
    if (Fluxograma) Fluxograma->DesfazerAcao(pIDAba);
  }
  void RefazerAcao(S pIDAba) override {
    if (Fluxograma) Fluxograma->RefazerAcao(pIDAba);
  }
  int GetNumberAcoesDesfazer(S pIDAba) override { return Fluxograma ? Fluxograma->GetNumberAcoesDesfazer(pIDAba) : 0; }
  int GetNumberAcoesRefazer(S pIDAba) override { return Fluxograma ? Fluxograma->GetNumberAcoesRefazer(pIDAba) : 0; }
  TSetupGlobal GetTiposControle(S pIDAba) override {
    return Fluxograma ? Fluxograma->GetTiposControle(pIDAba) : TSetupGlobal();
  }
  TSetupGlobal GetDadosControles(S pIDAba) override {
    return Fluxograma ? Fluxograma->GetDadosControles(pIDAba) : TSetupGlobal();
  }
  TVetorStr ExportarFluxogramas() override { return Fluxograma ? Fluxograma->ExportarFluxogramas() : TVetorStr(); }
  void ImportarFluxograma(const TVetorStr& pTexto) override {
    if (Fluxograma) Fluxograma->ImportarFluxograma(pTexto);
  }
  // Without a tab set both lists stay as the caller passed them; they are not emptied.
  void ListarArquivosExternos(S pIDAba, TVetorStr& Arquivos, TVetorStr& IDs) override {
    if (Fluxograma) Fluxograma->ListarArquivosExternos(pIDAba, Arquivos, IDs);
  }
  // Without a tab set the answer is false and OnExistemErrors is not raised; with one, the event
  // is raised even for an unknown tab.
  bool VerificarFluxograma(S pIDAba) override { return Fluxograma && Fluxograma->VerificarFluxograma(pIDAba); }
  // Call it after Preparar: it reports its progress through OnLogarAcao and OnLendoAdmin, which
  // stay silent until the handlers have been copied.
  void ConstruirFluxograma(const TVetorStr& pAddinScript, const TMatrizStr& pSetupScript) override {
    if (Fluxograma) Fluxograma->ConstruirFluxograma(pAddinScript, pSetupScript);
  }
  void TraduzirFluxograma() override {
    if (Fluxograma) Fluxograma->TraduzirFluxograma();
  }
  // The model check script is not built yet: there is no check to switch.
  void AtivarChecagemErro() override {
    if (Fluxograma) Fluxograma->AtivarChecagemErro();
  }
  void DesativarChecagemErro() override {
    if (Fluxograma) Fluxograma->DesativarChecagemErro();
  }
  // Without a tab set the answer is empty, not pValorAtual, so a caller cannot take it for an
  // unchanged value.
  std::string EditarEspecial(S pID, S pValorAtual) override {
    return Fluxograma ? Fluxograma->EditarEspecial(pID, pValorAtual) : std::string();
  }
  void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados) override {
    if (Fluxograma) Fluxograma->AtualizarSetupGrafico(pIDAba, pIDGrafico, pIDPropriedade, pDados);
  }
  TVetorStr ProcessaComando(S pIDAba, const TMatrizStr& pComando) override {
    return Fluxograma ? Fluxograma->ProcessaComando(pIDAba, pComando) : TVetorStr();
  }

  // Owned; created in Iniciar, freed in Finalizar. A plain pointer: the plug-in base reads this
  // variable.
  TMegaFluxograma* Fluxograma = nullptr;
};

// Publishes no events of its own here and names TintFluxograma as its base. The description is
// built once, at the first call.
TClass TCustomDllFluxograma::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDllFluxograma, TintFluxograma>("FlowBoard.TCustomDllFluxograma").Montar();
  return &info;
}

}  // namespace FlowBoard

ORV_DLLFUNC(FlowBoard::TCustomDllFluxograma)
