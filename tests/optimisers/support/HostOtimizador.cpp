#include "tests/optimisers/support/HostOtimizador.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    // Each answer has its own results; its inputs, which nothing writes into, are shared.
    avaliados = pSolucoes.Clone();
    for (TSolucaoItem& s : avaliados) {
      TVetorSolucaoSolver modelos;
      CopiarVetorSolucaoSolver(modelos, s.Models);
      s.Models = modelos;
      s.Modelo().G = funcao_(s.X);
      s.Modelo().Viavel = true;
    }
  }
  for (TSolucaoItem& s : avaliados) {
    ++avaliacoes;
    distintos_->Inserir(s.X);
    s.ID = proximoID_++;
  }
  return avaliados;
}

TAvaliador::TEntradas::TEntradas() : inicio_{0}, conjunto_(16, THash{this}, TIgual{this}) {}

std::size_t TAvaliador::TEntradas::THash::operator()(int k) const {
  const std::size_t inicio = e->inicio_[static_cast<std::size_t>(k)], fim = e->inicio_[static_cast<std::size_t>(k) + 1];
  std::uint64_t h = fim - inicio;
  for (std::size_t i = inicio; i < fim; ++i) {
    const double x = e->valores_[i] == 0 ? 0.0 : e->valores_[i];  // -0 as 0: they compare equal
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 29;
  }
  return static_cast<std::size_t>(h);
}

bool TAvaliador::TEntradas::TIgual::operator()(int a, int b) const {
  const std::size_t* i = e->inicio_.data();
  const auto valores = e->valores_.begin();
  return i[a + 1] - i[a] == i[b + 1] - i[b] &&
         std::equal(valores + static_cast<std::ptrdiff_t>(i[a]), valores + static_cast<std::ptrdiff_t>(i[a + 1]),
                    valores + static_cast<std::ptrdiff_t>(i[b]));
}

// The input goes in as the next entry and is dropped again when it was there already.
void TAvaliador::TEntradas::Inserir(const TVetor& x) {
  valores_.insert(valores_.end(), x.begin(), x.end());
  inicio_.push_back(valores_.size());
  if (!conjunto_.insert(static_cast<int>(inicio_.size()) - 2).second) {
    inicio_.pop_back();
    valores_.resize(inicio_.back());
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
  o.fOnAjustarResolucaoVariaveis = [&a, disciplina](const TVetorSolucaoItem& s) {
    a.ajustes.push_back(s);
    return disciplina->AjustaEntradasResolucao(s);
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
