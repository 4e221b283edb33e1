// The diagram plug-in: one TDiagramaWithErroCheck behind the contract TintDiagrama. Preparar
// hands the client's event handlers to the diagram (matched by name), so the client assigns them
// before Preparar; every other operation is passed on unchanged. Outside Iniciar .. Finalizar
// there is no diagram, and every operation does nothing and answers empty.
#include "diagram/NodeCanvas/clDiagramaWithErroCheck.h"
#include "diagram/contract/intDiagrama.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"

namespace NodeCanvas {

// Each forwarding method tests D() and picks a neutral answer that fits its result: an empty
// vector or string, 0 for counts, -1 for searches, false for most yes/no questions. A few differ
// and are noted where they stand. The client's order is Iniciar, then its event handlers, then
// Preparar, then any other operation, and Finalizar last. A new operation needs the same test,
// because the client may call at any time.
class TCustomDLLDiagrama : public TintDiagrama {
  // Supplies the declaration of ClassInfo, which is defined below the class.
  ORV_CLASSE(TCustomDLLDiagrama)
  using TintDiagrama::Iniciar;
  // Padrao, Iniciar (configuration) and EditarPropriedadeEspecial stay abstract: the client
  // never calls them.

  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    // The base is opened before the diagram exists and closed after it is gone, so Iniciar and
    // Finalizar mirror each other.
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    // The new pointer replaces whatever the member held, so a second Iniciar belongs after a
    // Finalizar.
    DiagramaWithErroCheck = new TDiagramaWithErroCheck(pParente, pLeft, pTop, pLargura, pAltura);
    // The address of the member is registered, not the pointer in it, so the base sees the current
    // value, including the null that Finalizar writes. The member's type and its place in this
    // object must therefore stay stable while it is registered.
    AdicionarControleGeral(&DiagramaWithErroCheck, caControle);
  }

  void Preparar() override {
    // The copy runs from the plug-in to the diagram. Before Iniciar there is no target and nothing
    // is remembered for later, so a Preparar called too early has to be repeated.
    if (D()) CopiarEventos(*this, *D());
  }

  void Finalizar() override {
    // Deleting a null pointer does nothing, so this step also holds when Iniciar never ran.
    delete DiagramaWithErroCheck;
    // Set to null before the base closes: it reads this variable and would otherwise find the
    // address of a freed control. It also makes D() answer null from here on.
    DiagramaWithErroCheck = nullptr;
    FecharControleGeral();
  }

