/*
 * Joins a diagram, loaded from a library, and an error table in one split layout, and stands
 * between them and the owner. Calls go down to the diagram and its events come back up through the
 * station's own events. If the library cannot be loaded the station still works: the table stays
 * usable and diagram calls give neutral answers. Findings tie the two together: each is a table
 * row holding a control index as text, which marks the control when added and selects it when the
 * row is chosen. A check is bracketed by IniciarVerificacaoErro and FinalizarVerificacaoErro.
 */
#include "flowchart/FlowBoard/clWorkStation.h"

#include <charconv>

#include "framework/Exceptions.h"
#include "framework/clRegional.h"

namespace FlowBoard {

namespace {

// The kind word of a finding's severity; any other value gives an empty word.
std::string PalavraTipo(TTipoAviso pTipo) {
  switch (pTipo) {
    case taAlerta: return "Alerta";
    case taErro: return "Erro";
  }
  // Reached only by a value outside the two named ones, for example one cast from an integer.
  return {};
}

}  // namespace

// The whole text must be a number: "12" gives 12, while "", "12a", " 7" and a number too large for
// an int give -1. No exception is thrown, so free text can be passed. A text such as "-3" gives
// -3, so callers test for a negative value and not just for -1.
int IDErroToControle(const std::string& pID) {
  int valor = -1;
  const char* fim = pID.data() + pID.size();
  const auto [p, ec] = std::from_chars(pID.data(), fim, valor);
  return (ec == std::errc() && p == fim && !pID.empty()) ? valor : -1;
}

TWorkStation::TWorkStation(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // These handlers are in place before the layout is created further down, and they outlast it in
  // the destructor, so each one tests Mosaico first.
  fOnBeforeMostrar = [this] {
    if (Mosaico) Mosaico->DllMosaico->Mostrar();
  };
  fOnTamanhoModificado = [this] {
    if (Mosaico) Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (Mosaico) Mosaico->DllMosaico->setTravado(pValor);
  };
  fOnEditando = [this](bool pValor) {
    if (Mosaico) Mosaico->DllMosaico->setEditando(pValor);
  };

  try {
    MegaDiagrama = new TDiagramaDll(Janela(), 0, 0, 0, 0);
  } catch (const EDllLoadError&) {
    // The loader has reported the library; the station goes on without a diagram.
    MegaDiagrama = nullptr;
  }
  if (TintDiagrama* d = Diagrama()) {
    // The events are connected before Preparar, so anything the diagram raises while preparing
    // already reaches the station.
    LigarEventosDiagrama(*d);
    d->Preparar();
  }

  TabelaErrors = new TTabelaErrors(Janela(), 0, 0, 0, 0);
  Tabela().fOnItemSelecionado = [this](int nItem) { ItemErroSelecionado(nItem); };
  Tabela().Preparar();
  Tabela().setBordas(true);

  // Created last, because the layout is given the addresses of the holders filled in above, not
  // the controls themselves. Those holders must keep their place for as long as the layout lives.
  Mosaico = new TMosaicoDll(Janela(), pLeft, pTop, pLargura, pAltura);
  TintMosaico& m = *Mosaico->DllMosaico;
  m.AdicionarSplitH("H1", 0.8, sbMovel);
  m.setCorFundo(CorFundo());
  m.setCorBorda(CorFundo());
  // Without a diagram the layout gets only the error table. Both fields name the movable split
  // "H1", which is the border they share.
  if (MegaDiagrama) m.AdicionarCampo("MegaDiagrama", &MegaDiagrama->DllDiagrama, caControleDll, "", "", "", "H1");
  m.AdicionarCampo("Warning", &TabelaErrors, caControle, "", "", "H1", "");
  m.Mostrar();

  m.setMargem(0, 1, 1, 1);
  m.Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mostrar();
}

TWorkStation::~TWorkStation() {
  // Runs first, while the child controls and this class's members still exist; by the time the
  // base destructor runs they are gone.
  BeforeDestruction();
  // The layout goes before what it lays out, so it never reads a control through an address
  // whose holder is gone; then the diagram (object, then library) and the error table.
  delete Mosaico;
  // Each pointer is cleared right after its delete, so a handler called while the next object goes
  // down finds null and not a dead object.
  Mosaico = nullptr;
  delete MegaDiagrama;
  MegaDiagrama = nullptr;
  delete TabelaErrors;
  TabelaErrors = nullptr;
}

// Each relay looks up the station's event when it fires, not when it is connected, so the owner
// may set or change its handlers at any time after construction. An event without a handler is
// dropped. The relays hold this station's address, so the diagram must not outlive it; the
// destructor deletes it.
void TWorkStation::LigarEventosDiagrama(TintDiagrama& d) {
  d.fOnIniciarProcessoLongo = [this] { if (fOnIniciarProcessoLongo) fOnIniciarProcessoLongo(); };
  d.fOnPararProcessoLongo = [this] { if (fOnPararProcessoLongo) fOnPararProcessoLongo(); };
  d.fOnIniciarEdicaoLonga = [this] { if (fOnIniciarEdicaoLonga) fOnIniciarEdicaoLonga(); };
  d.fOnPararEdicaoLonga = [this] { if (fOnPararEdicaoLonga) fOnPararEdicaoLonga(); };
  // With nobody to ask, editing is allowed.
  d.fOnCanEditar = [this] { return fOnCanEditar ? fOnCanEditar() : true; };
  d.fOnTravarInterface = [this](bool v) { if (fOnTravarInterface) fOnTravarInterface(v); };
  d.fOnMudancaAreaPlotagem = [this](int x, int y, int l, int a) {
    if (fOnMudancaAreaPlotagem) fOnMudancaAreaPlotagem(x, y, l, a);
  };
  d.fOnMudancaAreaTotal = [this](int l, int a) { if (fOnMudancaAreaTotal) fOnMudancaAreaTotal(l, a); };
  d.fOnControleMovido = [this](int n, int x, int y) { if (fOnControleMovido) fOnControleMovido(n, x, y); };
  d.fOnLigacaoAdicionada = [this](int o, int de, int no, int nd) {
    if (fOnLigacaoAdicionada) fOnLigacaoAdicionada(o, de, no, nd);
  };
  d.fOnLigacaoRemovida = [this](int n) { if (fOnLigacaoRemovida) fOnLigacaoRemovida(n); };
  d.fOnItemAdicionado = [this](int x, int y) { if (fOnControleAdicionado) fOnControleAdicionado(x, y); };
  d.fOnItemRemovido = [this](int n) { if (fOnControleRemovido) fOnControleRemovido(n); };
  d.fOnItemEditado = [this] { if (fOnControleEditado) fOnControleEditado(); };
  d.fOnModeloModificado = [this] { if (fOnModeloModificado) fOnModeloModificado(); };
  d.fOnExecutarScript = [this](TCuboStr s) { if (fOnExecutarScript) fOnExecutarScript(s); };
}

void TWorkStation::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  Mosaico->DllMosaico->SetaIdioma(nIdioma);
  // The layout object does not pass the language to its panes: the diagram gets it here, in
  // which its own messages are written.
  if (TintDiagrama* d = Diagrama()) d->SetaIdioma(nIdioma);
}

