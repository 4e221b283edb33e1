/*
 * Keeps a drop list, a stored value name and an enumeration type in step. A pick goes from row
 * index to ordinal to name, and a value set by the program goes back from name to ordinal to row,
 * so a row's index must equal the ordinal of its value. Iniciar fills the rows of the subclasses
 * and selects the starting value. For painting, the decorator hands over a name, which is turned
 * into its ordinal again and drawn as a picture or looked up in a table of words.
 */
#include "editcontrols/controls/clEnumComboBox.h"

#include "framework/clPropriedades.h"
#include "framework/controls/unitImagens.h"
#include "framework/tpEscala.h"
#include "framework/tpCurveFit.h"
#include "framework/tpGrafico.h"

using namespace platform;

namespace {

const TColor kCinza = TColor(0x808080);

}  // namespace

// --- TEnumComboBoxEx ---------------------------------------------------------------------------

TEnumComboBoxEx::TEnumComboBoxEx(TComponent* owner) : TMegaTComboBox(owner) {
  // The pick becomes the value before the decorator reports the change, which it does once.
  OnSelect = [this](TObject*) { Escolher(); };
}

void TEnumComboBoxEx::Escolher() {
  if (SetupControl->Travado() || !SetupControl->Ativo()) {
    // A locked list undoes the pick by going back to the row of the stored value, or to no row
    // without a type.
    SetItemIndex(fClasse ? Ordinal(fValor) : -1);
    return;
  }
  int i = ItemIndex();
  if (i >= 0 && fClasse) SetValor(OrdinalToNomeEnum(fClasse, i));
}

int TEnumComboBoxEx::Ordinal(const std::string& pNome) const {
  return fClasse ? NomeEnumToOrdinal(fClasse, pNome) : -1;
}

void TEnumComboBoxEx::SetValor(const std::string& s) {
  if (s == fValor) return;
  fValor = s;
  if (!fClasse) return;
  int i = Ordinal(s);
  // An unknown name gives -1, which passes the test and selects nothing; a known ordinal without a
  // row, such as 5 in a list of 3, becomes -1 too.
  SetItemIndex(i < Items()->Count() ? i : -1);
}

TVetorStr TEnumComboBoxEx::Opcoes() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOpcoes);
  return copia;
}

// SetValor and Escolher go by row number and not by row text, so the options must follow the
// ordinals from 0: for a type A, B, C the options B, C would turn a pick of B, row 0, into A. Set
// the type and the options before the value, as SetValor returns early for a text it already
// holds.
void TEnumComboBoxEx::SetOpcoes(TVetorStr v) {
  CopiarVetorStr(fOpcoes, v);
  Items()->Clear();
  for (int i = 0; i < v.Length(); ++i) Items()->Add(v[i]);
  // New rows come without a selection (the list would otherwise take its first row).
  SetItemIndex(-1);
}

void TEnumComboBoxEx::Iniciar(const rtti::TTypeInfo* pClasse, int pPrimeiro, int pUltimo,
                              const std::string& pPadrao) {
  fClasse = pClasse;
  // Rows are numbered from 0, so pPrimeiro must be 0 for row and ordinal to agree. They are
  // appended, so a second call would double them, and they must exist before SetValor, which
  // selects nothing for an ordinal without a row.
  for (int o = pPrimeiro; o <= pUltimo; ++o) Items()->Add(OrdinalToNomeEnum(pClasse, o));
  if (fValor.empty()) {
    SetValor(pPadrao);
  } else {
    int i = Ordinal(fValor);
    SetItemIndex(i < Items()->Count() ? i : -1);
  }
}

// --- Lists shown as pictures -------------------------------------------------------------------

TEnumDesenhoComboBox::TEnumDesenhoComboBox(TComponent* owner, const rtti::TTypeInfo* pClasse, int pPrimeiro,
                                           int pUltimo, const std::string& pPadrao)
    : TEnumComboBoxEx(owner) {
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string& t) {
    DesenharNome(dc, r, t);
  };
  SetupControl->fOnOwnerDrawDropItem = [this](TCanvas& dc, TRect r, const std::string& t, unsigned) {
    DesenharNome(dc, r, t);
  };
  Iniciar(pClasse, pPrimeiro, pUltimo, pPadrao);
}

