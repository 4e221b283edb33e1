/*
 * Keeps a diagram's model, nodes joined by links and described by registered tool types, and
 * answers the look-ups made on it. A link names its two nodes by their position in
 * Dados.Controles, and a node names its type by position in Dados.Tipos, so types are registered
 * before the nodes that use them and removing a node renumbers the links. Adding or removing links
 * extends or drops the link index indice_, and adding or removing nodes or links drops the
 * look-ups in consultas_. Between IniciarVerificacaoErro and FinalizarVerificacaoErro those
 * look-ups are listed once and reused. During an edit, canvas sizing and repaints are put off
 * until AoEditar hears of its end.
 */
#include "diagram/NodeCanvas/clDiagrama.h"

#include <algorithm>
#include <unordered_map>

#include "diagram/NodeCanvas/clIndiceLigacoes.h"
#include "framework/controls/clBar.h"
#include "framework/RttiRegistro.h"
#include "platform/Bitmap.h"

namespace NodeCanvas {

// The static is built on the first call and lives as long as the program, so every call returns
// the same address and callers may keep it.
TClass TDiagrama::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDiagrama, TControleBase>("NodeCanvas.TDiagrama").Montar();
  return &info;
}

TDiagrama::TDiagrama(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] { Repintar(); };
  fOnEditando = [this](bool pEditando) { AoEditar(pEditando); };
  LigarEventos();
  CriarBarOpcao();
  SetHookTecladoAtivado(true);
  AdicionarTeclaMonitorada(46, false);  // Delete, without Ctrl
  SetSmallVerticalChange(1);
  SetSmallHorizontalChange(1);
  SetLargeVerticalChange(50);
  SetLargeHorizontalChange(50);
  SetMargem(0);
  SetBordas(false);
  SetDeslocamentoVertical(0);
  SetDeslocamentoHorizontal(0);
  // The canvas starts as large as the control; AjustarDimensoesMaximas and ConfiguraAreaTotal
  // change it afterwards.
  SetCapacidadeHorizontal(Largura());
  SetCapacidadeVertical(Altura());
  ConfiguracaoGeral(true, true, true);
  TravarFluxograma(false);
  DadosTemp.CEntradaTemp = -1;
  // Shown last, once the events, sizes and options above are in place.
  Mostrar();
}

TDiagrama::~TDiagrama() {
  // Runs first, while the bar, the types and their icons still exist.
  BeforeDestruction();
  // A gesture may have left the mouse confined; without this it would stay so after the diagram is
  // gone.
  if (mouseConfinado_) LiberarMouse();
  barOpcao_.reset();
  // The icons belong to the types; the last type's first, as they were made.
  for (int i = Dados.Tipos.High(); i >= 0; --i) {
    delete Dados.Tipos[i].Icone;
    // Dados outlives this body, so its types must not go on holding a freed pointer.
    Dados.Tipos[i].Icone = nullptr;
  }
}

void TDiagrama::SetBloqueado(bool pValor) {
  if (pValor == fBloqueado) return;
  fBloqueado = pValor;
  Repintar();
}

// The start of an edit needs nothing. Its end makes up for what was put off meanwhile: the canvas
// grows to fit the nodes, the client hears once that the model changed, and one repaint replaces
// those skipped by the single changes.
void TDiagrama::AoEditar(bool pEditando) {
  if (pEditando) return;
  AjustarDimensoesMaximas();
  if (fOnModeloModificado.Assigned()) fOnModeloModificado();
  Repintar();
}

// A control on show is redrawn at once; a hidden one is drawn only if UpdateTela() says so, and
// otherwise nothing happens.
void TDiagrama::Repintar() {
  if (Showing()) ReDesenhar();
  else if (UpdateTela()) Desenhar();
}

void TDiagrama::RepintarForaDaEdicao() {
  if (!Editando()) Repintar();
}

// Life and state.

void TDiagrama::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  barOpcao_->SetaIdioma(nIdioma);
}

// Opens a model check: from here Consultas() hands out lists, made afresh, and error marks are set
// without a repaint. FinalizarVerificacaoErro must follow, or the marks stay unpainted.
void TDiagrama::IniciarVerificacaoErro() {
  consultas_.reset();
  verificandoErros_ = true;
}

void TDiagrama::FinalizarVerificacaoErro() {
  // The flag goes down before Repintar, because drawing is held while it is up.
  verificandoErros_ = false;
  consultas_.reset();
  Repintar();
}

// The client's events come before SetEditando(true), and FinalizarEdicaoLonga takes the steps back
// in reverse, so the edit lies wholly inside the client's long process.
void TDiagrama::IniciarEdicaoLonga() {
  if (fOnIniciarProcessoLongo.Assigned()) fOnIniciarProcessoLongo();
  if (fOnIniciarEdicaoLonga.Assigned()) fOnIniciarEdicaoLonga();
  SetEditando(true);
}