// Recolours only the layout's background and border; the colour is not handed on to the diagram or
// the table.
void TWorkStation::ConfiguraVisual(platform::TColor pCorBase) {
  CorBase = pCorBase;
  Mosaico->DllMosaico->setCorFundo(CorBase);
  Mosaico->DllMosaico->setCorBorda(CorBase);
}

// Rows and diagram are emptied together, because the rows refer to controls by index and would
// otherwise point at controls that are gone or, after the next load, at different ones.
void TWorkStation::LimparConteudo() {
  Tabela().RemoverItens();
  if (TintDiagrama* d = Diagrama()) d->LimparConteudo();
}

// The first argument is unnamed and unused; only the tool's ID reaches the diagram.
void TWorkStation::SetarTipoAtivo(S, S pIDFerramenta) {
  if (TintDiagrama* d = Diagrama()) d->SetarTipoAtivo(pIDFerramenta);
}

void TWorkStation::JanelaPanMovimentada(int pPanX, int pPanY) {
  if (TintDiagrama* d = Diagrama()) d->JanelaPanMovimentada(pPanX, pPanY);
}

// The table is held in its editing state for the length of the load. Its rows are not cleared
// here: findings from before the load stay until LimparErros or LimparConteudo.
void TWorkStation::TextoToFluxo(const TVetorStr& pTexto) {
  Tabela().setEditando(true);
  if (TintDiagrama* d = Diagrama()) d->TextoToFluxo(pTexto);
  Tabela().setEditando(false);
}

