#include "tests/optimisers/support/HostOtimizador.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "framework/Random.h"

namespace hostteste {

TVetorSolucaoItem TAvaliador::Analisar(const TVetorSolucaoItem& pSolucoes) {
  if (registrarLotes) {
    TVetorSolucaoItem lote;  // the optimiser goes on changing its own designs
    CopiarVetorSolucaoItem(lote, pSolucoes);
    lotes.push_back(lote);
  }
  TVetorSolucaoItem avaliados;
  if (analitico_) {
    avaliados = analitico_->Avaliar(pSolucoes);
  } else {
    // Each answer has its own list of models and new results in its current one; everything
    // else, which nothing writes into in place, is shared with the design handed in.
    avaliados = pSolucoes.Clone();
    for (TSolucaoItem& s : avaliados) {
      s.Models = s.Models.Clone();
      s.Modelo().G = funcao_(s.X);
      s.Modelo().Viavel = true;
    }
  }
  distintos_.InserirTodas(avaliados);
  for (TSolucaoItem& s : avaliados) {
    ++avaliacoes;
    s.ID = proximoID_++;
  }
  return avaliados;
}

namespace {
// One value folded into a lane of the hash; -0 hashes as 0, since they compare equal (adding 0
// turns -0 into 0 and leaves every other value as it is).
std::uint64_t Misturar(std::uint64_t h, double x) {
  const double v = x + 0.0;
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// The hash of a design's inputs. The even and the odd values go to two lanes that do not wait
// on each other's multiplications: every evaluated design is hashed, and one chain through all
// its values took twice as long.
std::uint64_t HashEntradas(const double* x, std::size_t n) {
  std::uint64_t a = n, b = 0xC2B2AE3D27D4EB4Full;
  std::size_t i = 0;
  for (; i + 1 < n; i += 2) {
    a = Misturar(a, x[i]);
    b = Misturar(b, x[i + 1]);
  }
  if (i < n) a = Misturar(a, x[i]);
  std::uint64_t h = a ^ (b * 0xFF51AFD7ED558CCDull);
  // The table takes the low bits: mix every bit into them.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  h ^= h >> 33;
  return h;
}
}  // namespace

// A slot of the table: the hash's high half beside the entry number + 1 (0: a free slot), so a
// probe reads one word and touches an entry's values only when the halves match.
namespace {
std::uint64_t Vaga(std::uint64_t h, std::size_t k) { return (h & 0xFFFFFFFF00000000ull) | (k + 1); }
std::size_t EntradaDaVaga(std::uint64_t v) { return static_cast<std::size_t>(v & 0xFFFFFFFFull) - 1; }
}  // namespace

// The batch's inputs in order. The table grows first for the whole batch and every hash is
// worked out before the look-ups, so that each look-up's slot is fetched a few designs ahead: the
// table of a run's thousands of designs lies beyond the first cache, and a look-up waited on it.
void TAvaliador::TEntradas::InserirTodas(const TVetorSolucaoItem& pLote) {
  const std::size_t total = static_cast<std::size_t>(pLote.Length());
  while (2 * (hashes_.size() + total) > tabela_.size()) Crescer();
  hashesLote_.resize(total);
  for (std::size_t k = 0; k < total; ++k) {
    const TVetor& x = pLote[static_cast<int>(k)].X;
    hashesLote_[k] = HashEntradas(x.data(), static_cast<std::size_t>(x.Length()));
  }
  constexpr std::size_t kAdiante = 8;
  const std::size_t mascara = tabela_.size() - 1;
  for (std::size_t k = 0; k < total; ++k) {
    if (k + kAdiante < total) __builtin_prefetch(&tabela_[hashesLote_[k + kAdiante] & mascara]);
    const TVetor& x = pLote[static_cast<int>(k)].X;
    Inserir(x.data(), static_cast<std::size_t>(x.Length()), hashesLote_[k]);
  }
}

// The input v of n values, of hash h, becomes a new entry unless an entry holds the same values
// (NaN equals nothing, so a design with a NaN input is always new).
void TAvaliador::TEntradas::Inserir(const double* v, std::size_t n, std::uint64_t h) {
  if (2 * (hashes_.size() + 1) > tabela_.size()) Crescer();
  const std::size_t mascara = tabela_.size() - 1;
  const std::uint64_t alto = h & 0xFFFFFFFF00000000ull;
  for (std::size_t i = h & mascara;; i = (i + 1) & mascara) {
    const std::uint64_t vaga = tabela_[i];
    if (vaga == 0) {
      tabela_[i] = Vaga(h, hashes_.size());
      hashes_.push_back(h);
      valores_.insert(valores_.end(), v, v + n);
      inicio_.push_back(valores_.size());
      return;
    }
    if ((vaga & 0xFFFFFFFF00000000ull) != alto) continue;
    const std::size_t u = EntradaDaVaga(vaga);
    if (inicio_[u + 1] - inicio_[u] == n && std::equal(v, v + n, valores_.begin() + static_cast<std::ptrdiff_t>(inicio_[u])))
      return;
  }
}

void TAvaliador::TEntradas::Crescer() {
  tabela_.assign(std::max<std::size_t>(64, 2 * tabela_.size()), 0);
  const std::size_t mascara = tabela_.size() - 1;
  for (std::size_t k = 0; k < hashes_.size(); ++k) {
    std::size_t i = hashes_[k] & mascara;
    while (tabela_[i] != 0) i = (i + 1) & mascara;
    tabela_[i] = Vaga(hashes_[k], k);
  }
}

bool TAvaliador::Domina(const TSolucaoItem& a, const TSolucaoItem& b) const {
  return analitico_ ? analitico_->Domina(a, b) : problemas::Domina(a.Modelo().G, b.Modelo().G);
}

bool TAvaliador::Registrou(const std::string& pTexto) const {
  return std::find(log.begin(), log.end(), pTexto) != log.end();
}

int TAvaliador::ContarLinhas(const std::string& pInicio) const {
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(pInicio, 0) == 0; }));
}

