#include "flowchart/FlowBoard/clFluxograma.h"

#include <algorithm>
#include <utility>

namespace FlowBoard {

namespace {

constexpr const char* kArquivoTextos = "DLLs\\Fluxograma.DLL";

}  // namespace

TFluxograma::TFluxograma(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma(kArquivoTextos);

  WorkStation = new TWorkStation(Janela(), 0, 0, 0, 0);
  BarraLateral = new TBarraLateral(Janela(), 0, 0, 0, 0);
  LigarEventosWorkStation();
  WorkStation->SetBordas(false);

  BarraLateral->fOnSelecionarFerramenta = [this](S pID, S pIDFerramenta) { WorkStation->SetarTipoAtivo(pID, pIDFerramenta); };
  BarraLateral->fOnJanelaPanMovimentada = [this](int pPanX, int pPanY) { WorkStation->JanelaPanMovimentada(pPanX, pPanY); };
  BarraLateral->SetBordas(false);

  Mosaico = new TMosaicoDll(Janela(), pLeft, pTop, pLargura, pAltura);
  TintMosaico& m = *Mosaico->DllMosaico;
  m.AdicionarSplitV("V1", 0.15, sbMovel);
  m.setCorFundo(CorFundo());
  m.setCorBorda(CorFundo());
  m.AdicionarCampo("BarraLateral", &BarraLateral, caControle, "", "V1", "", "");
  m.AdicionarCampo("WorkStation", &WorkStation, caControle, "V1", "", "", "");
  m.Mostrar();

  fOnTamanhoModificado = [this] { Posicionar(); };
  fOnCoresModificadas = [this] { AplicarCores(); };
  fOnBeforeMostrar = [this] {
    BarraLateral->Mostrar();
    WorkStation->Mostrar();
    Mosaico->DllMosaico->Mostrar();
  };
  fOnEditando = [this](bool pValor) {
    // The span stays closed to notifications until the children have closed theirs: the
    // diagram reports its own pass as one model change when it ends, and that belongs to the span.
    ++Silencio;
    Mosaico->DllMosaico->setEditando(pValor);
    --Silencio;
    // What the span changed (a script's nodes, links and settings) is one undo step: without it
    // the step before the span stayed the newest, and undoing the next change went back past
    // the whole span without a word. An unchanged diagram pushes nothing.
    if (!pValor && fPermitirDesfazer && Silencio == 0) RegistrarHistoricoAcao();
  };
  fOnTravarConteudo = [this](bool pValor) { Mosaico->DllMosaico->setTravado(pValor); };

  SetMargem(0);
  fPermitirDesfazer = true;
  fLimiteDesfazer = 10;
  // The diagram set its canvas size before the tab listened to it: emptying it now reports that
  // size to the mini-map, which would otherwise scale every node far outside its window until
  // the first "Novo" or load. Empties the stacks too.
  LimparConteudo();
  Posicionar();
  Mostrar();
}

TFluxograma::~TFluxograma() {
  BeforeDestruction();
  // The layout goes first: it holds the addresses of the two children's members.
  delete Mosaico;
  Mosaico = nullptr;
  delete WorkStation;
  WorkStation = nullptr;
  delete BarraLateral;
  BarraLateral = nullptr;
}

void TFluxograma::LigarEventosWorkStation() {
  TWorkStation& w = *WorkStation;
  w.fOnIniciarProcessoLongo = [this] { if (fOnIniciarProcessoLongo) fOnIniciarProcessoLongo(); };
  w.fOnPararProcessoLongo = [this] { if (fOnPararProcessoLongo) fOnPararProcessoLongo(); };
  w.fOnIniciarEdicaoLonga = [this] {
    if (fEdicoesLongas++ > 0) return;
    fMapaEditandoAntes = BarraLateral->JanelaPan->Editando();
    BarraLateral->JanelaPan->SetEditando(true);
  };
  w.fOnPararEdicaoLonga = [this] {
    if (fEdicoesLongas == 0 || --fEdicoesLongas > 0) return;
    BarraLateral->JanelaPan->SetEditando(fMapaEditandoAntes);
    if (std::exchange(fModificadoNaEdicaoLonga, false)) NotificarModificacao();
  };
  w.fOnTravarInterface = [this](bool v) { if (fOnTravarInterface) fOnTravarInterface(v); };
  w.fOnCanEditar = [this] { return fOnCanEditar ? fOnCanEditar() : true; };
  w.fOnExecutarScript = [this](TCuboStr s) { if (fOnExecutarScript) fOnExecutarScript(s); };
  w.fOnMudancaAreaPlotagem = [this](int x, int y, int l, int a) { BarraLateral->ConfiguraAreaPlotagem(x, y, l, a); };
  w.fOnMudancaAreaTotal = [this](int l, int a) { BarraLateral->ConfiguraAreaTotal(l, a); };
  // The change events: the mini-map follows first, then the change is notified.
  w.fOnControleAdicionado = [this](int x, int y) {
    BarraLateral->AdicionarItem(x, y);
    NotificarModificacao();
  };
  w.fOnControleMovido = [this](int n, int x, int y) {
    BarraLateral->MoverItem(n, x, y);
    NotificarModificacao();
  };
  w.fOnControleRemovido = [this](int n) {
    BarraLateral->RemoverItem(n);
    NotificarModificacao();
  };
  w.fOnControleEditado = [this] { NotificarModificacao(); };
  w.fOnLigacaoAdicionada = [this](int o, int d, int no, int nd) {
    BarraLateral->AdicionarLigacao(o, d, no, nd);
    NotificarModificacao();
  };
  w.fOnLigacaoRemovida = [this](int n) {
    BarraLateral->RemoverLigacao(n);
    NotificarModificacao();
  };
  w.fOnModeloModificado = [this] {
    // A load rebuilds the mini-map once at its end.
    if (!fCarregando) AtualizarJanelaPan();
    NotificarModificacao();
  };
}

void TFluxograma::Posicionar() {
  if (Mosaico) Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

void TFluxograma::AplicarCores() {
  BarraLateral->ConfiguraVisual(CorFundo());
  WorkStation->ConfiguraVisual(CorFundo());
  Mosaico->DllMosaico->setCorFundo(CorFundo());
  Mosaico->DllMosaico->setCorBorda(CorBordaSuperior());
}

void TFluxograma::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Mosaico->DllMosaico->SetaIdioma(nIdioma);
  // The layout object stores only the number and does not pass it to its panes.
  WorkStation->SetaIdioma(nIdioma);
}

void TFluxograma::ConfiguraCores(platform::TColor pCorFundo, platform::TColor pCorBorda) {
  SetCorFundo(pCorFundo);
  SetCorBorda(pCorBorda);
  AplicarCores();
}

void TFluxograma::LimparHistoricos() {
  HistoricoDesfazer = TVetorHistoricoAcao();
  HistoricoRefazer = TVetorHistoricoAcao();
}

void TFluxograma::LimparConteudo() {
  WorkStation->LimparConteudo();
  BarraLateral->LimparConteudo();
  LimparHistoricos();
}

void TFluxograma::Novo() {
  LimparConteudo();
  NotificarModificacao();
}

void TFluxograma::NotificarModificacao() {
  if (fEditando || Silencio > 0) return;
  // Within a long edit the change is told once, when the outermost ends: the owner answers each
  // notice by bringing the whole project's interface up to date, which per node made deleting
  // 300 marked nodes in the workbench take 50 s.
  if (fEdicoesLongas > 0) {
    fModificadoNaEdicaoLonga = true;
    return;
  }
  if (fOnProblemaModificado) fOnProblemaModificado(ID);
  if (fPermitirDesfazer) RegistrarHistoricoAcao();
}

void TFluxograma::RegistrarHistoricoAcao() {
  // The snapshot is the tab's own already: it goes onto the stack as it is.
  THistoricoAcao copia = GetHistoricoAcao();
  if (HistoricoDesfazer.Length() > 0 && CompararHistoricoAcao(copia, HistoricoDesfazer[0])) return;
  InserirHistoricoAcao(HistoricoDesfazer, std::move(copia), 0);
  // A limit below 0 keeps nothing, as a limit of 0 does.
  const int limite = std::max(fLimiteDesfazer, 0);
  while (HistoricoDesfazer.Length() > limite) RemoverHistoricoAcao(HistoricoDesfazer, HistoricoDesfazer.High());
  HistoricoRefazer = TVetorHistoricoAcao();
}

void TFluxograma::DesfazerAcao() {
  if (HistoricoDesfazer.Length() < 2) return;
  InserirHistoricoAcao(HistoricoRefazer, HistoricoDesfazer[0], 0);
  RemoverHistoricoAcao(HistoricoDesfazer, 0);
  WorkStation->SetHistoricoAcao(HistoricoDesfazer[0]);
  AtualizarJanelaPan();
}

void TFluxograma::RefazerAcao() {
  if (HistoricoRefazer.Length() == 0) return;
  // The restored state is element 0 of the undo stack before the diagram restores it, so a
  // change notification raised by the restore finds it there and pushes nothing.
  InserirHistoricoAcao(HistoricoDesfazer, HistoricoRefazer[0], 0);
  WorkStation->SetHistoricoAcao(HistoricoDesfazer[0]);
  RemoverHistoricoAcao(HistoricoRefazer, 0);
  AtualizarJanelaPan();
}

void TFluxograma::AtualizarJanelaPan() {
  // Only the nodes' positions and the links are read: the inputs need no update for them.
  const THistoricoAcao h = WorkStation->GetHistoricoAcao();
  TJanelaPan& mapa = *BarraLateral->JanelaPan;
  // Rebuilt under the editing state, so the mini-map paints once at the end, not per item.
  const bool editando = mapa.Editando();
  mapa.SetEditando(true);
  BarraLateral->RemoverItens();
  for (const TControle& c : h.Controles) BarraLateral->AdicionarItem(c.x, c.y);
  for (const TLigacao& l : h.Ligacoes) BarraLateral->AdicionarLigacao(l.Origem, l.Destino, l.NoSaida, l.NoEntrada);
  mapa.SetEditando(editando);
}

TSetupGlobal TFluxograma::GetTiposControle() {
  TSetupGlobal copia;
  CopiarSetupGlobal(copia, WorkStation->GetTiposControle());
  return copia;
}

// The diagram answers with a copy of its own, so its answer is the caller's to keep.
TSetupGlobal TFluxograma::GetDadosControles() {
  WorkStation->AtualizarEntradas();
  return WorkStation->GetDadosControles();
}

// The diagram answers with copies of its own data, so its answer is the tab's to keep.
THistoricoAcao TFluxograma::GetHistoricoAcao() {
  WorkStation->AtualizarEntradas();
  return WorkStation->GetHistoricoAcao();
}

TVetorStr TFluxograma::ExportarFluxograma() { return WorkStation->ExportarFluxograma(); }

void TFluxograma::TextoToFluxo(const TVetorStr& pTexto) {
  // Loading is no change of the user's: what the diagram reports while it loads is not notified.
  ++Silencio;
  fCarregando = true;
  LimparConteudo();
  try {
    WorkStation->TextoToFluxo(pTexto);
  } catch (...) {
    fCarregando = false;
    --Silencio;
    throw;
  }
  fCarregando = false;
  --Silencio;
  AtualizarJanelaPan();
  LimparHistoricos();
}

void TFluxograma::ListarArquivosExternos(TVetorStr& Arquivos, TVetorStr& IDs) { WorkStation->ListarArquivosExternos(Arquivos, IDs); }
std::string TFluxograma::EditarEspecial(S pID, S pValorAtual) { return WorkStation->EditarEspecial(pID, pValorAtual); }
void TFluxograma::AtualizarSetupGrafico(S pIDAba, S pIDGrafico, S pIDPropriedade, const TVetorStr& pDados) {
  WorkStation->AtualizarSetupGrafico(pIDAba, pIDGrafico, pIDPropriedade, pDados);
}

void TFluxograma::AdicionarGrupo(S pIDGrupo, S) { WorkStation->AdicionarGrupo(pIDGrupo); }
void TFluxograma::ModificarGrupo(S pIDGrupo, S pTexto) { BarraLateral->ModificarBox(pIDGrupo, pTexto); }
bool TFluxograma::ExisteGrupo(S pIDGrupo) { return WorkStation->ExisteGrupo(pIDGrupo); }

void TFluxograma::AdicionarAgrupamento(S pIDAgrupamento, S pTexto) {
  BarraLateral->AdicionarBar(pIDAgrupamento, pTexto);
  WorkStation->AdicionarAgrupamento(pIDAgrupamento);
}

bool TFluxograma::ExisteAgrupamento(S pIDAgrupamento) { return WorkStation->ExisteAgrupamento(pIDAgrupamento); }

void TFluxograma::AdicionarFerramenta(S pIDAgrupamento, S pIDGrupo, S pIDItem, S pTexto, S pTituloEdicao, int pLargura,
                                      int pAltura) {
  if (!WorkStation->ExisteAgrupamento(pIDAgrupamento)) AdicionarAgrupamento(pIDAgrupamento, pIDAgrupamento);
  if (!WorkStation->ExisteGrupo(pIDGrupo)) AdicionarGrupo(pIDGrupo, pIDGrupo);
  BarraLateral->AdicionarFerramenta(pIDAgrupamento, pIDGrupo, pIDItem, pTexto, pLargura, pAltura);
  WorkStation->AdicionarFerramenta(pIDAgrupamento, pIDGrupo, pIDItem, pTituloEdicao, pLargura, pAltura);
}

void TFluxograma::ModificarFerramenta(S pIDGrupo, S pIDItem, S pTexto, S pTituloEdicao) {
  BarraLateral->ModificarFerramenta(pIDGrupo, pIDItem, pTexto);
  WorkStation->ModificarFerramenta(pIDItem, pTituloEdicao);
}

void TFluxograma::AdicionarIcone(S pIDAgrupamento, S pIDItem, const platform::TBitmap* pIcone) {
  WorkStation->AdicionarIcone(pIDItem, pIcone, poCentro);
  BarraLateral->AdicionarIconeItem(pIDAgrupamento, pIDItem, pIcone);
}

void TFluxograma::AdicionarPropriedade(S pIDItem, S pIDPropriedade, S pDescricao, TInfoTipo pInfoTipo,
                                       const TVetorStr& pValorPadrao, const TVetorStr& pOpcoes) {
  WorkStation->AdicionarPropriedade(pIDItem, pIDPropriedade, pDescricao, pInfoTipo, pValorPadrao, pOpcoes);
}
void TFluxograma::ModificarPropriedade(S pIDItem, S pIDPropriedade, S pDescricao) {
  WorkStation->ModificarPropriedade(pIDItem, pIDPropriedade, pDescricao);
}
void TFluxograma::ConfiguracaoGeral(bool a, bool b, bool c) { WorkStation->ConfiguracaoGeral(a, b, c); }
void TFluxograma::ConfigurarTipoNos(S pID, TNoTipo e, TNoTipo s, TNoTipo d, TNoTipo i) { WorkStation->ConfigurarTipoNos(pID, e, s, d, i); }
void TFluxograma::ConfigurarTipoLabel(S pID, S pNomePadrao, int pPos) { WorkStation->ConfigurarTipoLabel(pID, pNomePadrao, pPos); }
void TFluxograma::ModificarTipoLabel(S pID, S pNomePadrao) { WorkStation->ModificarTipoLabel(pID, pNomePadrao); }
void TFluxograma::ConfigurarNo(S pID, TNoPos pNo, TNoEstilo pMultiplo) { WorkStation->ConfigurarNo(pID, pNo, pMultiplo); }
void TFluxograma::AdicionarLigacaoPermitida(S e, S s, TDirecao d) { WorkStation->AdicionarLigacaoPermitida(e, s, d); }
void TFluxograma::AdicionarLigacaoPermitidaGrupos(S e, S s, TDirecao d) { WorkStation->AdicionarLigacaoPermitidaGrupos(e, s, d); }

}  // namespace FlowBoard