// Leaves the table in its editing state on return, so each call needs a matching
// FinalizarVerificacaoErro, which ends that state before it tells the diagram.
void TWorkStation::IniciarVerificacaoErro() {
  Tabela().setEditando(true);
  if (TintDiagrama* d = Diagrama()) d->IniciarVerificacaoErro();
}

void TWorkStation::FinalizarVerificacaoErro() {
  Tabela().setEditando(false);
  if (TintDiagrama* d = Diagrama()) d->FinalizarVerificacaoErro();
}

// Removes the rows and the marks together, so no control stays marked without a row that explains
// it.
void TWorkStation::LimparErros() {
  Tabela().RemoverItens();
  if (TintDiagrama* d = Diagrama()) d->DesmarcarControlesErro();
}

// Each line of text becomes its own row with the same ID and severity. An empty pTexto adds no row
// and marks nothing.
void TWorkStation::AdicionarErro(S pID, const TVetorStr& pTexto, TTipoAviso pTipo) {
  for (const std::string& linha : pTexto) AdicionarLinhaErro(pID, linha, pTipo);
}

// The column order is text, severity word, ID, and ItemErroSelecionado relies on the ID being at
// index 2. With pID "3" and taErro the row ends in "Erro", "3" and control 3 is marked; with an
// empty pID the row is added but no control is marked. An alert marks its control just as an error
// does.
void TWorkStation::AdicionarLinhaErro(S pID, S pTexto, TTipoAviso pTipo) {
  Tabela().AdicionarItens(TMatrizStr{TVetorStr{pTexto, PalavraTipo(pTipo), pID}});
  const int controle = IDErroToControle(pID);
  if (controle < 0) return;
  if (TintDiagrama* d = Diagrama()) d->MarcarControleErro(controle);
}

void TWorkStation::ItemErroSelecionado(int nItem) {
  const TVetorStr linha = Tabela().GetItem(nItem);
  // A row with fewer than three columns, or an ID that is no number, hands -1 to the diagram
  // instead of a control index.
  const int controle = linha.Length() > 2 ? IDErroToControle(linha[2]) : -1;
  if (TintDiagrama* d = Diagrama()) d->SelecionarItemUnico(controle);
}

// Counts rows of either severity, so a single alert is enough for true. It runs no check itself:
// the answer reflects what the table holds now.
bool TWorkStation::ExistemErrosModelo() { return Tabela().getTotalItens() > 0; }

// Returns only the message texts, in row order; severity and control ID are left out.
TVetorStr TWorkStation::ExportarErrosModelo() {
  TVetorStr textos;
  for (int i = 0; i < Tabela().getTotalItens(); ++i) textos.Append(Tabela().GetCell(i, "Texto"));
  return textos;
}

// Also true without a diagram, since ContaControles then gives 0.
bool TWorkStation::IsModeloVazio() { return ContaControles() == 0; }