void TDiagrama::FinalizarEdicaoLonga() {
  SetEditando(false);
  if (fOnPararEdicaoLonga.Assigned()) fOnPararEdicaoLonga();
  if (fOnPararProcessoLongo.Assigned()) fOnPararProcessoLongo();
}

// The gesture is given up while the nodes it refers to still exist, and the links go before the
// nodes, so no link is left naming a missing node. Types, groups and groupings stay registered.
void TDiagrama::LimparConteudo() {
  AbandonarGesto();
  indice_.reset();
  consultas_.reset();
  LimparVetorLigacao(Dados.Ligacoes);
  LimparVetorControle(Dados.Controles);
  Repintar();
}

// During a check the marks are painted once, when it ends: a repaint per finding painted the
// whole canvas's background each time (the diagram's own drawing is held while it checks), and a
// check of 300 nodes with two findings each took seconds after every change.
void TDiagrama::DesmarcarControlesErro() {
  for (TControle& c : Dados.Controles) c.Erro = false;
  if (!verificandoErros_) Repintar();
}

void TDiagrama::MarcarControleErro(int nItem) {
  if (!ControleValido(nItem)) return;
  Dados.Controles[nItem].Erro = true;
  if (!verificandoErros_) Repintar();
}

// The caller gets a list of its own, so adding or removing entries in it does not alter the
// diagram. GetLigacoes works the same way.
TVetorControle TDiagrama::GetControles() const {
  TVetorControle copia;
  CopiarVetorControle(copia, Dados.Controles);
  return copia;
}

TVetorLigacao TDiagrama::GetLigacoes() const {
  TVetorLigacao copia;
  CopiarVetorLigacao(copia, Dados.Ligacoes);
  return copia;
}

void TDiagrama::SetHistoricoAcao(const THistoricoAcao& pHistoricoAcao) {
  // The gesture in progress names nodes of the content that goes.
  AbandonarGesto(false);
  // Both hold positions in the lists about to be replaced. The new content may even have the same
  // number of links, so the length alone could not show that they are out of date.
  indice_.reset();
  consultas_.reset();
  CopiarVetorControle(Dados.Controles, pHistoricoAcao.Controles);
  CopiarVetorLigacao(Dados.Ligacoes, pHistoricoAcao.Ligacoes);
  Repintar();
}

// Tool types, groups and groupings.

void TDiagrama::AdicionarAgrupamento(const std::string& pIDAgrupamento) {
  // An ID added twice keeps its single entry. The search is told not to report, since not finding
  // the ID is the normal case here.
  if (ProcurarAgrupamento(pIDAgrupamento, false) < 0) Dados.Agrupamentos.Append(TGrupo{pIDAgrupamento});
}

void TDiagrama::AdicionarGrupo(const std::string& pIDGrupo) {
  if (ProcurarGrupo(pIDGrupo, false) < 0) Dados.Grupos.Append(TGrupo{pIDGrupo});
}

// Registers a type, or registers it again at its old position, so that nodes holding that position
// in Ferramenta keep their type. Either way connectors, label, colours and icon content go back to
// the defaults set at the end, with just the lower connector as an output. Calls that customise
// the type must therefore come after this one.
void TDiagrama::AdicionarFerramenta(const std::string& pIDAgrupamento, const std::string& pIDGrupo,
                                    const std::string& pID, const std::string& pTituloEdicao, int pLargura,
                                    int pAltura) {
  int n = ProcurarTipo(pID, false);
  if (n < 0) {
    Dados.Tipos.Append(TTipo());
    n = Dados.Tipos.High();
  } else {
    // Re-initialised in place: the number, the Multiplo flags and the icon object stay.
    TTipo antigo = Dados.Tipos[n];
    TTipo novo;
    novo.NoEsquerda.Multiplo = antigo.NoEsquerda.Multiplo;
    novo.NoSuperior.Multiplo = antigo.NoSuperior.Multiplo;
    novo.NoDireita.Multiplo = antigo.NoDireita.Multiplo;
    novo.NoInferior.Multiplo = antigo.NoInferior.Multiplo;
    novo.Icone = antigo.Icone;
    Dados.Tipos[n] = novo;
  }
  consultas_.reset();  // the type's group may change
  // Taken after Append, which can move the entries. The ID has to be stored before the calls
  // below, because they find the type by it.
  TTipo& tipo = Dados.Tipos[n];
  tipo.ID = pID;
  tipo.Agrupamento = pIDAgrupamento;
  tipo.Grupo = pIDGrupo;
  tipo.TituloEdicao = pTituloEdicao;
  tipo.LarguraPadrao = pLargura;
  tipo.AlturaPadrao = pAltura;
  ConfigurarTipoNos(pID, ntInativo, ntInativo, ntInativo, ntSaida);
  ConfigurarTipoLabel(pID, "", 1);
  ConfigurarTipoDesenho(pID, 0xD7D7EF, 0xC3C3FF);
  // A null icon still makes AdicionarIcone create the bitmap, so a registered type has one, though
  // empty.
  AdicionarIcone(pID, nullptr, poVazio);
}

