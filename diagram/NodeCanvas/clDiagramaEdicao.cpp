// The diagram's editing operations that the gestures use: hit tests, selection, replacing one
// node by another, dropping a tool, deleting the selection and locking.
#include <algorithm>
#include <cmath>
#include <exception>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "framework/controls/clBar.h"
#include "framework/unitJanelas.h"

using namespace platform;

namespace NodeCanvas {

namespace {

// Closes an editing pass opened by IniciarEdicaoLonga also when a step inside fails, so the
// diagram never stays unpainted; the first failure is the one that goes on.
struct EdicaoLonga {
  TDiagrama& d;
  int falhas = std::uncaught_exceptions();
  explicit EdicaoLonga(TDiagrama& pDiagrama) : d(pDiagrama) { d.IniciarEdicaoLonga(); }
  ~EdicaoLonga() noexcept(false) {
    if (std::uncaught_exceptions() == falhas) {
      d.FinalizarEdicaoLonga();
      return;
    }
    try {
      d.FinalizarEdicaoLonga();
    } catch (...) {
    }
  }
};

constexpr const char* kPerguntaSubstituir = "Substituir o controle existente?";
constexpr const char* kTituloSubstituir = "Substituir Controle";

}  // namespace

void TDiagrama::TravarFluxograma(bool pTravado) {
  if (pTravado) AbandonarGesto();
  if (pTravado == Travado()) return;
  SetTravado(pTravado);
  Repintar();
}

void TDiagrama::SelecionarItemUnico(int nItem) {
  for (int i = 0; i < Dados.Controles.Length(); ++i) Dados.Controles[i].Marcado = (i == nItem);
  Repintar();
}

// Hit tests.

int TDiagrama::SelecionarControle(int Px, int Py, int pExcetoControle) const {
  for (int i = 0; i < Dados.Controles.Length(); ++i) {
    if (i == pExcetoControle || !ControleDesenhavel(i)) continue;
    const TControle& c = Dados.Controles[i];
    const double hL = c.Largura / 2.0 + 25, hA = c.Altura / 2.0 + 25;
    if (Px > c.x - hL && Px < c.x + hL && Py > c.y - hA && Py < c.y + hA) return i;
  }
  return -1;
}

namespace {

bool PortaSaida(TNoTipo t) { return t == ntSaida || t == ntGeral; }
bool PortaEntrada(TNoTipo t) { return t == ntEntrada || t == ntGeral; }

}  // namespace

// The last side, in the order top, right, bottom, left, whose port of the wanted direction lies
// nearer than 15 pixels.
int TDiagrama::ProcurarPorta(int nControle, int Px, int Py, bool pSaida) const {
  if (!ControleDesenhavel(nControle)) return -1;
  int achado = -1;
  for (int porta = 1; porta <= 4; ++porta) {
    const TNoTipo tipo = NoDoTipo(Dados.Controles[nControle].Ferramenta, porta)->Tipo;
    if (!(pSaida ? PortaSaida(tipo) : PortaEntrada(tipo))) continue;
    const TPonto p = PontoNo(nControle, porta);
    if (std::hypot(double(Px - p.x), double(Py - p.y)) < 15) achado = porta;
  }
  return achado;
}

int TDiagrama::ProcurarNoSaida(int nControle, int Px, int Py) const { return ProcurarPorta(nControle, Px, Py, true); }

int TDiagrama::ProcurarNoEntrada(int nControle, int Px, int Py) const {
  return ProcurarPorta(nControle, Px, Py, false);
}

int TDiagrama::SelecionarLigacao(int Px, int Py) {
  for (int n = 0; n < Dados.Ligacoes.Length(); ++n) {
    if (!LigacaoDesenhavel(Dados.Ligacoes[n])) continue;
    CalcularPontosLigacao(n);
    const TVetorPonto& po = Dados.Ligacoes[n].Po;
    for (int i = 0; i + 1 < po.Length(); ++i) {
      const TPonto a = po[i], b = po[i + 1];
      const bool naCaixa = Px + 10 >= std::min(a.x, b.x) && Px - 10 <= std::max(a.x, b.x) &&
                           Py + 10 >= std::min(a.y, b.y) && Py - 10 <= std::max(a.y, b.y);
      if (naCaixa && (std::abs(Px - a.x) <= 10 || std::abs(Py - b.y) <= 10)) return n;
    }
  }
  return -1;
}

void TDiagrama::MarcarItensRetangulo(TPoint pPonto1, TPoint pPonto2) {
  const int minx = std::min(pPonto1.X, pPonto2.X), maxx = std::max(pPonto1.X, pPonto2.X);
  const int miny = std::min(pPonto1.Y, pPonto2.Y), maxy = std::max(pPonto1.Y, pPonto2.Y);
  for (int i = 0; i < Dados.Controles.Length(); ++i) {
    if (!ControleDesenhavel(i)) continue;
    TControle& c = Dados.Controles[i];
    const double hL = c.Largura / 2.0, hA = c.Altura / 2.0;
    if (c.x - hL > minx && c.x + hL < maxx && c.y - hA > miny && c.y + hA < maxy) c.Marcado = true;
  }
  for (TLigacao& l : Dados.Ligacoes) {
    if (!LigacaoDesenhavel(l) || l.Po.Length() == 0) continue;
    const bool dentro = std::all_of(l.Po.begin(), l.Po.end(), [&](const TPonto& p) {
      return p.x >= minx && p.x <= maxx && p.y >= miny && p.y <= maxy;
    });
    if (dentro) l.Marcado = true;
  }
  Repintar();
}

bool TDiagrama::ExisteItemMarcado() const {
  return std::any_of(Dados.Controles.begin(), Dados.Controles.end(), [](const TControle& c) { return c.Marcado; }) ||
         std::any_of(Dados.Ligacoes.begin(), Dados.Ligacoes.end(), [](const TLigacao& l) { return l.Marcado; });
}

int TDiagrama::ContaControlesMarcados() const {
  return int(std::count_if(Dados.Controles.begin(), Dados.Controles.end(), [](const TControle& c) { return c.Marcado; }));
}

// Replacing.

// Both groups are looked up with the warning; a group that is not registered is interchangeable
// with nothing (two unregistered groups are not taken for one group).
bool TDiagrama::IsIntercambiavel(int nControle, int nTipo) const {
  if (!ControleDesenhavel(nControle) || !TipoValido(nTipo)) return false;
  const int grupoControle = ProcurarGrupo(Dados.Tipos[Dados.Controles[nControle].Ferramenta].Grupo, true);
  const int grupoTipo = ProcurarGrupo(Dados.Tipos[nTipo].Grupo, true);
  if (grupoControle < 0 || grupoControle != grupoTipo) return false;
  const std::string item = fOnGetPropriedadeItem.Assigned() ? fOnGetPropriedadeItem(nControle, "Intercambiavel") : "";
  const std::string tipo = fOnGetPropriedadeTipo.Assigned() ? fOnGetPropriedadeTipo(nTipo, "Intercambiavel") : "";
  return item == "Sim" && tipo == "Sim";
}

bool TDiagrama::PerguntarSubstituir() {
  perguntando_ = true;
  bool sim = false;
  try {
    sim = PerguntarSimNao(kPerguntaSubstituir, kTituloSubstituir);
  } catch (...) {
    perguntando_ = false;
    throw;
  }
  perguntando_ = false;
  return sim;
}

void TDiagrama::SubstituirControle(int nAntigo, int nNovo) {
  if (!ControleValido(nAntigo) || !ControleValido(nNovo) || nAntigo == nNovo) return;
  Dados.Controles[nNovo].x = Dados.Controles[nAntigo].x;
  Dados.Controles[nNovo].y = Dados.Controles[nAntigo].y;
  RedirecionarLigacoes(nAntigo, nNovo);
  RemoverLigacoesInvalidas();
  RemoverControle(nAntigo);
  RecalcularLigacoes();
  if (fOnModeloModificado.Assigned()) fOnModeloModificado();
  Repintar();
}

void TDiagrama::AdicionarControleNoPonto(int pX, int pY) {
  const int n = SelecionarControle(pX, pY, -1);
  if (n == -1) {
    AdicionarControleAtivo(pX, pY);
    return;
  }
  if (!IsIntercambiavel(n, DadosTemp.TipoControleSelecionado) || !PerguntarSubstituir()) return;
  EdicaoLonga passo(*this);
  const int antes = ContaControles();
  AdicionarControleAtivo(pX, pY);
  if (ContaControles() > antes) SubstituirControle(n, ContaControles() - 1);
}

// Deleting.

void TDiagrama::DeletarItensMarcados() {
  if (!ExisteItemMarcado()) return;
  // A gesture in progress names nodes by number, and those numbers change: it ends here. The
  // editing pass repaints.
  AbandonarGesto(false);
  EdicaoLonga passo(*this);
  for (int i = Dados.Ligacoes.High(); i >= 0; --i)
    if (Dados.Ligacoes[i].Marcado) RemoverLigacao(i);
  for (int i = Dados.Controles.High(); i >= 0; --i)
    if (Dados.Controles[i].Marcado) RemoverControle(i);
}

// Moving ends.

void TDiagrama::FinalizarMovimento() {
  SetEditando(true);
  SetEditando(false);
}

// A node dropped on an interchangeable node replaces it after the user's Yes; otherwise the
// dragged nodes go back where they were.
void TDiagrama::SoltarControle() {
  const int arrastado = DadosTemp.CEntradaTemp;
  const int n = SelecionarControle(DadosTemp.PontoDestino.X, DadosTemp.PontoDestino.Y, arrastado);
  if (n == -1) {
    FinalizarMovimento();
    return;
  }
  if (ControleValido(arrastado) && IsIntercambiavel(n, Dados.Controles[arrastado].Ferramenta)) {
    DadosTemp.Acao = acNenhuma;
    if (PerguntarSubstituir()) {
      EdicaoLonga passo(*this);
      SubstituirControle(n, arrastado);
      return;
    }
  }
  VoltarPosicaoOriginal();
}

// The pressed node goes back to its centre before the drag, and the marked node that moved with
// it by as much.
void TDiagrama::VoltarPosicaoOriginal() {
  const int n = DadosTemp.CEntradaTemp;
  if (!ControleValido(n)) return;
  const int dx = DadosTemp.PosicaoOriginal.X - Dados.Controles[n].x;
  const int dy = DadosTemp.PosicaoOriginal.Y - Dados.Controles[n].y;
  for (int i = 0; i < Dados.Controles.Length(); ++i) {
    if (i != n && !Dados.Controles[i].Marcado) continue;
    Dados.Controles[i].x += dx;
    Dados.Controles[i].y += dy;
  }
  RecalcularLigacoes();
  Repintar();
}

}  // namespace NodeCanvas