// The verb is the first cell of the first row; an empty command gives an empty verb and goes on to
// the diagram like an unknown one. The two verbs tested here are answered even without a diagram,
// which the diagram's own verbs are not.
TVetorStr TWorkStation::ProcessaComando(const TMatrizStr& pComando) {
  const std::string verbo = pComando.Length() > 0 && pComando[0].Length() > 0 ? pComando[0][0] : std::string();
  if (verbo == "GetErrosModelo") return ExportarErrosModelo();
  if (verbo == "IsModeloVazio") return TVetorStr{BoolToTexto(IsModeloVazio())};
  if (TintDiagrama* d = Diagrama()) return d->ProcessaComando(pComando);
  return {};
}

TVetorStr TWorkStation::ExportarFluxograma() {
  if (TintDiagrama* d = Diagrama()) return d->FluxoToTexto();
  return {};
}

// The plain forwards: the diagram's answer, or the neutral value without a diagram.
#define ORV_PASSAR(neutro, chamada)            \
  if (TintDiagrama* d = Diagrama()) return d->chamada; \
  return neutro

bool TWorkStation::EntradaCondicionadaSatisfeita(int n) { ORV_PASSAR(false, EntradaCondicionadaSatisfeita(n)); }
TSetupGlobal TWorkStation::GetTiposControle() { ORV_PASSAR(TSetupGlobal(), GetTiposControle()); }
TSetupGlobal TWorkStation::GetDadosControles() {
  // Shares one counter with GetHistoricoAcao. It goes up before the forward, so a call without a
  // diagram counts too.
  ++fLeiturasDadosControles;
  ORV_PASSAR(TSetupGlobal(), GetDadosControles());
}
THistoricoAcao TWorkStation::GetHistoricoAcao() {
  ++fLeiturasDadosControles;
  ORV_PASSAR(THistoricoAcao(), GetHistoricoAcao());
}
// For a method without a result the neutral value is void(), so both return statements stay valid
// and the call simply has no effect without a diagram.
void TWorkStation::SetHistoricoAcao(const THistoricoAcao& h) { ORV_PASSAR(void(), SetHistoricoAcao(h)); }
void TWorkStation::AtualizarEntradas() { ORV_PASSAR(void(), AtualizarEntradas()); }
// Without a diagram both output lists keep what the caller put in them; they are not emptied.
void TWorkStation::ListarArquivosExternos(TVetorStr& a, TVetorStr& ids) { ORV_PASSAR(void(), ListarArquivosExternos(a, ids)); }
void TWorkStation::ConfiguracaoGeral(bool a, bool b, bool c) { ORV_PASSAR(void(), ConfiguracaoGeral(a, b, c)); }
void TWorkStation::AdicionarFerramenta(S ag, S g, S id, S t, int l, int a) {
  ORV_PASSAR(void(), AdicionarFerramenta(ag, g, id, t, l, a));
}
void TWorkStation::ModificarFerramenta(S id, S t) { ORV_PASSAR(void(), ModificarFerramenta(id, t)); }
void TWorkStation::AdicionarPropriedade(S id, S p, S desc, TInfoTipo tipo, const TVetorStr& v, const TVetorStr& o) {
  ORV_PASSAR(void(), AdicionarPropriedade(id, p, desc, tipo, v, o));
}
void TWorkStation::ModificarPropriedade(S id, S p, S desc) { ORV_PASSAR(void(), ModificarPropriedade(id, p, desc)); }
// The neutral answer is an empty text, not the value passed in, so without a diagram the caller
// does not get v back.
std::string TWorkStation::EditarEspecial(S id, S v) { ORV_PASSAR(std::string(), EditarEspecial(id, v)); }
TVetorStr TWorkStation::VerificarItemEspecial(int n, const TSetupGlobal& g) { ORV_PASSAR(TVetorStr(), VerificarItemEspecial(n, g)); }
TVetorStr TWorkStation::VerificarPropriedadeEspecial(int n, int p, const TSetupGlobal& g) {
  ORV_PASSAR(TVetorStr(), VerificarPropriedadeEspecial(n, p, g));
}
void TWorkStation::AtualizarSetupGrafico(S a, S g, S p, const TVetorStr& v) { ORV_PASSAR(void(), AtualizarSetupGrafico(a, g, p, v)); }
TVetorStr TWorkStation::AutoCorrigirParametro(int n, int p, const TSetupGlobal& g) {
  ORV_PASSAR(TVetorStr(), AutoCorrigirParametro(n, p, g));
}
// The neutral answer false means that the parameter is not exempt from checking.
bool TWorkStation::IgnorarChecagemParametro(int n, int p, const TSetupGlobal& g) {
  ORV_PASSAR(false, IgnorarChecagemParametro(n, p, g));
}
void TWorkStation::AdicionarGrupo(S id) { ORV_PASSAR(void(), AdicionarGrupo(id)); }
void TWorkStation::AdicionarAgrupamento(S id) { ORV_PASSAR(void(), AdicionarAgrupamento(id)); }
void TWorkStation::AdicionarIcone(S id, const platform::TBitmap* i, TIconePos p) { ORV_PASSAR(void(), AdicionarIcone(id, i, p)); }
// The parameter is called d2 because ORV_PASSAR declares its own d, the diagram pointer. A
// parameter named d would be hidden inside the macro, and the pointer would be passed in its
// place. The same holds for the other forwards with a d2.
void TWorkStation::ConfigurarTipoNos(S id, TNoTipo e, TNoTipo s, TNoTipo d2, TNoTipo i) {
  ORV_PASSAR(void(), ConfigurarTipoNos(id, e, s, d2, i));
}
void TWorkStation::ConfigurarTipoLabel(S id, S n, int p) { ORV_PASSAR(void(), ConfigurarTipoLabel(id, n, p)); }
void TWorkStation::ModificarTipoLabel(S id, S n) { ORV_PASSAR(void(), ModificarTipoLabel(id, n)); }
void TWorkStation::ConfigurarTipoDesenho(S id, platform::TColor b, platform::TColor c) { ORV_PASSAR(void(), ConfigurarTipoDesenho(id, b, c)); }
void TWorkStation::ConfigurarNo(S id, TNoPos n, TNoEstilo m) { ORV_PASSAR(void(), ConfigurarNo(id, n, m)); }
void TWorkStation::AdicionarLigacaoPermitida(S e, S s, TDirecao d2) { ORV_PASSAR(void(), AdicionarLigacaoPermitida(e, s, d2)); }
void TWorkStation::AdicionarLigacaoPermitidaGrupos(S e, S s, TDirecao d2) { ORV_PASSAR(void(), AdicionarLigacaoPermitidaGrupos(e, s, d2)); }
int TWorkStation::ContaControles() { ORV_PASSAR(0, ContaControles()); }
int TWorkStation::ContaControleTipo(S id) { ORV_PASSAR(0, ContaControleTipo(id)); }
int TWorkStation::ContaControleGrupo(S id) { ORV_PASSAR(0, ContaControleGrupo(id)); }
int TWorkStation::ContaLigacoesEntrando(int n) { ORV_PASSAR(0, ContaLigacoesEntrando(n)); }
int TWorkStation::ContaLigacoesSaindo(int n) { ORV_PASSAR(0, ContaLigacoesSaindo(n)); }
std::string TWorkStation::GetID(int n) { ORV_PASSAR(std::string(), GetID(n)); }
TSetupItem TWorkStation::GetItem(int n) { ORV_PASSAR(TSetupItem(), GetItem(n)); }
// Lookups that give an index use -1 as the neutral value, because 0 is a valid control index; the
// counts above use 0.
int TWorkStation::GetNumItemTipo(S id, int n) { ORV_PASSAR(-1, GetNumItemTipo(id, n)); }
int TWorkStation::GetNumItemGrupo(S id, int n) { ORV_PASSAR(-1, GetNumItemGrupo(id, n)); }
TVetorStr TWorkStation::GetPropriedade(int n, int p) { ORV_PASSAR(TVetorStr(), GetPropriedade(n, p)); }
int TWorkStation::GetNumPropriedades(S id, int n) { ORV_PASSAR(0, GetNumPropriedades(id, n)); }
int TWorkStation::GetNumPropriedadesItem(int n) { ORV_PASSAR(0, GetNumPropriedadesItem(n)); }
std::string TWorkStation::GetValor(S id, int n, S i) { ORV_PASSAR(std::string(), GetValor(id, n, i)); }
std::string TWorkStation::GetValorItem(int n, S i) { ORV_PASSAR(std::string(), GetValorItem(n, i)); }
std::string TWorkStation::GetValorPorNumero(S id, int n, int p) { ORV_PASSAR(std::string(), GetValorPorNumero(id, n, p)); }
std::string TWorkStation::GetValorItemPorNumero(int n, int p) { ORV_PASSAR(std::string(), GetValorItemPorNumero(n, p)); }
std::string TWorkStation::GetIDItemPorNumero(int n, int p) { ORV_PASSAR(std::string(), GetIDItemPorNumero(n, p)); }
TInfoTipo TWorkStation::GetTipoItemPorNumero(int n, int p) { ORV_PASSAR(TInfoTipo(), GetTipoItemPorNumero(n, p)); }
// Without a diagram the new value is dropped and the caller is not told.
void TWorkStation::SetValor(S id, int n, S i, S v) { ORV_PASSAR(void(), SetValor(id, n, i, v)); }
void TWorkStation::SetValorItem(int n, S i, S v) { ORV_PASSAR(void(), SetValorItem(n, i, v)); }
void TWorkStation::SetValorPorNumero(S id, int n, int p, S v) { ORV_PASSAR(void(), SetValorPorNumero(id, n, p, v)); }
void TWorkStation::SetValorItemPorNumero(int n, int p, S v) { ORV_PASSAR(void(), SetValorItemPorNumero(n, p, v)); }
int TWorkStation::ProcurarLigacaoOrigemPosNoGrupo(int c, S g) { ORV_PASSAR(-1, ProcurarLigacaoOrigemPosNoGrupo(c, g)); }
int TWorkStation::ProcurarLigacaoDestinoPosNoGrupo(int c, S g) { ORV_PASSAR(-1, ProcurarLigacaoDestinoPosNoGrupo(c, g)); }
int TWorkStation::ProcurarLigacaoOrigemTipo(int c, S t) { ORV_PASSAR(-1, ProcurarLigacaoOrigemTipo(c, t)); }
int TWorkStation::ProcurarLigacaoDestinoTipo(int c, S t) { ORV_PASSAR(-1, ProcurarLigacaoDestinoTipo(c, t)); }
int TWorkStation::ProcurarLigacaoOrigemGrupo(int c, S g) { ORV_PASSAR(-1, ProcurarLigacaoOrigemGrupo(c, g)); }
int TWorkStation::ProcurarLigacaoDestinoGrupo(int c, S g) { ORV_PASSAR(-1, ProcurarLigacaoDestinoGrupo(c, g)); }
// Unlike the searches above, this one answers yes or no and gives no index, so its neutral value
// is false.
bool TWorkStation::ProcurarLigacaoExistente(int o, int d2) { ORV_PASSAR(false, ProcurarLigacaoExistente(o, d2)); }
bool TWorkStation::ExisteGrupo(S id) { ORV_PASSAR(false, ExisteGrupo(id)); }
bool TWorkStation::ExisteAgrupamento(S id) { ORV_PASSAR(false, ExisteAgrupamento(id)); }

#undef ORV_PASSAR

}  // namespace FlowBoard
