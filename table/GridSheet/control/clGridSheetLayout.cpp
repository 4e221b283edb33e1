// TGridSheet: measuring and placing columns and items, the scroll capacities, and the hooks
// where the command bars and the in-place edit box join the table.
#include "table/GridSheet/control/clGridSheet.h"

#include <algorithm>
#include <cmath>

#include "framework/clRegional.h"
#include "platform/TextAdvances.h"

using namespace tpGridSheet;
using platform::TRect;

namespace {
// Space a title or a cell keeps around its text, in pixels.
constexpr int kFolgaTitulo = 17;
constexpr int kFolgaCelula = 12;
// The columns' positions end within this many pixels: every position, width and scroll capacity
// is worked out in int, and a width read from a damaged project (two thousand million) overflowed
// the next column's position.
constexpr int kAlcanceColunas = 1 << 30;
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
  if (largura + kFolgaCelula <= c.LarguraTitulo) return;
  c.LarguraTitulo = largura + kFolgaCelula;
  if (c.TipoLargura != cltValor) fColunasEmDia = std::min(fColunasEmDia, nColuna);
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

void TGridSheet::ConferirFonteAvancos() {
  const platform::TFont& fonte = Tela()->Font;
  if (fAvancosLidos && fFonteAvancos.SameAs(fonte)) return;
  fAvancos = platform::AsciiAdvances(fonte);
  fAvancoDigito = *std::max_element(fAvancos.begin() + ('0' - 32), fAvancos.begin() + ('9' - 32) + 1);
  fFonteAvancos = fonte;
  fAvancosLidos = true;
  fLargurasMedidas.clear();
}

int TGridSheet::LimiteLarguraTexto(std::string_view pTexto) {
  ConferirFonteAvancos();
  double soma = 0;
  for (const char ch : pTexto) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 32 || c > 126) return -1;
    soma += fAvancos[c - 32];
  }
  return static_cast<int>(std::floor(soma + 0.5));
}

int TGridSheet::LimiteLarguraNumero(double x, int nDecimais) {
  const double modulo = std::fabs(x);
  if (!(modulo < 1E10)) return -1;
  ConferirFonteAvancos();
  if (nDecimais < 0) nDecimais = 0;
  int digitos = 1;
  double potencia = 10;
  while (modulo >= potencia) {
    ++digitos;
    potencia *= 10;
  }
  // The text rounds at nDecimais decimals, or at fewer where the 15 significant digits of a
  // double run out (a unit below potencia / 1E15): a value within the rounding unit, or within
  // 1E-9 of the power for those digits and for rounding errors, may round up into the power.
  static constexpr double kUnidades[] = {1, 1E-1, 1E-2, 1E-3, 1E-4, 1E-5, 1E-6, 1E-7, 1E-8, 1E-9, 1E-10};
  const double unidade = kUnidades[std::min(nDecimais, 10)];
  if (modulo >= potencia - std::max(unidade, potencia * 1E-9)) ++digitos;
  double soma = digitos * fAvancoDigito;
  if (std::signbit(x)) soma += fAvancos['-' - 32];
  if (nDecimais > 0) soma += fAvancos['.' - 32] + nDecimais * fAvancoDigito;
  return static_cast<int>(std::floor(soma + 0.5));
}

std::string_view TGridSheet::TextoExibidoSemCopia(int nItem, int nColuna, std::string& pCopia) const {
  if (!fOnGetPlotTexto) return TextoArmazenado(nItem, nColuna);
  pCopia = GetTextoExibido(nItem, nColuna);
  return pCopia;
}

int TGridSheet::LimiteLarguraCelula(const TColuna& c, int nItem, int nColuna) {
  std::string copia;
  switch (c.Tipo) {
    case tpTab_Numero:
      return LimiteLarguraNumero(TextoToFloat(TextoExibidoSemCopia(nItem, nColuna, copia)), c.Precisao);
    case tpTab_Texto:
      return LimiteLarguraTexto(TextoExibidoSemCopia(nItem, nColuna, copia));
    default:
      return LimiteLarguraTexto(TextoMedido(*this, c, nItem, nColuna));
  }
}

