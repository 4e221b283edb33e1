// TSetupFiltro: the filter panel's parts, their layout and the choice of a criterion.
#include "table/GridSheet/control/clSetupFiltro.h"

#include "framework/Rounding.h"
#include "framework/clPropriedades.h"

using namespace tpGridSheet;

namespace {
constexpr int kBarraCriterios = 21;
constexpr int kLarguraValor = 100;
constexpr int kAlturaValor = 24;
// These IDs are spelled like the TFiltro enumerators, because the bar's selection handler turns a
// button ID back into a criterion by that name. AtribuirTipoDados hides or shows the four
// together.
const char* const kOrdenacao[] = {"ftMenor", "ftMenorIgual", "ftMaior", "ftMaiorIgual"};
}  // namespace

TSetupFiltro::TSetupFiltro(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma("DLLs\\Tabela.dll");
  // Installed before the bar exists: Arranjar returns while fBarraOptions is null, so a size
  // change during construction places nothing.
  fOnTamanhoModificado = [this] { Arranjar(); };
  fOnCoresModificadas = [this] {
    if (fBarraOptions) fBarraOptions->SetCorFundo(CorFundo());
    ReDesenhar();
  };
  fLabelAcao = std::make_unique<platform::TLabel>(Janela());
  fLabelAcao->SetParent(Janela());
  fLabelAcao->SetCaption(GetTextoPorIdioma(10));
  fLabelAcao->SetVisible(true);
  fEditValor = CriarEditorCampo(Janela());
  fEditValor->setCorBordaIluminado(0x00D77800);
  fEditValor->setCorBordaIluminadoFocused(0x00D77800);
  fEditValor->setCorFundoFocused(0x00CDBA96);
  fCheckResetarFiltros = std::make_unique<platform::TCheckBox>(Janela());
  fCheckResetarFiltros->SetParent(Janela());
  fCheckResetarFiltros->SetCaption(GetTextoPorIdioma(2));
  fCheckResetarFiltros->SetVisible(true);
  fBarraOptions = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  TBar& barra = *fBarraOptions;
  barra.SetEditando(true);
  barra.SetPermitirSelecao(true);
  barra.SetMargem(0);
  barra.SetBordas(false);
  barra.AdicionarSetupDLL("DLLs\\GlyphVault.DLL", kBarraCriterios);
  barra.fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    // The button ID is looked up as an enumerator name; an ID that names no criterion gives a
    // negative ordinal and leaves the current choice alone.
    const int n = NomeEnumToOrdinal(rtti::TypeInfo<TFiltro>(), pIDItem);
    if (n >= 0) EscolherCriterio(static_cast<TFiltro>(n));
  };
  barra.SetEditando(false);
  barra.Mostrar();
  barra.SelecionarFerramenta("ftNoFiltro");
  // Called directly so that Filter, the caption and the visible parts agree from the start,
  // whether or not selecting the button raised the event. It needs the label, the editor and the
  // check box to exist already.
  EscolherCriterio(ftNoFiltro);
  SetMargem(0);
  SetBordas(false);
}

TSetupFiltro::~TSetupFiltro() {
  BeforeDestruction();
  // The bar goes first because its selection handler uses the label, the editor and the check box.
  // From here on Arranjar finds no bar and returns.
  fBarraOptions.reset();
  fEditValor.reset();
  fLabelAcao.reset();
  fCheckResetarFiltros.reset();
}

void TSetupFiltro::EscolherCriterio(TFiltro pFiltro) {
  Filter = pFiltro;
  // The text number is 10 plus the ordinal, so ordinal 3 shows text 13; the order of TFiltro and
  // of the library's texts must change together.
  fLabelAcao->SetCaption(GetTextoPorIdioma(10 + static_cast<int>(pFiltro)));
  const bool comValor = pFiltro != ftNoFiltro;
  if (comValor) fEditValor->Mostrar();
  else fEditValor->Ocultar();
  fCheckResetarFiltros->SetVisible(comValor);
}

void TSetupFiltro::AtribuirTipoDados(TGridSheetTipo pTipo) {
  fEditValor->LimparConteudo();
  switch (pTipo) {
    case tpTab_ID:
    case tpTab_Inteiro:
      fEditValor->setTipo(tpeInteger);
      break;
    case tpTab_Numero:
      fEditValor->setTipo(tpeDouble);
      break;
    case tpTab_Texto:
      fEditValor->setTipo(tpeString);
      break;
    case tpTab_Boolean:
      fEditValor->setTipo(tpeBoolean);
      break;
    case tpTab_Escolha:
      fEditValor->setTipo(tpeEscolha);
      break;
  }
  const bool ordena = pTipo != tpTab_Boolean && pTipo != tpTab_Escolha;
  fBarraOptions->SetEditando(true);
  for (const char* id : kOrdenacao) fBarraOptions->OcultarFerramenta(id, !ordena);
  fBarraOptions->SetEditando(false);
  // The layout follows the hiding of buttons because it centres the bar by its current width.
  Arranjar();
}

std::string TSetupFiltro::Criteria() const {
  const TVetorStr valor = fEditValor->getValor();
  return valor.Length() > 0 ? valor[0] : std::string();
}

bool TSetupFiltro::RemoveOthers() const { return fCheckResetarFiltros->Checked(); }

// With a usable area starting at 0 and 300 wide and a bar 200 wide, the bar starts at 50, the
// value box at 50 + 200 - 100 - 2 = 148, and the label gets 148 - 14 - 4 = 130. A label 16 high is
// placed at 75 + (24 - 16) / 2 = 79, centred on the box.
void TSetupFiltro::Arranjar() {
  if (Editando() || !fBarraOptions) return;
  TBar& barra = *fBarraOptions;
  const int esquerda = static_cast<int>(Round(XUtil() + LarguraUtil() / 2.0 - barra.Largura() / 2.0));
  barra.Posiciona(esquerda, 10, -1, -1);
  const int xValor = esquerda + barra.Largura() - kLarguraValor - 2;
  fEditValor->Posiciona(xValor, 75, kLarguraValor, kAlturaValor);
  fLabelAcao->SetBounds(14, 75 + (kAlturaValor - fLabelAcao->Height()) / 2, xValor - 14 - 4, fLabelAcao->Height());
  fCheckResetarFiltros->SetBounds(14, 110, barra.Largura(), 20);
  ReDesenhar();
}
