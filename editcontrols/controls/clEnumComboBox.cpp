#include "editcontrols/controls/clEnumComboBox.h"

#include "framework/clPropriedades.h"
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
  SetItemIndex(i < Items()->Count() ? i : -1);
}

TVetorStr TEnumComboBoxEx::Opcoes() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fOpcoes);
  return copia;
}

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
  for (int o = pPrimeiro; o <= pUltimo; ++o) Items()->Add(OrdinalToNomeEnum(pClasse, o));
  if (fValor.empty()) {
    SetValor(pPadrao);
  } else {
    int i = Ordinal(fValor);
    SetItemIndex(i < Items()->Count() ? i : -1);
  }
}

// --- TLineStyleComboBox ------------------------------------------------------------------------

TLineStyleComboBox::TLineStyleComboBox(TComponent* owner) : TEnumComboBoxEx(owner) {
  SetupControl->fOnOwnerDrawConteudoInterno = [this](TCanvas& dc, TRect r, const std::string& t) {
    Desenhar(dc, r, t);
  };
  SetupControl->fOnOwnerDrawDropItem = [this](TCanvas& dc, TRect r, const std::string& t, unsigned) {
    Desenhar(dc, r, t);
  };
  Iniciar(rtti::TypeInfoOf(rtti::Tag<TPenStyle>{}), psSolid, psDashDotDot, "psSolid");
}

void TLineStyleComboBox::Desenhar(TCanvas& pDC, TRect R, const std::string& pNome) {
  int o = Ordinal(pNome);
  if (o < 0) return;
  int meio = R.Top + (R.Bottom - R.Top) / 2;
  pDC.Pen.SetStyle(TPenStyle(o));
  pDC.Pen.SetWidth(1);
  pDC.Pen.SetColor(kCinza);
  pDC.Brush.SetStyle(bsClear);
  pDC.MoveTo(R.Left + 7, meio);
  pDC.LineTo(R.Right - 7, meio);
  pDC.Pen.SetStyle(psSolid);
}

// --- Lists shown as words ----------------------------------------------------------------------

TEnumTextoComboBox::TEnumTextoComboBox(TComponent* owner, const rtti::TTypeInfo* pClasse, TVetorStr pTextos,
                                       const std::string& pPadrao, bool pFaceAlinhada)
    : TEnumComboBoxEx(owner), fTextos(pTextos) {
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
  pDC.Font.SetColor(s.CorTextoAtual());
  pDC.Brush.SetStyle(bsClear);
  int x = pAlinhar ? s.CalcularItemPosX(R, texto) : R.Left;
  pDC.TextRect(R, x, s.CalcularItemPosY(R, "TamY"), texto);
}

TPlotFiltro1ComboBox::TPlotFiltro1ComboBox(TComponent* owner)
    : TEnumTextoComboBox(owner, TypeInfoOf(rtti::Tag<TPlotFiltro1>{}), TVetorStr{"Todos", "Viáveis", "Inviáveis"},
                         "pf1Todos", false) {}

TRegressaoTipoComboBox::TRegressaoTipoComboBox(TComponent* owner)
    : TEnumTextoComboBox(owner, TypeInfoOf(rtti::Tag<TRegressaoTipo>{}),
                         TVetorStr{"Média", "Linear", "Quadrática", "Cúbica", "Grau 4", "Grau 5", "Exponencial"},
                         "rtLinear", true) {}
