#include "flowchart/errortable/clTabelaErrors.h"

#include "framework/Rounding.h"
#include "platform/Colors.h"

namespace {

// The selected row's background (red 233, green 233, blue 255) and its arrow (blue 220).
constexpr platform::TColor kCorFundoSelecionado = 0xFFE9E9;
constexpr platform::TColor kCorSeta = 0xDC0000;
// The text's left inset, and how much further right a selected row's text starts (past the arrow).
constexpr int kRecuoTexto = 5;
constexpr int kRecuoSeta = 17;

}  // namespace

TTabelaErrors::TTabelaErrors(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    Grade().Posiciona(0, 0, Largura(), Altura());
    Grade().Refresh();
  };
  fOnBeforeMostrar = [this] { Grade().Mostrar(); };
  fOnAtivado = [this](bool pValor) { Grade().setAtivado(pValor); };
  fOnTravarConteudo = [this](bool pValor) { Grade().setTravado(pValor); };

  Tabela = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  Grade().fOnDesenharEspecial = [this](platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem pItens) {
    DesenharLinhas(pTela, R, pItens);
  };
  Grade().Preparar();

  using namespace tpGridSheet;
  // Numbers, not texts: the columns are never shown, so their kind only keeps the table from
  // treating the texts as editable words.
  for (const char* id : {"Texto", "Tipo", "Controle"}) Grade().AdicionarColuna(id, id, alCentro, false, false, tpTab_Numero, 2);
  Grade().setAutoSelecionarItemInserido(false);
  Grade().setExibirLinhaZero(false);
  Grade().setPermiteCopiarItem(false);
  Grade().setPermiteOcultar(false);
  Grade().setHookTecladoCondition(tpHookTeclado::hkOnlyWhenMouseInside);
  Grade().setBordas(false);
  // Hidden columns: the table paints no cell of its own, only what the row painter draws.
  for (const char* id : {"Texto", "Tipo", "Controle"}) Grade().SetColunaVisivel(id, false);
  // The window was sized before the size handler existed: give the table that size now.
  Grade().Posiciona(0, 0, Largura(), Altura());
}

TTabelaErrors::~TTabelaErrors() {
  // The table object raises events into this control while it is freed: free it first.
  Tabela.reset();
}

void TTabelaErrors::DesenharLinhas(platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem pItens) {
  using namespace platform;
  for (int i = 0; i < pItens.Length(); ++i) {
    const tpGridSheet::TItem& item = pItens[i];
    const TRect B = Grade().GetItemScreenRect(i);
    const int h = B.Bottom - B.Top;
    if (item.Selecionado) {
      pTela->Pen.SetStyle(psSolid);
      pTela->Pen.SetColor(kCorFundoSelecionado);
      pTela->Brush.SetColor(kCorFundoSelecionado);
      pTela->Brush.SetStyle(bsSolid);
      pTela->Rectangle(R.Left, B.Top, R.Right, B.Bottom);
    }
    pTela->Brush.SetStyle(bsClear);
    pTela->Font.SetColor(clBlack);
    const TRect caixa{R.Left + kRecuoTexto + (item.Selecionado ? kRecuoSeta : 0), B.Top + 1, R.Right - 2, B.Bottom - 1};
    const std::string texto = item.Valores.Length() > 0 ? item.Valores[0].Valor : std::string();
    pTela->TextRect(caixa, caixa.Left, caixa.Top, texto);
    if (item.Selecionado) {
      pTela->Pen.SetColor(clBlack);
      pTela->Brush.SetColor(kCorSeta);
      pTela->Brush.SetStyle(bsSolid);
      pTela->Polygon({{R.Left + 5, B.Top + RoundToInt(h / 4.0)},
                      {R.Left + 5 + RoundToInt(h / 2.0), RoundToInt((B.Top + B.Bottom) / 2.0)},
                      {R.Left + 5, B.Bottom - RoundToInt(h / 4.0)}});
    }
  }
}
