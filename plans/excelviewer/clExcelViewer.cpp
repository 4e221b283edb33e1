#include "plans/excelviewer/clExcelViewer.h"

#include <algorithm>

#include "framework/Rounding.h"
#include "framework/clRegional.h"
#include "platform/Colors.h"
#include "platform/Forms.h"
#include "platform/Paths.h"

namespace {

// The row-number column: its background (red, green and blue 244) and font.
constexpr platform::TColor kCorColunaID = 0xF4F4F4;
constexpr const char* kFonteColunaID = "Segoe UI";
constexpr int kTamanhoFonteColunaID = 9;
// Horizontal alignment codes of the application.
constexpr int kAlinhamentoDireita = -4152;
constexpr int kAlinhamentoCentro = -4108;
// Single underline.
constexpr int kSublinhadoSimples = 2;
// Sheet sizes are in points; the table's in pixels.
constexpr double kPixelsPorPonto = 1.25;
// The height of a row whose height has not been read yet, in pixels.
constexpr int kAlturaPadrao = 20;
// How long the user leaves the viewer alone after a paint, in milliseconds, before the rows
// around the screen are read ahead (a scroll or a drag in that time puts the reading off), and
// the pause between two bands read ahead.
constexpr unsigned kPausaAntesDaLeitura = 150;
constexpr unsigned kPausaEntreFaixas = 10;

}  // namespace

TExcelViewer::TExcelViewer(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Before the table: the table paints while it is placed.
  leituraAntecipada_ = std::make_unique<platform::TTimer>(nullptr);
  leituraAntecipada_->SetEnabled(false);
  // The table's border lies outside the control.
  fOnTamanhoModificado = [this] {
    if (GridExcelData) Grade().Posiciona(-2, -2, Largura() + 4, Altura() + 4);
  };
  fOnBeforeMostrar = [this] { Grade().Mostrar(); };
  Planilha = std::make_unique<TDadosPlanilha>();

  GridExcelData = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  TintGridSheet& t = Grade();
  t.fOnGetAlturaItem = [this](int pnItem) {
    return pnItem >= 0 && pnItem < RowHeight.Length() ? RowHeight[pnItem] : kAlturaPadrao;
  };
  t.fOnDesenharCell = [this](platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem, int nItem,
                             int nColuna) { DesenharCelula(pTela, R, nItem, nColuna); };
  t.fOnDesenharFinalizado = [this](platform::TCanvas* pTela, platform::TRect R, tpGridSheet::TArrayItem) {
    DesenharAviso(pTela, R);
    FimDaPintura();
  };
  t.Preparar();
  t.setAlturaLinhaPadrao(kAlturaPadrao);
  t.setColunaID(false);
  t.setExibirLinhasHorizontais(true);
  t.setBuffered(false);
  t.setPermiteCopiarItem(false);
  t.setPermiteSelecao(false);
  t.setPermiteFiltro(false);
  t.setPermiteOcultar(false);
  t.setPermiteRankear(false);
  t.setPermiteRedimensionarColunas(false);
  t.Posiciona(-2, -2, Largura() + 4, Altura() + 4);
  leituraAntecipada_->OnTimer = [this](platform::TObject*) { LerAntecipado(); };
}

TExcelViewer::~TExcelViewer() {
  BeforeDestruction();
  leituraAntecipada_.reset();
  // The table raises events into this control while it is freed: it goes before the sheet.
  GridExcelData.reset();
  Planilha.reset();
}

void TExcelViewer::ImportarXls(const std::string& pFilename, bool pIsOnlyTexto) {
  if (pFilename.empty() || !platform::FileExists(pFilename)) return;
  const platform::TCursor cursor = platform::Screen->Cursor();
  platform::Screen->SetCursor(platform::crHourGlass);
  const bool aberto = Planilha->Abrir(pFilename);
  aviso_ = aberto ? std::string() : Planilha->Erro() + ": " + pFilename;
  if (!pIsOnlyTexto) {
    // The sizes are read from the application: one that stopped answering leaves an empty view
    // with its reason, never an error out of the editor.
    try {
      PreencherTabela();
    } catch (const std::exception& e) {
      aviso_ = std::string(e.what()) + ": " + pFilename;
      Grade().LimparConteudo();
      Grade().setEditando(false);
    }
  }
  platform::Screen->SetCursor(cursor);
}

