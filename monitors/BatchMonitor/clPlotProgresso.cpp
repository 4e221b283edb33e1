#include "monitors/BatchMonitor/clPlotProgresso.h"

#include <algorithm>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"
#include "monitors/BatchMonitor/clPlotProgressoSolver.h"
#include "platform/Timers.h"

using namespace platform;

namespace BatchMonitor {

namespace {
constexpr int kPasso = 25;        // row pitch
constexpr unsigned kQuadroMs = 16;  // frame of the bar painting, about 60 a second
}  // namespace

TClass TPlotProgresso::ClassInfo() {
  using C = TPlotProgresso;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TPlotProgresso")
                                     .Publicar("ItemLabel", &C::ItemLabel, &C::SetItemLabel)
                                     .Montar();
  return &info;
}

TPlotProgresso::TPlotProgresso(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnBeforeMostrar = [this] {
    for (auto& r : ProgressoSolver) r->Mostrar();
  };
  fOnTamanhoModificado = [this] { Reposicionar(); };
  fOnDeslocadoVertical = [this](int pDelta) { Deslocado(pDelta); };
  fOnEditando = [this](bool v) {
    for (auto& r : ProgressoSolver) r->SetEditando(v);
  };
  SetBordas(false);
  fQuadro = std::make_unique<TTimer>(nullptr);
  fQuadro->SetEnabled(false);
  fQuadro->SetInterval(kQuadroMs);
  fQuadro->OnTimer = [this](platform::TObject*) { PintarPendentes(); };
}

TPlotProgresso::~TPlotProgresso() {
  BeforeDestruction();
  fQuadro.reset();
  fPendentes.clear();
  ProgressoSolver.clear();
}

void TPlotProgresso::SetItemLabel(const std::string& pValor) {
  fItemLabel = pValor;
  for (auto& r : ProgressoSolver) r->SetItemLabel(pValor);
}

void TPlotProgresso::SetCorBarraErro(TColor pValor) {
  fCorBarraErro = pValor;
  for (auto& r : ProgressoSolver) r->SetCorBarraErro(pValor);
}

int TPlotProgresso::IndexOf(const std::string& pID) const {
  for (std::size_t i = 0; i < ProgressoSolver.size(); ++i)
    if (ProgressoSolver[i]->ID() == pID) return int(i);
  return -1;
}

void TPlotProgresso::PosicionarLinha(int i) {
  ++fPosicionadas;
  ProgressoSolver[std::size_t(i)]->Posiciona(XUtil() + 10, YUtil() + kPasso * i - DeslocamentoVertical() + 10,
                                             LarguraUtil() - 10, 20);
}

void TPlotProgresso::Reposicionar() {
  for (int i = 0; i < int(ProgressoSolver.size()); ++i) PosicionarLinha(i);
  AjustarCapacidade();
}

void TPlotProgresso::AjustarCapacidade() {
  const int y = YUtil();
  SetCapacidadeVertical(y + kPasso * int(ProgressoSolver.size()) + 20);
  SetSmallVerticalChange(2);
  SetLargeVerticalChange(kPasso);
}

// The rows a view at offset pDeslocamento shows, with a row to spare either side: [first, end).
std::pair<int, int> TPlotProgresso::LinhasNaVista(int pDeslocamento) const {
  const int total = int(ProgressoSolver.size());
  const int primeira = std::clamp((pDeslocamento - 10) / kPasso - 1, 0, total);
  const int fim = std::clamp((pDeslocamento + AlturaUtil()) / kPasso + 2, primeira, total);
  return {primeira, fim};
}

// A scroll moves the rows that the view showed and those it shows now. A row outside both stays
// where it was placed last, outside the view (a place outside the view stays outside it whatever
// the offset), and is placed when a scroll brings it in: placing every row at each scroll made a
// batch reported row by row cost the square of its rows.
void TPlotProgresso::Deslocado(int pDelta) {
  const auto [antes, fimAntes] = LinhasNaVista(DeslocamentoVertical() - pDelta);
  const auto [agora, fimAgora] = LinhasNaVista(DeslocamentoVertical());
  for (int i = agora; i < fimAgora; ++i) PosicionarLinha(i);
  for (int i = antes; i < fimAntes; ++i)
    if (i < agora || i >= fimAgora) PosicionarLinha(i);
}

void TPlotProgresso::Rolar(int pDelta) {
  if (Ativado() && !Travado()) SetDeslocamentoVertical(DeslocamentoVertical() + pDelta);
}

TPlotProgressoSolver& TPlotProgresso::AdicionarLinha(const std::string& pID) {
  auto linha = std::make_unique<TPlotProgressoSolver>(Janela(), 0, 0, 0, 0);
  TPlotProgressoSolver& r = *linha;
  r.fOnMouseWheelUp = [this] { Rolar(-LargeVerticalChange()); };
  r.fOnMouseWheelDown = [this] { Rolar(LargeVerticalChange()); };
  r.fOnPendente = [this](TPlotProgressoSolver* pRow) { Enfileirar(pRow); };
  r.SetID(pID);
  r.SetItemLabel(fItemLabel);
  r.SetCorBarraErro(fCorBarraErro);
  r.SetEditando(Editando());
  ProgressoSolver.push_back(std::move(linha));
  // The rows before keep their places: only the new row is placed, and the list's height grows.
  PosicionarLinha(int(ProgressoSolver.size()) - 1);
  AjustarCapacidade();
  r.Mostrar();
  return r;
}

void TPlotProgresso::LimparConteudo() {
  fPendentes.clear();
  ProgressoSolver.clear();
  Reposicionar();
  ReDesenhar();
}

void TPlotProgresso::LoteAnalisesIniciado(const TVetorStr& pIDs) {
  SetEditando(true);
  fPendentes.clear();
  ProgressoSolver.clear();
  SetDeslocamentoVertical(0);
  for (const std::string& id : pIDs) AnaliseSolverIniciada(id);
  SetEditando(false);
  Reposicionar();
  ReDesenhar();
}

void TPlotProgresso::LoteAnalisesIniciado(const TVetorSolucaoItem& pSolucao) {
  TVetorStr ids;
  for (const TSolucaoItem& s : pSolucao) ids.Append(FloatToTexto(s.ID));
  LoteAnalisesIniciado(ids);
}

void TPlotProgresso::AnaliseSolverIniciada(const std::string& pIDSolver) {
  int i = IndexOf(pIDSolver);
  if (i < 0) {
    AdicionarLinha(pIDSolver);
    i = int(ProgressoSolver.size()) - 1;
  }
  TPlotProgressoSolver& r = *ProgressoSolver[i];
  r.SetID(pIDSolver);
  TrazerParaVista(i);
  r.SetCorBarraErro(fCorBarraErro);
  r.Mostrar();
}

void TPlotProgresso::AnaliseSolverFinalizada(const std::string& pIDSolver) {
  const int i = IndexOf(pIDSolver);
  if (i < 0) return;
  ProgressoSolver[i]->Finalizado();
  TrazerParaVista(i);
}

void TPlotProgresso::AnaliseSolverHasError(const std::string& pIDSolver) {
  const int i = IndexOf(pIDSolver);
  if (i < 0) return;
  ProgressoSolver[i]->HasError();
  TrazerParaVista(i);
}

void TPlotProgresso::setValor(const std::string& pIDSolver, const std::string& pIDProcesso, double pValor) {
  const int i = IndexOf(pIDSolver);
  if (i < 0) return;
  ProgressoSolver[i]->setValor1(pIDProcesso, pValor);
  TrazerParaVista(i);
}

// A row below the view ends at the bottom edge; a row above it comes in with its top 10 pixels
// under the list's top, where it stands when the list is scrolled to it.
void TPlotProgresso::TrazerParaVista(int i) {
  if (Editando()) return;
  const int y = YUtil(), h = AlturaUtil();
  const int topo = y + kPasso * i - DeslocamentoVertical() + 10;
  if (topo + kPasso > y + h) SetDeslocamentoVertical(y + kPasso * (i + 1) - h + 10);
  else if (topo < y) SetDeslocamentoVertical(kPasso * i);
}

bool TPlotProgresso::NaVista(const TPlotProgressoSolver& pRow) const {
  return pRow.Superior() + pRow.Altura() > 0 && pRow.Superior() < Altura();
}

void TPlotProgresso::Enfileirar(TPlotProgressoSolver* pRow) {
  if (std::find(fPendentes.begin(), fPendentes.end(), pRow) == fPendentes.end()) fPendentes.push_back(pRow);
  if (!fQuadro->Enabled()) fQuadro->SetEnabled(true);
}

void TPlotProgresso::PintarPendentes() {
  fQuadro->SetEnabled(false);
  std::vector<TPlotProgressoSolver*> pendentes;
  pendentes.swap(fPendentes);
  ++fQuadros;
  for (TPlotProgressoSolver* r : pendentes) {
    if (!NaVista(*r)) continue;  // a hidden row paints its bars when it is shown or scrolled in
    r->PintarBarras();
    ++fPinturas;
  }
}

}  // namespace BatchMonitor
