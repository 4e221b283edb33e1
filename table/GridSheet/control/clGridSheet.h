#pragma once
// TGridSheet: the table control of every result, plan, history, log and error view. Typed
// columns (an optional ID column, always column 0), items of text cells, selection, sorting by
// a column with the stable ranking, hiding by filters, drawn on its own canvas. It is customised
// through events, never by overriding: it adds no virtual operation.
//
// Every index argument is checked: outside its array an operation gives the neutral result
// ("", -1, -1.0, false, empty) and changes nothing. A column ID that no column has shows the
// programming-error box "Erro de Programação: <ID>" once and gives the neutral result
// (ExisteColuna never shows it). A cell an item lacks (the item is older than its column, or a
// column was removed) reads as "" and unmarked; writing it first pads the item's cells.
//
// Sources by job: construction and properties (clGridSheet.cpp), columns (…Colunas.cpp), items
// (…Itens.cpp), cells and look-ups (…Celulas.cpp), selection and sorting (…Selecao.cpp),
// layout of columns and items (…Layout.cpp), published properties and events (…Rtti.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/Evento.h"
#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "platform/Canvas.h"
#include "platform/GraphicsObjects.h"
#include "platform/Types.h"
#include "table/types/tpGridSheet.h"

class TEditorCampo;
class TJanelaMensagem;
class TSetupFiltro;

class TGridSheet : public TControleBase {
  ORV_CLASSE(TGridSheet)

  using TItem = tpGridSheet::TItem;
  using TColuna = tpGridSheet::TColuna;
  using TArrayItem = tpGridSheet::TArrayItem;
  using TArrayColuna = tpGridSheet::TArrayColuna;
  using TTabIndexador = tpGridSheet::TTabIndexador;
  using TGridSheetTipo = tpGridSheet::TGridSheetTipo;
  using TAlinhamento = tpGridSheet::TAlinhamento;
  using TcolTipoLargura = tpGridSheet::TcolTipoLargura;
  using TFiltro = tpGridSheet::TFiltro;
  using TColor = platform::TColor;
  using TCanvas = platform::TCanvas;
  using TRect = platform::TRect;

