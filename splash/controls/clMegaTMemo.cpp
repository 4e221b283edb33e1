// TMegaTMemo: construction, configuration and the questions about its lines and view.
#include "splash/controls/clMegaTMemo.h"

#include "platform/MemoWindow.h"

using namespace platform;

// Settings go into Setup, Dados and DadosTemp, which the painting and the key and mouse handlers
// read later. Most configuration methods end in Repintar, while ConfiguraSetupCores installs or
// removes the painter itself. The constructor applies the defaults through these same methods, so
// imgBuffer has to exist before ConfiguraFonte and Posiciona, which dereference it. Line and
// column questions are answered from the platform memo's own state, combined with the AlturaLinha
// and LarguraColuna that ConfiguraFonte measures.
TMegaTMemo::TMegaTMemo(TComponent* AOwner, TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TMemo(AOwner) {
  SetParent(pParente);
  DoubleBuffered = true;
  SetWordWrap(false);
  SetScrollBars(ssBoth);
  SetBorderStyle(bsNone);
  UseEditControlLayout(*this);
  SetMemoCutPasteAllowed(*this, false);
  SetMemoScrollNotice(*this, [this] {
    if (fOnScrollTexto) fOnScrollTexto();
  });
  OnChange = [this](platform::TObject*) { RepintarSemSelecao(); };

  imgBuffer = std::make_unique<TBitmap>();
  ConfiguraFonte("Courier New", 10, clBlack);
  ConfiguraSetupCores(false);
  ConfiguraSetupAjuda(false);
  ConfiguraMarcaBlocos(false, "[", "]");
  HintOriginal = nullptr;
  AddAjudaEspecial(false, HintOriginal);

  // Painting starts its lines from these stored margins and does not ask for them again.
  Setup.MargemMemoEsquerda = GetMargemEsquerda();
  Setup.MargemMemoSuperior = GetMargemSuperior();
  SetOcultarCaret(false);
  fCorFundoTexto = 0x00FFFFFF;
  fCorHighLight = 0x00DDDCF9;
  fCorBorda = 0x00FFFFFF;
  fPermiteSelecao = false;
  fTravado = false;
  Posiciona(pLeft, pTop, pLargura, pAltura);
}

// The window outlives this part of the memo: its hooks must not reach the memo any more.
TMegaTMemo::~TMegaTMemo() {
  SetMemoScrollNotice(*this, nullptr);
  SetMemoPainter(*this, nullptr);
  OnChange = nullptr;
}

void TMegaTMemo::Posiciona(int pLeft, int pTop, int pLargura, int pAltura) {
  SetBounds(pLeft, pTop, pLargura >= 0 ? pLargura : Width(), pAltura >= 0 ? pAltura : Height());
  // The buffer follows the size the memo reports after SetBounds, so a dimension kept by a
  // negative argument is right here too.
  imgBuffer->SetSize(Width(), Height());
  Repintar();
}

// AlturaLinha is the memo's line pitch: on this platform a text line is laid out a little taller
// than the font's text height, and the painting must fall on the lines the memo lays out.
void TMegaTMemo::ConfiguraFonte(const std::string& pNome, int pTamanho, TColor pCor) {
  TFont& fonte = Setup.FontePadrao;
  fonte.SetName(pNome);
  fonte.SetColor(pCor);
  fonte.SetSize(pTamanho);
  fonte.SetStyle(0);
  DadosTemp.FonteEmUso.Assign(fonte);
  Font.Assign(fonte);
  TCanvas& cv = *imgBuffer->Canvas();
  cv.Font.Assign(fonte);
  // Both measures depend on the assignments above: the line pitch is asked of the memo, the column
  // width of the buffer's canvas.
  AlturaLinha = MemoLineHeight(*this);
  LarguraColuna = cv.TextWidth("A");
  Repintar();
}

void TMegaTMemo::ConfiguraSetupCores(bool pUsarCores) {
  Setup.UsarCores = pUsarCores;
  AplicarPintura();
}

void TMegaTMemo::ConfiguraSetupAjuda(bool pUsarAjuda) {
  Setup.UsarAjuda = pUsarAjuda;
  // Platform hints and the special hint window exclude each other: ShowHint stays off while a
  // special class is in use.
  SetShowHint(pUsarAjuda && !UsaHintEspecial());
  Repintar();
}

// Each mark should be a single character, because the key handlers compare it with one code point:
// "[" can match a key, "[[" cannot.
void TMegaTMemo::ConfiguraMarcaBlocos(bool pUsarBlocos, const std::string& pMarcaI, const std::string& pMarcaF) {
  Setup.UsarBlocos = pUsarBlocos;
  Dados.MarcaBloco = {pMarcaI, pMarcaF};
  Repintar();
}

void TMegaTMemo::AddMarcaLinha(const std::string& pID, const std::string& pTexto, TColor pCor, TTipoMarca pTipoMarca) {
  // With an empty TextoF, tmExtremos matches like tmInicio, and tmInternos matches nothing, since
  // an empty text is found at 0 and TextoI cannot start before that.
  AddMarcaLinha(pID, pTexto, "", pCor, pTipoMarca);
}

void TMegaTMemo::AddMarcaLinha(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                               TColor pCor, TTipoMarca pTipoMarca) {
  // Order matters: the first mark that matches a line colours it. IDs are not checked for
  // duplicates.
  Dados.MarcasLinha.push_back({pID, pTextoI, pTextoF, pCor, pTipoMarca});
  Repintar();
}

void TMegaTMemo::AddMarcaPalavra(const std::string& pID, const std::string& pTexto, TColor pCor,
                                 TEstiloMarca pEstiloMarca) {
  // A shorter mark wins over a longer one it begins: "end" is coloured as soon as it is complete,
  // so "endif" is not reached.
  Dados.MarcasPalavra.push_back({pID, pTexto, pCor, pEstiloMarca});
  Repintar();
}

void TMegaTMemo::AddMarcaLimites(const std::string& pID, const std::string& pTextoI, const std::string& pTextoF,
                                 TColor pCor) {
  // An open section refers to its mark by index, so marks must keep their positions; appending
  // does that.
  Dados.MarcasLimites.push_back({pID, pTextoI, pTextoF, pCor});
  Repintar();
}

void TMegaTMemo::AddAjudaEspecial(bool pUsarAjuda, THintWindowClass pHintEspecial) {
  Setup.UsarAjuda = pUsarAjuda;
  HintEspecial = pHintEspecial;
  SetShowHint(pUsarAjuda && !UsaHintEspecial());
  if (!UsaHintEspecial()) OcultarHintEspecial();
}

int TMegaTMemo::TextWidth(const std::string& pValor) { return imgBuffer->Canvas()->TextWidth(pValor); }
int TMegaTMemo::TextHeight(const std::string& pValor) { return imgBuffer->Canvas()->TextHeight(pValor); }

int TMegaTMemo::GetVerticalScrollBarWidth() const {
  return MemoShowsVerticalScrollBar(*this) ? VerticalScrollBarWidth() : 0;
}

int TMegaTMemo::GetHorizontalScrollBarHeight() const {
  return MemoShowsHorizontalScrollBar(*this) ? HorizontalScrollBarHeight() : 0;
}

int TMegaTMemo::GetMargemEsquerda() const { return MemoTextArea(*this).Left; }
int TMegaTMemo::GetMargemSuperior() const { return MemoTextArea(*this).Top; }
int TMegaTMemo::GetPrimeiraLinhaVisivel() const { return MemoFirstVisibleLine(*this); }

// The memo has no border of its own (BorderWidth 0): one pixel is kept on each side.
int TMegaTMemo::GetUltimaLinhaVisivel() const {
  int altura = MemoTextArea(*this).Height() - 2;
  return GetPrimeiraLinhaVisivel() + (AlturaLinha > 0 ? altura / AlturaLinha : 0);
}

int TMegaTMemo::GetNumColunasVisivel() const {
  int largura = MemoTextArea(*this).Width() - 2;
  return LarguraColuna > 0 ? largura / LarguraColuna : 0;
}

int TMegaTMemo::GetLinhaCursor() const { return CaretPos().Y; }
int TMegaTMemo::GetColunaCursor() const { return CaretPos().X; }

void TMegaTMemo::PosicionaScroll(int nLinha, int nColuna) {
  MemoScrollLines(*this, nLinha);
  // Columns become pixels here: 4 columns of 8 pixels scroll by 32.
  MemoScrollPixels(*this, nColuna * LarguraColuna);
}

void TMegaTMemo::PosicionaCursor(int nLinha, int nColuna) {
  SetCaretPos(Point(nColuna, nLinha));
  MemoScrollCaret(*this);
  Repintar();
}

std::string TMegaTMemo::LinhaDoCursor() const {
  int linha = GetLinhaCursor();
  // The caret can stand on the empty line after the last, where its line equals Count; that yields
  // an empty text.
  return linha < Lines()->Count() ? Lines()->Get(linha) : std::string();
}

void TMegaTMemo::SetTravado(bool pValor) {
  // Locking twice must not save again, or the disabled state and ssNone would replace the values
  // to restore.
  if (pValor == fTravado) return;
  if (pValor) {
    AtivoTemp = Enabled();
    ScrollBarTemp = ScrollBars();
    SetEnabled(false);
    SetScrollBars(ssNone);
  }
  fTravado = pValor;
  Repintar();
  if (!pValor) {
    SetScrollBars(ScrollBarTemp);
    SetEnabled(AtivoTemp);
  }
}

void TMegaTMemo::SetOcultarCaret(bool pValor) {
  // There is no early return for an equal value, so the constructor's call reaches the platform
  // although the field is already false.
  fOcultarCaret = pValor;
  SetMemoCaretVisible(*this, !pValor);
}

void TMegaTMemo::SetPermiteSelecao(bool pValor) {
  if (pValor == fPermiteSelecao) return;
  fPermiteSelecao = pValor;
  // Without a selection, painting highlights the caret's line again.
  if (!pValor) SetSelLength(0);
  Repintar();
}

void TMegaTMemo::SetCorHighLight(TColor pValor) {
  if (pValor == fCorHighLight) return;
  fCorHighLight = pValor;
  Repintar();
}

void TMegaTMemo::SetCorFundoTexto(TColor pValor) {
  if (pValor == fCorFundoTexto) return;
  fCorFundoTexto = pValor;
  Repintar();
}

void TMegaTMemo::SetCorBorda(TColor pValor) {
  if (pValor == fCorBorda) return;
  fCorBorda = pValor;
  Repintar();
}