void TDiagrama::ModificarFerramenta(const std::string& pIDFerramenta, const std::string& pTituloEdicao) {
  int n = ProcurarTipo(pIDFerramenta, true);
  if (n >= 0) Dados.Tipos[n].TituloEdicao = pTituloEdicao;
}

void TDiagrama::AdicionarIcone(const std::string& pID, const platform::TBitmap* pIcone, TIconePos pIconePos) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  TTipo& tipo = Dados.Tipos[n];
  // One bitmap is made per type and later calls assign into it, so the pointer stays the same and
  // the destructor deletes it once. The type does not keep pIcone itself.
  if (!tipo.Icone) tipo.Icone = new platform::TBitmap();
  if (pIcone)
    tipo.Icone->Assign(*pIcone);
  else
    tipo.Icone->Assign(platform::TBitmap());
  tipo.IconePos = pIconePos;
}

void TDiagrama::ConfigurarTipoNos(const std::string& pID, TNoTipo pEsquerda, TNoTipo pSuperior, TNoTipo pDireita,
                                  TNoTipo pInferior) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  TTipo& tipo = Dados.Tipos[n];
  tipo.NoEsquerda.Tipo = pEsquerda;
  tipo.NoSuperior.Tipo = pSuperior;
  tipo.NoDireita.Tipo = pDireita;
  tipo.NoInferior.Tipo = pInferior;
  // Connectors set to ntInativo are made visible too. Multiplo is left alone, since ConfigurarNo
  // sets it.
  for (TNo* no : {&tipo.NoEsquerda, &tipo.NoSuperior, &tipo.NoDireita, &tipo.NoInferior}) no->Visivel = true;
}

void TDiagrama::ConfigurarTipoLabel(const std::string& pID, const std::string& pNomePadrao, int pPosNomePadrao) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  Dados.Tipos[n].NomePadrao = pNomePadrao;
  Dados.Tipos[n].PosNomePadrao = pPosNomePadrao;
}

void TDiagrama::ModificarTipoLabel(const std::string& pID, const std::string& pNomePadrao) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  // Only this type's nodes: a node of another type that happens to carry the same name keeps it.
  for (TControle& c : Dados.Controles)
    if (c.Ferramenta == n && c.Nome == Dados.Tipos[n].NomePadrao) c.Nome = pNomePadrao;
  // Replaced only after the loop, which recognises the nodes still carrying the default by
  // comparing with the old value. With the default going from "Step" to "Task", a node named
  // "Step" becomes "Task" and one named "Start" keeps its name.
  Dados.Tipos[n].NomePadrao = pNomePadrao;
  Repintar();
}

void TDiagrama::ConfigurarTipoDesenho(const std::string& pID, platform::TColor pCorBase, platform::TColor pCorBorda) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  Dados.Tipos[n].CorBase = pCorBase;
  Dados.Tipos[n].CorBorda = pCorBorda;
  Repintar();
}

void TDiagrama::ConfigurarNo(const std::string& pID, TNoPos pNo, TNoEstilo pMultiplo) {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return;
  TTipo& tipo = Dados.Tipos[n];
  TNo* no = pNo == tpDiagrama::poSuperior   ? &tipo.NoSuperior
            : pNo == tpDiagrama::poDireita  ? &tipo.NoDireita
            : pNo == tpDiagrama::poInferior ? &tipo.NoInferior
            : pNo == tpDiagrama::poEsquerda ? &tipo.NoEsquerda
                                            : nullptr;
  // A pNo that is none of the four sides changes nothing, and any pMultiplo other than neMultiplo
  // turns the flag off.
  if (no) no->Multiplo = (pMultiplo == neMultiplo);
}

// Look-ups and counts.

namespace {

int Procurar(const TArray<TGrupo>& pLista, const std::string& pID) {
  for (int i = 0; i < pLista.Length(); ++i)
    if (pLista[i].ID == pID) return i;
  return -1;
}

}  // namespace

// Gives the type's position, the number nodes keep in Ferramenta, or -1. Callers pass RelatarErro
// as true where an unknown ID is a programming error and as false where it is an ordinary answer.
int TDiagrama::ProcurarTipo(const std::string& pID, bool RelatarErro) const {
  for (int i = 0; i < Dados.Tipos.Length(); ++i)
    if (Dados.Tipos[i].ID == pID) return i;
  if (RelatarErro) AlertarErroProgramacao(pID);
  return -1;
}

int TDiagrama::ProcurarGrupo(const std::string& pID, bool RelatarErro) const {
  int n = Procurar(Dados.Grupos, pID);
  if (n < 0 && RelatarErro) AlertarErroProgramacao(pID);
  return n;
}

