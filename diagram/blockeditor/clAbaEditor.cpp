// TAbaEditor: construction, the links between memo, gutter and block model, and the layout.
// The text operations are in clAbaEditorTexto.cpp.
#include "diagram/blockeditor/clAbaEditor.h"

#include "framework/Rounding.h"
#include "framework/RttiRegistro.h"
#include "platform/MemoWindow.h"

using namespace platform;
using namespace tpEditor;

namespace platform {
// The window's border style as the type of a published property ("Forms.TBorderStyle").
const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TFormBorderStyle>) {
  // Built once, at the first call; later calls return the same address.
  static const rtti::TTypeInfo tipo = rtti::Enumeracao<TFormBorderStyle>(
      "Forms.TBorderStyle", {"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"});
  return &tipo;
}
}  // namespace platform

TClass TAbaEditor::ClassInfo() {
  using C = TAbaEditor;
  // The two events are published as members, the other entries as a getter and setter pair, so a
  // value written by name goes through the setter and reaches the memo as a direct call would.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TAbaEditor")
                                     .Publicar("OnTextoModificado", &C::fOnTextoModificado)
                                     .Publicar("OnGetHint", &C::fOnGetHint)
                                     .Publicar("CorHighLight", &C::CorHighLight, &C::SetCorHighLight)
                                     .Publicar("CorFundoTexto", &C::CorFundoTexto, &C::SetCorFundoTexto)
                                     .Publicar("CorBorda", &C::CorBorda, &C::SetCorBorda)
                                     .Publicar("ScrollBar", &C::ScrollBar, &C::SetScrollBar)
                                     .Publicar("Enabled", &C::Enabled, &C::SetEnabled)
                                     .Publicar("propReadOnly", &C::propReadOnly, &C::SetpropReadOnly)
                                     .Publicar("BorderStyle", &C::BorderStyle, &C::SetBorderStyle)
                                     .Montar();
  return &info;
}

// The memo comes before the gutter because the gutter takes its row height from it. The handlers
// capture this and look the parts up when they run, so the model can be linked before either
// window exists.
TAbaEditor::TAbaEditor(TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  LigarModelo();
  mmTexto = std::make_unique<TMegaTMemo>(nullptr, Janela(), 0, 0, pLargura, pAltura);
  LigarMemo();
  beTexto = std::make_unique<TBarraExpansivel>(Janela(), 0, 0, 0, pAltura);
  LigarBarra();
  beTexto->ConfiguraCores(0x00F4F4F4, 0x00CC9999, 0x00CC9999);
  // Gutter rows take the memo's line height; otherwise line numbers would drift away from their
  // lines.
  beTexto->ConfiguraAlturaItens(mmTexto->AlturaLinha);
  fOnDesenharComplemento = [this] { DesenharMoldura(); };
  fOnTamanhoModificado = [this] { RePosicionarItens(); };
  fOnTravarConteudo = [this](bool pValor) { TravarConteudo(pValor); };

  SetpropReadOnly(false);
  // While Editando is on, RePosicionarItens returns at once, so the four format changes cause no
  // layout each; the single call at the end does it for all.
  SetEditando(true);
  ConfiguraFormatacao(ShowBlocos, false);
  ConfiguraFormatacao(ShowLinhas, false);
  ConfiguraFormatacao(ShowColors, false);
  ConfiguraFormatacao(ShowAjuda, false);
  SetEditando(false);
  RePosicionarItens();
}

// The model, the gutter and the memo are freed in that order; the memo's and the gutter's events
// are let go first, as their windows go away.
TAbaEditor::~TAbaEditor() {
  BeforeDestruction();
  // The model is a member and outlives this body, while its handlers use the memo; cleared here,
  // they cannot reach a memo already freed.
  ebTexto.fOnControleToTexto = nullptr;
  ebTexto.fOnTextoToControle = nullptr;
  // The gutter goes first because its handlers ask the memo for line height, visible lines and
  // caret.
  beTexto.reset();
  mmTexto.reset();
}

// The model holds no window of its own: it reads the current lines through the first handler and
// writes a new text, with caret and scroll shift, through the second.
void TAbaEditor::LigarModelo() {
  ebTexto.fOnControleToTexto = [this] { return MemoLines(*mmTexto); };
  ebTexto.fOnTextoToControle = [this](const TEdicaoBlocos::TLinhas& t, int l, int c, int d) {
    TextoToControle(t, l, c, d);
  };
}

void TAbaEditor::LigarMemo() {
  TMegaTMemo& m = *mmTexto;
  m.fOnEnterPressionado = [this](const std::string& linha, int l, int c) { ebTexto.EnterPressionado(linha, l, c); };
  m.fOnEditarFimDoTexto = [this] { ebTexto.EditarFimDoTexto(); };
  m.fOnProcessaMudancaTexto = [this](int editada, int l, int c) {
    // The model takes in the edit first, since the gutter then asks it for block positions and
    // line numbers.
    ebTexto.ProcessaMudancaTexto(editada, l, c);
    beTexto->Atualizar();
  };
  m.fOnScrollTexto = [this] {
    // The memo exists before the gutter and is freed after it, so a scroll can arrive while there
    // is none.
    if (beTexto) beTexto->Atualizar();
  };
  m.fOnTextoModificado = [this] {
    if (fOnTextoModificado) fOnTextoModificado(ID);
  };
  m.fOnGeraHint = [this](int nLinha) -> std::string {
    if (!fOnGetHint) return "";
    return fOnGetHint(ID, Setup.UsaBlocos ? ebTexto.GetBloco(nLinha) : nLinha);
  };
}