int TGridSheet::LarguraTextoCelula(const std::string& pTexto) {
  // Numbers are mostly distinct and mostly told apart by the bound: the memory stays small.
  constexpr std::size_t kMaximoLembradas = 4096;
  ConferirFonteAvancos();
  const auto achada = fLargurasMedidas.find(pTexto);
  if (achada != fLargurasMedidas.end()) return achada->second;
  const int largura = LarguraTexto(pTexto);
  if (fLargurasMedidas.size() >= kMaximoLembradas) fLargurasMedidas.clear();
  fLargurasMedidas.emplace(pTexto, largura);
  return largura;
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
    // The edit box of a choice needs room for its list button beside the widest option.
    for (const std::string& opcao : c.Opcoes) largura = std::max(largura, LarguraTexto(opcao));
    largura += kFolgaCelula + fLarguraExtraEscolha;
  } else if (ItemValido(nItem)) {
    // Most cells of a long column are no wider than the widest so far: the bound tells them
    // apart without the window system's measurement (about 4 microseconds a text) and, for
    // numbers, without writing their text (a fed results table takes hundreds of thousands).
    const auto cabe = [&c](int limite) { return limite >= 0 && limite + kFolgaCelula <= c.LarguraItens; };
    if (cabe(LimiteLarguraCelula(c, nItem, nColuna))) return false;
    const std::string texto = TextoMedido(*this, c, nItem, nColuna);
    if (c.Tipo == tpTab_Numero && cabe(LimiteLarguraTexto(texto))) return false;
    largura = LarguraTextoCelula(texto) + kFolgaCelula;
  }
  if (largura <= c.LarguraItens) return false;
  c.LarguraItens = largura;
  if (c.TipoLargura != cltAutoGeral) return false;
  fColunasEmDia = std::min(fColunasEmDia, nColuna);
  return true;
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

// A title row is as tall as its tallest text plus 4. Every text of the font has the same height
// (the font's line height), so one measurement of no text stands for all of them: the layout
// asks for these heights several times for every batch of items a running study adds.
int TGridSheet::AlturaLinhaZero() const {
  if (!fExibirLinhaZero) return 0;
  if (!fAlturaLinhaZeroAuto) return fAlturaLinhaZeroPadrao;
  return Colunas.Length() > 0 ? AlturaTexto("") + 4 : 0;
}

int TGridSheet::AlturaLinhaUm() const {
  if (!fExibirLinhaUm) return 0;
  if (!fAlturaLinhaUmAuto) return fAlturaLinhaUmPadrao;
  for (const TColuna& c : Colunas)
    if (c.PlotOpcaoAtual >= 0 && c.PlotOpcaoAtual < c.PlotOpcoes.Length()) return AlturaTexto("") + 4;
  return 0;
}

int TGridSheet::AlturaTitulo() const { return AlturaLinhaZero() + AlturaLinhaUm(); }

// With AlturaLinhaAuto on an item has the standard height; otherwise its tallest shown text
// (the ID too) plus 4. A text's height is the font's line height whatever the text.
int TGridSheet::AlturaItem(int nItem) const {
  if (fOnGetAlturaItem) return fOnGetAlturaItem(nItem);
  if (fAlturaLinhaAuto) return fAlturaLinhaPadrao;
  int altura = ColunaID() ? AlturaTexto(IntToTexto(GetItemID(nItem))) + 4 : 0;
  for (int c = 0; c < Colunas.Length(); ++c)
    if (!Colunas[c].Ocultada && Colunas[c].Tipo != tpTab_ID)
      altura = std::max(altura, AlturaTexto(GetTextoExibido(nItem, c)) + 4);
  return altura;
}

void TGridSheet::PosicionarColunas() { PosicionarColunasDesde(0); }