int TDiagrama::ProcurarAgrupamento(const std::string& pID, bool RelatarErro) const {
  int n = Procurar(Dados.Agrupamentos, pID);
  if (n < 0 && RelatarErro) AlertarErroProgramacao(pID);
  return n;
}

bool TDiagrama::ExisteGrupo(const std::string& pIDGrupo) const { return Procurar(Dados.Grupos, pIDGrupo) >= 0; }

bool TDiagrama::ExisteAgrupamento(const std::string& pIDAgrupamento) const {
  return Procurar(Dados.Agrupamentos, pIDAgrupamento) >= 0;
}

int TDiagrama::ContaControles() const { return Dados.Controles.Length(); }

int TDiagrama::ContaControleTipo(const std::string& pID) const {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return 0;
  return int(std::count_if(Dados.Controles.begin(), Dados.Controles.end(),
                           [n](const TControle& c) { return c.Ferramenta == n; }));
}

// An unknown group simply counts 0, while ContaControleTipo reports an unknown type before it
// returns 0.
int TDiagrama::ContaControleGrupo(const std::string& pID) const {
  int total = 0;
  for (int i = 0; i < Dados.Controles.Length(); ++i)
    if (ControleDoGrupo(i, pID)) ++total;
  return total;
}

int TDiagrama::ContaLigacoesEntrando(int nItem) const {
  return int(std::count_if(Dados.Ligacoes.begin(), Dados.Ligacoes.end(),
                           [nItem](const TLigacao& l) { return l.Destino == nItem; }));
}

int TDiagrama::ContaLigacoesSaindo(int nItem) const {
  return int(std::count_if(Dados.Ligacoes.begin(), Dados.Ligacoes.end(),
                           [nItem](const TLigacao& l) { return l.Origem == nItem; }));
}

// Lists made on demand during a model check, along with the address and length of the three lists
// they came from. Consultas() compares these to notice a list that moved or changed size. A change
// made in place alters neither, which is why RedirecionarLigacoes, for one, resets consultas_
// itself.
struct TDiagrama::TConsultas {
  // The lists these were made from.
  const TControle* controles = nullptr;
  int totalControles = 0;
  const TLigacao* ligacoes = nullptr;
  int totalLigacoes = 0;
  const TTipo* tipos = nullptr;
  int totalTipos = 0;
  // The node numbers of each type and of each group, in node order, listed when first asked for.
  std::unordered_map<int, std::vector<int>> porTipo;
  std::unordered_map<std::string, std::vector<int>> porGrupo;
  // The positions of the links leaving and entering each node, in link order; empty until asked.
  std::vector<std::vector<int>> saindo, entrando;
  // Needed because both vectors are rightly empty in a diagram without nodes, which must not be
  // taken for lists still to be made.
  bool ligacoesListadas = false;
};

// The look-ups kept during a model check; nullptr outside one.
TDiagrama::TConsultas* TDiagrama::Consultas() const {
  if (!verificandoErros_) return nullptr;
  const TConsultas* c = consultas_.get();
  // Any difference starts the whole set again, empty: if a node is appended and the count goes
  // from 5 to 6, the lists by type, by group and by link are all made anew when next asked for.
  if (!c || c->controles != Dados.Controles.begin() || c->totalControles != Dados.Controles.Length() ||
      c->ligacoes != Dados.Ligacoes.begin() || c->totalLigacoes != Dados.Ligacoes.Length() ||
      c->tipos != Dados.Tipos.begin() || c->totalTipos != Dados.Tipos.Length()) {
    consultas_ = std::make_unique<TConsultas>();
    consultas_->controles = Dados.Controles.begin();
    consultas_->totalControles = Dados.Controles.Length();
    consultas_->ligacoes = Dados.Ligacoes.begin();
    consultas_->totalLigacoes = Dados.Ligacoes.Length();
    consultas_->tipos = Dados.Tipos.begin();
    consultas_->totalTipos = Dados.Tipos.Length();
  }
  return consultas_.get();
}

// For code that changes nodes, links or types in place, which Consultas() cannot tell from
// addresses and lengths.
void TDiagrama::DescartarConsultas() { consultas_.reset(); }

// The positions of the links entering (pEntrando) or leaving node n, in link order, during a
// model check; nullptr outside one or for a number outside the nodes.
const std::vector<int>* TDiagrama::LigacoesDoControle(int n, bool pEntrando) const {
  TConsultas* c = Consultas();
  if (!c || !ControleValido(n)) return nullptr;
  // The first question about any node lists the links of all nodes, both ends in one pass; later
  // questions just pick a vector. The pointer returned is good until consultas_ is next reset.
  if (!c->ligacoesListadas) {
    c->saindo.resize(std::size_t(Dados.Controles.Length()));
    c->entrando.resize(std::size_t(Dados.Controles.Length()));
    for (int k = 0; k < Dados.Ligacoes.Length(); ++k) {
      ++itensExaminadosConsultas_;
      const TLigacao& l = Dados.Ligacoes[k];
      // A link end outside the nodes has no vector to go into and is left out at that end only.
      if (ControleValido(l.Origem)) c->saindo[std::size_t(l.Origem)].push_back(k);
      if (ControleValido(l.Destino)) c->entrando[std::size_t(l.Destino)].push_back(k);
    }
    c->ligacoesListadas = true;
  }
  return &(pEntrando ? c->entrando : c->saindo)[std::size_t(n)];
}