  TVetorStr AutoCorrigirParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return D() ? D()->AutoCorrigirParametro(nItem, nPropriedade, pDados) : TVetorStr();
  }
  bool IgnorarChecagemParametro(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    // True means that the parameter is not checked, the same default TTiposAdvWithDll gives for a
    // type without a library.
    return D() ? D()->IgnorarChecagemParametro(nItem, nPropriedade, pDados) : true;
  }

  // The answer is an empty vector with or without a diagram: the command is carried out for its
  // effect, and nothing the diagram returns reaches the client.
  TVetorStr ProcessaComando(const TMatrizStr& pComando) override {
    if (D()) D()->ProcessaComando(pComando);
    return TVetorStr();
  }
  void IniciarVerificacaoErro() override {
    if (D()) D()->IniciarVerificacaoErro();
  }
  void FinalizarVerificacaoErro() override {
    if (D()) D()->FinalizarVerificacaoErro();
  }
  // Without a diagram a registration is dropped, not queued, so tools, groups and properties have
  // to be registered after Iniciar. The same goes for the configuration methods below.
  void AdicionarFerramenta(S pIDAgrupamento, S pIDGrupo, S pID, S pTituloEdicao, int pLargura, int pAltura) override {
    if (D()) D()->AdicionarFerramenta(pIDAgrupamento, pIDGrupo, pID, pTituloEdicao, pLargura, pAltura);
  }
  void ModificarFerramenta(S pIDFerramenta, S pTituloEdicao) override {
    if (D()) D()->ModificarFerramenta(pIDFerramenta, pTituloEdicao);
  }
  void AdicionarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao, TInfoTipo pInfoTipo,
                            const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes) override {
    if (D()) D()->AdicionarPropriedade(pIDFerramenta, pIDPropriedade, pDescricao, pInfoTipo, pValorPadrao, pOpcoes);
  }
  void ModificarPropriedade(S pIDFerramenta, S pIDPropriedade, S pDescricao) override {
    if (D()) D()->ModificarPropriedade(pIDFerramenta, pIDPropriedade, pDescricao);
  }
  bool EntradaCondicionadaSatisfeita(int nPropriedade) override {
    // The && yields false without a diagram and keeps the call from being made on a null pointer.
    return D() && D()->EntradaCondicionadaSatisfeita(nPropriedade);
  }
  TVetorStr GetPropriedade(int nItem, int nPropriedade) override {
    return D() ? D()->GetPropriedade(nItem, nPropriedade) : TVetorStr();
  }
  int GetNumPropriedades(S pID, int nItem) override { return D() ? D()->GetNumPropriedades(pID, nItem) : 0; }
  int GetNumPropriedadesItem(int nItem) override { return D() ? D()->GetNumPropriedadesItem(nItem) : 0; }
  // The literal "" is converted to std::string by the conditional, so both branches give a string
  // by value. An empty answer may thus mean an empty value or no diagram; the caller cannot tell
  // them apart here.
  std::string GetValor(S pID, int nItem, S pIDInfo) override { return D() ? D()->GetValor(pID, nItem, pIDInfo) : ""; }
  std::string GetValorItem(int nItem, S pIDInfo) override { return D() ? D()->GetValorItem(nItem, pIDInfo) : ""; }
  std::string GetValorPorNumero(S pID, int nItem, int nPropriedade) override {
    return D() ? D()->GetValorPorNumero(pID, nItem, nPropriedade) : "";
  }
  std::string GetValorItemPorNumero(int nItem, int nPropriedade) override {
    return D() ? D()->GetValorItemPorNumero(nItem, nPropriedade) : "";
  }
  std::string GetIDItemPorNumero(int nItem, int nPropriedade) override {
    return D() ? D()->GetIDItemPorNumero(nItem, nPropriedade) : "";
  }
  TInfoTipo GetTipoItemPorNumero(int nItem, int nPropriedade) override {
    // An enumeration has no empty value, so itError stands for the missing diagram.
    return D() ? D()->GetTipoItemPorNumero(nItem, nPropriedade) : itError;
  }
  void SetValor(S pID, int nItem, S pIDInfo, S pValor) override {
    // The write is dropped without a sign to the caller; the same holds for the other setters.
    if (D()) D()->SetValor(pID, nItem, pIDInfo, pValor);
  }
  void SetValorItem(int nItem, S pIDInfo, S pValor) override {
    if (D()) D()->SetValorItem(nItem, pIDInfo, pValor);
  }
  void SetValorPorNumero(S pID, int nItem, int nPropriedade, S pValor) override {
    if (D()) D()->SetValorPorNumero(pID, nItem, nPropriedade, pValor);
  }
  void SetValorItemPorNumero(int nItem, int nPropriedade, S pValor) override {
    if (D()) D()->SetValorItemPorNumero(nItem, nPropriedade, pValor);
  }
  void JanelaPanMovimentada(int pPanX, int pPanY) override {
    if (D()) D()->JanelaPanMovimentada(pPanX, pPanY);
  }
  void ConfiguracaoGeral(bool a, bool b, bool c) override {
    if (D()) D()->ConfiguracaoGeral(a, b, c);
  }
  void TravarFluxograma(bool pTravado) override {
    if (D()) D()->TravarFluxograma(pTravado);
  }
  void SetarTipoAtivo(S pID) override {
    if (D()) D()->SetarTipoAtivo(pID);
  }
  void LimparConteudo() override {
    if (D()) D()->LimparConteudo();
  }
  std::string EditarEspecial(S pID, S pValorAtual) override {
    // Hands back the current value, not an empty string, so a caller that stores the answer loses
    // nothing when there is no diagram.
    return D() ? D()->EditarEspecial(pID, pValorAtual) : pValorAtual;
  }
  TVetorStr VerificarItemEspecial(int nItem, const TSetupGlobal& pDados) override {
    return D() ? D()->VerificarItemEspecial(nItem, pDados) : TVetorStr();
  }
  TVetorStr VerificarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) override {
    return D() ? D()->VerificarPropriedadeEspecial(nItem, nPropriedade, pDados) : TVetorStr();
  }
  void AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados) override {
    if (D()) D()->AtualizarSetupGrafico(pIDAba, pIDGrafico, pIDPropriedade, pDados);
  }
  void AdicionarGrupo(S pIDGrupo) override {
    if (D()) D()->AdicionarGrupo(pIDGrupo);
  }
  void AdicionarAgrupamento(S pIDAgrupamento) override {
    if (D()) D()->AdicionarAgrupamento(pIDAgrupamento);
  }
  void SelecionarItemUnico(int nItem) override {
    if (D()) D()->SelecionarItemUnico(nItem);
  }
  void AdicionarIcone(S pID, const platform::TBitmap* pIcone, TIconePos pIconePos) override {
    if (D()) D()->AdicionarIcone(pID, pIcone, pIconePos);
  }
  void ConfigurarTipoNos(S pID, TNoTipo e, TNoTipo s, TNoTipo d, TNoTipo i) override {
    if (D()) D()->ConfigurarTipoNos(pID, e, s, d, i);
  }
  void ConfigurarTipoLabel(S pID, S pNomePadrao, int pPosNomePadrao) override {
    if (D()) D()->ConfigurarTipoLabel(pID, pNomePadrao, pPosNomePadrao);
  }
  void ModificarTipoLabel(S pID, S pNomePadrao) override {
    if (D()) D()->ModificarTipoLabel(pID, pNomePadrao);
  }
  void ConfigurarTipoDesenho(S pID, platform::TColor pCorBase, platform::TColor pCorBorda) override {
    if (D()) D()->ConfigurarTipoDesenho(pID, pCorBase, pCorBorda);
  }
  void ConfigurarNo(S pID, TNoPos pNo, TNoEstilo pMultiplo) override {
    if (D()) D()->ConfigurarNo(pID, pNo, pMultiplo);
  }
  void AdicionarLigacaoPermitida(S TipoEntradaID, S TipoSaidaID, TDirecao pDirecao) override {
    if (D()) D()->AdicionarLigacaoPermitida(TipoEntradaID, TipoSaidaID, pDirecao);
  }
  void AdicionarLigacaoPermitidaGrupos(S GrupoEntradaID, S GrupoSaidaID, TDirecao pDirecao) override {
    if (D()) D()->AdicionarLigacaoPermitidaGrupos(GrupoEntradaID, GrupoSaidaID, pDirecao);
  }
  std::string GetID(int nItem) override { return D() ? D()->GetID(nItem) : ""; }
  // The item is returned by value: changing it does not write to the diagram, for which
  // SetValorItem and its siblings exist.
  TSetupItem GetItem(int nItem) override { return D() ? D()->GetItem(nItem) : TSetupItem(); }
  // -1 and not 0, because item indexes start at 0 and a 0 could be taken for the first item. The
  // link searches below follow the same rule, while the Conta methods answer 0, a true count of
  // nothing.
  int GetNumItemTipo(S pID, int nItem) override { return D() ? D()->GetNumItemTipo(pID, nItem) : -1; }
  int GetNumItemGrupo(S pID, int nItem) override { return D() ? D()->GetNumItemGrupo(pID, nItem) : -1; }
  int ProcurarLigacaoOrigemPosNoGrupo(int c, S g) override { return D() ? D()->ProcurarLigacaoOrigemPosNoGrupo(c, g) : -1; }
  int ProcurarLigacaoDestinoPosNoGrupo(int c, S g) override {
    return D() ? D()->ProcurarLigacaoDestinoPosNoGrupo(c, g) : -1;
  }
  int ProcurarLigacaoOrigemTipo(int c, S t) override { return D() ? D()->ProcurarLigacaoOrigemTipo(c, t) : -1; }
  int ProcurarLigacaoDestinoTipo(int c, S t) override { return D() ? D()->ProcurarLigacaoDestinoTipo(c, t) : -1; }
  int ProcurarLigacaoOrigemGrupo(int c, S g) override { return D() ? D()->ProcurarLigacaoOrigemGrupo(c, g) : -1; }
  int ProcurarLigacaoDestinoGrupo(int c, S g) override { return D() ? D()->ProcurarLigacaoDestinoGrupo(c, g) : -1; }
  bool ProcurarLigacaoExistente(int o, int d) override { return D() && D()->ProcurarLigacaoExistente(o, d); }
  bool ExisteGrupo(S pIDGrupo) override { return D() && D()->ExisteGrupo(pIDGrupo); }
  bool ExisteAgrupamento(S pIDAgrupamento) override { return D() && D()->ExisteAgrupamento(pIDAgrupamento); }
  // Both snapshots are returned by value; without a diagram they are default-built, so a loop over
  // their Item runs zero times.
  TSetupGlobal GetTiposControle() override { return D() ? D()->GetTiposControle() : TSetupGlobal(); }
  TSetupGlobal GetDadosControles() override { return D() ? D()->GetDadosControles() : TSetupGlobal(); }
  THistoricoAcao GetHistoricoAcao() override { return D() ? D()->GetHistoricoAcao() : THistoricoAcao(); }
  void SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao) override {
    if (D()) D()->SetHistoricoAcao(pHistoricoAcao);
  }
  TVetorStr FluxoToTexto() override { return D() ? D()->FluxoToTexto() : TVetorStr(); }
  void TextoToFluxo(const TVetorStr& pTexto) override {
    // The text is not kept for a later diagram, so loading has to follow Iniciar.
    if (D()) D()->TextoToFluxo(pTexto);
  }
  int ContaControles() override { return D() ? D()->ContaControles() : 0; }
  int ContaControleTipo(S pID) override { return D() ? D()->ContaControleTipo(pID) : 0; }
  int ContaControleGrupo(S pID) override { return D() ? D()->ContaControleGrupo(pID) : 0; }
  int ContaLigacoesEntrando(int nItem) override { return D() ? D()->ContaLigacoesEntrando(nItem) : 0; }
  int ContaLigacoesSaindo(int nItem) override { return D() ? D()->ContaLigacoesSaindo(nItem) : 0; }
  void AtualizarEntradas() override {
    if (D()) D()->AtualizarEntradas();
  }
  void ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs) override {
    // Both vectors are the caller's. Without a diagram they are left as they came, not emptied, so
    // a caller that reuses them should clear them first.
    if (D()) D()->ListarArquivosExternos(Arquivos, IDs);
  }
  void DesmarcarControlesErro() override {
    if (D()) D()->DesmarcarControlesErro();
  }
  void MarcarControleErro(int nItem) override {
    if (D()) D()->MarcarControleErro(nItem);
  }

 private:
  // The single place where the guards read the member. The method is const but the diagram it
  // returns is not, so the forwarders can change the diagram through it.
  TDiagramaWithErroCheck* D() const { return DiagramaWithErroCheck; }
  // Owned; created in Iniciar, freed in Finalizar. A plain pointer: the plug-in base reads this
  // variable.
  TDiagramaWithErroCheck* DiagramaWithErroCheck = nullptr;
};

// The description is built at the first call and kept for the life of the module, so each call
// returns the same address. TintDiagrama is given as the parent, and nothing is published here
// since the class adds no events of its own.
TClass TCustomDLLDiagrama::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDLLDiagrama, TintDiagrama>("NodeCanvas.TCustomDLLDiagrama").Montar();
  return &info;
}

}  // namespace NodeCanvas

// Stands outside the namespace, so the class has to be named with its full qualification.
ORV_DLLFUNC(NodeCanvas::TCustomDLLDiagrama)
