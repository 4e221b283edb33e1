#include "optimisers/analytic/unitNomesEquacao.h"

#include <algorithm>

#include "framework/Utf8.h"
#include "optimisers/analytic/unitTextoEquacao.h"

namespace {

std::string Maiusculas(std::string_view pTexto) {
  std::string texto(pTexto);
  for (char& c : texto) c = Maiuscula(c);
  return texto;
}

}  // namespace

TNomesEquacao::TNomesEquacao(const TVetorStr& pNomes) {
  const int total = pNomes.Length();
  std::vector<std::pair<std::size_t, int>> porTamanho;
  indices_.reserve(static_cast<std::size_t>(total));
  for (int k = 0; k < total; ++k) {
    if (pNomes[k].empty()) continue;
    // A name equal to an earlier one (letter case aside) is never found: the earlier one takes
    // every place it could have.
    if (!indices_.emplace(Maiusculas(pNomes[k]), k).second) continue;
    primeiros_[static_cast<unsigned char>(Maiuscula(pNomes[k][0]))] = true;
    porTamanho.emplace_back(ContarCaracteres(pNomes[k]), k);
    tamanhos_.push_back(pNomes[k].size());
  }
  std::stable_sort(porTamanho.begin(), porTamanho.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  ordem_.assign(static_cast<std::size_t>(total), 0);
  for (std::size_t r = 0; r < porTamanho.size(); ++r) ordem_[static_cast<std::size_t>(porTamanho[r].second)] = static_cast<int>(r);
  std::sort(tamanhos_.begin(), tamanhos_.end());
  tamanhos_.erase(std::unique(tamanhos_.begin(), tamanhos_.end()), tamanhos_.end());
}

std::vector<TNomesEquacao::TOcorrencia> TNomesEquacao::Ocorrencias(std::string_view pTexto) const {
  std::vector<TOcorrencia> candidatas;
  if (indices_.empty()) return candidatas;
  // Every place where some name stands: at each byte that a name begins with, the text is looked
  // up in the table once per distinct length.
  const std::string texto = Maiusculas(pTexto);
  const std::string_view t = texto;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!primeiros_[static_cast<unsigned char>(t[i])]) continue;
    for (std::size_t tamanho : tamanhos_) {
      if (tamanho > t.size() - i) break;
      auto achado = indices_.find(t.substr(i, tamanho));
      if (achado != indices_.end()) candidatas.push_back({i, tamanho, achado->second});
    }
  }
  // Each name in turn, longest first, takes its places from left to right: a place that
  // overlaps one taken before, by this name or a longer one, is not there any more.
  std::stable_sort(candidatas.begin(), candidatas.end(), [this](const TOcorrencia& a, const TOcorrencia& b) {
    return ordem_[static_cast<std::size_t>(a.nome)] < ordem_[static_cast<std::size_t>(b.nome)];
  });
  std::vector<bool> tomado(t.size(), false);
  std::vector<TOcorrencia> achadas;
  std::size_t fimDoNome = 0;
  for (std::size_t c = 0; c < candidatas.size(); ++c) {
    const TOcorrencia& o = candidatas[c];
    if (c == 0 || candidatas[c - 1].nome != o.nome) fimDoNome = 0;
    if (o.inicio < fimDoNome) continue;
    const auto inicio = tomado.begin() + static_cast<std::ptrdiff_t>(o.inicio);
    if (std::find(inicio, inicio + static_cast<std::ptrdiff_t>(o.tamanho), true) != inicio + static_cast<std::ptrdiff_t>(o.tamanho))
      continue;
    std::fill(inicio, inicio + static_cast<std::ptrdiff_t>(o.tamanho), true);
    fimDoNome = o.inicio + o.tamanho;
    achadas.push_back(o);
  }
  std::sort(achadas.begin(), achadas.end(), [](const TOcorrencia& a, const TOcorrencia& b) { return a.inicio < b.inicio; });
  return achadas;
}

std::string TNomesEquacao::TrocarPorSimbolos(std::string_view pTexto, const TVetorStr& pSimbolos) const {
  std::string resultado;
  resultado.reserve(pTexto.size());
  std::size_t inicio = 0;
  for (const TOcorrencia& o : Ocorrencias(pTexto)) {
    resultado.append(pTexto.substr(inicio, o.inicio - inicio));
    if (o.nome < pSimbolos.Length()) resultado.append(pSimbolos[o.nome]);
    else resultado.append("$").append(std::to_string(o.nome)).append("$");
    inicio = o.inicio + o.tamanho;
  }
  resultado.append(pTexto.substr(inicio));
  return resultado;
}