namespace {

// The node number of the nItem-th (from 1) node that pDoConjunto accepts, walking every node, or
// -1; during a model check the accepted nodes are listed once in pLista and read from it.
template <class DoConjunto>
int Enesimo(const TVetorControle& pControles, std::vector<int>* pLista, bool pListar, int nItem,
            std::uint64_t& pExaminados, DoConjunto pDoConjunto) {
  if (pLista) {
    // pListar is true just for the call that created the list, so a type or group without nodes
    // keeps its empty list and is not walked again.
    if (pListar)
      for (int i = 0; i < pControles.Length(); ++i) {
        ++pExaminados;
        if (pDoConjunto(i)) pLista->push_back(i);
      }
    // With the list 2, 5, 9, an nItem of 2 gives node 5, while 0 or 4 gives -1.
    return nItem >= 1 && nItem <= int(pLista->size()) ? (*pLista)[std::size_t(nItem - 1)] : -1;
  }
  int contagem = 0;
  for (int i = 0; i < pControles.Length(); ++i) {
    ++pExaminados;
    // The count moves only on accepted nodes and reaches 1 at the first, so an nItem below 1
    // matches nothing and ends in -1, as it does with a list.
    if (pDoConjunto(i) && ++contagem == nItem) return i;
  }
  return -1;
}

}  // namespace

int TDiagrama::GetNumItemTipo(const std::string& pID, int nItem) const {
  int n = ProcurarTipo(pID, true);
  if (n < 0) return -1;
  std::vector<int>* lista = nullptr;
  bool listar = false;
  if (TConsultas* c = Consultas()) {
    // novo is true when this type had no list yet in the present check; Enesimo then fills it in
    // this same call.
    auto [it, novo] = c->porTipo.try_emplace(n);
    lista = &it->second;
    listar = novo;
  }
  return Enesimo(Dados.Controles, lista, listar, nItem, itensExaminadosConsultas_,
                 [&](int i) { return Dados.Controles[i].Ferramenta == n; });
}

int TDiagrama::GetNumItemGrupo(const std::string& pID, int nItem) const {
  std::vector<int>* lista = nullptr;
  bool listar = false;
  if (TConsultas* c = Consultas()) {
    auto [it, novo] = c->porGrupo.try_emplace(pID);
    lista = &it->second;
    listar = novo;
  }
  return Enesimo(Dados.Controles, lista, listar, nItem, itensExaminadosConsultas_,
                 [&](int i) { return ControleDoGrupo(i, pID); });
}

// The inverse of GetNumItemTipo. With nodes of types 1, 1, 3, 3, node 3 gives 2, and asking that
// method for item 2 of type 3 gives node 3 back. Positions count from 1, so 0 means that nControle
// is not a node.
int TDiagrama::GetIndexControle(int nControle) const {
  if (!ControleValido(nControle)) return 0;
  int tipo = Dados.Controles[nControle].Ferramenta;
  int contagem = 0;
  for (int i = 0; i <= nControle; ++i)
    if (Dados.Controles[i].Ferramenta == tipo) ++contagem;
  return contagem;
}

// Direction counts and the connectors do not: a link from 1 to 2 answers for (1, 2) whatever its
// connectors, but not for (2, 1).
bool TDiagrama::ProcurarLigacaoExistente(int ControleOrigem, int ControleDestino) const {
  return std::any_of(Dados.Ligacoes.begin(), Dados.Ligacoes.end(), [&](const TLigacao& l) {
    return l.Origem == ControleOrigem && l.Destino == ControleDestino;
  });
}

namespace {

// The first link, in link order, that pLiga accepts; what pFim gives of it, or -1. pLiga accepts
// only links of one node's end: pPosicoes, when given, lists the positions of that node's links
// at that end, in link order, and only those are read.
template <class Liga, class Fim>
int PrimeiraLigacao(const TVetorLigacao& pLigacoes, const std::vector<int>* pPosicoes, std::uint64_t& pExaminadas,
                    Liga pLiga, Fim pFim) {
  // The list is in link order, so it yields the same first link as the full walk. pLiga is still
  // asked, because the list settles one end only and not the type or group at the other.
  if (pPosicoes) {
    for (int k : *pPosicoes) {
      ++pExaminadas;
      if (pLiga(pLigacoes[k])) return pFim(pLigacoes[k]);
    }
    return -1;
  }
  for (const TLigacao& l : pLigacoes) {
    ++pExaminadas;
    if (pLiga(l)) return pFim(l);
  }
  return -1;
}

}  // namespace