void TExcelViewer::PreencherTabela() {
  TintGridSheet& t = Grade();
  const int linhas = NumRowsExcel(), colunas = NumColsExcel();
  t.setEditando(true);
  t.LimparConteudo();
  RowHeight = TVetorInt();
  faixasComAltura_.clear();
  alturasNovas_ = false;
  leituraAntecipada_->SetEnabled(false);
  primeiraPintada_ = ultimaPintada_ = primeiraNaTela_ = ultimaNaTela_ = -1;
  if (ArquivoAberto()) {
    t.AdicionarColuna("ID", "", tpGridSheet::alCentro, false, false, tpGridSheet::tpTab_Texto, 2);
    // Sizes as the application gives them, whole points, then in pixels.
    const TVetor larguras = Planilha->LargurasColunas();
    for (int n = 1; n <= colunas; ++n) {
      const std::string id = "C" + IntToTexto(n);
      t.AdicionarColuna(id, TExcelOle::GetColumnHeader(n), tpGridSheet::alCentro, false, false,
                        tpGridSheet::tpTab_Texto, 2);
      t.SetColunaLargura(id, RoundToInt(RoundToInt(larguras[n - 1]) * kPixelsPorPonto));
    }
    // Heights are read a band at a time, when the band is first painted; the bands of the first
    // screen are read now, so that the table lays it out as the sheet looks.
    for (int r = 0; r < linhas; ++r) RowHeight.Append(kAlturaPadrao);
    faixasComAltura_.assign(static_cast<std::size_t>((linhas + TDadosPlanilha::kLinhasPorFaixa - 1) /
                                                     TDadosPlanilha::kLinhasPorFaixa),
                            false);
    int y = 0;
    for (int r = 0; r < linhas && y < Altura(); ++r) {
      LerAlturasDaFaixa(r);
      y += RowHeight[r];
    }
    TMatrizStr vazias;
    TVetorStr linha;
    for (int c = 0; c < colunas; ++c) linha.Append("");
    for (int r = 0; r < linhas; ++r) vazias.Append(linha.Clone());
    if (linhas > 0) t.AdicionarItens(vazias);
    for (int i = 1; i <= linhas; ++i) t.SetCell(i - 1, "ID", IntToTexto(i));
  }
  t.setEditando(false);
}

bool TExcelViewer::LerAlturasDaFaixa(int pRow) {
  const std::size_t faixa = static_cast<std::size_t>(pRow / TDadosPlanilha::kLinhasPorFaixa);
  if (pRow < 0 || faixa >= faixasComAltura_.size() || faixasComAltura_[faixa]) return false;
  // Marked first: an application that stops answering is not asked again at every cell.
  faixasComAltura_[faixa] = true;
  const int primeira = static_cast<int>(faixa) * TDadosPlanilha::kLinhasPorFaixa;
  const int fim = std::min(primeira + TDadosPlanilha::kLinhasPorFaixa, RowHeight.Length());
  bool mudou = false;
  const TVetor alturas = Planilha->AlturasLinhas(primeira, fim - 1);
  for (int r = primeira; r < fim; ++r) {
    // Sizes as the application gives them, whole points, then in pixels.
    const int altura = RoundToInt(RoundToInt(alturas[r - primeira]) * kPixelsPorPonto);
    mudou = mudou || altura != RowHeight[r];
    RowHeight[r] = altura;
  }
  return mudou;
}

void TExcelViewer::FimDaPintura() {
  if (ultimaPintada_ >= 0) {
    primeiraNaTela_ = primeiraPintada_;
    ultimaNaTela_ = ultimaPintada_;
    primeiraPintada_ = ultimaPintada_ = -1;
  }
  // Each paint starts the pause again.
  leituraAntecipada_->SetEnabled(false);
  leituraAntecipada_->SetInterval(kPausaAntesDaLeitura);
  if (LinhaAntecipada() >= 0) leituraAntecipada_->SetEnabled(true);
  // Rows painted for the first time brought their heights: the rows below move and the scroll
  // range follows (setting the default height lays the rows out again).
  if (!alturasNovas_) return;
  alturasNovas_ = false;
  Grade().setAlturaLinhaPadrao(kAlturaPadrao);
}

int TExcelViewer::LinhaAntecipada() const {
  if (ultimaNaTela_ < 0) return -1;
  const int tela = ultimaNaTela_ - primeiraNaTela_ + 1, faixa = TDadosPlanilha::kLinhasPorFaixa;
  auto naoLida = [&](int pRow) {
    return pRow >= 0 && pRow < RowHeight.Length() && !faixasComAltura_[static_cast<std::size_t>(pRow / faixa)];
  };
  for (int r = ultimaNaTela_ + 1; r <= ultimaNaTela_ + tela; r = (r / faixa + 1) * faixa)
    if (naoLida(r)) return r;
  for (int r = primeiraNaTela_ - 1; r >= primeiraNaTela_ - tela && r >= 0; r = (r / faixa) * faixa - 1)
    if (naoLida(r)) return r;
  return -1;
}

