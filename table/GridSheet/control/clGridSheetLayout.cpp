// TGridSheet: measuring and placing columns and items, the scroll capacities, and the hooks
// where the command bars and the in-place edit box join the table.
#include "table/GridSheet/control/clGridSheet.h"

#include <algorithm>
#include <cmath>

#include "framework/clRegional.h"
#include "platform/TextAdvances.h"

using namespace tpGridSheet;

namespace {
// Space a title or a cell keeps around its text, in pixels.
constexpr int kFolgaTitulo = 17;
constexpr int kFolgaCelula = 12;
}  // namespace

bool TGridSheet::ColunaExibida(int nColuna) const {
  if (!ColunaValida(nColuna)) return false;
  const TColuna& c = Colunas[nColuna];
  return !c.Ocultada && (!c.Secundaria || fExibirSecundarias);
}

int TGridSheet::LarguraColuna(int nColuna) const {
  const TColuna& c = Colunas[nColuna];
  switch (c.TipoLargura) {
    case cltValor:
      return c.LarguraImposta;
    case cltAutoTitulo:
      return c.LarguraTitulo;
    case cltAutoGeral:
      return std::max(c.LarguraTitulo, c.LarguraItens);
  }
  return kFolgaTitulo;
}

void TGridSheet::MedirTitulo(int nColuna) {
  if (!ColunaValida(nColuna)) return;
  TColuna& c = Colunas[nColuna];
  int largura = fExibirLinhaZero ? LarguraTexto(c.Texto) + kFolgaTitulo : 0;
  if (fExibirLinhaUm)
    for (const std::string& opcao : c.PlotOpcoes) largura = std::max(largura, LarguraTexto(opcao) + kFolgaTitulo);
  c.LarguraTitulo = std::max(c.LarguraTitulo, largura + kFolgaCelula);
}

// The text a cell shows, as measured: numbers with the column's decimals.
static std::string TextoMedido(const TGridSheet& t, const TColuna& c, int nItem, int nColuna) {
  switch (c.Tipo) {
    case tpTab_ID:
      return IntToTexto(t.GetItemID(nItem));
    case tpTab_Numero:
      return FloatToTextoDigitos(TextoToFloat(t.GetTextoExibido(nItem, nColuna)), c.Precisao);
    case tpTab_Inteiro:
      return IntToTexto(TextoToInt(t.GetTextoExibido(nItem, nColuna)));
    case tpTab_Texto:
      return t.GetTextoExibido(nItem, nColuna);
    default:
      return t.GetCell(nItem, nColuna);
  }
}

int TGridSheet::LimiteLarguraTexto(const std::string& pTexto) {
  const platform::TFont& fonte = Tela()->Font;
  if (!fAvancosLidos || !fFonteAvancos.SameAs(fonte)) {
    fAvancos = platform::AsciiAdvances(fonte);
    fFonteAvancos = fonte;
    fAvancosLidos = true;
  }
  double soma = 0;
  for (const char ch : pTexto) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c > 126) return -1;
    soma += fAvancos[c - 32];
  }
  return static_cast<int>(std::floor(soma + 0.5));
}

bool TGridSheet::MedirCelula(int nColuna, int nItem) {
  if (!ColunaValida(nColuna)) return false;
  if (Editando()) {
    CelulasRequerMedicao.emplace_back(nColuna, nItem);
    return false;
  }
  TColuna& c = Colunas[nColuna];
  int largura = 0;
  if (c.Tipo == tpTab_Escolha) {
    for (const std::string& opcao : c.Opcoes) largura = std::max(largura, LarguraTexto(opcao));
    largura += kFolgaCelula;
  } else if (ItemValido(nItem)) {
    // Most cells of a long column are no wider than the widest so far: the bound tells them
    // apart without the window system's measurement (about 4 microseconds a text).
    const std::string texto = TextoMedido(*this, c, nItem, nColuna);
    const int limite = LimiteLarguraTexto(texto);
    if (limite >= 0 && limite + kFolgaCelula <= c.LarguraItens) return false;
    largura = LarguraTexto(texto) + kFolgaCelula;
  }
  if (largura <= c.LarguraItens) return false;
  c.LarguraItens = largura;
  return c.TipoLargura == cltAutoGeral;
}

void TGridSheet::MedirColuna(int nColuna) {
  if (!ColunaValida(nColuna)) return;
  if (Editando()) {
    AdicionarUnicoVetorInt(ColunasRequerMedicao, nColuna);
    return;
  }
  if (Colunas[nColuna].Tipo == tpTab_Escolha) {
    MedirCelula(nColuna, -1);
    return;
  }
  for (int n = 0; n < Itens.Length(); ++n) MedirCelula(nColuna, n);
}

void TGridSheet::MedirTodasColunas() {
  for (int c = 0; c < Colunas.Length(); ++c) {
    MedirTitulo(c);
    MedirColuna(c);
  }
}