// Gives the node at the origin of the first link that enters ControleVerificado from a node of
// that type. Outside a model check LigacoesDoControle returns null and all links are read, with
// the same answer.
int TDiagrama::ProcurarLigacaoOrigemTipo(int ControleVerificado, const std::string& TipoOrigem) const {
  int n = ProcurarTipo(TipoOrigem, true);
  if (n < 0) return -1;
  return PrimeiraLigacao(
      Dados.Ligacoes, LigacoesDoControle(ControleVerificado, true), itensExaminadosConsultas_,
      [&](const TLigacao& l) {
        // ControleValido must come before the indexing, as it keeps a link with a missing origin
        // from reading outside the nodes.
        return l.Destino == ControleVerificado && ControleValido(l.Origem) && Dados.Controles[l.Origem].Ferramenta == n;
      },
      [](const TLigacao& l) { return l.Origem; });
}

int TDiagrama::ProcurarLigacaoDestinoTipo(int ControleVerificado, const std::string& TipoDestino) const {
  int n = ProcurarTipo(TipoDestino, true);
  if (n < 0) return -1;
  return PrimeiraLigacao(
      Dados.Ligacoes, LigacoesDoControle(ControleVerificado, false), itensExaminadosConsultas_,
      [&](const TLigacao& l) {
        return l.Origem == ControleVerificado && ControleValido(l.Destino) &&
               Dados.Controles[l.Destino].Ferramenta == n;
      },
      [](const TLigacao& l) { return l.Destino; });
}

// Each test guards the next index: first the node number, then the type number it holds. A bad
// number of either kind counts as not in the group.
bool TDiagrama::ControleDoGrupo(int n, const std::string& pGrupo) const {
  return ControleValido(n) && TipoValido(Dados.Controles[n].Ferramenta) &&
         Dados.Tipos[Dados.Controles[n].Ferramenta].Grupo == pGrupo;
}

// An unknown group is not reported here; no node belongs to it, so the answer is -1, as when no
// link fits.
int TDiagrama::ProcurarLigacaoOrigemGrupo(int ControleVerificado, const std::string& GrupoOrigem) const {
  return PrimeiraLigacao(
      Dados.Ligacoes, LigacoesDoControle(ControleVerificado, true), itensExaminadosConsultas_,
      [&](const TLigacao& l) { return l.Destino == ControleVerificado && ControleDoGrupo(l.Origem, GrupoOrigem); },
      [](const TLigacao& l) { return l.Origem; });
}

int TDiagrama::ProcurarLigacaoDestinoGrupo(int ControleVerificado, const std::string& GrupoDestino) const {
  return PrimeiraLigacao(
      Dados.Ligacoes, LigacoesDoControle(ControleVerificado, false), itensExaminadosConsultas_,
      [&](const TLigacao& l) { return l.Origem == ControleVerificado && ControleDoGrupo(l.Destino, GrupoDestino); },
      [](const TLigacao& l) { return l.Destino; });
}

namespace {

// The first k from 1 to pTotal whose k-th node (pEnesimo) is linked with pControle: from it when
// pEntrando, to it otherwise; -1.
template <class Enesimo>
int PrimeiraOcorrenciaLigada(const TDiagrama& d, int pControle, int pTotal, bool pEntrando, Enesimo pEnesimo) {
  // The answer is the place k among the type's or group's nodes, not a node number. If those nodes
  // are 4, 7 and 9 and the only link enters pControle from 7, the result is 2.
  for (int k = 1; k <= pTotal; ++k) {
    int outro = pEnesimo(k);
    if (pEntrando ? d.ProcurarLigacaoExistente(outro, pControle) : d.ProcurarLigacaoExistente(pControle, outro))
      return k;
  }
  return -1;
}

}  // namespace

// Unlike ProcurarLigacaoOrigemTipo, the order of the nodes decides here and not that of the links,
// and the result counts from 1 within the type. GetNumItemTipo turns it back into a node number.
int TDiagrama::ProcurarLigacaoOrigemPosNoTipo(int ControleVerificado, const std::string& TipoOrigem) const {
  if (ProcurarTipo(TipoOrigem, true) < 0) return -1;
  return PrimeiraOcorrenciaLigada(*this, ControleVerificado, ContaControleTipo(TipoOrigem), true,
                                  [&](int k) { return GetNumItemTipo(TipoOrigem, k); });
}