void TExcelViewer::LerAntecipado() {
  const int r = LinhaAntecipada();
  if (r < 0) {
    leituraAntecipada_->SetEnabled(false);
    return;
  }
  // An application that stops answering leaves the band unread: painting finds it so, as it
  // finds any band that could not be read.
  try {
    // Rows off the screen changed height: the rows are laid out again.
    if (LerAlturasDaFaixa(r)) Grade().setAlturaLinhaPadrao(kAlturaPadrao);
    Planilha->GetCorFundo(r, 1);
  } catch (const std::exception&) {
  }
  if (LinhaAntecipada() < 0) leituraAntecipada_->SetEnabled(false);
  else leituraAntecipada_->SetInterval(kPausaEntreFaixas);
}

void TExcelViewer::DesenharCelula(platform::TCanvas* pTela, platform::TRect R, int nItem, int nColuna) {
  using namespace platform;
  // A row's height is read with its band the first time the band is painted; one the
  // application cannot give keeps the default height.
  try {
    if (LerAlturasDaFaixa(nItem)) alturasNovas_ = true;
  } catch (const std::exception&) {
  }
  if (primeiraPintada_ < 0 || nItem < primeiraPintada_) primeiraPintada_ = nItem;
  ultimaPintada_ = std::max(ultimaPintada_, nItem);
  if (nColuna < 1) {
    pTela->Brush.SetStyle(bsSolid);
    pTela->Brush.SetColor(kCorColunaID);
    pTela->FillRect(R);
    pTela->Brush.SetStyle(bsClear);
    pTela->Font.SetName(kFonteColunaID);
    pTela->Font.SetSize(kTamanhoFonteColunaID);
    pTela->Font.SetColor(clBlack);
    pTela->Font.SetStyle(0);
    const std::string texto = IntToTexto(nItem + 1);
    const int w = pTela->TextWidth(texto), h = pTela->TextHeight(texto);
    pTela->TextRect(R, R.Left + R.Width() / 2 - w / 2, R.Top + R.Height() / 2 - h / 2, texto);
    return;
  }
  // The text first: it reads the cell's value and error flag from the snapshot's values, which
  // spares the look's readers a read of the cell's value of their own. A look the application
  // can no longer give leaves the cell blank: painting never fails.
  std::string texto;
  TExcellCellFont fonte;
  int alinhamento = 1;
  platform::TColor fundo = clWhite;
  try {
    texto = GetCellTexto(nItem, nColuna);
    fundo = Planilha->GetCorFundo(nItem, nColuna);
    // An empty cell shows only its fill: its font and alignment are never read.
    if (!texto.empty()) {
      fonte = Planilha->GetFonte(nItem, nColuna);
      alinhamento = Planilha->GetAlinhamento(nItem, nColuna);
    }
  } catch (const std::exception&) {
    texto.clear();
    fundo = clWhite;
  }
  pTela->Brush.SetStyle(bsSolid);
  pTela->Brush.SetColor(fundo);
  pTela->FillRect(R);
  if (texto.empty()) return;
  pTela->Brush.SetStyle(bsClear);
  pTela->Font.SetName(fonte.Name);
  pTela->Font.SetSize(fonte.Size);
  pTela->Font.SetColor(fonte.Color);
  TFontStyles estilo = 0;
  if (fonte.Bold) estilo |= fsBold;
  if (fonte.Italic) estilo |= fsItalic;
  if (fonte.Underline == kSublinhadoSimples) estilo |= fsUnderline;
  pTela->Font.SetStyle(estilo);
  const int w = pTela->TextWidth(texto), h = pTela->TextHeight(texto);
  int x = R.Left + 2;
  if (alinhamento == kAlinhamentoDireita) x = R.Right - w - 2;
  else if (alinhamento == kAlinhamentoCentro) x = R.Left + R.Width() / 2 - w / 2;
  pTela->TextRect(R, x, R.Top + R.Height() / 2 - h / 2, texto);
}

void TExcelViewer::DesenharAviso(platform::TCanvas* pTela, platform::TRect R) {
  if (aviso_.empty()) return;
  using namespace platform;
  pTela->Brush.SetStyle(bsClear);
  pTela->Font.SetName(kFonteColunaID);
  pTela->Font.SetSize(kTamanhoFonteColunaID);
  pTela->Font.SetColor(clRed);
  pTela->Font.SetStyle(0);
  const TRect caixa{R.Left + 8, R.Top + 8, R.Right - 8, R.Bottom - 8};
  pTela->TextRect(caixa, caixa.Left, caixa.Top, aviso_);
}
