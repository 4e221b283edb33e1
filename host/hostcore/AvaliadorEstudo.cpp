#include "host/hostcore/AvaliadorEstudo.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <unordered_map>
#include <utility>

#include "framework/TextoIdiomas.h"
#include "framework/clRegional.h"
#include "optimisers/core/ValorNaGrade.h"
#include "platform/ServerCalls.h"

namespace hostcore {

namespace {

const double kInfinito = std::numeric_limits<double>::infinity();

// The (1-based) attribute number of a constraint or an objective: the pass-through attribute
// whose value it takes.
int NumeroAtributo(const TSaida& saida) { return saida.Objeto.GetPropriedadeInteiroItem("NumeroAtributo", 0); }

constexpr std::uint64_t kHashInicial = 1469598103934665603ull;

// One more value of a design's identity into its 64-bit hash (its exact bits: -0 was made 0
// before).
std::uint64_t Misturar(std::uint64_t hash, double valor) {
  std::uint64_t bits;
  std::memcpy(&bits, &valor, sizeof bits);
  hash = (hash ^ bits) * 1099511628211ull;
  return hash ^ (hash >> 29);
}

// A hash of a design's identity: the high half of its 64-bit hash, the better mixed one.
std::uint32_t Espalhar(const std::vector<double>& chave) {
  std::uint64_t hash = kHashInicial;
  for (double valor : chave) hash = Misturar(hash, valor);
  return static_cast<std::uint32_t>(hash >> 32);
}

// A value of a design's identity on its variable's grid. A value within a step of the range is
// the grid point held to the range: the last point of a grid has two forms, the minimum plus its
// steps (which can pass the maximum by a rounding error, as in -1.2 + 5 x 0.3) and the maximum
// itself (where the grid adjustment puts a value past it), and both are the one design. A value
// farther out stays as it is.
inline double ValorDaChave(double pValor, const TDisciplina::TGradeVariavel& g) {
  // A value within the range, as nearly every design's is, by the same rule with its tests of the
  // range made once: the grid point held to the range.
  if (pValor >= g.Minimo && pValor <= g.Maximo) {
    const double valor = g.Minimo + RoundToEven((pValor - g.Minimo) / g.Resolucao) * g.Resolucao;
    return valor < g.Minimo ? g.Minimo : valor > g.Maximo ? g.Maximo : valor;
  }
  const double valor = ValorNaGrade(pValor, g.Minimo, g.Maximo, g.Resolucao);
  if (g.Minimo - pValor > g.Resolucao || pValor - g.Maximo > g.Resolucao) return valor;
  return std::clamp(valor, g.Minimo, std::max(g.Minimo, g.Maximo));
}

// Hands the values of one part of a design's identity to pDestino in order: the count of its
// values, then the values, the first of them put on the variables' grids pGrades (none for the
// parameters). Designs are matched on the grid the optimisers put them on, so that a design read
// back from a saved state whose numbers were rounded to text is still known. Without a grid
// (resolution 0) a value is matched as printed with 15 digits, which is how saved states keep it.
// Inline in its callers, each part on its own: a resume hashes a million recorded designs.
template <class TDestino>
[[gnu::always_inline]] inline void ParteDaChave(const double* pValores, int pN, const std::vector<TDisciplina::TGradeVariavel>* pGrades,
                                                TDestino& pDestino) {
  pDestino(static_cast<double>(pN));  // keeps (1)(2,3) apart from (1,2)(3)
  const int comGrade = pGrades ? std::min(pN, static_cast<int>(pGrades->size())) : 0;
  for (int i = 0; i < comGrade; ++i) {
    const TDisciplina::TGradeVariavel& g = (*pGrades)[static_cast<std::size_t>(i)];
    const double valor = g.Resolucao > 0 ? ValorDaChave(pValores[i], g) : TextoToFloat(FloatToTexto(pValores[i]));
    pDestino(valor == 0 ? 0.0 : valor);  // -0 and 0 are one value
  }
  for (int i = comGrade; i < pN; ++i) pDestino(pValores[i] == 0 ? 0.0 : pValores[i]);
}

// The values of a design's identity, part by part: its inputs X and V, and its parameters K.
template <class TParte, class TDestino>
[[gnu::always_inline]] inline void ValoresDaChave(const TDisciplina::TGrades& grades, const TParte (&partes)[3],
                                                  TDestino&& pDestino) {
  ParteDaChave(partes[0].valores, partes[0].n, &grades.Comuns, pDestino);
  ParteDaChave(partes[1].valores, partes[1].n, &grades.Relativas, pDestino);
  ParteDaChave(partes[2].valores, partes[2].n, nullptr, pDestino);
}

double ValorAtributo(const TVetor& y, int numero) { return numero >= 1 && numero <= y.Length() ? y[numero - 1] : kInfinito; }

// The symbol of the design's first output that is not a number ("Y2", "M1"), or "".
std::string SaidaSemNumero(const TSolucaoSolver& pModelo) {
  for (const auto& [letra, valores] : {std::pair{'Y', &pModelo.Y}, std::pair{'M', &pModelo.M}})
    for (int i = 0; i < valores->Length(); ++i)
      if (std::isnan((*valores)[i])) return letra + std::to_string(i + 1);
  return {};
}

}  // namespace

namespace {

TDisciplina CopiaDe(const TDisciplina& pDisciplina) {
  TDisciplina copia;
  CopiarDisciplina(copia, pDisciplina);
  return copia;
}

}  // namespace

TAvaliadorEstudo::TAvaliadorEstudo(const TDisciplina& pDisciplina) : TAvaliadorEstudo(CopiaDe(pDisciplina)) {}

TAvaliadorEstudo::TAvaliadorEstudo(TDisciplina&& pDisciplina)
    : disciplina_(std::move(pDisciplina)), grades_(disciplina_.Grades()), tabela_(1024, 0) {
  // The grids of the variables are read once: the settings are text, too slow to read per value
  // (each design's identity and its check against the ranges use them).
  // The parameters' values, the same for every design: read once, not for each design.
  for (const TSetupItem& item : disciplina_.Parametro.Item) parametros_.Append(item.GetPropriedadeNumeroItem("Valor", 0));
}


void TAvaliadorEstudo::SetSlots(std::unique_ptr<TSlotsAnalise> pSlots, int pNumEtapas) {
  slots_ = std::move(pSlots);
  numEtapasSlots_ = slots_ ? pNumEtapas : 0;
}

void TAvaliadorEstudo::Chave(const TParte (&partes)[3], std::vector<double>& chave) const {
  chave.clear();
  ValoresDaChave(grades_, partes, [&chave](double valor) { chave.push_back(valor); });
}

void TAvaliadorEstudo::Chave(const TSolucaoItem& s, std::vector<double>& chave) const {
  auto parte = [](const TVetor& v) { return TParte{v.Length() ? &v[0] : nullptr, v.Length()}; };
  Chave({parte(s.X), parte(s.V), parte(s.K)}, chave);
}

std::uint32_t TAvaliadorEstudo::HashDaChave(const TSolucaoItem& s) const {
  auto parte = [](const TVetor& v) { return TParte{v.Length() ? &v[0] : nullptr, v.Length()}; };
  std::uint64_t hash = kHashInicial;
  ValoresDaChave(grades_, {parte(s.X), parte(s.V), parte(s.K)}, [&hash](double valor) { hash = Misturar(hash, valor); });
  return static_cast<std::uint32_t>(hash >> 32);
}

void TAvaliadorEstudo::ChaveGuardada(int posicao, std::vector<double>& chave) const {
  partes_.clear();
  int n[3];
  const int quais[3] = {0, 1, 3};  // X, V and K
  for (int p = 0; p < 3; ++p) n[p] = historico_.AcrescentarParte(posicao, quais[p], partes_);
  const double* inicio = partes_.data();
  Chave({TParte{inicio, n[0]}, TParte{inicio + n[0], n[1]}, TParte{inicio + n[0] + n[1], n[2]}}, chave);
}

int TAvaliadorEstudo::Procurar(const std::vector<double>& chave, std::uint32_t pHash, std::size_t& vaga) const {
  const std::size_t mascara = tabela_.size() - 1;
  for (std::size_t i = pHash & mascara;; i = (i + 1) & mascara) {
    const std::uint64_t entrada = tabela_[i];
    if (entrada == 0) {
      vaga = i;
      return -1;
    }
    if (static_cast<std::uint32_t>(entrada >> 32) != pHash) continue;
    int posicao = static_cast<int>(static_cast<std::uint32_t>(entrada)) - 1;
    ChaveGuardada(posicao, chaveGuardada_);
    if (chaveGuardada_ == chave) return posicao;
  }
}

void TAvaliadorEstudo::Indexar(std::size_t vaga, std::uint32_t pHash) {
  tabela_[vaga] = (std::uint64_t{pHash} << 32) | static_cast<std::uint32_t>(historico_.Tamanho());
  Dimensionar(static_cast<std::size_t>(historico_.Tamanho()));
}

void TAvaliadorEstudo::Dimensionar(std::size_t pProjetos) {
  // The table stays at most half full, so that a search soon reaches a free slot.
  if (pProjetos * 2 <= tabela_.size()) return;
  std::size_t tamanho = tabela_.size() * 2;
  while (pProjetos * 2 > tamanho) tamanho *= 2;
  std::vector<std::uint64_t> maior(tamanho, 0);
  const std::size_t mascara = maior.size() - 1;
  for (std::uint64_t entrada : tabela_) {
    if (entrada == 0) continue;
    std::size_t i = (entrada >> 32) & mascara;
    while (maior[i] != 0) i = (i + 1) & mascara;
    maior[i] = entrada;
  }
  tabela_ = std::move(maior);
}

TSolucaoItem TAvaliadorEstudo::Preparar(const TSolucaoItem& pSolucao) const {
  // What the discipline's AjustaParametros and AjustaTamAtributos give, from one copy of the
  // design instead of one each (and a third for the evaluation).
  TSolucaoItem s;
  CopiarSolucaoItem(s, pSolucao);
  CopiarVetor(s.K, parametros_);
  TSolucaoSolver& modelo = s.Modelo();
  modelo.R.SetLength(disciplina_.Restricao.Length());
  modelo.G.SetLength(disciplina_.Objetivo.Length());
  modelo.Y.SetLength(disciplina_.AtributoPassagem.GetTotalItens());
  modelo.M.SetLength(disciplina_.AtributoMonitorado.GetTotalItens());
  return s;
}

TVetorSolucaoItem TAvaliadorEstudo::Analisar(const TVetorSolucaoItem& pSolucoes) {
  // A stop asked before the batch begins ends the run before any of its designs, as one asked
  // between its designs does. An optimiser that hands over one design at a time (the Pareto
  // genetic optimiser's children) would otherwise go on after the stop with the stop changing
  // what it asks, and the record would keep designs that the run, resumed, never asks for.
  if (pSolucoes.Length() > 0 && OnParar && OnParar()) {
    if (OnLoteAvaliado) OnLoteAvaliado();
    throw EParadaAvaliacao("the run was stopped while designs were being evaluated");
  }
  // The prepared designs are this call's own: each is evaluated in place and handed back, so a
  // design is copied once, however many steps it goes through.
  TVetorSolucaoItem preparadas;
  preparadas.SetLength(pSolucoes.Length());
  for (int i = 0; i < pSolucoes.Length(); ++i) preparadas[i] = Preparar(pSolucoes[i]);
  if (ajuste_) {
    // The adjustment may hand back designs that share their vectors with others: those are
    // copied before they are written into.
    TVetorSolucaoItem ajustadas = ajuste_(preparadas);
    preparadas = TVetorSolucaoItem();
    CopiarVetorSolucaoItem(preparadas, ajustadas);
  }
  if (slots_) {
    try {
      AnalisarEmSlots(preparadas);
    } catch (...) {
      // What was recorded before a stop is kept as after a complete batch.
      if (OnLoteAvaliado) OnLoteAvaliado();
      throw;
    }
  } else {
    // The table of known designs is large (16 MB at a million designs) and its slots far apart:
    // each design's identity and hash are worked out a couple of designs before its turn and its
    // slot asked of memory then, so that its search does not wait for memory (an eighth of a
    // large plan's time before).
    constexpr int kVoltas = kAdiante + 1;
    const int n = preparadas.Length();
    std::uint32_t hashes[kVoltas];
    auto buscar = [&](int i) {
      Chave(preparadas[i], chavesAdiante_[i % kVoltas]);
      hashes[i % kVoltas] = Espalhar(chavesAdiante_[i % kVoltas]);
      __builtin_prefetch(&tabela_[hashes[i % kVoltas] & (tabela_.size() - 1)]);
    };
    for (int i = 0; i < std::min(n, kAdiante); ++i) buscar(i);
    for (int i = 0; i < n; ++i) {
      if (i > 0 && OnParar && OnParar()) {
        // What was recorded before the stop is kept as after a complete batch.
        if (OnLoteAvaliado) OnLoteAvaliado();
        throw EParadaAvaliacao("the run was stopped while designs were being evaluated");
      }
      if (i + kAdiante < n) buscar(i + kAdiante);
      try {
        Avaliar(preparadas[i], chavesAdiante_[i % kVoltas], hashes[i % kVoltas]);
      } catch (const EParadaAvaliacao&) {
        if (OnLoteAvaliado) OnLoteAvaliado();
        throw;
      }
    }
  }
  if (retomadaAberta_ || naoPedidos_ > 0) ContarRetomada(preparadas);
  if (OnLoteAvaliado) OnLoteAvaliado();
  return preparadas;
}

void TAvaliadorEstudo::RetomarContagem(int pAvaliacoes, int pProjetos) {
  retomadaAberta_ = pAvaliacoes > 0;
  retomadaBase_ = pAvaliacoes;
  retomadaProjetos_ = pProjetos;
  retomadaRepetidas_ = 0;
  retomadaUltimo_ = 0;
  naoPedidos_ = std::max(0, historico_.Tamanho() - pProjetos);
  pedidosAposEstado_.assign(static_cast<std::size_t>(naoPedidos_), 0);
}

void TAvaliadorEstudo::ContarRetomada(const TVetorSolucaoItem& pAvaliadas) {
  const auto doEstado = [this](const TSolucaoItem& s) { return s.ID >= 1 && s.ID <= retomadaProjetos_; };
  if (retomadaAberta_) {
    // Batches of the state's designs only, asked in the order the run first asked them (each
    // design one already asked again or the next of the record), are the resumed optimiser
    // asking again for what it asked before its state (a search started again from its
    // beginning): the state's count holds those evaluations. A design out of that order, or a
    // later design, ends that. The batches of the state's designs are taken for asked again only
    // when they went through all of them, as a search started again does before it goes past its
    // state; otherwise they were asked as the unbroken run asked them after its state (a genetic
    // optimiser's children that are designs of the state, its population beside its children)
    // and count.
    int ultimo = retomadaUltimo_;
    bool emOrdem = true;
    for (const TSolucaoItem& s : pAvaliadas) {
      emOrdem = emOrdem && doEstado(s) && s.ID <= ultimo + 1;
      if (emOrdem) ultimo = std::max(ultimo, s.ID);
    }
    if (emOrdem) {
      retomadaRepetidas_ += pAvaliadas.Length();
      retomadaUltimo_ = ultimo;
      return;
    }
    if (retomadaUltimo_ < retomadaProjetos_) retomadaRepetidas_ = 0;
    totais_ += std::max(0, retomadaBase_ - retomadaRepetidas_);
    retomadaAberta_ = false;
  }
  for (const TSolucaoItem& s : pAvaliadas) {
    const long apos = static_cast<long>(s.ID) - retomadaProjetos_ - 1;
    if (!doEstado(s) && apos >= 0 && apos < static_cast<long>(pedidosAposEstado_.size()) && !pedidosAposEstado_[apos]) {
      pedidosAposEstado_[apos] = 1;
      --naoPedidos_;
    }
  }
}

void TAvaliadorEstudo::AnalisarEmSlots(TVetorSolucaoItem& pPreparadas) {
  // Each design of the batch is known (answered from the record at once), a repetition of a new
  // design earlier in the batch (answered from it once it is recorded) or new. New designs get
  // the numbers they will have in the record before they go out, so that a solver naming its
  // files by the design's number gives each design its own, in whichever slot it runs.
  enum TTipo : char { kConhecido, kRepetido, kNovo };
  const auto n = static_cast<std::size_t>(pPreparadas.Length());
  std::vector<TTipo> tipos(n, kConhecido);
  std::vector<int> origens(n, -1);
  std::vector<char> prontos(n, 0), avaliados(n, 0);
  std::vector<std::string> motivos(n);
  std::vector<std::vector<double>> chaves(n);
  std::vector<std::uint32_t> hashes(n, 0);
  std::unordered_multimap<std::uint32_t, std::size_t> novosPorHash;
  std::vector<TSolucaoItem*> novos;
  std::vector<std::size_t> posicoes;  // the batch position of each new design
  int proximoNumero = historico_.Tamanho() + 1;
  for (std::size_t i = 0; i < n; ++i) {
    TSolucaoItem& s = pPreparadas[static_cast<int>(i)];
    Chave(s, chaves[i]);
    hashes[i] = Espalhar(chaves[i]);
    std::size_t vaga = 0;
    const int conhecida = Procurar(chaves[i], hashes[i], vaga);
    prontos[i] = 1;
    if (conhecida >= 0) {
      historico_.CopiarResultados(conhecida, s);
      s.ID = conhecida + 1;
      continue;
    }
    const auto [de, ate] = novosPorHash.equal_range(hashes[i]);
    for (auto it = de; it != ate && tipos[i] == kConhecido; ++it)
      if (chaves[it->second] == chaves[i]) {
        tipos[i] = kRepetido;
        origens[i] = static_cast<int>(it->second);
      }
    if (tipos[i] == kRepetido) continue;
    tipos[i] = kNovo;
    prontos[i] = 0;
    s.ID = proximoNumero++;
    novosPorHash.emplace(hashes[i], i);
    novos.push_back(&s);
    posicoes.push_back(i);
  }
  // The designs are recorded in the batch's order: each as soon as those before it are. A design
  // counts as an evaluation when it is recorded or answered from the record, as with the
  // evaluator's own steps; those that a stop leaves unrecorded (under way, or back from their
  // slot while one before them was still under way) are not counted: the run keeps nothing of them.
  std::size_t cursor = 0;
  auto registrarProntos = [&] {
    for (; cursor < n && prontos[cursor]; ++cursor) {
      TSolucaoItem& s = pPreparadas[static_cast<int>(cursor)];
      ++totais_;
      if (tipos[cursor] == kNovo) {
        std::size_t vaga = 0;
        Procurar(chaves[cursor], hashes[cursor], vaga);
        Registrar(s, avaliados[cursor] != 0, motivos[cursor], vaga, hashes[cursor]);
      } else if (tipos[cursor] == kRepetido) {
        const int numero = pPreparadas[origens[cursor]].ID;
        historico_.CopiarResultados(numero - 1, s);
        s.ID = numero;
      }
    }
  };
  registrarProntos();
  if (!novos.empty())
    slots_->Avaliar(novos, [&](std::size_t k, bool pAvaliado, const std::string& pMotivo) {
      const std::size_t i = posicoes[k];
      avaliados[i] = pAvaliado ? 1 : 0;
      motivos[i] = pMotivo;
      prontos[i] = 1;
      registrarProntos();
    });
  registrarProntos();
}


void TAvaliadorEstudo::Lembrar(const TSolucaoItem& pSolucao) {
  Chave(pSolucao, chave_);
  std::size_t vaga = 0;
  const std::uint32_t hash = Espalhar(chave_);
  if (Procurar(chave_, hash, vaga) >= 0) return;
  historico_.Adicionar(pSolucao);
  Indexar(vaga, hash);
}

void TAvaliadorEstudo::Recuperar(const TSolucaoItem& pSolucao) {
  hashesRecuperados_.push_back(HashDaChave(pSolucao));
  historico_.Adicionar(pSolucao);
}

void TAvaliadorEstudo::Recuperar(const std::array<std::uint32_t, 8>& n, const double* pValores, std::uint8_t pBandeiras,
                                 double pNivel) {
  // X, V and K where they lie among the values (W between V and K).
  const auto x = static_cast<int>(n[0]), v = static_cast<int>(n[1]), k = static_cast<int>(n[3]);
  const TParte partes[3] = {{pValores, x}, {pValores + x, v}, {pValores + x + v + n[2], k}};
  std::uint64_t hash = kHashInicial;
  ValoresDaChave(grades_, partes, [&hash](double valor) { hash = Misturar(hash, valor); });
  hashesRecuperados_.push_back(static_cast<std::uint32_t>(hash >> 32));
  historico_.Adicionar(n, pValores, pBandeiras, pNivel);
}

bool TAvaliadorEstudo::MesmasEntradasGuardadas(int a, int b) const {
  std::vector<double> entradasA, entradasB;
  for (const int parte : {0, 1, 3}) {  // X, V and K
    historico_.AcrescentarParte(a, parte, entradasA);
    historico_.AcrescentarParte(b, parte, entradasB);
  }
  // Compared bit for bit; designs without inputs have no values to compare (and no storage).
  return entradasA.size() == entradasB.size() &&
         (entradasA.empty() || std::memcmp(entradasA.data(), entradasB.data(), entradasA.size() * sizeof(double)) == 0);
}

int TAvaliadorEstudo::IndexarRecuperados(std::size_t pPrevistos) {
  const std::size_t n = hashesRecuperados_.size();
  const auto guardados = static_cast<std::size_t>(historico_.Tamanho());
  const std::size_t primeiro = guardados - n;
  // The table is sized once for them all and the designs to come; each design's slot is asked of
  // memory a few designs before its turn, as the slots of a large table are far apart.
  Dimensionar(std::max(guardados, std::min(pPrevistos, 2 * guardados)));
  const std::size_t mascara = tabela_.size() - 1;
  constexpr std::size_t kAdiante = 16;
  for (std::size_t k = 0; k < n; ++k) {
    if (k + kAdiante < n) __builtin_prefetch(&tabela_[hashesRecuperados_[k + kAdiante] & mascara]);
    const std::uint32_t hash = hashesRecuperados_[k];
    const auto posicao = static_cast<int>(primeiro + k);
    for (std::size_t i = hash & mascara;; i = (i + 1) & mascara) {
      const std::uint64_t entrada = tabela_[i];
      if (entrada == 0) {
        tabela_[i] = (std::uint64_t{hash} << 32) | static_cast<std::uint32_t>(posicao + 1);
        break;
      }
      if (static_cast<std::uint32_t>(entrada >> 32) != hash) continue;
      const int anterior = static_cast<int>(static_cast<std::uint32_t>(entrada)) - 1;
      ChaveGuardada(posicao, chave_);
      ChaveGuardada(anterior, chaveGuardada_);
      if (chaveGuardada_ != chave_) continue;
      // The same inputs recorded twice are damage. Inputs that differ only where the grid makes
      // them one design (a grid's last point as the maximum and as the minimum plus its steps,
      // which older builds recorded as two designs) are a record such a build wrote: the later
      // stays in the history as recorded, and the earlier stands for both in the index.
      if (MesmasEntradasGuardadas(posicao, anterior)) {
        hashesRecuperados_ = {};
        return posicao + 1;
      }
      break;
    }
  }
  hashesRecuperados_ = {};
  return 0;
}

bool TAvaliadorEstudo::AvaliadoAntes(const double* pEntradas, int pNumX, int pNumV, int pProvavel) {
  if (PosicaoAvaliada(pEntradas, pNumX, pNumV, pProvavel) < 0) return false;
  ++totais_;
  return true;
}

int TAvaliadorEstudo::PosicaoAvaliada(const double* pEntradas, int pNumX, int pNumV, int pProvavel) {
  // The same values give the same identity: the design at that position is this one.
  if (pProvavel >= 0 && pProvavel < historico_.Tamanho() && historico_.MesmasEntradas(pProvavel, pEntradas, pNumX, pNumV, parametros_))
    return pProvavel;
  Chave({TParte{pEntradas, pNumX}, TParte{pEntradas + pNumX, pNumV}, TParte{parametros_.data(), parametros_.Length()}}, chave_);
  std::size_t vaga = 0;
  return Procurar(chave_, Espalhar(chave_), vaga);
}

TPontosPlano TAvaliadorEstudo::EntradasRegistradas(int pNumX, int pNumV) const {
  TPontosPlano entradas;
  entradas.NumX = pNumX;
  entradas.NumV = pNumV;
  entradas.Quantidade = static_cast<std::size_t>(historico_.AcrescentarEntradas(pNumX, pNumV, parametros_, entradas.Valores));
  return entradas;
}

std::vector<TSolucaoItem> TAvaliadorEstudo::Historico() const {
  std::vector<TSolucaoItem> projetos;
  projetos.reserve(static_cast<std::size_t>(historico_.Tamanho()));
  for (int i = 0; i < historico_.Tamanho(); ++i) projetos.push_back(historico_.Projeto(i));
  return projetos;
}

void TAvaliadorEstudo::Avaliar(TSolucaoItem& s, const std::vector<double>& chave, std::uint32_t hash) {
  ++totais_;
  std::size_t vaga = 0;
  int conhecida = Procurar(chave, hash, vaga);
  if (conhecida >= 0) {
    // A design met before is that design: its number and results are those of its first
    // evaluation.
    historico_.CopiarResultados(conhecida, s);
    s.ID = conhecida + 1;
    return;
  }
  // The new design carries the number it will have in the record while its steps run, as in the
  // analysis slots: a solver that names its files by the design's number (the finite-element
  // solver's iteration folder, a workbook's saved copy) gives each design its own, whatever the
  // number of slots.
  s.ID = historico_.Tamanho() + 1;
  std::string motivo;
  emProjeto_ = true;
  bool avaliado = false;
  try {
    // Evaluated in this process with a stop that can reach it: a solver's server call (the
    // office) waits handling the window's events, so that the stop can be asked while it hangs.
    std::optional<platform::ServerCallsHandleEvents> eventos;
    if (programas_) eventos.emplace();
    avaliado = cadeia_.Avaliar(s, motivo);
  } catch (...) {
    emProjeto_ = false;
    throw;
  }
  emProjeto_ = false;
  // The stop ended the programs this design was waiting on: its failure is the stop's, not the
  // design's.
  if (programas_ && programas_->Encerrados()) throw EParadaAvaliacao("the run was stopped while a design was being evaluated");
  Registrar(s, avaliado, motivo, vaga, hash);
}

void TAvaliadorEstudo::PararProjetoEmCurso() {
  if (programas_ && emProjeto_) programas_->Encerrar();
}

void TAvaliadorEstudo::Registrar(TSolucaoItem& s, bool pAvaliado, const std::string& pMotivo, std::size_t vaga, std::uint32_t pHash) {
  // An output that is not a number is no result, as every solver of the system takes it: kept, it
  // would compare neither better nor worse than any value (so never be dominated), and the
  // workbench's history, which reads number texts, would show it as 0.
  const std::string semNumero = pAvaliado ? SaidaSemNumero(s.Modelo()) : std::string();
  const bool avaliado = pAvaliado && semNumero.empty();
  if (!avaliado && falhas_++ == 0)
    primeiraFalha_ = avaliado == pAvaliado ? pMotivo
                                           : Traduzir({"a saída %1 não é um número", "la sortie %1 n'est pas un nombre",
                                                       "the output %1 is not a number"},
                                                      Idioma, {semNumero});
  s.Modelo().OcorreuErro = !avaliado;
  CalcularSaidas(s);
  // The record numbers designs in the order of their first evaluation, and the design handed
  // back carries that number: an optimiser names its points by it (the run log's iterations
  // find their rows in the history by it).
  s.ID = historico_.Tamanho() + 1;
  historico_.Adicionar(s);
  Indexar(vaga, pHash);
  if (OnNovaAvaliacao) OnNovaAvaliacao(s);
}

void TAvaliadorEstudo::CalcularSaidas(TSolucaoItem& s) const {
  TSolucaoSolver& modelo = s.Modelo();
  if (modelo.OcorreuErro) {
    // A failed analysis gives a design worse than any other, never placeholder values.
    TSolucaoItem pior = disciplina_.GeraSolucaoNaoViavel(s);
    CopiarSolucaoSolver(modelo, pior.Modelo());
    modelo.OcorreuErro = true;
    return;
  }
  for (int i = 0; i < disciplina_.Restricao.Length() && i < modelo.R.Length(); ++i)
    modelo.R[i] = ValorAtributo(modelo.Y, NumeroAtributo(disciplina_.Restricao[i]));
  for (int i = 0; i < disciplina_.Objetivo.Length() && i < modelo.G.Length(); ++i)
    modelo.G[i] = ValorAtributo(modelo.Y, NumeroAtributo(disciplina_.Objetivo[i]));
  const bool naRegiao = disciplina_.ChecaRegiaoViavel(s, grades_);
  modelo.Viavel = naRegiao && disciplina_.ChecaRestricoes(s);
  // The infeasibility level: the sum of the constraint violations, each relative to its limit.
  double nivel = 0;
  for (int i = 0; i < disciplina_.Restricao.Length() && i < modelo.R.Length(); ++i) {
    const TSaida& r = disciplina_.Restricao[i];
    nivel += ExcessoRestricao(r, modelo.R[i]) / std::max(1.0, std::fabs(r.Limite));
  }
  if (!naRegiao) nivel = kInfinito;
  modelo.NivelInviabilidade = modelo.Viavel ? 0 : nivel;
}

double ExcessoRestricao(const TSaida& r, double v) {
  if (r.Sinal == -1) return std::max(0.0, v - r.Limite);
  if (r.Sinal == 1) return std::max(0.0, r.Limite - v);
  return std::fabs(v - r.Limite) > 0.001 ? std::fabs(v - r.Limite) : 0.0;
}

bool DominaSolucao(const TDisciplina& pDisciplina, const TSolucaoItem& a, const TSolucaoItem& b) {
  const TSolucaoSolver &ma = a.Modelo(), &mb = b.Modelo();
  if (ma.Viavel != mb.Viavel) return ma.Viavel;
  if (!ma.Viavel) return ma.NivelInviabilidade < mb.NivelInviabilidade;
  bool melhorEmAlgum = false;
  for (int i = 0; i < pDisciplina.Objetivo.Length() && i < ma.G.Length() && i < mb.G.Length(); ++i) {
    double sinal = pDisciplina.Objetivo[i].Sinal;  // 1 minimise, -1 maximise
    double va = sinal * ma.G[i], vb = sinal * mb.G[i];
    if (va > vb) return false;
    if (va < vb) melhorEmAlgum = true;
  }
  return melhorEmAlgum;
}

}  // namespace hostcore
