// TGridSheet: construction, destruction and the properties whose writing does more than store.
#include "table/GridSheet/control/clGridSheet.h"

#include "platform/Keys.h"
#include "table/GridSheet/control/EditorCampo.h"
#include "table/GridSheet/control/JanelaMensagem.h"
#include "table/GridSheet/control/clSetupFiltro.h"

using namespace tpGridSheet;

TGridSheet::TGridSheet(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  ConfiguraIdioma("DLLs\\Tabela.dll");
  // Installed before the columns and bars are made, so the handlers are already in place while the
  // rest is built.
  InstalarEventosBase();

  // The keys the table answers (the handler that acts on them belongs to the input code).
  SetHookTecladoAtivado(true);
  for (int tecla : {platform::VK_INSERT, platform::VK_DELETE, platform::VK_UP, platform::VK_DOWN,
                    platform::VK_PRIOR, platform::VK_NEXT, platform::VK_HOME, platform::VK_END,
                    platform::VK_LEFT, platform::VK_RIGHT, platform::VK_ESCAPE})
    AdicionarTeclaMonitorada(tecla, false);
  for (int tecla : {67, 99, 86, 118}) AdicionarTeclaMonitorada(tecla, true);  // C, c, V, v

  SetMargem(0);
  SetBordas(false);
  // Titles and cells are measured and drawn in "Segoe UI" 9.
  Tela()->Font.SetName("Segoe UI");
  // The font is set before the first column is added, since widths are measured with it.
  Tela()->Font.SetSize(9);
  Tela()->Font.SetStyle(0);

  // The ID column takes index 0, on which the next two lines and the c - 1 value index depend.
  AdicionarColuna("ID", "ID", alCentro, false, false, tpTab_ID, 0);
  Colunas[0].Editavel = false;
  Indexador = {0, true};
  CriarBarras();
  CriarFiltroEEditor();
  AtualizarBarraSetup();
}

// Editing mode is switched on and not switched off again, so emptying the items starts no deferred
// measuring. The resets then fix the order of release, which would otherwise be the reverse of the
// members' declaration: the filter panel goes before the message window, which does not own the
// control it shows.
TGridSheet::~TGridSheet() {
  BeforeDestruction();
  SetEditando(true);
  Itens = TArrayItem();
  fControleTemp.reset();
  fBarraComandoColuna.reset();
  fBarraSetup.reset();
  fSetupFiltro.reset();
  fJanelaOK.reset();
}

// The base control reports through these function members, and the handlers pass the events on to
// the table's methods. They capture this, so they are valid only as long as the table lives.
void TGridSheet::InstalarEventosBase() {
  fOnTamanhoModificado = [this] { TamanhoMudado(); };
  fOnBeforeMostrar = [this] {
    // The bar is tested because this handler is installed before the bars are made and outlasts
    // their release in the destructor.
    if (fBarraSetup && BarraSetupExibida()) {
      fBarraSetup->Refresh();
      fBarraSetup->Mostrar();
    }
  };
  fOnEditando = [this](bool pValor) { EditandoMudado(pValor); };
  fOnDesenharComplemento = [this] { Desenhar(); };
  // Scrolling: one repaint at the end, after the range of items on screen follows the offset.
  fOnDeslocadoVertical = [this](int) {
    // The former state is kept and put back, rather than simply set to true, so that a scroll
    // inside a longer block with painting off does not turn it on early.
    const bool atualizava = UpdateTela();
    SetUpdateTela(false);
    // The edit in progress is confirmed while the range of items on screen is still the one it was
    // started in.
    ConfirmarEdicao();
    AtualizarItensNaTela();
    SetUpdateTela(atualizava);
  };
  // As for vertical scrolling, but without AtualizarItensNaTela: a sideways move leaves the range
  // of rows unchanged.
  fOnDeslocadoHorizontal = [this](int) {
    const bool atualizava = UpdateTela();
    SetUpdateTela(false);
    ConfirmarEdicao();
    SetUpdateTela(atualizava);
  };
  fOnMouseDown = [this](platform::TObject*, platform::TMouseButton b, platform::TShiftState s, int x, int y) {
    MouseDown(b, s, x, y);
  };
  fOnMouseMove = [this](platform::TObject*, platform::TShiftState s, int x, int y) { MouseMove(s, x, y); };
  fOnMouseUp = [this](platform::TObject*, platform::TMouseButton b, platform::TShiftState s, int x, int y) {
    MouseUp(b, s, x, y);
  };
  fOnMouseLeave = [this] { MouseLeave(); };
  fOnTeclaMonitoradaPressionada = [this](int pTecla, bool pCtrl) { TeclaPressionada(pTecla, pCtrl); };
  fOnAtivado = [this](bool pValor) { AtivadoMudado(pValor); };
  fOnTravarConteudo = [this](bool pValor) { TravadoMudado(pValor); };
}

