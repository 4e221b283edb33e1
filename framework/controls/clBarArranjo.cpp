// TBar: the layout. Visible tools are placed in list order 3 pixels apart: in rows (Horizontal)
// or columns (Vertical) that wrap at the bar's maximum size unless the bar is unlimited, or in
// one column of rows for the list arrangements. The bar then takes the size of its content on
// the axes sized automatically.
#include <algorithm>

#include "framework/controls/clBar.h"

namespace {

constexpr int kEspaco = 3;         // between neighbouring tools
constexpr int kRecuoAlinhado = 6;  // indent of the aligned and special lists
constexpr int kFolgaTexto = 5;     // after the text of a list row

// A row (column) is full when the position has left the start and the tool would end beyond the
// maximum; a negative maximum never wraps.
bool Quebra(int posicao, int inicio, int extra, int maximo) {
  return maximo >= 0 && posicao > inicio && posicao + extra > maximo;
}

bool EmGrade(TOrientacao o) { return o == TOrientacao::Vertical || o == TOrientacao::Horizontal; }

}  // namespace

void TBar::Arranjar() {
  if (Editando()) return;
  const int comum = EmGrade(Setup.Orientacao) ? 0 : LarguraComum();
  for (TFerramenta& f : Ferramentas) {
    if (f.Oculto) continue;
    f.AlturaPlotada = f.AlturaReal;
    f.LarguraPlotada = EmGrade(Setup.Orientacao) ? f.LarguraReal : comum;
  }
  switch (Setup.Orientacao) {
    case TOrientacao::Horizontal: ArranjarEmGrade(true); break;
    case TOrientacao::Vertical: ArranjarEmGrade(false); break;
    case TOrientacao::VerticalAlinhado:
    case TOrientacao::VerticalEspecial: ArranjarEmLista(XUtil() + kRecuoAlinhado); break;
    case TOrientacao::VerticalLista: ArranjarEmLista(XUtil()); break;
  }
  AjustarTamanho();
  AtualizarTela();
}

// The widest list row: icon, text and a little room, or what the holder measures for the
// special list (nothing while it does not measure). A list row is drawn from the call line
// onwards (Recuo to the right of its own place), so the row is that much wider, else its text
// would be cut at the row's end.
int TBar::LarguraComum() const {
  int maior = 0;
  for (int i = 0; i < int(Ferramentas.size()); ++i) {
    const TFerramenta& f = Ferramentas[i];
    if (f.Oculto) continue;
    int largura = 0;
    if (Setup.Orientacao == TOrientacao::VerticalEspecial)
      largura = fOnCalcularLarguraItemEspecial ? fOnCalcularLarguraItemEspecial(i) : 0;
    else
      largura = Setup.Recuo + XUtil() + f.LarguraReal + Tela()->TextWidth(f.Texto) + kFolgaTexto;
    maior = std::max(maior, largura);
  }
  return maior;
}

// Rows (Horizontal) or columns (Vertical): tools advance along the main axis and, unless the bar
// is unlimited, wrap to the next row (column) at the maximum size on that axis. Steps across use
// the size of the tool being placed, so the tools of one bar are expected to share their size.
void TBar::ArranjarEmGrade(bool emLinhas) {
  const int inicio = emLinhas ? MargemEsquerda() : YUtil();
  const int inicioCruzado = emLinhas ? YUtil() : XUtil();
  const int margemFinal = emLinhas ? MargemDireita() : MargemInferior();
  const int maximo = emLinhas ? Setup.MaxDimensaoX : Setup.MaxDimensaoY;
  int posicao = inicio, faixa = 0;
  auto quebrar = [&](int extra) {
    if (!Quebra(posicao, inicio, extra, maximo)) return;
    ++faixa;
    posicao = inicio;
  };
  for (TFerramenta& f : Ferramentas) {
    if (f.Oculto) continue;
    const int passo = emLinhas ? f.LarguraPlotada : f.AlturaPlotada;
    const int passoCruzado = emLinhas ? f.AlturaPlotada : f.LarguraPlotada;
    if (!Setup.Ilimitada) quebrar(passo + margemFinal);
    (emLinhas ? f.x : f.y) = posicao;
    (emLinhas ? f.y : f.x) = inicioCruzado + faixa * (passoCruzado + kEspaco);
    posicao += passo + kEspaco;
    quebrar(0);
  }
}