void TAbaEditor::LigarBarra() {
  TBarraExpansivel& b = *beTexto;
  b.fOnModificarBox = [this](int nBox, bool pAtivo) {
    ebTexto.ModificarBloco(nBox, pAtivo ? TEdicaoBlocos::sbMaximizado : TEdicaoBlocos::sbMinimizado);
  };
  b.fOnModificarAll = [this](bool pAtivo) {
    // Opening or closing all blocks also passes the caret's line and column, which the change of a
    // single block does not.
    ebTexto.ModificarAll(pAtivo ? TEdicaoBlocos::sbMaximizado : TEdicaoBlocos::sbMinimizado,
                         mmTexto->GetLinhaCursor(), mmTexto->GetColunaCursor());
  };
  b.fOnGetQuantidadeBoxs = [this] { return ebTexto.GetQuantidadeBlocos(); };
  b.fOnGetStatusBox = [this](int n) { return ebTexto.GetStatusBloco(n); };
  b.fOnGetPosYBox = [this](int n) {
    const int h = mmTexto->AlturaLinha;
    return int(Round(h / 2.0 + (ebTexto.GetLinhaInicialBloco(n) - mmTexto->GetPrimeiraLinhaVisivel()) * h));
  };
  b.fOnGetNumItemInicial = [this] { return mmTexto->GetPrimeiraLinhaVisivel(); };
  b.fOnGetNumItemFinal = [this] { return mmTexto->GetUltimaLinhaVisivel(); };
  b.fOnGetTextoItem = [this](int n) {
    const int real = ebTexto.GetLinhaReal(n);
    // Real lines count from 0 and are shown from 1, so 0 becomes "1"; a negative answer means
    // there is no number to show and leaves the row blank.
    return real < 0 ? std::string() : std::to_string(real + 1);
  };
  // The memo starts where the gutter ends, so a new gutter width moves both.
  b.fOnLarguraBarraModificada = [this] { RePosicionarItens(); };
}

// The view is put back where it was (moved by DeltaScrollV lines) before the caret is placed, so
// the caret, scrolled into view only when it falls outside, never ends up off screen. Lines that
// only follow the memo's (a line appended) are added to it, not the whole text replaced: a log
// of thousands of lines grows in linear time.
void TAbaEditor::TextoToControle(const TEdicaoBlocos::TLinhas& pTextoBase, int Linha, int Coluna, int DeltaScrollV) {
  TMegaTMemo& m = *mmTexto;
  SetMemoCaretVisible(m, false);
  // Read before the text changes, because replacing it may move the view.
  const int primeira = m.GetPrimeiraLinhaVisivel();
  const std::vector<std::string> atual = MemoLines(m);
  // The size test has to precede std::equal, which reads as many lines from the new text as the
  // memo has. A memo of "a", "b" and a new text "a", "b", "c" adds just "c"; a new text "a", "x"
  // replaces all. Equal texts pass too, and then the loop adds nothing.
  const bool soAcrescimo = !atual.empty() && atual.size() <= pTextoBase.size() &&
                           std::equal(atual.begin(), atual.end(), pTextoBase.begin());
  if (soAcrescimo) {
    for (std::size_t i = atual.size(); i < pTextoBase.size(); ++i) m.Lines()->Add(pTextoBase[i]);
  } else {
    std::string texto;
    for (std::size_t i = 0; i < pTextoBase.size(); ++i) {
      if (i > 0) texto += '\n';
      texto += pTextoBase[i];
    }
    // The memo reads a final line break as no line: an empty last line needs one after it.
    if (!pTextoBase.empty() && pTextoBase.back().empty()) texto += '\n';
    m.SetText(texto);
  }
  // PosicionaScroll takes a distance, so the present top line is subtracted. With 40 as the old
  // top and a shift of 2, a view thrown back to 0 moves by 42, and one still at 40 moves by 2.
  m.PosicionaScroll(primeira + DeltaScrollV - m.GetPrimeiraLinhaVisivel(), 0);
  m.PosicionaCursor(Linha, Coluna);
  // Assigning the setting its own value has the memo apply it again, after the caret was hidden
  // for the update.
  m.SetOcultarCaret(m.OcultarCaret());
  beTexto->Atualizar();
}

void TAbaEditor::RePosicionarItens() {
  // Also reached from handlers that may fire before both parts exist, hence the pointer tests.
  if (Editando() || !mmTexto || !beTexto) return;
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  const int g = beTexto->LarguraBarra;
  // With x = 0, w = 300 and a gutter of 20, the gutter covers columns 1 to 20 and the memo starts
  // at 21 with width 277, ending at 297. The max calls keep a tab narrower than its gutter from
  // asking for a negative size.
  mmTexto->Posiciona(x + g + 1, y + 1, std::max(w - g - 3, 0), std::max(h - 2, 0));
  beTexto->Posiciona(x + 1, y + 1, g, std::max(h - 2, 0));
  AjustarScrollBars();
}