int TGridSheet::AlturaTitulo() const {
  int linhaZero = 0, linhaUm = 0;
  if (fExibirLinhaZero) {
    if (!fAlturaLinhaZeroAuto) linhaZero = fAlturaLinhaZeroPadrao;
    else
      for (const TColuna& c : Colunas) linhaZero = std::max(linhaZero, AlturaTexto(c.Texto) + 4);
  }
  if (fExibirLinhaUm) {
    if (!fAlturaLinhaUmAuto) linhaUm = fAlturaLinhaUmPadrao;
    else
      for (const TColuna& c : Colunas)
        if (c.PlotOpcoes.Length() > 0 && c.PlotOpcaoAtual >= 0 && c.PlotOpcaoAtual < c.PlotOpcoes.Length())
          linhaUm = std::max(linhaUm, AlturaTexto(c.PlotOpcoes[c.PlotOpcaoAtual]) + 4);
  }
  return linhaZero + linhaUm;
}

int TGridSheet::AlturaItem(int nItem) const {
  if (fOnGetAlturaItem) return fOnGetAlturaItem(nItem);
  if (fAlturaLinhaAuto) return fAlturaLinhaPadrao;
  int altura = 0;
  for (int c = 0; c < Colunas.Length(); ++c)
    if (ColunaExibida(c)) altura = std::max(altura, AlturaTexto(GetCell(nItem, c)) + 4);
  return altura;
}

void TGridSheet::PosicionarColunas() {
  ConfirmarEdicao();
  int ultimaExibida = -1;
  for (int c = 0; c < Colunas.Length(); ++c) {
    TColuna& coluna = Colunas[c];
    coluna.Xi = coluna.Xf = -5;
    if (!ColunaExibida(c)) continue;
    coluna.Xi = ultimaExibida < 0 ? XUtil() : Colunas[ultimaExibida].Xf;
    coluna.Xf = coluna.Xi + LarguraColuna(c);
    ultimaExibida = c;
  }
  if (ultimaExibida >= 0 && fAutoAjustarUltimaColuna && Colunas[ultimaExibida].Xf < XUtil() + LarguraUtil())
    Colunas[ultimaExibida].Xf = XUtil() + LarguraUtil();
  AjustarCapacidadeHorizontal();
  ReDesenhar();
}

void TGridSheet::PosicionarItens(bool pReset) {
  ConfirmarEdicao();
  int y = YUtil() + AlturaTitulo();
  for (int n = 0; n < Itens.Length(); ++n) {
    TItem& item = Itens[n];
    if (item.Oculto) continue;
    item.Yi = y;
    item.Yf = y + AlturaItem(n);
    y = item.Yf;
  }
  if (pReset) {
    fPrimeiroItemNaoOculto = fUltimoItemNaoOculto = -1;
    for (int n = 0; n < Itens.Length(); ++n)
      if (!Itens[n].Oculto) {
        if (fPrimeiroItemNaoOculto < 0) fPrimeiroItemNaoOculto = n;
        fUltimoItemNaoOculto = n;
      }
    ReconstruirSelecao();
  }
  AjustarCapacidadeVertical();
  ReDesenhar();
}

void TGridSheet::PosicionarItemAdicionado(int nItem) {
  TItem& item = Itens[nItem];
  item.Yi = ItemValido(fUltimoItemNaoOculto) ? Itens[fUltimoItemNaoOculto].Yf : YUtil() + AlturaTitulo();
  item.Yf = item.Yi + AlturaItem(nItem);
}

void TGridSheet::AjustarCapacidadeVertical() {
  if (Editando()) return;
  SetCapacidadeVertical(ItemValido(fUltimoItemNaoOculto) ? Itens[fUltimoItemNaoOculto].Yf : YUtil() + AlturaTitulo());
  SetSmallVerticalChange(std::max(fAlturaLinhaPadrao, 1));
  const int pagina = fAlturaLinhaPadrao > 0 ? (AlturaUtil() - AlturaTitulo()) / fAlturaLinhaPadrao : 0;
  SetLargeVerticalChange(SmallVerticalChange() * std::max(pagina, 1));
}

void TGridSheet::AjustarCapacidadeHorizontal() {
  if (Editando()) return;
  int soma = 0;
  for (int c = 0; c < Colunas.Length(); ++c)
    if (ColunaExibida(c)) soma += Colunas[c].Xf - Colunas[c].Xi;
  SetCapacidadeHorizontal(XUtil() + soma);
  SetSmallHorizontalChange(CapacidadeHorizontal() / 100);
  SetLargeHorizontalChange(CapacidadeHorizontal() / 10);
}

// The items on screen bound the painting: here the items not hidden.
void TGridSheet::AtualizarItensNaTela() {
  PrimeiroItemNaTela = fPrimeiroItemNaoOculto;
  UltimoItemNaTela = fUltimoItemNaoOculto;
}

void TGridSheet::ScrollItemNaTela(int nItem) {
  if (!ItemValido(nItem) || Itens[nItem].Oculto) return;
  const int topoCorpo = YUtil() + AlturaTitulo();
  const int baseCorpo = YUtil() + AlturaUtil();
  const int topo = Itens[nItem].Yi - DeslocamentoVertical();
  const int base = Itens[nItem].Yf - DeslocamentoVertical();
  if (topo < topoCorpo) SetDeslocamentoVertical(Itens[nItem].Yi - topoCorpo);
  else if (base > baseCorpo) SetDeslocamentoVertical(Itens[nItem].Yf - baseCorpo);
  AtualizarItensNaTela();
}

// The item command bar is not part of the table yet: nothing follows the selection.
void TGridSheet::AtualizarBarraSetup() {}

// No in-place edit box yet: there is never an open edit to confirm.
void TGridSheet::ConfirmarEdicao() {}