void TGridSheet::PosicionarColunasDesde(int nColuna) {
  ConfirmarEdicao();
  const int total = Colunas.Length();
  int inicio = std::clamp(std::min(nColuna, fColunasEmDia), 0, total);
  if (XUtil() != fXUtilPosicionado) inicio = 0;
  fExibidaAntes.resize(static_cast<std::size_t>(total));
  // The last shown column before the first one placed keeps its place but not a stretch: a full
  // layout stretches only the last shown column of all, which is found below.
  int ultimaExibida = inicio == 0 ? -1 : ColunaExibida(inicio - 1) ? inicio - 1 : fExibidaAntes[inicio - 1];
  if (ultimaExibida >= 0) {
    TColuna& u = Colunas[ultimaExibida];
    u.Xf = u.Xi + std::clamp(LarguraColuna(ultimaExibida), 0, kAlcanceColunas - u.Xi);
  }
  for (int c = inicio; c < total; ++c) {
    ++fColunasVisitadas;
    fExibidaAntes[c] = ultimaExibida;
    TColuna& coluna = Colunas[c];
    coluna.Xi = coluna.Xf = -5;
    if (!ColunaExibida(c)) continue;
    coluna.Xi = ultimaExibida < 0 ? XUtil() : Colunas[ultimaExibida].Xf;
    coluna.Xf = coluna.Xi + std::clamp(LarguraColuna(c), 0, kAlcanceColunas - coluna.Xi);
    ultimaExibida = c;
  }
  if (ultimaExibida >= 0 && fAutoAjustarUltimaColuna && Colunas[ultimaExibida].Xf < XUtil() + LarguraUtil())
    Colunas[ultimaExibida].Xf = XUtil() + LarguraUtil();
  fColunasEmDia = total;
  fXUtilPosicionado = XUtil();
  // The shown columns lie edge to edge from XUtil on, so their widths add up to where the last
  // one ends.
  DefinirCapacidadeHorizontal(ultimaExibida < 0 ? 0 : Colunas[ultimaExibida].Xf - XUtil());
  // The item bar is centred in title row 0, whose height depends on the columns (none, no row):
  // a table laid out before its columns arrived would otherwise keep the bar above its top edge.
  PosicionarBarraItens();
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
  int passo = fAlturaLinhaPadrao;
  int pagina = 0;
  if (fAlturaLinhaAuto) {
    pagina = fAlturaLinhaPadrao > 0 ? (AlturaUtil() - AlturaTitulo()) / fAlturaLinhaPadrao : 0;
  } else {
    // The smallest text height of a shown item, from the client height down: every text of the
    // font has the same height, so one measurement stands for all of them.
    passo = AlturaUtil();
    if (fTotalItensNaoOcultos > 0) passo = std::min(passo, AlturaTexto(""));
    pagina = Itens.Length() > 0 ? AlturaItem(0) : 0;
  }
  SetSmallVerticalChange(std::max(passo, 1));
  SetLargeVerticalChange(SmallVerticalChange() * std::max(pagina, 1));
}

void TGridSheet::AjustarCapacidadeHorizontal() {
  if (Editando()) return;
  int soma = 0;
  for (int c = 0; c < Colunas.Length(); ++c) {
    ++fColunasVisitadas;
    if (ColunaExibida(c)) soma += Colunas[c].Xf - Colunas[c].Xi;
  }
  DefinirCapacidadeHorizontal(soma);
}

void TGridSheet::DefinirCapacidadeHorizontal(int pLarguraColunas) {
  if (Editando()) return;
  SetCapacidadeHorizontal(XUtil() + pLarguraColunas);
  SetSmallHorizontalChange(CapacidadeHorizontal() / 100);
  SetLargeHorizontalChange(CapacidadeHorizontal() / 10);
}

int TGridSheet::ProximoNaoOculto(int n, int nFim) const {
  for (n = std::max(n, 0); n < std::min(nFim, Itens.Length()); ++n)
    if (!Itens[n].Oculto) return n;
  return -1;
}

int TGridSheet::AnteriorNaoOculto(int n) const {
  for (n = std::min(n, Itens.Length() - 1); n >= 0; --n)
    if (!Itens[n].Oculto) return n;
  return -1;
}

// Hidden items keep stale positions, so each probe moves on to the next item not hidden; the
// walks over hidden items add up to at most one pass over the array.
int TGridSheet::PrimeiroNaoOcultoCom(const std::function<bool(const TItem&)>& pAbaixo) const {
  int lo = 0, hi = Itens.Length(), achado = -1;
  while (lo < hi) {
    const int meio = lo + (hi - lo) / 2;
    const int m = ProximoNaoOculto(meio, hi);
    if (m < 0) {
      hi = meio;
    } else if (pAbaixo(Itens[m])) {
      achado = m;
      hi = meio;
    } else {
      lo = m + 1;
    }
  }
  return achado;
}