// An edit in progress is confirmed before anything moves, and the items on screen are worked out
// last, after the new capacities. Columns are placed again only when the last one adjusts itself,
// since then the layout depends on the table's width.
void TGridSheet::TamanhoMudado() {
  ConfirmarEdicao();
  AjustarCapacidadeVertical();
  AjustarCapacidadeHorizontal();
  PosicionarBarraItens();
  if (fAutoAjustarUltimaColuna) PosicionarColunas();
  AtualizarItensNaTela();
}

// Turning painting back on measures what was deferred, then capacities and a repaint.
void TGridSheet::EditandoMudado(bool pValor) {
  // Entering editing mode discards old requests, so the lists hold only what is deferred from here
  // on.
  if (pValor) {
    ColunasRequerMedicao = TVetorInt();
    CelulasRequerMedicao.clear();
    ItensRequerMedicao = -1;
    return;
  }
  // The requests are taken out and the members emptied before measuring begins, so a request made
  // meanwhile cannot alter the lists being walked. The clear after the move is needed, as a
  // moved-from vector has no guaranteed content.
  const TVetorInt colunas = ColunasRequerMedicao;
  const std::vector<std::pair<int, int>> celulas = std::move(CelulasRequerMedicao);
  const int primeiroItem = ItensRequerMedicao;
  ColunasRequerMedicao = TVetorInt();
  CelulasRequerMedicao.clear();
  ItensRequerMedicao = -1;
  bool cresceu = false;
  for (int c : colunas) {
    // A column may have been removed since it was noted, hence the validity tests. Only growth of
    // a cltAutoGeral column asks for a new layout: from 80 to 95 does, from 95 to 80 does not.
    const int antes = ColunaValida(c) ? Colunas[c].LarguraItens : 0;
    MedirColuna(c);
    if (ColunaValida(c) && Colunas[c].LarguraItens > antes && Colunas[c].TipoLargura == cltAutoGeral) cresceu = true;
  }
  // Columns measured whole above are skipped. MedirCelula stands before the || so that it runs
  // even when cresceu is already true; the other way round, cells after the first growth would go
  // unmeasured.
  for (const auto& [c, n] : celulas)
    if (!ExisteNoVetorInt(c, colunas)) cresceu = MedirCelula(c, n) || cresceu;
  // -1 means that no items are waiting. Otherwise the items from this index to the end are
  // measured: with 5 and eight items, those are 5, 6 and 7.
  if (primeiroItem >= 0)
    for (int c = 0; c < Colunas.Length(); ++c)
      if (!ExisteNoVetorInt(c, colunas))
        for (int n = primeiroItem; n < Itens.Length(); ++n) cresceu = MedirCelula(c, n) || cresceu;
  // One layout serves all the growth found, and it precedes the capacities, which are adjusted to
  // the final columns.
  if (cresceu) PosicionarColunas();
  AjustarCapacidadeVertical();
  AjustarCapacidadeHorizontal();
}

// The new state is ignored: the selection is dropped both on gaining and on losing activity.
void TGridSheet::AtivadoMudado(bool) {
  DesselecionarAllItens();
  AtualizarBarraSetup();
}

// Not stored anywhere but read from the first column's type, so it cannot disagree with Colunas;
// the ID column must therefore stay at index 0.
bool TGridSheet::ColunaID() const { return Colunas.Length() > 0 && Colunas[0].Tipo == tpTab_ID; }

// Counts the columns that have a value in an item; the ID column has none. ID plus three others
// gives 3, and column c then reads value c - 1.
int TGridSheet::ColunasValor(const TArrayColuna& pColunas) {
  return pColunas.Length() > 0 && pColunas[0].Tipo == tpTab_ID ? pColunas.Length() - 1 : pColunas.Length();
}

void TGridSheet::SetColunaID(bool v) {
  // Without this exit a repeated true would insert a second ID column, and a repeated false would
  // delete the first value column.
  if (v == ColunaID()) return;
  if (v) {
    InserirColunaID();
  } else {
    Colunas.Delete(0);
    ColunasTrocadas();
    // The sort column is cleared rather than shifted, whichever column it was; -1 stands for none,
    // as the test in InserirColunaID shows.
    Indexador.Coluna = -1;
  }
  PosicionarColunas();
}

