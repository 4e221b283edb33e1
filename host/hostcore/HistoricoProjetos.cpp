#include "host/hostcore/HistoricoProjetos.h"

#include <algorithm>
#include <cstring>

namespace hostcore {

namespace {

constexpr std::uint8_t kErro = 1, kDescartada = 2, kViavel = 4, kOtimo = 8;

// Whether two layouts are the same, as four words of two lengths each: the arrays' own comparison
// called the library's memory comparison for every design stored, which took longer than this,
// and a comparison length by length took eight steps.
[[gnu::always_inline]] inline bool MesmoLayout(const std::array<std::uint32_t, 8>& a, const std::array<std::uint32_t, 8>& b) {
  std::uint64_t x[4], y[4];
  std::memcpy(x, a.data(), sizeof x);
  std::memcpy(y, b.data(), sizeof y);
  return ((x[0] ^ y[0]) | (x[1] ^ y[1]) | (x[2] ^ y[2]) | (x[3] ^ y[3])) == 0;
}

}  // namespace

// Inline in both ways of adding a design: designs of one study nearly always share one layout,
// the last one, tried first.
[[gnu::always_inline]] inline void THistoricoProjetos::UsarLayout(const TLayout& layout) {
  if (layouts_.empty() || !MesmoLayout(layouts_[ultimoLayout_], layout)) NovoLayout(layout);
}

[[gnu::noinline]] void THistoricoProjetos::NovoLayout(const TLayout& layout) {
  ultimoLayout_ = static_cast<std::uint32_t>(std::find(layouts_.begin(), layouts_.end(), layout) - layouts_.begin());
  if (ultimoLayout_ == layouts_.size()) layouts_.push_back(layout);
  // The parts that hold values in this layout, and the count of values with the infeasibility
  // level: the copy below walks only those (a study's designs have most of their parts empty).
  cheias_.n = 0;
  cheias_.total = 1;
  for (std::uint8_t p = 0; p < layout.size(); ++p) {
    if (layout[p] > 0) cheias_.partes[cheias_.n++] = p;
    cheias_.total += layout[p];
  }
}

void THistoricoProjetos::Adicionar(const TLayout& pTamanhos, const double* pValores, std::uint8_t pBandeiras, double pNivel) {
  UsarLayout(pTamanhos);
  inicio_.push_back(valores_.size());
  layout_.push_back(ultimoLayout_);
  // The values lie as the history keeps them, the level after them.
  const std::size_t n = cheias_.total - 1;
  if (double* destino = valores_.Espaco(cheias_.total)) {
    for (std::size_t k = 0; k < n; ++k) destino[k] = pValores[k];
    destino[n] = pNivel;
  } else {
    valores_.Acrescentar(pValores, n);
    valores_.push_back(pNivel);
  }
  bandeiras_.push_back(pBandeiras);
}

void THistoricoProjetos::Adicionar(const TSolucaoItem& s) {
  const TSolucaoSolver& m = s.Modelo();
  const TVetor* partes[] = {&s.X, &s.V, &s.W, &s.K, &m.Y, &m.M, &m.R, &m.G};
  auto n = [](const TVetor& v) { return static_cast<std::uint32_t>(v.Length()); };
  const TLayout layout{n(s.X), n(s.V), n(s.W), n(s.K), n(m.Y), n(m.M), n(m.R), n(m.G)};
  UsarLayout(layout);
  inicio_.push_back(valores_.size());
  layout_.push_back(ultimoLayout_);
  // A design's values go straight into the room at the end of the last block when it has it (a
  // resume stores a million designs, and a copy per vector cost more than their few values).
  if (double* destino = valores_.Espaco(cheias_.total)) {
    for (std::uint32_t k = 0; k < cheias_.n; ++k) {
      const std::uint8_t p = cheias_.partes[k];
      const double* v = partes[p]->data();
      for (std::uint32_t j = 0; j < layout[p]; ++j) *destino++ = v[j];
    }
    *destino = m.NivelInviabilidade;
  } else {
    for (const TVetor* v : partes)
      if (v->Length() > 0) valores_.Acrescentar(v->data(), static_cast<std::size_t>(v->Length()));
    valores_.push_back(m.NivelInviabilidade);
  }
  bandeiras_.push_back(static_cast<std::uint8_t>((m.OcorreuErro ? kErro : 0) | (m.Descartada ? kDescartada : 0) |
                                                 (m.Viavel ? kViavel : 0) | (m.Otimo ? kOtimo : 0)));
}

int THistoricoProjetos::AcrescentarParte(int i, int p, std::vector<double>& pDestino) const {
  const TLayout& layout = layouts_[layout_[static_cast<std::size_t>(i)]];
  std::uint64_t posicao = inicio_[static_cast<std::size_t>(i)];
  for (int q = 0; q < p; ++q) posicao += layout[static_cast<std::size_t>(q)];
  const std::uint32_t n = layout[static_cast<std::size_t>(p)];
  for (std::uint32_t j = 0; j < n; ++j) pDestino.push_back(valores_[posicao + j]);
  return static_cast<int>(n);
}

std::int64_t THistoricoProjetos::InicioEntradas(int i, int pNumX, int pNumV, const TVetor& pK) const {
  const TLayout& layout = layouts_[layout_[static_cast<std::size_t>(i)]];
  if (layout[0] != static_cast<std::uint32_t>(pNumX) || layout[1] != static_cast<std::uint32_t>(pNumV) ||
      layout[3] != static_cast<std::uint32_t>(pK.Length()))
    return -1;
  const std::uint64_t inicio = inicio_[static_cast<std::size_t>(i)];
  std::uint64_t posicao = inicio + layout[0] + layout[1] + layout[2];  // K, after X, V and W
  for (int j = 0; j < pK.Length(); ++j)
    if (valores_[posicao++] != pK[j]) return -1;
  return static_cast<std::int64_t>(inicio);
}

bool THistoricoProjetos::MesmasEntradas(int i, const double* pEntradas, int pNumX, int pNumV, const TVetor& pK) const {
  const std::int64_t inicio = InicioEntradas(i, pNumX, pNumV, pK);
  if (inicio < 0) return false;
  auto posicao = static_cast<std::uint64_t>(inicio);
  for (int j = 0; j < pNumX + pNumV; ++j)
    if (valores_[posicao++] != pEntradas[j]) return false;
  return true;
}

int THistoricoProjetos::AcrescentarEntradas(int pNumX, int pNumV, const TVetor& pK, std::vector<double>& pDestino) const {
  // The designs are walked in order and their values written into room made once; the layout's
  // counts are checked once for each run of designs of one layout (a study's designs share one).
  // A design's values follow the values of the design before it, so within such a run the next
  // design's start is the last one's plus the layout's count of values, not read for each.
  const auto largura = static_cast<std::size_t>(pNumX + pNumV);
  const std::size_t inicioDestino = pDestino.size();
  const auto total = static_cast<std::size_t>(Tamanho());
  pDestino.resize(inicioDestino + total * largura);
  double* destino = pDestino.data() + inicioDestino;
  const auto numK = static_cast<std::size_t>(pK.Length());
  const double* k = numK > 0 ? pK.data() : nullptr;
  std::uint32_t layoutValido = ~0u;
  std::size_t antesDeK = 0;  // the values of X, V and W
  std::size_t n = 0;         // and with K
  std::size_t passo = 0;     // every value of a design of the layout, its level included
  std::uint64_t posicao = 0;
  std::vector<double> partido;  // a design's values that cross from one block into the next
  std::size_t i = 0;
  for (; i < total; ++i, posicao += passo) {
    const std::uint32_t l = layout_[i];
    if (l != layoutValido) {
      const TLayout& layout = layouts_[l];
      if (layout[0] != static_cast<std::uint32_t>(pNumX) || layout[1] != static_cast<std::uint32_t>(pNumV) || layout[3] != numK)
        break;
      layoutValido = l;
      antesDeK = std::size_t{layout[0]} + layout[1] + layout[2];
      n = antesDeK + numK;
      passo = 1;
      for (const std::uint32_t tamanho : layout) passo += tamanho;
      posicao = inicio_[i];
    }
    // The design's values up to its parameters, where they stand (in one block nearly always).
    const double* valores = valores_.Seguidos(posicao, n);
    if (!valores) {
      partido.clear();
      for (std::size_t v = 0; v < n; ++v) partido.push_back(valores_[posicao + v]);
      valores = partido.data();
    }
    std::size_t j = 0;
    while (j < numK && valores[antesDeK + j] == k[j]) ++j;
    if (j < numK) break;
    for (std::size_t v = 0; v < largura; ++v) destino[v] = valores[v];
    destino += largura;
  }
  pDestino.resize(inicioDestino + i * largura);
  return static_cast<int>(i);
}

void THistoricoProjetos::CopiarResultados(int i, TSolucaoItem& s) const {
  const std::size_t k = static_cast<std::size_t>(i);
  const TLayout& layout = layouts_[layout_[k]];
  std::uint64_t posicao = inicio_[k];
  TSolucaoSolver modelo;
  TVetor w;
  TVetor* destinos[] = {nullptr, nullptr, &w, nullptr, &modelo.Y, &modelo.M, &modelo.R, &modelo.G};
  for (std::size_t p = 0; p < layout.size(); ++p) {
    if (destinos[p]) {
      destinos[p]->SetLength(static_cast<int>(layout[p]));
      for (std::uint32_t j = 0; j < layout[p]; ++j) (*destinos[p])[static_cast<int>(j)] = valores_[posicao + j];
    }
    posicao += layout[p];
  }
  modelo.NivelInviabilidade = valores_[posicao];
  std::uint8_t b = bandeiras_[k];
  modelo.OcorreuErro = (b & kErro) != 0;
  modelo.Descartada = (b & kDescartada) != 0;
  modelo.Viavel = (b & kViavel) != 0;
  modelo.Otimo = (b & kOtimo) != 0;
  s.Models = TVetorSolucaoSolver{modelo};
  s.Atual = 0;
  s.W = w;
}

TSolucaoItem THistoricoProjetos::Projeto(int i) const {
  TSolucaoItem s;
  s.ID = i + 1;
  const std::size_t k = static_cast<std::size_t>(i);
  const TLayout& layout = layouts_[layout_[k]];
  std::uint64_t posicao = inicio_[k];
  TVetor* entradas[] = {&s.X, &s.V, nullptr, &s.K};
  for (std::size_t p = 0; p < 4; ++p) {
    if (entradas[p]) {
      entradas[p]->SetLength(static_cast<int>(layout[p]));
      for (std::uint32_t j = 0; j < layout[p]; ++j) (*entradas[p])[static_cast<int>(j)] = valores_[posicao + j];
    }
    posicao += layout[p];
  }
  CopiarResultados(i, s);
  return s;
}

}  // namespace hostcore