// The items fully on screen, found from the offset by bisection (also without a vertical bar,
// where a table scrolled by keys still shows only part of its items).
void TGridSheet::AtualizarItensNaTela() {
  const TRect corpo = GetScreenRect();
  const int dy = DeslocamentoVertical();
  PrimeiroItemNaTela = PrimeiroNaoOcultoCom([&](const TItem& i) { return i.Yi - dy >= corpo.Top; });
  const int alemDaBase = PrimeiroNaoOcultoCom([&](const TItem& i) { return i.Yf - dy > corpo.Bottom; });
  UltimoItemNaTela = alemDaBase < 0 ? fUltimoItemNaoOculto : AnteriorNaoOculto(alemDaBase - 1);
  if (PrimeiroItemNaTela < 0 || UltimoItemNaTela < PrimeiroItemNaTela) PrimeiroItemNaTela = UltimoItemNaTela = -1;
}

void TGridSheet::ScrollItemNaTela(int nItem) {
  if (!ItemValido(nItem) || Itens[nItem].Oculto) return;
  const TRect corpo = GetScreenRect();
  const int topo = Itens[nItem].Yi - DeslocamentoVertical();
  const int base = Itens[nItem].Yf - DeslocamentoVertical();
  if (topo < corpo.Top) SetDeslocamentoVertical(Itens[nItem].Yi - YUtil() - AlturaTitulo());
  else if (base > corpo.Bottom) SetDeslocamentoVertical(Itens[nItem].Yf - corpo.Bottom);
  AtualizarItensNaTela();
}

void TGridSheet::ScrollColunaNaTela(int nColuna) {
  if (!ColunaExibida(nColuna)) return;
  int antes = 0;
  for (int c = 0; c < nColuna; ++c)
    if (ColunaExibida(c)) antes += Colunas[c].Xf - Colunas[c].Xi;
  const int direita = std::max(XUtil() + LarguraUtil(), 0);
  const int largura = Colunas[nColuna].Xf - Colunas[nColuna].Xi;
  if (Colunas[nColuna].Xi - DeslocamentoHorizontal() < XUtil()) SetDeslocamentoHorizontal(antes);
  else if (Colunas[nColuna].Xf - DeslocamentoHorizontal() > direita)
    SetDeslocamentoHorizontal(antes + largura + XUtil() - direita);
  ReDesenhar();
}

TRect TGridSheet::AreaCliente() const {
  return {XUtil(), YUtil(), XUtil() + LarguraUtil(), YUtil() + AlturaUtil()};
}

TRect TGridSheet::GetScreenRect() const {
  const int base = std::max(YUtil() + AlturaUtil(), 0);
  return {XUtil(), std::min(YUtil() + AlturaTitulo(), YUtil() + AlturaUtil()), std::max(XUtil() + LarguraUtil(), 0), base};
}

TRect TGridSheet::GetCellScreenRect(int nItem, int nColuna) const {
  if (!ItemValido(nItem) || !ColunaValida(nColuna)) return {};
  const int dx = DeslocamentoHorizontal(), dy = DeslocamentoVertical();
  return {Colunas[nColuna].Xi - dx, Itens[nItem].Yi - dy, Colunas[nColuna].Xf - dx, Itens[nItem].Yf - dy};
}

TRect TGridSheet::GetItemScreenRect(int nItem) const {
  if (!ItemValido(nItem)) return {};
  const int dy = DeslocamentoVertical();
  return {XUtil(), Itens[nItem].Yi - dy, XUtil() + LarguraUtil(), Itens[nItem].Yf - dy};
}

TRect TGridSheet::GetColunaScreenRect(int nColuna) const {
  if (!ColunaValida(nColuna)) return {};
  const int dx = DeslocamentoHorizontal();
  return {Colunas[nColuna].Xi - dx, YUtil(), Colunas[nColuna].Xf - dx, YUtil() + AlturaUtil()};
}