// The ID column always goes in front, so that every value index stays c - 1; a sort column
// already set moves on with its column.
void TGridSheet::InserirColunaID() {
  // Taken before the column is added, since afterwards the table has at least one.
  const bool tinhaColunas = Colunas.Length() > 0;
  AdicionarColuna("ID", "ID", alCentro, false, false, tpTab_ID, 0);
  if (tinhaColunas) {
    // AdicionarColuna leaves the new column at the end, so it is copied, deleted there and put in
    // front: A, B, ID becomes ID, A, B. A sort on B moves from index 1 to 2.
    TColuna id = Colunas.Last();
    Colunas.Delete(Colunas.High());
    Colunas.Insert(0, id);
    ColunasTrocadas();
    if (Indexador.Coluna >= 0) ++Indexador.Coluna;
  }
  // Index 0 is the ID column on both paths, whether moved there or added to an empty table.
  Colunas[0].Editavel = false;
  PosicionarColunas();
}

// Gives the right edge of the last shown column as seen on screen, not a sum of widths: Xf 500
// with an offset of 120 gives 380. With no column shown the result is -1.
int TGridSheet::LarguraColunasVisiveis() const {
  for (int c = Colunas.High(); c >= 0; --c)
    if (ColunaExibida(c)) return Colunas[c].Xf - DeslocamentoHorizontal();
  return -1;
}

// Hands out a separate vector filled by CopiarVetorStr instead of fItemDefault itself, so the
// default is changed through SetItemDefault.
TVetorStr TGridSheet::ItemDefault() const {
  TVetorStr copia;
  CopiarVetorStr(copia, fItemDefault);
  return copia;
}

void TGridSheet::SetItemDefault(const TVetorStr& v) { CopiarVetorStr(fItemDefault, v); }

// Permissions of the item bar: stored, then the bar follows them.
void TGridSheet::SetPermiteAdicionar(bool v) {
  fPermiteAdicionar = v;
  AtualizarBarraSetup();
}
void TGridSheet::SetPermiteRemover(bool v) {
  fPermiteRemover = v;
  AtualizarBarraSetup();
}
void TGridSheet::SetPermiteCopiarItem(bool v) {
  fPermiteCopiarItem = v;
  AtualizarBarraSetup();
}
void TGridSheet::SetPermiteColarItem(bool v) {
  fPermiteColarItem = v;
  AtualizarBarraSetup();
}
void TGridSheet::SetPermiteFiltroExterno(bool v) {
  fPermiteFiltroExterno = v;
  AtualizarBarraSetup();
}

// Looks that only repaint.
void TGridSheet::SetExibirLinhasVerticais(bool v) {
  // There is no test for an unchanged value: writing the same one repaints again, as in the other
  // line and colour setters below.
  fExibirLinhasVerticais = v;
  ReDesenhar();
}
void TGridSheet::SetExibirLinhasHorizontais(bool v) {
  fExibirLinhasHorizontais = v;
  ReDesenhar();
}
void TGridSheet::SetCorLinhaZero(TColor v) {
  fCorLinhaZero = v;
  ReDesenhar();
}
void TGridSheet::SetCorLinhaUm(TColor v) {
  fCorLinhaUm = v;
  ReDesenhar();
}
void TGridSheet::SetCorItemSelecionado(TColor v) {
  fCorItemSelecionado = v;
  ReDesenhar();
}
void TGridSheet::SetCorItemAtivoTexto(TColor v) {
  fCorItemAtivoTexto = v;
  ReDesenhar();
}
void TGridSheet::SetCorItemInativoTexto(TColor v) {
  fCorItemInativoTexto = v;
  ReDesenhar();
}

// Settings that move columns or rows.
void TGridSheet::SetExibirSecundarias(bool v) {
  // Needs a new layout and not just a repaint, because columns that appear or vanish shift those
  // beside them.
  fExibirSecundarias = v;
  PosicionarColunas();
}
void TGridSheet::SetAutoAjustarUltimaColuna(bool v) {
  fAutoAjustarUltimaColuna = v;
  PosicionarColunas();
}
void TGridSheet::SetExibirLinhaZero(bool v) {
  // Showing or hiding this row moves the rows below it, so the items are placed again.
  fExibirLinhaZero = v;
  PosicionarItens(false);
}
void TGridSheet::SetExibirLinhaUm(bool v) {
  fExibirLinhaUm = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaAuto(bool v) {
  // The flag is stored before PosicionarItens runs, so the placement already works with the new
  // setting; the height setters below keep the same order.
  fAlturaLinhaAuto = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaZeroAuto(bool v) {
  fAlturaLinhaZeroAuto = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaUmAuto(bool v) {
  fAlturaLinhaUmAuto = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaPadrao(int v) {
  // Stored and followed by a new placement even while fAlturaLinhaAuto is on; the value is not
  // checked for range here.
  fAlturaLinhaPadrao = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaZeroPadrao(int v) {
  fAlturaLinhaZeroPadrao = v;
  PosicionarItens(false);
}
void TGridSheet::SetAlturaLinhaUmPadrao(int v) {
  fAlturaLinhaUmPadrao = v;
  PosicionarItens(false);
}