int TDiagrama::ProcurarLigacaoDestinoPosNoTipo(int ControleVerificado, const std::string& TipoDestino) const {
  if (ProcurarTipo(TipoDestino, true) < 0) return -1;
  return PrimeiraOcorrenciaLigada(*this, ControleVerificado, ContaControleTipo(TipoDestino), false,
                                  [&](int k) { return GetNumItemTipo(TipoDestino, k); });
}

// Here an unknown group is reported, whereas ProcurarLigacaoOrigemGrupo passes over it in silence.
int TDiagrama::ProcurarLigacaoOrigemPosNoGrupo(int ControleVerificado, const std::string& GrupoOrigem) const {
  if (ProcurarGrupo(GrupoOrigem, true) < 0) return -1;
  return PrimeiraOcorrenciaLigada(*this, ControleVerificado, ContaControleGrupo(GrupoOrigem), true,
                                  [&](int k) { return GetNumItemGrupo(GrupoOrigem, k); });
}

int TDiagrama::ProcurarLigacaoDestinoPosNoGrupo(int ControleVerificado, const std::string& GrupoDestino) const {
  if (ProcurarGrupo(GrupoDestino, true) < 0) return -1;
  return PrimeiraOcorrenciaLigada(*this, ControleVerificado, ContaControleGrupo(GrupoDestino), false,
                                  [&](int k) { return GetNumItemGrupo(GrupoDestino, k); });
}

// Content.

void TDiagrama::AdicionarControleAtivo(int pX, int pY) {
  int n = DadosTemp.TipoControleSelecionado;
  // No registered type to take the node's size, name and label from: nothing is added.
  if (!TipoValido(n)) return;
  const TTipo& tipo = Dados.Tipos[n];
  TControle c;
  c.x = pX;
  c.y = pY;
  c.Ferramenta = n;
  c.Largura = tipo.LarguraPadrao;
  c.Altura = tipo.AlturaPadrao;
  c.Nome = tipo.NomePadrao;
  c.PosNome = tipo.PosNomePadrao;
  consultas_.reset();
  Dados.Controles.Append(std::move(c));
  // Uses the arguments and the type, because c was moved into the list above.
  if (fOnControleAdicionado.Assigned()) fOnControleAdicionado(tipo.ID, pX, pY);
  // Does nothing during an edit; AoEditar calls it again at the end.
  AjustarDimensoesMaximas();
  RepintarForaDaEdicao();
}

void TDiagrama::AdicionarControle(const std::string& pID, int pX, int pY) {
  // An unknown ID leaves -1 as the selected type, and the next call then adds nothing. A known
  // type stays selected after its node is added.
  DadosTemp.TipoControleSelecionado = ProcurarTipo(pID, true);
  AdicionarControleAtivo(pX, pY);
}

// Takes a finished node with its own size and name instead of the type's defaults. A type number
// that is not registered is accepted and gives the event an empty ID. The canvas size is not
// adjusted here.
void TDiagrama::InserirControle(const TControle& pControle) {
  consultas_.reset();
  AdicionarElementoVetorControle(Dados.Controles, pControle);
  if (fOnControleAdicionado.Assigned()) {
    int tipo = pControle.Ferramenta;
    fOnControleAdicionado(TipoValido(tipo) ? Dados.Tipos[tipo].ID : std::string(), pControle.x, pControle.y);
  }
  RepintarForaDaEdicao();
}

void TDiagrama::AdicionarLigacao(int pOrigem, int pDestino, int pNoSaida, int pNoEntrada) {
  if (!ControleValido(pOrigem) || !ControleValido(pDestino)) return;
  // Done before the permission test, so the destination loses its mark even when the link is then
  // refused. A link from a node to itself leaves the mark.
  if (pOrigem != pDestino) Dados.Controles[pDestino].Marcado = false;
  if (!LigacaoPermitida(pOrigem, pDestino, pNoSaida, pNoEntrada)) return;
  TLigacao l;
  l.Origem = pOrigem;
  l.Destino = pDestino;
  l.NoSaida = pNoSaida;
  l.NoEntrada = pNoEntrada;
  // The index can be extended only if it was made for the list as it stands, with the same address
  // and length. This has to be settled before Append, which changes the length and perhaps the
  // address.
  const bool indexada = indice_ && indiceBloco_ == Dados.Ligacoes.begin() && indiceTamanho_ == Dados.Ligacoes.Length();
  if (indexada) indice_->Adicionar(l);
  consultas_.reset();
  Dados.Ligacoes.Append(std::move(l));
  if (indexada) {
    ++ligacoesExaminadas_;
    // Recorded again after Append; with the old values the next added link would find the index
    // out of date and could not extend it.
    indiceBloco_ = Dados.Ligacoes.begin();
    indiceTamanho_ = Dados.Ligacoes.Length();
  }
  CalcularPontosLigacao(Dados.Ligacoes.High());
  // Inside an edit a link raises no event of its own, while AdicionarControleAtivo raises its
  // event for a node even then.
  if (Editando()) return;
  if (fOnLigacaoAdicionada.Assigned()) fOnLigacaoAdicionada(pOrigem, pDestino, pNoSaida, pNoEntrada);
  Repintar();
}