void TEnumDesenhoComboBox::DesenharNome(TCanvas& pDC, TRect R, const std::string& pNome) {
  int o = Ordinal(pNome);
  if (o >= 0) Desenhar(pDC, R, o);
  // Linha can leave the pen dashed or widened; this gives whatever is drawn next on the same
  // canvas a solid pen of one pixel.
  pDC.Pen.SetStyle(psSolid);
  pDC.Pen.SetWidth(1);
}

namespace {

int Meio(TRect R) { return R.Top + (R.Bottom - R.Top) / 2; }

void Linha(TCanvas& pDC, TPenStyle pEstilo, int pLargura, int x1, int x2, int y) {
  pDC.Pen.SetStyle(pEstilo);
  pDC.Pen.SetWidth(pLargura);
  pDC.Pen.SetColor(kCinza);
  pDC.Brush.SetStyle(bsClear);
  pDC.MoveTo(x1, y);
  pDC.LineTo(x2, y);
}

void Caixa(TCanvas& pDC, TColor pCaneta, TColor pFundo, int x1, int y1, int x2, int y2) {
  pDC.Pen.SetStyle(psSolid);
  pDC.Pen.SetWidth(1);
  pDC.Pen.SetColor(pCaneta);
  pDC.Brush.SetStyle(bsSolid);
  pDC.Brush.SetColor(pFundo);
  pDC.Rectangle(x1, y1, x2, y2);
}

}  // namespace

TLineStyleComboBox::TLineStyleComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, rtti::TypeInfoOf(rtti::Tag<TPenStyle>{}), psSolid, psDashDotDot, "psSolid") {}

void TLineStyleComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  Linha(pDC, TPenStyle(o), 1, R.Left + 7, R.Right - 7, Meio(R));
}

TFillStyleComboBox::TFillStyleComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, rtti::TypeInfoOf(rtti::Tag<TBrushStyle>{}), bsSolid, bsDiagCross, "bsSolid") {}

void TFillStyleComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  pDC.Pen.SetStyle(psSolid);
  pDC.Pen.SetWidth(1);
  pDC.Pen.SetColor(kCinza);
  pDC.Brush.Assign(CriarPincel(o, kCinza));
  pDC.Rectangle(R.Left + 4, R.Top + 4, R.Right - 4, R.Bottom - 4);
}

TMarcaStyleComboBox::TMarcaStyleComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, TypeInfoOf(rtti::Tag<TMarcaStyle>{}), msQuadrado, msTrianguloDown, "msQuadrado") {}

void TMarcaStyleComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  TMarca marca;
  marca.Tipo = TMarcaStyle(o);
  marca.Estilo = bsSolid;
  marca.CorBorda = kCinza;
  marca.CorFundo = clWhite;
  marca.Tamanho = MontarEscala(10, 10, 10, 1);
  marca.Plotar = true;
  DesenharMarcaDC(pDC, (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2, marca);
}

TLineWidthComboBox::TLineWidthComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, TypeInfoOf(rtti::Tag<TPenWidth>{}), pw1, pw5, "pw1") {}

void TLineWidthComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  // The pen is one pixel wider than the ordinal, and both ends move in by one pixel a step to make
  // room for it: in a row from 0 to 100, ordinal 0 runs from 7 to 95 and ordinal 4, five pixels
  // wide, from 11 to 91.
  Linha(pDC, psSolid, o + 1, R.Left + 7 + o, R.Right - o - 5, Meio(R));
}

TLegendaPositionComboBox::TLegendaPositionComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, TypeInfoOf(rtti::Tag<TLegendaPosition>{}), poInferior, poBottomRight,
                           "poInferior") {}

void TLegendaPositionComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  // Page and legend of each position, as offsets from the centre: x1, y1, x2, y2.
  static const int kPagina[7][4] = {{-5, -5, 5, 2}, {-2, -5, 5, 5}, {-5, -5, 2, 5}, {-5, -5, 5, 5},
                                    {-5, -5, 5, 5}, {-5, -5, 5, 5}, {-5, -5, 5, 5}};
  static const int kLegenda[7][4] = {{-5, 3, 5, 5}, {-5, -5, -3, 5}, {3, -5, 5, 5}, {-3, -3, 0, 0},
                                     {0, -3, 3, 0},  {-3, 0, 0, 3},   {0, 0, 3, 3}};
  if (o > 6) return;
  int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  const int* p = kPagina[o];
  const int* l = kLegenda[o];
  Caixa(pDC, kCinza, clWhite, cx + p[0], cy + p[1], cx + p[2], cy + p[3]);
  // The first three positions lie outside the page and the other four inside it, so the legend is
  // drawn last to stay visible. Around centre (50, 10), ordinal 0 has its page from (45, 5) to
  // (55, 12) and its legend from (45, 13) to (55, 15).
  Caixa(pDC, clBlack, clBlack, cx + l[0], cy + l[1], cx + l[2], cy + l[3]);
}