  using EOnValor = TEvento<void(double pValor)>;
  using EOnTexto = TEvento<void(const std::string& pTexto)>;
  using EOnAcao = TEvento<void()>;
  using EOnItem = TEvento<void(int pnItem)>;
  using EOnCell = TEvento<void(int pnItem, int pnColuna)>;
  using EOnCanEditarItem = TEvento<bool(int pnItem, int pnColuna)>;
  using EOnColunaPlotOptionChange = TEvento<void(const std::string& pIDColuna, int pNewPlotOption)>;
  using EOnColuna = TEvento<void(int pnColuna)>;
  using EOnAutoFixErroItem = TEvento<void(int nItem, const std::string& pIDColuna)>;
  using EOnAutoFixErroColuna = TEvento<void(const std::string& pIDColuna)>;
  using EOnDesenharArea = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens)>;
  using EOnDesenharColuna = TEvento<void(TCanvas* pTela, TRect R, const std::string& pIDColuna)>;
  using EOnDesenharLinha = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens, int nItem)>;
  using EOnDesenharCell = TEvento<void(TCanvas* pTela, TRect R, TArrayItem pItens, int nItem, int nColuna)>;
  using EOnGetAlturaItem = TEvento<int(int pnItem)>;
  using EOnGetTexto =
      TEvento<std::string(const std::string& pValor, const std::string& pIDColuna, int pIDItem, int pPlotOpcaoAtual)>;
  using EOnGetCor = TEvento<TColor(int pnItem, const std::string& pIDColuna)>;
  using EOnGetHintText = TEvento<std::string(int pnItem, int pnColuna)>;
  using EOnFiltrarItemExterno = TEvento<bool(int pnItem, bool pStatusAtual)>;

  // Builds the control with the ID column, no items and an ascending sort on column 0.
  TGridSheet(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGridSheet() override;

  // ---- Events (published as OnX, without the "f").
  EOnValor fOnAtualizarProgresso;
  EOnTexto fOnAtualizarStatus;
  EOnAcao fOnAdicionarItem;        // when assigned, adds the user's item instead of the table
  EOnItem fOnDeletarItem;          // when assigned, removes the user's item instead of the table
  EOnItem fOnItemAdicionadoByUser;
  EOnItem fOnItemDeletadoByUser;
  EOnItem fOnItemSelecionado;      // before the item's flag is set
  EOnItem fOnItemDesselecionado;
  EOnCanEditarItem fOnCanEditarItem;
  EOnCell fOnCellEditado;
  EOnItem fOnItemEditado;
  EOnColunaPlotOptionChange fOnColunaPlotOptionChange;
  EOnColuna fOnColunaAutoPreenchida;
  EOnAutoFixErroItem fOnAutoFixErroItem;
  EOnAutoFixErroColuna fOnAutoFixErroColuna;
  EOnAcao fOnOutsideMouseDown;
  EOnAcao fOnOutsideMouseUp;
  EOnCell fOnCellMouseDown;
  EOnCell fOnCellMouseMove;
  EOnCell fOnCellMouseUp;
  EOnCell fOnCellDblClick;
  EOnDesenharArea fOnDesenharEspecial;
  EOnDesenharArea fOnDesenharBarraTitulo;
  EOnDesenharArea fOnDesenharGrid;
  EOnDesenharArea fOnDesenharFinalizado;
  EOnDesenharColuna fOnDesenharColuna;
  EOnDesenharLinha fOnDesenharItem;
  EOnDesenharLinha fOnDesenharMarcasErro;
  EOnDesenharLinha fOnDesenharMarcasCopy;
  EOnDesenharLinha fOnDesenharBarraSelecionado;
  EOnDesenharLinha fOnDesenharBarraNaoSelecionado;
  EOnDesenharLinha fOnDesenharMarcasCopyColuna;
  EOnDesenharCell fOnDesenharCell;
  EOnDesenharCell fOnDesenharCellComplemento;
  EOnGetAlturaItem fOnGetAlturaItem;
  EOnGetTexto fOnGetPlotTexto;
  EOnGetTexto fOnGetRealTexto;
  EOnGetCor fOnGetCorTexto;
  EOnGetCor fOnGetCorMarcaErro;
  EOnGetHintText fOnGetHintText;
  EOnFiltrarItemExterno fOnFiltrarItemExterno;
  EOnAcao fOnAtivarFiltroExterno;

  // ---- Columns.
  void AdicionarColuna(const std::string& pIDColuna, const std::string& pTexto, TAlinhamento pAlinhamento,
                       bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao);
  void AdicionarColunas(const TArrayColuna& pColunas);
  void SubstituirColunas(const TArrayColuna& pColunas);
  void SetColunaEditavel(const std::string& pIDColuna, bool pValor);
  void SetColunaVisivel(const std::string& pIDColuna, bool pValor);
  void SetColunaLargura(const std::string& pIDColuna, int pLargura);
  void SetColunaSecundaria(const std::string& pIDColuna, bool pValor);
  void SetColunaTipo(const std::string& pIDColuna, TGridSheetTipo pTipo);
  void SetColunaAlinhamento(const std::string& pIDColuna, TAlinhamento pAlinhamento);
  void SetColunaTipoLargura(const std::string& pIDColuna, TcolTipoLargura pTipoLargura);
  void SetColunaFiltravel(const std::string& pIDColuna, bool pValor);
  void SetColunaTitulo(const std::string& pIDColuna, const std::string& pTexto);
  void SetColunaCorFundo(const std::string& pIDColuna, TColor pCor);
  void AdicionarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);
  void AtualizarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);
  void AdicionarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);
  void AtualizarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes);
  TVetorStr GetColunaOpcoes(const std::string& pIDColuna);
  TVetorStr GetColunaPlotOpcoes(const std::string& pIDColuna);
  bool ExisteColuna(const std::string& pIDColuna) const;
  bool ExisteColunasSecundarias() const;
  // The value index of the column; for a missing ID the value index of -1 (-2 with an ID column).
  int GetColunaIndex(const std::string& pIDColuna);
  int GetColunaIndexByDescricao(const std::string& pTexto);
  std::string GetColunaID(int n) const;
  int GetColunaLeft(const std::string& pIDColuna) const;
  int GetColunaWidth(const std::string& pIDColuna) const;
  int GetColunaWidth(int n) const;
  void RemoverColunas();
  void RemoverColuna(int n);
  // Copies of the columns and of one column (a default column for an invalid index).
  TArrayColuna GetColunas() const;
  TColuna GetColuna(int n) const;
  int TotalColunas() const { return Colunas.Length(); }

  // ---- Items (each first confirms an open in-place edit).
  void AdicionarItens(const TMatrizStr& pItem);
  void AtualizarItens(const TMatrizStr& pItem);
  void RemoverItens();
  void RemoverItem(int nItem);
  void RemoverItemAtual();
  // What a user's "add" does: OnAdicionarItem, or one item of ItemDefault; then
  // OnItemAdicionadoByUser.
  void AdicionarItemByUser();
  void LimparConteudo();

  // ---- Cells and look-ups. The ID column's text is the item's ID; it has no cell to write.
  std::string GetCell(int nItem, const std::string& pIDColuna) const;
  std::string GetCell(int nItem, int nColuna) const;
  int GetCellInteiro(int nItem, const std::string& pIDColuna) const;
  int GetCellInteiro(int nItem, int nColuna) const;
  double GetCellNumero(int nItem, const std::string& pIDColuna) const;
  double GetCellNumero(int nItem, int nColuna) const;
  bool GetCellBoolean(int nItem, const std::string& pIDColuna) const;
  bool GetCellBoolean(int nItem, int nColuna) const;
  std::string GetCellAtual(const std::string& pIDColuna);
  int GetCellAtualInteiro(const std::string& pIDColuna);
  double GetCellAtualNumero(const std::string& pIDColuna);
  bool GetCellAtualBoolean(const std::string& pIDColuna);
  void SetCell(int nItem, const std::string& pIDColuna, const std::string& pValor);
  void SetCell(int nItem, const std::string& pIDColuna, const char* pValor);
  void SetCell(int nItem, const std::string& pIDColuna, int pValor);
  void SetCell(int nItem, const std::string& pIDColuna, double pValor);
  void SetCell(int nItem, const std::string& pIDColuna, bool pValor);
  void SetCell(int nItem, int nColuna, const std::string& pValor);
  void SetCell(int nItem, int nColuna, const char* pValor);
  void SetCell(int nItem, int nColuna, int pValor);
  void SetCell(int nItem, int nColuna, double pValor);
  void SetCell(int nItem, int nColuna, bool pValor);
  void SetCellByID(int pIDItem, const std::string& pIDColuna, const std::string& pValor);
  void SetCellsInColuna(int nColuna, const std::string& pTexto);
  void SetCellsInColuna(const std::string& pIDColuna, const std::string& pTexto);
  void SetCellErro(int nItem, int nColuna, bool pValor);
  void SetCellErro(int nItem, const std::string& pIDColuna, bool pValor);
  void SetCellErroByID(int pIDItem, const std::string& pIDColuna, bool pValor);
  bool ExisteErroNosDados() const;
  bool ExisteErroNaColuna(int nColuna) const;
  bool ExisteErroNoItemColuna(int nItem, int nColuna) const;
  bool ExisteItem(int nItem) const;
  bool ExisteItemID(int pIDItem) const;
  int GetItemID(int nItem) const;
  int GetItemNumero(int pIDItem) const;
  int GetItemAltura(int nItem) const;
  // The first item whose cell of column nColuna equals pValor exactly; on the ID column the
  // item's ID text is compared.
  int ProcurarItemID(const std::string& pValor, int nColuna) const;
  int GetFirstItemIndexInColuna(const std::string& pIDColuna, const std::string& pValor);
  int GetFirstItemIndexInColunaInteiro(const std::string& pIDColuna, int pValor);
  int GetFirstItemIndexInColunaNumero(const std::string& pIDColuna, double pValor);
  int GetFirstItemIndexInColunaBoolean(const std::string& pIDColuna, bool pValor);
  int GetTamanhoDosItens() const;
  TVetorStr GetItensColuna(const std::string& pIDColuna);
  TVetorInt GetItensColunaInteiro(const std::string& pIDColuna);
  TVetor GetItensColunaNumero(const std::string& pIDColuna);
  TVetorBool GetItensColunaBoolean(const std::string& pIDColuna);
  TMatrizStr GetItens() const;
  TMatrizStr GetItensWithID() const;
  TVetorStr GetItem(int nItem) const;
  TVetorStr GetItemWithID(int nItem) const;
  TVetorStr GetItemByID(int pIDItem) const;
  TVetorStr GetItemByIDWithID(int pIDItem) const;
  // A copy of one item (a default item for an invalid index) and of every item.
  TItem GetRegistroItem(int nItem) const;
  TArrayItem GetRegistrosItens() const;
  // The text a cell shows: its stored text through OnGetPlotTexto when assigned.
  std::string GetTextoExibido(int nItem, int nColuna) const;

  // ---- Selection and sorting.
  int Selecionado() const;
  void SetSelecionado(int nItem);
  void DesselecionarAllItens();
  // Deselects one selected item, as a click on it does while Desselecionavel is on.
  void DesselecionarItem(int nItem);
  TVetorInt ItensSelecionados() const;
  TVetorStr ItemSelecionado() const;
  void Indexar();
  void Indexar(int pColunaIndexadora);
  void Indexar(int pColunaIndexadora, bool pCrescente);
  void Indexar(const TTabIndexador& pIndexador);
  TTabIndexador GetIndexador() const { return Indexador; }

  // ---- Filters (clGridSheetFiltro.cpp). AplicarFiltro hides, among the items not hidden yet,
  // those whose cell of column nColuna satisfies the criterion (then the external filter has the
  // last word on every item); filters accumulate until the items are shown again.
  void AplicarFiltro(int pNumColuna, TFiltro pFiltro, const std::string& pCriterio);
  // Re-applies only the external filter; nothing without OnFiltrarItemExterno.
  void AtualizarFiltros();
  void AtivarFiltroExterno();
  // The filter window of column nColuna, as the column bar opens it (the table locks meanwhile).
  void AbrirFiltro(int nColuna);
  TSetupFiltro* SetupFiltro() const { return fSetupFiltro.get(); }
  TJanelaMensagem* JanelaOK() const { return fJanelaOK.get(); }

  // ---- In-place editing and the clipboard (clGridSheetEdicao.cpp, clGridSheetClipboard.cpp).
  void IniciarEdicaoCampo(int nItem, int nColuna);
  // A click on an editable cell: the quick boolean toggle, or an edit.
  void EditarCell(int nItem, int nColuna);
  void ConfirmarEdicaoCampo();
  void CancelarEdicaoCampo();
  TEditorCampo* ControleTemp() const { return fControleTemp.get(); }
  void CopiarItemClipboard(int nItem);
  void CopiarColunaClipboard(int nColuna);
  void ColarItemClipboard();
  void ColarColunaClipboard();
  // Copies the cell of ItemEditado in ColunaEditada (text and error mark) to every item not
  // hidden, or to those from ItemEditado down.
  void PreencherColuna();
  void PreencherAbaixo();
  // The item and column of the last edit or right click, and those last copied.
  int GetItemEditado() const { return ItemEditado; }
  int GetColunaEditada() const { return ColunaEditada; }
  void SetCelulaEditada(int nItem, int nColuna) {
    ItemEditado = nItem;
    ColunaEditada = nColuna;
  }
  int GetItemCopiado() const { return ItemCopiado; }
  int GetColunaCopiado() const { return ColunaCopiado; }

  // ---- Layout (see clGridSheetLayout.cpp).
  // Places every column: the shown ones side by side from the left edge of the client area, each
  // as wide as its width mode says, the last one stretched to the right edge when
  // AutoAjustarUltimaColuna is on; a hidden column at -5. Then the horizontal range and the item bar.
  void PosicionarColunas();
  // How many columns the layouts have placed and the look-ups by ID have examined so far: lets a
  // test hold the set-up of a large study's columns, added and flagged one at a time, to a few
  // visits per column.
  std::uint64_t ColunasVisitadas() const { return fColunasVisitadas; }
  void PosicionarItens(bool pReset);
  // Rectangles in the control's client coordinates: a cell, an item across the client width, a
  // column over the client height, and the body (the client area below the title rows).
  TRect GetCellScreenRect(int nItem, int nColuna) const;
  TRect GetItemScreenRect(int nItem) const;
  TRect GetColunaScreenRect(int nColuna) const;
  TRect GetScreenRect() const;
  int AlturaLinhaZero() const;
  int AlturaLinhaUm() const;
  int AlturaTitulo() const;
  // The first and last items fully on screen (-1 when none); they bound painting and paging.
  int PrimeiroNaTela() const { return PrimeiroItemNaTela; }
  int UltimoNaTela() const { return UltimoItemNaTela; }
  // Moves the view so that the item or the column is fully on screen.
  void ScrollItemNaTela(int nItem);
  void ScrollColunaNaTela(int nColuna);

  // ---- Input (clGridSheetMouse.cpp, clGridSheetTeclado.cpp): hit tests in client coordinates.
  int ColunaNaPosicao(int x) const;
  int ItemNaPosicao(int y) const;
  int DivisorNaPosicao(int x, int y) const;
  // The next plot option of a column with two or more, raising OnColunaPlotOptionChange.
  void AlternarPlotOpcao(int nColuna);
  // What a monitored key does (the keyboard hook calls it through OnTeclaMonitoradaPressionada).
  void TeclaPressionada(int pVK_Key, bool pCtrl);

  // ---- Properties: the getter has the property's name, the setter Set + the name.
  bool PermiteSelecao() const { return fPermiteSelecao; }
  void SetPermiteSelecao(bool v) { fPermiteSelecao = v; }
  bool Multiplicidade() const { return fMultiplicidade; }
  void SetMultiplicidade(bool v) { fMultiplicidade = v; }
  bool Desselecionavel() const { return fDesselecionavel; }
  void SetDesselecionavel(bool v) { fDesselecionavel = v; }
  bool PermiteQuickEditBoolean() const { return fPermiteQuickEditBoolean; }
  void SetPermiteQuickEditBoolean(bool v) { fPermiteQuickEditBoolean = v; }
  bool PermiteAdicionar() const { return fPermiteAdicionar; }
  void SetPermiteAdicionar(bool v);
  bool PermiteRemover() const { return fPermiteRemover; }
  void SetPermiteRemover(bool v);
  bool PermiteCopiarItem() const { return fPermiteCopiarItem; }
  void SetPermiteCopiarItem(bool v);
  bool PermiteColarItem() const { return fPermiteColarItem; }
  void SetPermiteColarItem(bool v);
  bool PermiteFiltroExterno() const { return fPermiteFiltroExterno; }
  void SetPermiteFiltroExterno(bool v);
  bool PermiteFiltro() const { return fPermiteFiltro; }
  void SetPermiteFiltro(bool v) { fPermiteFiltro = v; }
  bool PermiteOcultar() const { return fPermiteOcultar; }
  void SetPermiteOcultar(bool v) { fPermiteOcultar = v; }
  bool PermiteRankear() const { return fPermiteRankear; }
  void SetPermiteRankear(bool v) { fPermiteRankear = v; }
  bool PermitePreecherColuna() const { return fPermitePreecherColuna; }
  void SetPermitePreecherColuna(bool v) { fPermitePreecherColuna = v; }
  bool PermiteRedimensionarColunas() const { return fPermiteRedimensionarColunas; }
  void SetPermiteRedimensionarColunas(bool v) { fPermiteRedimensionarColunas = v; }
  bool PermiteCopiarColuna() const { return fPermiteCopiarColuna; }
  void SetPermiteCopiarColuna(bool v) { fPermiteCopiarColuna = v; }
  bool PermiteColarColuna() const { return fPermiteColarColuna; }
  void SetPermiteColarColuna(bool v) { fPermiteColarColuna = v; }
  bool Editavel() const { return fEditavel; }
  void SetEditavel(bool v) { fEditavel = v; }
  bool ExibirLinhasVerticais() const { return fExibirLinhasVerticais; }
  void SetExibirLinhasVerticais(bool v);
  bool ExibirLinhasHorizontais() const { return fExibirLinhasHorizontais; }
  void SetExibirLinhasHorizontais(bool v);
  bool ExibirSecundarias() const { return fExibirSecundarias; }
  void SetExibirSecundarias(bool v);
  bool ExibirLinhaZero() const { return fExibirLinhaZero; }
  void SetExibirLinhaZero(bool v);
  bool ExibirLinhaUm() const { return fExibirLinhaUm; }
  void SetExibirLinhaUm(bool v);
  bool AlturaLinhaAuto() const { return fAlturaLinhaAuto; }
  void SetAlturaLinhaAuto(bool v);
  bool AlturaLinhaZeroAuto() const { return fAlturaLinhaZeroAuto; }
  void SetAlturaLinhaZeroAuto(bool v);
  bool AlturaLinhaUmAuto() const { return fAlturaLinhaUmAuto; }
  void SetAlturaLinhaUmAuto(bool v);
  int AlturaLinhaPadrao() const { return fAlturaLinhaPadrao; }
  void SetAlturaLinhaPadrao(int v);
  int AlturaLinhaZeroPadrao() const { return fAlturaLinhaZeroPadrao; }
  void SetAlturaLinhaZeroPadrao(int v);
  int AlturaLinhaUmPadrao() const { return fAlturaLinhaUmPadrao; }
  void SetAlturaLinhaUmPadrao(int v);
  TColor CorLinhaZero() const { return fCorLinhaZero; }
  void SetCorLinhaZero(TColor v);
  TColor CorLinhaUm() const { return fCorLinhaUm; }
  void SetCorLinhaUm(TColor v);
  TColor CorItemSelecionado() const { return fCorItemSelecionado; }
  void SetCorItemSelecionado(TColor v);
  TColor CorItemAtivoTexto() const { return fCorItemAtivoTexto; }
  void SetCorItemAtivoTexto(TColor v);
  TColor CorItemInativoTexto() const { return fCorItemInativoTexto; }
  void SetCorItemInativoTexto(TColor v);
  TColor CorLinhaZeroAtivoTexto() const { return fCorLinhaZeroAtivoTexto; }
  void SetCorLinhaZeroAtivoTexto(TColor v) { fCorLinhaZeroAtivoTexto = v; }
  TColor CorLinhaZeroInativoTexto() const { return fCorLinhaZeroInativoTexto; }
  void SetCorLinhaZeroInativoTexto(TColor v) { fCorLinhaZeroInativoTexto = v; }
  TColor CorLinhaUmAtivoTexto() const { return fCorLinhaUmAtivoTexto; }
  void SetCorLinhaUmAtivoTexto(TColor v) { fCorLinhaUmAtivoTexto = v; }
  TColor CorLinhaUmInativoTexto() const { return fCorLinhaUmInativoTexto; }
  void SetCorLinhaUmInativoTexto(TColor v) { fCorLinhaUmInativoTexto = v; }
  TVetorStr ItemDefault() const;
  void SetItemDefault(const TVetorStr& v);
  int TotalItens() const { return Itens.Length(); }
  int TotalItensNaoOcultos() const { return fTotalItensNaoOcultos; }
  // The column command bar (a pop-up at a right click) and the item command bar.
  TBar* BarraComandoColuna() const { return fBarraComandoColuna.get(); }
  TBar* BarraSetup() const { return fBarraSetup.get(); }
  // Right edge on screen of the last shown column; -1 when no column is shown.
  int LarguraColunasVisiveis() const;
  bool ColunaID() const;
  void SetColunaID(bool v);
  bool AutoAjustarUltimaColuna() const { return fAutoAjustarUltimaColuna; }
  void SetAutoAjustarUltimaColuna(bool v);
  bool AutoSelecionarItemInserido() const { return fAutoSelecionarItemInserido; }
  void SetAutoSelecionarItemInserido(bool v) { fAutoSelecionarItemInserido = v; }
  bool AutoScrollItemInserido() const { return fAutoScrollItemInserido; }
  void SetAutoScrollItemInserido(bool v) { fAutoScrollItemInserido = v; }
  bool AutoSelecionarItemRemovido() const { return fAutoSelecionarItemRemovido; }
  void SetAutoSelecionarItemRemovido(bool v) { fAutoSelecionarItemRemovido = v; }
  bool AutoRenumerarID() const { return fAutoRenumerarID; }
  void SetAutoRenumerarID(bool v) { fAutoRenumerarID = v; }
  bool EditandoCampo() const { return fEditandoCampo; }
  bool PosicionarBarraSetup() const { return fPosicionarBarraSetup; }
  void SetPosicionarBarraSetup(bool v) { fPosicionarBarraSetup = v; }
  bool ExisteAutoFixErros() const { return fExisteAutoFixErros; }
  void SetExisteAutoFixErros(bool v) { fExisteAutoFixErros = v; }

  int PrimeiroItemNaoOculto() const { return fPrimeiroItemNaoOculto; }
  int UltimoItemNaoOculto() const { return fUltimoItemNaoOculto; }

 protected:
  // The state of the Part's data model; the layout, painting, input and editing code of the
  // other sources of this library reads and writes it directly.
  TArrayColuna Colunas;
  TArrayItem Itens;
  TTabIndexador Indexador;
  TVetorInt fItensSelecionados;
  int fPrimeiroItemNaoOculto = -1;
  int fUltimoItemNaoOculto = -1;
  int PrimeiroItemNaTela = -1;
  int UltimoItemNaTela = -1;
  int fTotalItensNaoOcultos = 0;
  int ItemEditado = -1;
  int ColunaEditada = -1;
  int ItemCopiado = -1;
  int ColunaCopiado = -1;
  int XTemp = 0;
  bool MovendoDiv = false;
  TVetorInt ColunasRequerMedicao;  // columns to measure whole when painting resumes
  // Cells (column, item) changed while painting was suspended, measured when it resumes: a row
  // added at a time costs its own cells, not the whole column again.
  std::vector<std::pair<int, int>> CelulasRequerMedicao;
  // The first of the items appended while painting was suspended (-1: none): their cells, those
  // of every item from it to the last, are measured when it resumes. Appended items lie at the
  // end, so one index stands for all their cells, which a study feeding the table adds by the
  // hundred thousand.
  int ItensRequerMedicao = -1;
  bool fEditandoCampo = false;
  TVetorStr fItemDefault;

  // The same layout as PosicionarColunas, placing again only column nColuna and those after it
  // (and those after any column whose width changed unplaced, see fColunasEmDia): the columns
  // before it keep their place, the one shown last before it loses the stretch it may have had.
  // What a change of one column costs: a study's columns added one at a time, each made secondary
  // or hidden just after, are laid out in linear time in total.
  void PosicionarColunasDesde(int nColuna);
  // The array of columns changed otherwise than by one column appended at its end (replaced,
  // emptied, a column removed or moved): the index by ID is built again and the next layout places
  // every column.
  void ColunasTrocadas();

  // The value index of column c (c - 1 with an ID column); -1 for the ID column itself.
  int IndiceValor(int c) const { return ColunaID() ? c - 1 : c; }
  // The index of the column with that ID, -1 when none (no box).
  int IndiceColuna(const std::string& pIDColuna) const;
  // The same, showing the programming-error box for a missing ID.
  int IndiceColunaOuAlerta(const std::string& pIDColuna) const;
  // The number of value columns: of the table, of the columns pColunas (all but a leading ID column).
  int TotalColunasValor() const { return ColunasValor(Colunas); }
  static int ColunasValor(const TArrayColuna& pColunas);
  // The stored text of a cell; "" for the ID column's and for a missing cell.
  const std::string& TextoArmazenado(int nItem, int nColuna) const;
  // The cell of an existing item's value column, padding the item's cells up to it.
  tpGridSheet::TTabValor* CelulaParaGravar(int nItem, int nColuna);
  bool ItemValido(int nItem) const { return nItem >= 0 && nItem < Itens.Length(); }
  bool ColunaValida(int nColuna) const { return nColuna >= 0 && nColuna < Colunas.Length(); }

  // Layout hooks (clGridSheetLayout.cpp).
  void MedirTitulo(int nColuna);
  // Grows the column's measured cell width to fit the item's cell; true when an automatic
  // width grew (the caller lays the columns out).
  bool MedirCelula(int nColuna, int nItem);
  void MedirColuna(int nColuna);
  // An upper bound of the text's width on the canvas (the rounded sum of its characters'
  // advances), so that a cell that cannot widen its column is not measured; -1 for text beyond
  // printable ASCII, which is always measured.
  int LimiteLarguraTexto(std::string_view pTexto);
  // An upper bound of the width of the text that FloatToTextoDigitos gives for x with nDecimais
  // decimals, found from the value without writing the text: its sign, its integer digits (one
  // more where rounding may carry into a new digit), the point and the decimals, each digit at
  // the widest digit's advance. -1 where the text is not of that shape (infinite, not a number,
  // 1E10 and beyond).
  int LimiteLarguraNumero(double x, int nDecimais);
  // The bound of the text a cell shows, as LimiteLarguraTexto gives it for that text (a number
  // column's by LimiteLarguraNumero, above it): no number is written and no stored text copied.
  int LimiteLarguraCelula(const TColuna& c, int nItem, int nColuna);
  // The text a cell shows, as GetTextoExibido gives it, without a copy while OnGetPlotTexto is
  // not assigned; pCopia holds the event's text otherwise.
  std::string_view TextoExibidoSemCopia(int nItem, int nColuna, std::string& pCopia) const;
  // Takes the advances again, and forgets the measured widths, when the canvas font changed.
  void ConferirFonteAvancos();
  // The text's width on the canvas, remembered per text for the font of the advances: a column
  // of few distinct texts ("True", "False") whose bound rounds above the real width is measured
  // once per text, not once per row.
  int LarguraTextoCelula(const std::string& pTexto);
  void MedirTodasColunas();
  int AlturaItem(int nItem) const;
  int LarguraColuna(int nColuna) const;
  bool ColunaExibida(int nColuna) const;
  void PosicionarItemAdicionado(int nItem);
  // Takes the item just appended at nItem into the layout: a shown item is placed below the last
  // one not hidden and counted; its cells are measured. True when an automatic width grew.
  bool AcolherItemAdicionado(int nItem);
  // After items were appended: the last one selected and scrolled to, as the settings say.
  void FinalizarItensAdicionados();
  void AjustarCapacidadeVertical();
  void AjustarCapacidadeHorizontal();
  // The horizontal range and its steps for shown columns pLarguraColunas wide in all.
  void DefinirCapacidadeHorizontal(int pLarguraColunas);
  void AtualizarItensNaTela();
  // The first item not hidden, from index n on, before index nFim; -1 when none.
  int ProximoNaoOculto(int n, int nFim) const;
  int AnteriorNaoOculto(int n) const;
  // The first item not hidden for which pAbaixo holds, pAbaixo being false then true along the
  // items not hidden (their positions grow with the index); -1 when none. Bisection.
  int PrimeiroNaoOcultoCom(const std::function<bool(const TItem&)>& pAbaixo) const;
  TRect AreaCliente() const;
  // The item command bar's state after a change of selection or permissions.
  void AtualizarBarraSetup();
  // Confirms an open in-place edit before the layout changes; cancels it.
  void ConfirmarEdicao() { ConfirmarEdicaoCampo(); }
  void CancelarEdicao() { CancelarEdicaoCampo(); }
  // The commands of the in-place edit and the clipboard, as the mouse, keys and bars call them.
  void EditarCelula(int nItem, int nColuna) { EditarCell(nItem, nColuna); }
  void PreencherColuna(int nColuna, int nItem, bool pSoAbaixo);
  void CopiarColuna(int nColuna) { CopiarColunaClipboard(nColuna); }
  void ColarColuna(int nColuna);
  void CopiarItemSelecionado() { CopiarItemClipboard(Selecionado()); }
  void ColarItemSelecionado() { ColarItemClipboard(); }
  // The paste rule: the text a pasted cell of column nColuna stores ("" when refused).
  std::string TextoColado(int nColuna, const std::string& pTexto) const;
  // What follows every filter: layout from scratch, the item bar, the lock off, the view on top.
  void FinalizarFiltro();
  void ContarFiltrado(TItem& pItem);
  void ConfirmarFiltro();
  void CancelarFiltro();
  void CriarFiltroEEditor();
  // Keys pressed in the edit box: Tab and Enter move on, Esc cancels.
  void TeclaEdicao(std::uint16_t& Key);
  // The next item not hidden after nItem, round to the first after the last.
  int ProximoItemCircular(int nItem) const;
  // The tools of the column bar that apply to a right click on the column and item (-1: none).
  TVetorStr FerramentasColuna(int nColuna, int nItem) const;
  // A value column that the user may edit: the table and the column are editable.
  bool ColunaEditavel(int nColuna) const;
  void ReconstruirSelecao();
  // Refresh, unless screen updating is suspended (the resume paints).
  void RefreshSeAtualizando();
  // The first item for which pIgual(item, column) holds, in the column with that ID.
  int PrimeiroItemNaColuna(const std::string& pIDColuna, const std::function<bool(int, int)>& pIgual) const;

 private:
  // Painting (clGridSheetPintura.cpp).
  void Desenhar();
  void DesenharFundoColunas(TCanvas& tela, const TRect& area);
  void DesenharItens(TCanvas& tela, const TRect& area);
  void DesenharCelula(TCanvas& tela, const TRect& r, int nItem, int nColuna);
  void DesenharMarcasErro(TCanvas& tela, int nItem);
  void DesenharTitulos(TCanvas& tela);
  void DesenharGrade(TCanvas& tela, const TRect& area);
  void DesenharMarcaCopia(TCanvas& tela, const TRect& r);
  // The width a text needs to be placed by its alignment (0 on the left), kept per font.
  int LarguraParaAlinhar(TCanvas& tela, const std::string& texto, TAlinhamento alinhamento);
  std::unordered_map<std::string, int> fLarguras;
  platform::TFont fFonteLarguras;
  // The first painted item (the first whose bottom lies below the body top); -1 when none.
  int PrimeiroItemPintado() const;
  // Mouse handlers (clGridSheetMouse.cpp).
  void MouseDown(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  void MouseMove(platform::TShiftState Shift, int X, int Y);
  void MouseUp(platform::TMouseButton Button, platform::TShiftState Shift, int X, int Y);
  void MouseLeave();
  void ExibirBarraColuna(int X, int Y);
  void OcultarBarraColuna();
  // Command bars (clGridSheetBarras.cpp).
  void CriarBarras();
  void ExecutarComandoColuna(const std::string& pID);
  void ExecutarComandoItem(const std::string& pID);
  void PosicionarBarraItens();
  // The item bar shows while one of its five permissions is on.
  bool BarraSetupExibida() const {
    return fPermiteAdicionar || fPermiteRemover || fPermiteCopiarItem || fPermiteColarItem || fPermiteFiltroExterno;
  }
  // What a change of size does: capacities, the item bar's place, the last column, the range.
  void TamanhoMudado();
  unsigned fEstadoBarraSetup = ~0u;  // the item bar's shown and enabled tools, as last set
  int fColunaAgarrada = -1;      // the column whose divider the last press grabbed
  void DesenharGuia(int x);
  // Navigation keys (clGridSheetTeclado.cpp).
  bool SelecaoUnica() const;
  void SelecionarNavegando(int nItem);
  void TeclaVertical(int pVK_Key);
  void TeclaHorizontal(bool pDireita);

  std::unique_ptr<TBar> fBarraComandoColuna;
  std::unique_ptr<TBar> fBarraSetup;
  std::unique_ptr<TEditorCampo> fControleTemp;
  std::unique_ptr<TSetupFiltro> fSetupFiltro;
  std::unique_ptr<TJanelaMensagem> fJanelaOK;
  int fLarguraExtraEscolha = 0;  // the edit box's list button beside a choice
  TRect fCorpoPintado;           // the body rectangle of the repaint under way
  int fXGuia = -1;               // where the divider's guide line is drawn, -1 when none
  bool fCursorDivisor = false;   // the split cursor is showing
  void InstalarEventosBase();
  void EditandoMudado(bool pValor);
  void AtivadoMudado(bool pValor);
  // Locking hides the column bar and locks the item bar; unlocking unlocks it.
  void TravadoMudado(bool pValor);
  // Adds the ID column as column 0 (moving a set sort column one on).
  void InserirColunaID();
  // The column with that ID, or null after the programming-error box.
  TColuna* ColunaOuAlerta(const std::string& pIDColuna);

  bool fPermiteSelecao = true;
  bool fMultiplicidade = false;
  bool fDesselecionavel = false;
  bool fPermiteQuickEditBoolean = true;
  bool fPermiteAdicionar = false;
  bool fPermiteRemover = false;
  bool fPermiteCopiarItem = true;
  bool fPermiteColarItem = false;
  bool fPermiteFiltroExterno = false;
  bool fPermiteFiltro = false;
  bool fPermiteOcultar = true;
  bool fPermiteRankear = true;
  bool fPermitePreecherColuna = true;
  bool fPermiteRedimensionarColunas = true;
  bool fPermiteCopiarColuna = true;
  bool fPermiteColarColuna = false;
  bool fEditavel = false;
  bool fExibirLinhasVerticais = true;
  bool fExibirLinhasHorizontais = false;
  bool fExibirSecundarias = false;
  bool fExibirLinhaZero = true;
  bool fExibirLinhaUm = false;
  bool fAlturaLinhaAuto = true;
  bool fAlturaLinhaZeroAuto = true;
  bool fAlturaLinhaUmAuto = true;
  int fAlturaLinhaPadrao = 20;
  int fAlturaLinhaZeroPadrao = 20;
  int fAlturaLinhaUmPadrao = 20;
  TColor fCorLinhaZero = 0x00F4F4F4;
  TColor fCorLinhaUm = 0x00F4F4F4;
  TColor fCorItemSelecionado = 0x00F9DCDD;
  TColor fCorItemAtivoTexto = 0x00000000;
  TColor fCorItemInativoTexto = 0x00808080;
  TColor fCorLinhaZeroAtivoTexto = 0x00000000;
  TColor fCorLinhaZeroInativoTexto = 0x00808080;
  TColor fCorLinhaUmAtivoTexto = 0x00000000;
  TColor fCorLinhaUmInativoTexto = 0x00808080;
  bool fAutoAjustarUltimaColuna = false;
  bool fAutoSelecionarItemInserido = true;
  bool fAutoScrollItemInserido = true;
  bool fAutoSelecionarItemRemovido = true;
  bool fAutoRenumerarID = true;
  bool fPosicionarBarraSetup = false;
  bool fExisteAutoFixErros = false;
  // The advances of the printable ASCII characters in the font they were taken from.
  std::array<double, 95> fAvancos{};
  double fAvancoDigito = 0;  // the widest of the ten digits' advances
  platform::TFont fFonteAvancos;
  bool fAvancosLidos = false;
  // Widths of cell texts measured in that font; emptied when the font changes or it grows large.
  std::unordered_map<std::string, int> fLargurasMedidas;
  // The index of the first column with each ID (IDs may repeat: the first one answers, as a walk
  // from the left would), kept in step with Colunas.
  std::unordered_map<std::string, int> fIndicePorID;
  // The columns before this index are placed where a full layout would place them now; a width
  // that grows unplaced (a measurement without a layout) lowers it to its column.
  int fColunasEmDia = 0;
  // The left edge of the client area when the columns were last placed: a new one moves them all.
  int fXUtilPosicionado = 0;
  // For each column, the last shown column before it (-1 when none), as last placed: a layout that
  // starts at a column finds where it begins without walking back over hidden columns.
  std::vector<int> fExibidaAntes;
  mutable std::uint64_t fColunasVisitadas = 0;  // see ColunasVisitadas
};