// Just the two nodes and the two connectors are passed on, and the link must pass the usual tests.
// Other fields, such as Marcado, are not taken over.
void TDiagrama::InserirLigacao(const TLigacao& pLigacao) {
  AdicionarLigacao(pLigacao.Origem, pLigacao.Destino, pLigacao.NoSaida, pLigacao.NoEntrada);
}

void TDiagrama::RemoverLigacao(int n) {
  if (n < 0 || n >= Dados.Ligacoes.Length()) return;
  indice_.reset();
  consultas_.reset();
  RemoverElementoVetorLigacao(Dados.Ligacoes, n);
  if (Editando()) return;
  // The link is already gone: n is the position it had, and the links after it have moved down by
  // one.
  if (fOnLigacaoRemovida.Assigned()) fOnLigacaoRemovida(n);
  Repintar();
}

void TDiagrama::RemoverControle(int n) {
  if (!ControleValido(n)) return;
  indice_.reset();
  consultas_.reset();
  // From the end, because each removal shifts only the positions already visited. Each link goes
  // through RemoverLigacao, so outside an edit the client hears of every one before it hears of
  // the node.
  for (int i = Dados.Ligacoes.High(); i >= 0; --i)
    if (Dados.Ligacoes[i].Origem == n || Dados.Ligacoes[i].Destino == n) RemoverLigacao(i);
  for (TLigacao& l : Dados.Ligacoes) {
    // No link names n any more, and the nodes above it are about to move down by one. When node 2
    // is removed, a link from 4 to 3 becomes one from 3 to 2, and a link from 0 to 1 stays as it
    // is.
    if (l.Origem > n) --l.Origem;
    if (l.Destino > n) --l.Destino;
  }
  RemoverElementoVetorControle(Dados.Controles, n);
  if (fOnControleRemovido.Assigned()) fOnControleRemovido(n);
  RepintarForaDaEdicao();
}

// Rewrites the ends without any test, so it can leave links that are not allowed: with nDe 3 and
// nPara 4, a link from 3 to 4 becomes one from 4 to itself. RemoverLigacoesInvalidas takes such
// links out.
void TDiagrama::RedirecionarLigacoes(int nDe, int nPara) {
  indice_.reset();
  consultas_.reset();
  for (TLigacao& l : Dados.Ligacoes) {
    if (l.Origem == nDe) l.Origem = nPara;
    if (l.Destino == nDe) l.Destino = nPara;
  }
}

void TDiagrama::RemoverLigacoesInvalidas() {
  // Backwards, so that a removal does not make the loop skip the link that moves into the freed
  // place.
  for (int i = Dados.Ligacoes.High(); i >= 0; --i) {
    const TLigacao& l = Dados.Ligacoes[i];
    // Both ends are checked before their nodes are read for the type test; a link with a missing
    // node is invalid without going that far.
    bool valida = l.Origem != l.Destino && ControleValido(l.Origem) && ControleValido(l.Destino) &&
                  LigacaoPermitidaTipos(Dados.Controles[l.Origem].Ferramenta, Dados.Controles[l.Destino].Ferramenta,
                                        l.NoSaida, l.NoEntrada);
    if (!valida) RemoverLigacao(i);
  }
}

void TDiagrama::DesmarcarTodosItens() {
  for (TControle& c : Dados.Controles) c.Marcado = false;
  for (TLigacao& l : Dados.Ligacoes) l.Marcado = false;
  Repintar();
}

// Canvas size.

void TDiagrama::AjustarDimensoesMaximas() {
  if (Editando() || !fAutoAjusteDimensoesMaximas) return;
  // Starting from the present capacity means that the canvas can grow here but not shrink when
  // nodes go.
  int w = CapacidadeHorizontal();
  int h = CapacidadeVertical();
  for (const TControle& c : Dados.Controles) {
    // Leaves 50 free beyond the node's far edge: x 900 and width 120 ask for 1070, so a capacity
    // of 1000 grows to 1070 and one of 1200 stays.
    w = std::max(w, c.x + c.Largura + 50);
    h = std::max(h, c.y + c.Altura + 50);
  }
  if (h > CapacidadeVertical() || w > CapacidadeHorizontal()) ConfiguraAreaTotal(w, h);
}

// Sets the size as given, smaller ones included, and tells the client even when nothing changed.
void TDiagrama::ConfiguraAreaTotal(int pLarguraTotal, int pAlturaTotal) {
  SetCapacidadeVertical(pAlturaTotal);
  SetCapacidadeHorizontal(pLarguraTotal);
  if (fOnMudancaAreaTotal.Assigned()) fOnMudancaAreaTotal(pLarguraTotal, pAlturaTotal);
}

}  // namespace NodeCanvas