void TAbaEditor::AjustarScrollBars() {
  TMegaTMemo& m = *mmTexto;
  TScrollStyle barras = ssNone;
  switch (Setup.FScrollBar) {
    case sbeNenhuma: barras = ssNone; break;
    case sbeVertical: barras = ssVertical; break;
    case sbeHorizontal: barras = ssHorizontal; break;
    case sbeAmbas: barras = ssBoth; break;
    case sbeRequeridas: {
      const int w = LarguraUtil(), h = AlturaUtil();
      // The horizontal bar is decided first because it takes height from the text. With h = 200, a
      // top margin of 2 and 12 lines of 16, the text needs 194 and fits; a horizontal bar 17 high
      // leaves 183, so the vertical one is needed as well.
      const bool horizontal = MemoTextWidth(m) + m.GetMargemEsquerda() > w;
      const int alturaBarra = horizontal ? HorizontalScrollBarHeight() : 0;
      const bool vertical = h - alturaBarra < m.GetMargemSuperior() + m.AlturaLinha * m.Lines()->Count();
      barras = horizontal ? (vertical ? ssBoth : ssHorizontal) : (vertical ? ssVertical : ssNone);
      break;
    }
  }
  // The tab is redrawn when the bars change, which moves the memo's edges.
  if (m.Travado() || barras == m.ScrollBars()) return;
  m.SetScrollBars(barras);
  ReDesenhar();
}

// A black line along each side of the useful area, invisible where that side has no border.
void TAbaEditor::DesenharMoldura() {
  TCanvas& cv = *Tela();
  const int x = XUtil(), y = YUtil(), w = LarguraUtil(), h = AlturaUtil();
  cv.Pen.SetColor(clBlack);
  cv.Pen.SetWidth(1);
  auto lado = [&](bool borda, int x1, int y1, int x2, int y2) {
    cv.Pen.SetStyle(borda ? psSolid : psClear);
    cv.MoveTo(x1, y1);
    cv.LineTo(x2, y2);
  };
  // The lines run just outside the useful area. LineTo leaves out its end point, so the far ends
  // go one further: with x = 1 and w = 100 the top line goes from 0 to 102 and draws up to 101,
  // the column of the right side.
  lado(BordaSuperior(), x - 1, y - 1, x + w + 1, y - 1);
  lado(BordaInferior(), x - 1, y + h, x + w + 1, y + h);
  lado(BordaEsquerda(), x - 1, y - 1, x - 1, y + h + 1);
  lado(BordaDireita(), x + w, y - 1, x + w, y + h + 1);
}

void TAbaEditor::Mostrar() {
  TControleBase::Mostrar();
  SetFocus();
  mmTexto->Repaint();
}

void TAbaEditor::SetFocus() {
  // A tab that is hidden, or whose memo cannot take the focus, ignores the request; it is not
  // repeated later.
  if (Showing() && mmTexto->CanFocus()) mmTexto->SetFocus();
}

void TAbaEditor::TravarConteudo(bool pValor) {
  // Memo and gutter are locked as a pair, so neither is redrawn against an outdated state of the
  // other.
  mmTexto->SetTravado(pValor);
  beTexto->SetTravado(pValor);
}

void TAbaEditor::SetCorHighLight(TColor pValor) {
  // A repeated colour does not reach the memo, so the field has to match the memo's colour: change
  // it through this setter and not on the memo. The next two setters work the same way.
  if (pValor == fCorHighLight) return;
  fCorHighLight = pValor;
  mmTexto->SetCorHighLight(pValor);
}

void TAbaEditor::SetCorFundoTexto(TColor pValor) {
  if (pValor == fCorFundoTexto) return;
  fCorFundoTexto = pValor;
  mmTexto->SetCorFundoTexto(pValor);
}

void TAbaEditor::SetCorBorda(TColor pValor) {
  if (pValor == fCorBorda) return;
  fCorBorda = pValor;
  mmTexto->SetCorBorda(pValor);
}

void TAbaEditor::SetScrollBar(TExibirScrollBar pValor) {
  // The choice is stored, not given to the memo, since sbeRequeridas has to be worked out again
  // whenever the size changes.
  Setup.FScrollBar = pValor;
  AjustarScrollBars();
}

void TAbaEditor::SetEnabled(bool pValor) {
  Setup.FEnabled = pValor;
  mmTexto->SetEnabled(pValor);
}

void TAbaEditor::SetpropReadOnly(bool pValor) {
  // No test for an equal value here: the constructor calls this with false to bring the setting
  // and the memo into agreement, whatever either held before.
  Setup.FReadOnly = pValor;
  mmTexto->SetReadOnly(pValor);
}

void TAbaEditor::SetBorderStyle(TBorderStyle pValor) {
  Setup.FBorderStyle = pValor;
  mmTexto->SetBorderStyle(pValor);
}