TPlotTipoComboBox::TPlotTipoComboBox(TComponent* owner)
    : TEnumDesenhoComboBox(owner, TypeInfoOf(rtti::Tag<TPlotTipo>{}), ptAcumulativo, ptHistorico, "ptAcumulativo") {}

void TPlotTipoComboBox::Desenhar(TCanvas& pDC, TRect R, int o) {
  const TColor kPrata = TColor(0xC0C0C0);
  const TColor kCores[3][5] = {{clBlack, clBlack, clBlack, clBlack, clBlack},
                               {kPrata, kPrata, kPrata, kPrata, clBlack},
                               {kPrata, kPrata, kCinza, kCinza, clBlack}};
  if (o > 2) return;
  int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
  for (int i = 0; i < 5; ++i) {
    // The five squares span 36 pixels about the centre: with cx 50 they start at 32, 40, 48, 56
    // and 64, and the last ends at 68.
    int x = cx - 18 + 8 * i;
    Caixa(pDC, kCores[o][i], kCores[o][i], x, cy - 2, x + 4, cy + 2);
  }
}

// --- Lists shown as words ----------------------------------------------------------------------

TEnumTextoComboBox::TEnumTextoComboBox(TComponent* owner, const rtti::TTypeInfo* pClasse, TVetorStr pTextos,
                                       const std::string& pPadrao, bool pFaceAlinhada)
    : TEnumComboBoxEx(owner), fTextos(pTextos) {
  // pFaceAlinhada is captured by value, because the parameter is gone by the time the face is
  // painted.
  SetupControl->fOnOwnerDrawConteudoInterno = [this, pFaceAlinhada](TCanvas& dc, TRect r, const std::string& t) {
    Escrever(dc, r, t, pFaceAlinhada);
  };
  SetupControl->fOnOwnerDrawDropItem = [this](TCanvas& dc, TRect r, const std::string& t, unsigned) {
    r.Left += 2;
    r.Top += 2;
    r.Right -= 2;
    r.Bottom -= 2;
    Escrever(dc, r, t, true);
  };
  // The rows cover the whole type, so pTextos needs one word for each ordinal, in ordinal order.
  Iniciar(pClasse, pClasse->Minimo, pClasse->Maximo, pPadrao);
}

std::string TEnumTextoComboBox::TextoDe(const std::string& pNome) const {
  int o = Ordinal(pNome);
  return o >= 0 && o < fTextos.Length() ? fTextos[o] : std::string();
}

void TEnumTextoComboBox::Escrever(TCanvas& pDC, TRect R, const std::string& pNome, bool pAlinhar) {
  TSetupControl& s = *SetupControl;
  std::string texto = TextoDe(pNome);
  const TFont* fonte = s.fOnFontAtual ? s.fOnFontAtual() : nullptr;
  pDC.Font.Assign(fonte ? *fonte : Font);
  // Must follow Assign, which would otherwise bring back the font's own colour over the one for
  // the current state.
  pDC.Font.SetColor(s.CorTextoAtual());
  pDC.Brush.SetStyle(bsClear);
  int x = pAlinhar ? s.CalcularItemPosX(R, texto) : R.Left;
  pDC.TextRect(R, x, s.CalcularItemPosY(R, "TamY"), texto);
}

// The false starts the word at the left edge of the face, while the rows still follow the
// decorator's alignment.
TPlotFiltro1ComboBox::TPlotFiltro1ComboBox(TComponent* owner)
    : TEnumTextoComboBox(owner, TypeInfoOf(rtti::Tag<TPlotFiltro1>{}), TVetorStr{"Todos", "Viáveis", "Inviáveis"},
                         "pf1Todos", false) {}

TRegressaoTipoComboBox::TRegressaoTipoComboBox(TComponent* owner)
    : TEnumTextoComboBox(owner, TypeInfoOf(rtti::Tag<TRegressaoTipo>{}),
                         TVetorStr{"Média", "Linear", "Quadrática", "Cúbica", "Grau 4", "Grau 5", "Exponencial"},
                         "rtLinear", true) {}