TVetorSolucaoItem TAvaliador::Doe() {
  if (semente) RandSeed(*semente);
  return plano;
}

void LigarOtimizador(TDllOpt& o, TAvaliador& a, const TDisciplina& pDisciplina) {
  auto disciplina = std::make_shared<TDisciplina>();
  CopiarDisciplina(*disciplina, pDisciplina);
  LigarEventosComuns(o, a);
  o.fOnChecaPararExterno = [&a] { return a.Parar(); };
  // The discipline does not change during a run: its grids are read once, not for every batch.
  // A batch recorded shares its list, which is then copied before it is put on the grids.
  o.fOnAjustarResolucaoVariaveis = [&a, disciplina, grades = disciplina->Grades()](TVetorSolucaoItem s) {
    if (a.registrarLotes) a.ajustes.push_back(s);
    return disciplina->AjustaEntradasResolucao(std::move(s), grades);
  };
  o.fOnAnalisarPontos = [&a](const TVetorSolucaoItem& s) { return a.Analisar(s); };
  o.fOnChecaRegiaoViavel = [disciplina](const TSolucaoItem& s) { return disciplina->ChecaRegiaoViavel(s); };
}

TSeekHybrid::TSeekHybrid() : plugin_(hostcore::CriarPlugin("Otimizador\\SeekHybrid.dll", {})) {}

TDllOpt& TSeekHybrid::Otimizador() const { return dynamic_cast<TDllOpt&>(plugin_->Objeto()); }

const TSetupItem& TSeekHybrid::Registrado() const { return plugin_->Setup().Item[0]; }

TVetorSolucaoItem TSeekHybrid::Executar(TAvaliador& pAvaliador, const TDisciplina& pDisciplina, bool pResume) {
  TDllOpt& otimizador = Otimizador();
  LigarOtimizador(otimizador, pAvaliador, pDisciplina);
  otimizador.Iniciar(pDisciplina.Otimizador.Item[0]);
  otimizador.Otimizar(pDisciplina, pResume);
  return otimizador.Otimo;
}

TDisciplina Disciplina(const TSeekHybrid& pOtimizador, const std::vector<problemas::TVariavel>& pVariaveis,
                       int nObjetivos, std::initializer_list<std::pair<const char*, const char*>> pValores) {
  TDisciplina d;
  d.AdicionarDisciplina(
      problemas::Estudo(pVariaveis, nObjetivos, problemas::Configurar(pOtimizador.Registrado(), pValores)));
  return d;
}

}  // namespace hostteste
