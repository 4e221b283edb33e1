// TEdicaoBlocos: splitting a text into blocks, generating the compact and complete texts, folding
// and the questions about blocks and lines. Reading the control back is in
// clEdicaoBlocosSincronia.cpp.
#include "diagram/blockeditor/clEdicaoBlocos.h"

#include <algorithm>

#include "platform/Alerts.h"

namespace {
// Shown when fOnTextoToControle has no handler. The model has already been changed by then; just
// the control is left as it was.
const char* const kMsgEventoObrigatorio = "Erro de Programação: Função obrigatória  não definida no objeto";
}  // namespace

bool TEdicaoBlocos::IsCabecalhoBloco(const std::string& pLinha) const {
  // An empty line is refused up front, since empty marks would otherwise match it.
  if (pLinha.empty()) return false;
  for (const TMarcaBloco& m : MarcaBloco) {
    bool casa = false;
    switch (m.Tipo) {
      case ebInicio: casa = pLinha.starts_with(m.MarcaI); break;
      // The closing style compares the line's end with MarcaI, not MarcaF.
      case ebFim: casa = pLinha.ends_with(m.MarcaI); break;
      case ebExtremos: casa = pLinha.starts_with(m.MarcaI) && pLinha.ends_with(m.MarcaF); break;
      case ebInternos: {
        std::size_t i = pLinha.find(m.MarcaI), f = pLinha.find(m.MarcaF);
        // Two empty marks match any line that has text; they need their own test because both
        // searches would give 0 and i < f would fail.
        casa = (m.MarcaI.empty() && m.MarcaF.empty()) || (i != std::string::npos && f != std::string::npos && i < f);
        break;
      }
    }
    if (casa) return true;
  }
  return false;
}

void TEdicaoBlocos::DestruirBlocos() { Dados.Blocos.clear(); }

void TEdicaoBlocos::SepararBlocos(const TLinhas& pTextoBase) {
  Dados.TextoInicial.clear();
  DestruirBlocos();
  for (std::size_t i = 0; i < pTextoBase.size(); ++i) {
    const std::string& linha = pTextoBase[i];
    if (IsCabecalhoBloco(linha)) Dados.Blocos.push_back({linha, {}, true, int(i)});
    else if (Dados.Blocos.empty()) Dados.TextoInicial.push_back(linha);
    else Dados.Blocos.back().Texto.push_back(linha);
  }
}

TEdicaoBlocos::TLinhas TEdicaoBlocos::GeraTexto(TEstiloTexto pEstiloTexto) {
  TLinhas texto = Dados.TextoInicial;
  for (TBloco& bloco : Dados.Blocos) {
    bloco.NLinhaInicial = int(texto.size());
    texto.push_back(bloco.Titulo);
    if (bloco.Maximizado || pEstiloTexto == etCompleto)
      texto.insert(texto.end(), bloco.Texto.begin(), bloco.Texto.end());
  }
  return texto;
}

void TEdicaoBlocos::Mostrar(int Linha, int Coluna, int DeltaScrollV) {
  TLinhas compacto = GeraTexto(etCompacto);
  if (!fOnTextoToControle) {
    platform::ShowMessage(kMsgEventoObrigatorio);
    return;
  }
  fOnTextoToControle(compacto, Linha, Coluna, DeltaScrollV);
}

void TEdicaoBlocos::LimparConteudo() {
  // The marks stay, so the next text opened is split by the same rules.
  SepararBlocos({});
  if (!fOnTextoToControle) {
    platform::ShowMessage(kMsgEventoObrigatorio);
    return;
  }
  fOnTextoToControle({}, 0, 0, 0);
}

void TEdicaoBlocos::AbrirTexto(const TLinhas& pTextoBase) {
  SepararBlocos(pTextoBase);
  Mostrar(0, 0, 0);
}

void TEdicaoBlocos::AtualizarDoControle() { SincronizarControle(0, 0); }

void TEdicaoBlocos::AdicionarLinha(const std::string& pTextoLinha) {
  if (fOnControleToTexto) AtualizarDoControle();
  TLinhas completo = GeraTexto(etCompleto);
  completo.push_back(pTextoLinha);
  AbrirTexto(completo);
}

void TEdicaoBlocos::AddMarcaBloco(const std::string& pID, const std::string& pMarcaI, const std::string& pMarcaF,
                                  TEstiloBloco pTipoMarca) {
  // Reading back comes before the new mark is added, while the marks are still those the shown
  // text was split by; the complete text is then split again under all of them.
  if (fOnControleToTexto) AtualizarDoControle();
  MarcaBloco.push_back({pID, pMarcaI, pMarcaF, pTipoMarca});
  AbrirTexto(GeraTexto(etCompleto));
}

void TEdicaoBlocos::EditarFimDoTexto() {
  if (Dados.Blocos.empty() || Dados.Blocos.back().Maximizado) return;
  if (!SincronizarControle(0, 0)) return;
  // Tested again because reading the control back may have removed the blocks; the reference below
  // is taken after it for the same reason.
  if (Dados.Blocos.empty()) return;
  TBloco& ultimo = Dados.Blocos.back();
  ultimo.Maximizado = true;
  const int linha = int(GeraTexto(etCompacto).size() + ultimo.Texto.size());
  Mostrar(linha, 0, 0);
}

