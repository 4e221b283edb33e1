// TEdicaoBlocos: reading the control back. The control's lines are taken, the blocks are brought
// to as many as the control has header lines, and the lines are split again with each block
// keeping its state by position; a folded block keeps its hidden lines.
//
// One header typed or broken on the edited line is followed block by block, as the keys report
// it. Any other change of the header lines (several at once, or not on the edited line, as an
// undo can make) is followed by the headers' texts instead, so that no folded block's hidden
// lines are lost, doubled or moved under another header.
#include <algorithm>

#include "diagram/blockeditor/clEdicaoBlocos.h"
#include "platform/Alerts.h"

bool TEdicaoBlocos::SincronizarControle(int pLinhaEditada, int pLinha2) {
  if (!fOnControleToTexto) {
    platform::ShowMessage("Erro de Programação: Função obrigatória  não definida no objeto");
    return false;
  }
  TLinhas linhas = fOnControleToTexto();
  AjustarQuantidadeBlocos(linhas, pLinhaEditada, pLinha2);
  RedividirMantendoEstado(linhas);
  return true;
}

void TEdicaoBlocos::AjustarQuantidadeBlocos(TLinhas& pLinhas, int pLinhaEditada, int pLinha2) {
  Delta = 0;
  const int cabecalhos = ContarCabecalhos(pLinhas, int(pLinhas.size()));
  const int blocos = GetQuantidadeBlocos();
  if (cabecalhos == blocos) return;
  if (cabecalhos == blocos + 1 && InserirBlocoDigitado(pLinhas, pLinhaEditada)) return;
  if (cabecalhos == blocos - 1 && RemoverBlocoApagado(pLinhas, pLinhaEditada, pLinha2)) return;
  AlinharBlocosPorTitulo(pLinhas, pLinha2);
}

// A header typed: a new expanded block, placed before the blocks whose headers lie after the
// edited line.
bool TEdicaoBlocos::InserirBlocoDigitado(const TLinhas& pLinhas, int pLinhaEditada) {
  std::vector<TBloco> blocos = Dados.Blocos;
  std::size_t k = blocos.size();
  while (k > 0 && blocos[k - 1].NLinhaInicial > pLinhaEditada) --k;
  blocos.insert(blocos.begin() + std::ptrdiff_t(k), TBloco{});
  if (!BlocosFechadosNosSeusCabecalhos(blocos, pLinhas)) return false;
  Dados.Blocos = std::move(blocos);
  return true;
}

// A header broken on the edited line: that block leaves the list. Its hidden lines go back into
// the text after line pLinha2, and a folded block before it opens with its hidden lines, so
// everything becomes part of the block before (or of the initial text).
bool TEdicaoBlocos::RemoverBlocoApagado(TLinhas& pLinhas, int pLinhaEditada, int pLinha2) {
  std::vector<TBloco> blocos = Dados.Blocos;
  TLinhas linhas = pLinhas;
  int delta = 0;
  bool achado = false;
  auto inserirDepois = [&](int linha, const TLinhas& texto) {
    std::size_t pos = std::size_t(std::clamp(linha + 1, 0, int(linhas.size())));
    linhas.insert(linhas.begin() + std::ptrdiff_t(pos), texto.begin(), texto.end());
    delta += int(texto.size());
  };
  for (std::size_t i = 0; i < blocos.size(); ++i) {
    if (blocos[i].NLinhaInicial == pLinhaEditada && !achado) {
      achado = true;
      if (!blocos[i].Maximizado) inserirDepois(pLinha2, blocos[i].Texto);
      if (i > 0 && !blocos[i - 1].Maximizado) {
        inserirDepois(blocos[i - 1].NLinhaInicial, blocos[i - 1].Texto);
        blocos[i - 1].Texto.clear();
        blocos[i - 1].Maximizado = true;
      }
    } else if (blocos[i].NLinhaInicial > pLinhaEditada && i > 0) {
      std::swap(blocos[i], blocos[i - 1]);
    }
  }
  if (!achado) return false;
  blocos.pop_back();
  if (!BlocosFechadosNosSeusCabecalhos(blocos, linhas)) return false;
  Dados.Blocos = std::move(blocos);
  pLinhas = std::move(linhas);
  Delta = delta;
  return true;
}

// Each header line takes the first remaining block with the same header text, in order; a header
// line without one is a new expanded block. The hidden lines of a folded block whose header is
// gone are put back before the next header that kept its block (at the end when none does), so
// they stay where they were in the text. Delta counts the lines put back above line pLinha2.
void TEdicaoBlocos::AlinharBlocosPorTitulo(TLinhas& pLinhas, int pLinha2) {
  std::vector<TBloco> blocos;
  TLinhas linhas;
  std::size_t proximo = 0;
  Delta = 0;
  auto devolverAte = [&](std::size_t fim, int linhaOriginal) {
    for (; proximo < fim; ++proximo) {
      const TBloco& sumido = Dados.Blocos[proximo];
      if (sumido.Maximizado) continue;
      linhas.insert(linhas.end(), sumido.Texto.begin(), sumido.Texto.end());
      if (linhaOriginal <= pLinha2) Delta += int(sumido.Texto.size());
    }
  };
  for (std::size_t i = 0; i < pLinhas.size(); ++i) {
    const std::string& linha = pLinhas[i];
    if (IsCabecalhoBloco(linha)) {
      auto igual = std::find_if(Dados.Blocos.begin() + std::ptrdiff_t(proximo), Dados.Blocos.end(),
                                [&](const TBloco& b) { return b.Titulo == linha; });
      if (igual != Dados.Blocos.end()) {
        devolverAte(std::size_t(igual - Dados.Blocos.begin()), int(i));
        blocos.push_back(*igual);
        ++proximo;
      } else {
        blocos.push_back(TBloco{linha, {}, true, int(i)});
      }
    }
    linhas.push_back(linha);
  }
  devolverAte(Dados.Blocos.size(), int(pLinhas.size()));
  Dados.Blocos = std::move(blocos);
  pLinhas = std::move(linhas);
}

// True when every folded block would take a header line with its own header text, so that its
// hidden lines go back under the header they came from.
bool TEdicaoBlocos::BlocosFechadosNosSeusCabecalhos(const std::vector<TBloco>& pBlocos, const TLinhas& pLinhas) const {
  std::size_t j = 0;
  for (const std::string& linha : pLinhas) {
    if (!IsCabecalhoBloco(linha)) continue;
    if (j >= pBlocos.size()) return false;
    if (!pBlocos[j].Maximizado && pBlocos[j].Titulo != linha) return false;
    ++j;
  }
  return j == pBlocos.size();
}

// Lines before the first header become the initial text; the j-th header line becomes block j's
// header, the block keeping its state; a folded block keeps its hidden lines and takes any line
// that follows its header in the control after them, an expanded block takes those lines.
void TEdicaoBlocos::RedividirMantendoEstado(const TLinhas& pLinhas) {
  Dados.TextoInicial.clear();
  int j = -1;
  for (const std::string& linha : pLinhas) {
    if (IsCabecalhoBloco(linha) && j + 1 < GetQuantidadeBlocos()) {
      TBloco& bloco = Dados.Blocos[std::size_t(++j)];
      bloco.Titulo = linha;
      if (bloco.Maximizado) bloco.Texto.clear();
    } else if (j < 0) {
      Dados.TextoInicial.push_back(linha);
    } else {
      Dados.Blocos[std::size_t(j)].Texto.push_back(linha);
    }
  }
}