void TBar::ArranjarEmLista(int x) {
  int y = YUtil();
  for (TFerramenta& f : Ferramentas) {
    if (f.Oculto) continue;
    f.x = x;
    f.y = y;
    y += f.AlturaPlotada + kEspaco;
  }
}

void TBar::AjustarTamanho() {
  if (Setup.AutoTamanhoX) {
    int largura = GetLarguraMax();
    if (Setup.MaxDimensaoX > 0) largura = std::min(largura, Setup.MaxDimensaoX);
    if (largura != Largura()) Posiciona(Esquerda(), Superior(), largura, Altura());
  }
  if (Setup.AutoTamanhoY) {
    int altura = GetAlturaMax();
    if (Setup.MaxDimensaoY > 0) altura = std::min(altura, Setup.MaxDimensaoY);
    if (altura != Altura()) Posiciona(Esquerda(), Superior(), Largura(), altura);
  }
}

int TBar::GetLarguraMax() const {
  int maior = 0;
  for (const TFerramenta& f : Ferramentas)
    if (!f.Oculto) maior = std::max(maior, f.x + f.LarguraPlotada + MargemDireita());
  return maior;
}

int TBar::GetAlturaMax() const {
  int maior = 0;
  for (const TFerramenta& f : Ferramentas)
    if (!f.Oculto) maior = std::max(maior, f.y + f.AlturaPlotada + MargemInferior());
  return maior;
}

// The border pixels of a tool do not count as on it.
int TBar::ItemNaPosicao(int X, int Y) const {
  for (int i = 0; i < int(Ferramentas.size()); ++i) {
    const TFerramenta& f = Ferramentas[i];
    if (!f.Oculto && f.x < X && X < f.x + f.LarguraPlotada && f.y < Y && Y < f.y + f.AlturaPlotada) return i;
  }
  return -1;
}

// Size and arrangement settings.

// An unchanged maximum changes nothing, not even the automatic flag.
void TBar::TamanhoX(bool pAutomatico, int pMaxDimensaoX) {
  if (pMaxDimensaoX == Setup.MaxDimensaoX) return;
  Setup.AutoTamanhoX = pAutomatico;
  Setup.MaxDimensaoX = pMaxDimensaoX;
  if (pMaxDimensaoX > 0) Setup.Ilimitada = false;
  Arranjar();
}

void TBar::TamanhoY(bool pAutomatico, int pMaxDimensaoY) {
  if (pMaxDimensaoY == Setup.MaxDimensaoY) return;
  Setup.AutoTamanhoY = pAutomatico;
  Setup.MaxDimensaoY = pMaxDimensaoY;
  Arranjar();
}

void TBar::ConfigurarArranjo(TOrientacao pOrientacao, bool pIlimitada) {
  Setup.Orientacao = pOrientacao;
  Setup.Ilimitada = pIlimitada;
  Arranjar();
}

void TBar::ConfigurarLinhaChamada(bool pLinhaChamada, int pRecuo) {
  Setup.LinhaChamada = pLinhaChamada;
  const bool recuoMudou = pRecuo != Setup.Recuo;
  Setup.Recuo = pRecuo;
  // The list rows' width holds the call line's indent.
  const bool linhasDeTexto =
      Setup.Orientacao == TOrientacao::VerticalAlinhado || Setup.Orientacao == TOrientacao::VerticalLista;
  if (recuoMudou && linhasDeTexto) Arranjar();
  else AtualizarTela();
}