void TEdicaoBlocos::EnterPressionado(const std::string& Linha, int nLinha, int nColuna) {
  if (!IsCabecalhoBloco(Linha)) return;
  auto bloco = std::find_if(Dados.Blocos.begin(), Dados.Blocos.end(),
                            [&](const TBloco& b) { return b.NLinhaInicial == nLinha; });
  if (bloco == Dados.Blocos.end() || bloco->Maximizado) return;
  // The position is kept as an index, as an iterator may no longer be valid once
  // SincronizarControle has changed the blocks.
  const std::size_t n = std::size_t(bloco - Dados.Blocos.begin());
  if (!SincronizarControle(nLinha, nLinha + 1)) return;
  if (n < Dados.Blocos.size()) Dados.Blocos[n].Maximizado = true;
  Mostrar(nLinha, nColuna, 0);
}

void TEdicaoBlocos::ProcessaMudancaTexto(int LinhaEditada, int nLinha, int nColuna) {
  if (!SincronizarControle(LinhaEditada, nLinha)) return;
  Mostrar(nLinha + Delta, nColuna, 0);
}

void TEdicaoBlocos::ModificarAll(TStatusBloco StatusAll, int nLinha, int nColuna) {
  int linha = 0;
  if (StatusAll == sbMaximizado) {
    // The cursor's target is worked out before the folding changes, since GetLinhaReal depends on
    // the current state of the blocks.
    linha = GetLinhaReal(nLinha);
  } else {
    const int inicial = int(Dados.TextoInicial.size());
    if (nLinha < inicial - 1) {
      linha = nLinha;
    } else {
      TLinhas controle = fOnControleToTexto ? fOnControleToTexto() : TLinhas();
      linha = inicial - 1 + ContarCabecalhos(controle, nLinha);
    }
  }
  if (!SincronizarControle(0, 0)) return;
  if (Dados.Blocos.empty()) return;
  for (TBloco& bloco : Dados.Blocos) bloco.Maximizado = StatusAll == sbMaximizado;
  Mostrar(linha, nColuna, linha - nLinha);
}

void TEdicaoBlocos::ModificarBloco(int nBloco, TStatusBloco Status) {
  if (!SincronizarControle(0, 0)) return;
  if (nBloco < 0 || nBloco >= GetQuantidadeBlocos()) return;
  TBloco& bloco = Dados.Blocos[std::size_t(nBloco)];
  // A status other than the two named ones toggles the block.
  bloco.Maximizado = Status == sbMaximizado ? true : Status == sbMinimizado ? false : !bloco.Maximizado;
  // Called for its renumbering, with the text dropped: Mostrar receives the line by value before
  // it generates the text itself.
  GeraTexto(etCompacto);
  Mostrar(bloco.NLinhaInicial, 0, 0);
}

bool TEdicaoBlocos::GetStatusBloco(int nBloco) const {
  return nBloco >= 0 && nBloco < GetQuantidadeBlocos() && Dados.Blocos[std::size_t(nBloco)].Maximizado;
}

int TEdicaoBlocos::GetLinhaInicialBloco(int nBloco) const {
  return nBloco >= 0 && nBloco < GetQuantidadeBlocos() ? Dados.Blocos[std::size_t(nBloco)].NLinhaInicial : -1;
}

// Screen lines (s) and real lines (r) are counted together from the last line of the initial
// text: a header and an expanded block's lines advance both, a folded block's lines only r.
int TEdicaoBlocos::GetLinhaReal(int nLinhaTela) const {
  const int inicial = int(Dados.TextoInicial.size());
  if (nLinhaTela < 0) return -1;
  if (nLinhaTela < inicial) return nLinhaTela;
  int s = inicial - 1, r = inicial - 1;
  for (const TBloco& bloco : Dados.Blocos) {
    ++s, ++r;
    if (s == nLinhaTela) return r;
    if (!bloco.Maximizado) {
      r += int(bloco.Texto.size());
      continue;
    }
    for (std::size_t k = 0; k < bloco.Texto.size(); ++k) {
      ++s, ++r;
      if (s == nLinhaTela) return r;
    }
  }
  return -1;
}

int TEdicaoBlocos::GetBloco(int nLinha) const {
  const auto& blocos = Dados.Blocos;
  auto depois = std::find_if(blocos.begin(), blocos.end(), [&](const TBloco& b) { return b.NLinhaInicial > nLinha; });
  return int(depois - blocos.begin());
}

// The header lines among lines 0 .. min(nAte, last line).
int TEdicaoBlocos::ContarCabecalhos(const TLinhas& pLinhas, int nAte) const {
  int n = 0;
  for (int i = 0; i < int(pLinhas.size()) && i <= nAte; ++i)
    if (IsCabecalhoBloco(pLinhas[std::size_t(i)])) ++n;
  return n;
}
