// The table plug-in: one TGridSheetWithExport in a GlideView scroll panel, driven through
// TintGridSheet. Every operation is passed to the table unchanged (see the contract); Preparar
// hands the events assigned on this object to the table. The panel scrolls the table by the
// wheel only while the pointer is inside it and leaves every key to the table, which handles its
// own navigation.
//
// When GlideView cannot be loaded, Iniciar lets the loader's report and EDllLoadError reach the
// client, with nothing left behind; every later call does nothing. Nothing else is thrown across
// the contract: an unexpected failure inside the table is shown and gives the neutral answer.
#include <exception>
#include <type_traits>
#include <utility>

#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Alerts.h"
#include "table/GridSheet/control/clGridSheetWithExport.h"
#include "table/types/intGridSheet.h"

namespace GridSheet {

using enum THookScrollBarCondition;

// The object owns the table and its panel between Iniciar and Finalizar and keeps no table state
// of its own. The forwarding methods go through Com, which is where a missing table and a failing
// operation are dealt with, so a new contract method should use it too instead of touching
// GridSheet directly.
class TCustomDLLGridSheet : public TintGridSheet {
  ORV_CLASSE(TCustomDLLGridSheet)
  using TintGridSheet::Iniciar;
  // Inside a destructor the call resolves to this class's own Finalizar. A client that has already
  // called it loses nothing, since both pointers are null by then.
  ~TCustomDLLGridSheet() override { Finalizar(); }

  // The contract's clients never call these; they do nothing rather than fail.
  void Padrao() override {}
  void Iniciar(const TSetupItem&) override {}
  void EditarPropriedadeEspecial(int, int, const TSetupGlobal&, platform::TWinControl*) override {}

  // Every event of this object whose name the table publishes, assigned or not, replacing the
  // relay of OnTravarInterface.
  void Preparar() override {
    // Without a table the call has no effect and nothing is remembered for later, so it belongs
    // after Iniciar and after the client has assigned its events.
    if (GridSheet) CopiarEventos(*this, *GridSheet);
  }

  // The order matters: the shared control support is opened first, then the table is built, then
  // the panel that will scroll it, and only then are the two connected. A failure while the panel
  // is created undoes the earlier steps before it reaches the client.
  void Iniciar(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) override {
    AbrirControleGeral(pParente, pLeft, pTop, pLargura, pAltura);
    // The table is held by a plain pointer and is released by Finalizar, not by the parent window
    // given here.
    GridSheet = new TGridSheetWithExport(pParente, pLeft, pTop, pLargura, pAltura);
    // Until Preparar, a lock of the table (its filter window open) reaches the client here.
    GridSheet->fOnTravarInterface = [this](bool pValor) {
      // The event is tested when the lock happens, not when the relay is installed, so a client
      // may assign OnTravarInterface after Iniciar. The captured object outlives the table,
      // because its destructor deletes the table first.
      if (fOnTravarInterface) fOnTravarInterface(pValor);
    };
    // When this constructor throws, the assignment never takes place and JanelaTabela stays null,
    // so the cleanup below deletes only the table and closes the control support.
    try {
      // The panel takes the rectangle the client gave, so the table shows there at once.
      JanelaTabela = new TScrollPanelDll(pParente, pLeft, pTop, pLargura, pAltura);
    } catch (...) {
      // The loader has reported it; without its panel the table is not shown at all.
      Finalizar();
      // Rethrows the same exception with its own type, so the client can still catch the loader's
      // EDllLoadError.
      throw;
    }
    TintScrollPanel& painel = *JanelaTabela->DllScrollPanel;
    // The panel gets the address of the member, not the pointer's present value. That is how it
    // notices that the table is gone once Finalizar has set the member to null.
    painel.AdicionarCampo(&GridSheet, caControle);
    painel.setAutoScrollVerticalMouse(hkOnlyWhenMouseInside);
    // The small, large and extreme steps are switched off for both directions. With one of them
    // left on, a key the table uses to move about could also scroll the panel.
    painel.setAutoSmallScrollHorizontalTeclado(hkNoProcess);
    painel.setAutoLargeScrollHorizontalTeclado(hkNoProcess);
    painel.setAutoExtremeScrollHorizontalTeclado(hkNoProcess);
    painel.setAutoSmallScrollVerticalTeclado(hkNoProcess);
    painel.setAutoLargeScrollVerticalTeclado(hkNoProcess);
    painel.setAutoExtremeScrollVerticalTeclado(hkNoProcess);
    // Here too the address of the pointer is handed over, with the kind that marks a control
    // living in a library, whereas the table was added to the panel as an ordinary control.
    AdicionarControleGeral(&JanelaTabela->DllScrollPanel, caControleDll);
  }

  // The table first (the panel's variable is emptied before, so the panel no longer reaches it),
  // then the panel and its library.
  void Finalizar() override {
    // std::exchange stores null in the member before the delete starts, so code that runs while
    // the table is being destroyed already sees no table, and Com answers neutrally. Deleting a
    // null pointer does nothing, which lets this method run after a failed Iniciar or a second
    // time.
    delete std::exchange(GridSheet, nullptr);
    delete std::exchange(JanelaTabela, nullptr);
    // Closes what AbrirControleGeral opened, and comes last because the table and the panel were
    // built after that call.
    FecharControleGeral();
  }

  // The pattern of the forwarding methods: the lambda receives the live table as t, and Com runs
  // it before returning, so capturing the parameters by reference is enough. An empty file name
  // from the table's dialog ends the operation there.
  void ExportarExcel(bool pFiltrados) override { Com([&](auto& t) { t.ExportarExcel(pFiltrados); }); }
  // The table empties the list before filling it with one title per column, shown or not. Sheet
  // columns are hidden only while a workbook run is open; called on its own, this just collects
  // the titles. Without a table the caller's list keeps what it held.
  void ExportarColunasExcel(TVetorStr& pVetorDados, bool pFiltrados) override {
    Com([&](auto& t) { t.ExportarColunasExcel(pVetorDados, pFiltrados); });
  }
  // The matrix is emptied and then gets one row per item, leaving out the hidden items when
  // pFiltrados is true. Rows are as wide as the full column list, the ID column included, so they
  // line up with the titles of ExportarColunasExcel.
  void ExportarItemsExcel(TMatrizStr& pMatrizDados, bool pFiltrados) override {
    Com([&](auto& t) { t.ExportarItemsExcel(pMatrizDados, pFiltrados); });
  }
  // The table answers whether the file was written, but the contract returns nothing, so that
  // answer is dropped here. The outcome is still given in the table's final status text.
  void ExportarDadosExcel(const std::string& pArquivo, bool pFiltrados) override {
    Com([&](auto& t) { t.ExportarDadosExcel(pArquivo, pFiltrados); });
  }
  // An empty list means there was no table or the export failed: even a table without columns and
  // items gives the tag lines and the sort state. The difference matters, because ImportarDados
  // takes an empty list as an order to clear the table.
  TVetorStr ExportarDados() override { return Com([&](auto& t) { return t.ExportarDados(); }); }
  TVetorStr ExportarColunas() override { return Com([&](auto& t) { return t.ExportarColunas(); }); }
  // The records have the same form as those of ExportarColunas, so ImportarColunas and
  // ImportarColunasExtras can read them back.
  TVetorStr ExportarColunasByTipo(TGridSheetTipo pTipo) override {
    return Com([&](auto& t) { return t.ExportarColunasByTipo(pTipo); });
  }
  // Unlike the record text, this form writes the cells as they are: a separator or a line break
  // inside a cell is neither quoted nor replaced, so the text cannot always be split back into the
  // same cells.
  TVetorStr ExportarConteudoFormaTexto(char pCharColumnSeparator) override {
    return Com([&](auto& t) { return t.ExportarConteudoFormaTexto(pCharColumnSeparator); });
  }
  void ImportarExcel() override { Com([&](auto& t) { t.ImportarExcel(); }); }
  // Only row 0 is used, as new titles for the existing columns from left to right. With 5 columns
  // and a row of 3 cells, the first 3 are renamed and the other 2 keep their titles; no column is
  // added or removed.
  void ImportarColunasExcel(const TMatrizStr& pMatrizDados) override {
    Com([&](auto& t) { t.ImportarColunasExcel(pMatrizDados); });
  }
  // Row 0 is taken as the title row and skipped, so a matrix of 4 rows gives 3 items. The cells
  // must be in value column order without an ID cell: ImportarDadosExcel removes the IDs before it
  // takes this same path. In boolean columns "1" and "0" become "True" and "False".
  void ImportarItemsExcel(const TMatrizStr& pMatrizDados) override {
    Com([&](auto& t) { t.ImportarItemsExcel(pMatrizDados); });
  }
  // As with the export, the table's success answer stops here. When the workbook cannot be read,
  // the table keeps its content and the status text reports the failure.
  void ImportarDadosExcel(const std::string& pArquivo) override {
    Com([&](auto& t) { t.ImportarDadosExcel(pArquivo); });
  }
  // False covers a refused text, a missing table and a failure that Com has shown. An empty list
  // is accepted: it clears the table and gives true.
  bool ImportarDados(const TVetorStr& pValor) override {
    return Com([&](auto& t) { return t.ImportarDados(pValor); });
  }
  // The records are read into a separate list before the table's columns are replaced, so a record
  // the reader refuses leaves the present columns in place.
  void ImportarColunas(const TVetorStr& pValor) override { Com([&](auto& t) { t.ImportarColunas(pValor); }); }
  // Adds the columns read to those already there, where ImportarColunas puts them in their place.
  void ImportarColunasExtras(const TVetorStr& pValor) override {
    Com([&](auto& t) { t.ImportarColunasExtras(pValor); });
  }
  void AtualizarItens(const TMatrizStr& pItem) override { Com([&](auto& t) { t.AtualizarItens(pItem); }); }
  void AdicionarItens(const TMatrizStr& pItem) override { Com([&](auto& t) { t.AdicionarItens(pItem); }); }
  void AdicionarColuna(const std::string& pIDColuna, const std::string& pTexto, TAlinhamento pAlinhamento, bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao) override {
    Com([&](auto& t) { t.AdicionarColuna(pIDColuna, pTexto, pAlinhamento, pOcultavel, pFiltravel, pTipo, pPrecisao); });
  }
  // The contract gives the single and the list form one name; the list form goes to the table's
  // plural method.
  void AdicionarColuna(const TArrayColuna& pColunas) override { Com([&](auto& t) { t.AdicionarColunas(pColunas); }); }
  void ConfirmarEdicaoCampo() override { Com([&](auto& t) { t.ConfirmarEdicaoCampo(); }); }
  void CancelarEdicaoCampo() override { Com([&](auto& t) { t.CancelarEdicaoCampo(); }); }
  void SetColunaEditavel(const std::string& pIDColuna, bool pEditavel) override {
    Com([&](auto& t) { t.SetColunaEditavel(pIDColuna, pEditavel); });
  }
  void SetColunaVisivel(const std::string& pIDColuna, bool pVisivel) override {
    Com([&](auto& t) { t.SetColunaVisivel(pIDColuna, pVisivel); });
  }
  void SetColunaLargura(const std::string& pIDColuna, int pLargura) override {
    Com([&](auto& t) { t.SetColunaLargura(pIDColuna, pLargura); });
  }
  void SetColunaSecundaria(const std::string& pIDColuna, bool pSecundaria) override {
    Com([&](auto& t) { t.SetColunaSecundaria(pIDColuna, pSecundaria); });
  }
  // The kind also decides how a workbook export writes the cells: a number column is formatted
  // with its own decimals, an integer column goes through an integer conversion, and a text column
  // keeps its displayed text.
  void SetColunaTipo(const std::string& pIDColuna, TGridSheetTipo pTipo) override {
    Com([&](auto& t) { t.SetColunaTipo(pIDColuna, pTipo); });
  }
  void SetColunaAlinhamento(const std::string& pIDColuna, TAlinhamento pAlinhamento) override {
    Com([&](auto& t) { t.SetColunaAlinhamento(pIDColuna, pAlinhamento); });
  }
  void SetColunaFiltravel(const std::string& pIDColuna, bool pValor) override {
    Com([&](auto& t) { t.SetColunaFiltravel(pIDColuna, pValor); });
  }
  void SetColunaTipoLargura(const std::string& pIDColuna, TcolTipoLargura pTipoLargura) override {
    Com([&](auto& t) { t.SetColunaTipoLargura(pIDColuna, pTipoLargura); });
  }
  void SetColunaCorFundo(const std::string& pIDColuna, TColor pValor) override {
    Com([&](auto& t) { t.SetColunaCorFundo(pIDColuna, pValor); });
  }
  void AdicionarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) override {
    Com([&](auto& t) { t.AdicionarColunaOpcoes(pIDColuna, pOpcoes); });
  }
  void AdicionarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pPlotOpcoes) override {
    Com([&](auto& t) { t.AdicionarColunaPlotOpcoes(pIDColuna, pPlotOpcoes); });
  }
  void AtualizarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) override {
    Com([&](auto& t) { t.AtualizarColunaOpcoes(pIDColuna, pOpcoes); });
  }
  void AtualizarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pPlotOpcoes) override {
    Com([&](auto& t) { t.AtualizarColunaPlotOpcoes(pIDColuna, pPlotOpcoes); });
  }
  // A lambda with a deduced return type returns by value, so the client gets its own list and may
  // keep it after the table changes or is finalized.
  TVetorStr GetColunaOpcoes(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetColunaOpcoes(pIDColuna); });
  }
  TVetorStr GetColunaPlotOpcoes(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetColunaPlotOpcoes(pIDColuna); });
  }
  // False is also the answer when there is no table, so it does not prove that a live table lacks
  // the column.
  bool ExisteColuna(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.ExisteColuna(pIDColuna); });
  }
  bool ExisteColunasSecundarias() override { return Com([&](auto& t) { return t.ExisteColunasSecundarias(); }); }
  // The neutral answer here is false as well: a client that relies on "no errors" must know that
  // Iniciar succeeded.
  bool ExisteErroNosDados() override { return Com([&](auto& t) { return t.ExisteErroNosDados(); }); }
  bool ExisteItem(int pNumItem) override { return Com([&](auto& t) { return t.ExisteItem(pNumItem); }); }
  bool ExisteItemID(int pIDItem) override { return Com([&](auto& t) { return t.ExisteItemID(pIDItem); }); }
  // Has the same effect on the table as ImportarDados with an empty list.
  void LimparConteudo() override { Com([&](auto& t) { t.LimparConteudo(); }); }
  void RemoverItens() override { Com([&](auto& t) { t.RemoverItens(); }); }
  void RemoverItem(int nItem) override { Com([&](auto& t) { t.RemoverItem(nItem); }); }
  void RemoverColunas() override { Com([&](auto& t) { t.RemoverColunas(); }); }
  // The Indexar overloads are kept apart by their arguments, and the call inside each lambda picks
  // the table's overload with the same ones. A captured variable keeps its declared type, so no
  // conversion slips in.
  void Indexar() override { Com([&](auto& t) { t.Indexar(); }); }
  void Indexar(const TTabIndexador& pIndexador) override { Com([&](auto& t) { t.Indexar(pIndexador); }); }
  void Indexar(int pColunaIndexadora) override { Com([&](auto& t) { t.Indexar(pColunaIndexadora); }); }
  void Indexar(int pColunaIndexadora, bool pCrescente) override {
    Com([&](auto& t) { t.Indexar(pColunaIndexadora, pCrescente); });
  }
  // The sort state consists of the column and the direction, the same pair that ExportarDados
  // writes in its first block.
  TTabIndexador GetIndexador() override { return Com([&](auto& t) { return t.GetIndexador(); }); }
  void AplicarFiltro(int pNumColuna, TFiltro pFiltro, const std::string& pCriterio) override {
    Com([&](auto& t) { t.AplicarFiltro(pNumColuna, pFiltro, pCriterio); });
  }
  void AtualizarFiltros() override { Com([&](auto& t) { t.AtualizarFiltros(); }); }
  // This method returns an int, so without a table it gives 0, not -1.
  int ProcurarItemID(const std::string& pValor, int nColuna) override {
    return Com([&](auto& t) { return t.ProcurarItemID(pValor, nColuna); });
  }
  int GetTamanhoDosItens() override { return Com([&](auto& t) { return t.GetTamanhoDosItens(); }); }
  TVetorStr GetItensColuna(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetItensColuna(pIDColuna); });
  }
  // The typed variants ask the table's own typed methods and do not convert the text list here, so
  // the table alone decides how a cell is read as a number or a boolean.
  TVetorInt GetItensColunaInteiro(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetItensColunaInteiro(pIDColuna); });
  }
  TVetor GetItensColunaNumero(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetItensColunaNumero(pIDColuna); });
  }
  TVetorBool GetItensColunaBoolean(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetItensColunaBoolean(pIDColuna); });
  }
  TMatrizStr GetItens() override { return Com([&](auto& t) { return t.GetItens(); }); }
  TMatrizStr GetItensWithID() override { return Com([&](auto& t) { return t.GetItensWithID(); }); }
  TVetorStr GetItem(int nItem) override { return Com([&](auto& t) { return t.GetItem(nItem); }); }
  TVetorStr GetItemWithID(int nItem) override { return Com([&](auto& t) { return t.GetItemWithID(nItem); }); }
  TVetorStr GetItemByID(int pIDItem) override { return Com([&](auto& t) { return t.GetItemByID(pIDItem); }); }
  TVetorStr GetItemByIDWithID(int pIDItem) override {
    return Com([&](auto& t) { return t.GetItemByIDWithID(pIDItem); });
  }
  // This and GetItemNumero are opposite lookups: one takes an item's place and gives its ID, the
  // other takes an ID. The parameter names tell the two kinds of int apart, since the compiler
  // cannot.
  int GetItemID(int nItem) override { return Com([&](auto& t) { return t.GetItemID(nItem); }); }
  int GetItemNumero(int pIDItem) override { return Com([&](auto& t) { return t.GetItemNumero(pIDItem); }); }
  int GetFirstItemIndexInColuna(const std::string& pIDColuna, const std::string& pValor) override {
    return Com([&](auto& t) { return t.GetFirstItemIndexInColuna(pIDColuna, pValor); });
  }
  int GetFirstItemIndexInColunaInteiro(const std::string& pIDColuna, int pValor) override {
    return Com([&](auto& t) { return t.GetFirstItemIndexInColunaInteiro(pIDColuna, pValor); });
  }
  int GetFirstItemIndexInColunaNumero(const std::string& pIDColuna, double pValor) override {
    return Com([&](auto& t) { return t.GetFirstItemIndexInColunaNumero(pIDColuna, pValor); });
  }
  int GetFirstItemIndexInColunaBoolean(const std::string& pIDColuna, bool pValor) override {
    return Com([&](auto& t) { return t.GetFirstItemIndexInColunaBoolean(pIDColuna, pValor); });
  }
  int GetColunaIndex(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetColunaIndex(pIDColuna); });
  }
  int GetColunaIndexByDescricao(const std::string& pDescricao) override {
    return Com([&](auto& t) { return t.GetColunaIndexByDescricao(pDescricao); });
  }
  std::string GetColunaID(int pnCol) override { return Com([&](auto& t) { return t.GetColunaID(pnCol); }); }
  int GetColunaLeft(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetColunaLeft(pIDColuna); });
  }
  int GetColunaWidth(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetColunaWidth(pIDColuna); });
  }
  // The column may be given by ID or by index; the type of the second argument chooses the
  // overload, here and in the typed variants.
  std::string GetCell(int nItem, const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCell(nItem, pIDColuna); });
  }
  int GetCellInteiro(int nItem, const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellInteiro(nItem, pIDColuna); });
  }
  double GetCellNumero(int nItem, const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellNumero(nItem, pIDColuna); });
  }
  bool GetCellBoolean(int nItem, const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellBoolean(nItem, pIDColuna); });
  }
  // Both numbers count from 0 in the table's own lists. The item number includes hidden items, and
  // the column number includes the ID column and the columns not shown, so it is not an index into
  // an item's values.
  std::string GetCell(int nItem, int nColuna) override {
    return Com([&](auto& t) { return t.GetCell(nItem, nColuna); });
  }
  int GetCellInteiro(int nItem, int nColuna) override {
    return Com([&](auto& t) { return t.GetCellInteiro(nItem, nColuna); });
  }
  double GetCellNumero(int nItem, int nColuna) override {
    return Com([&](auto& t) { return t.GetCellNumero(nItem, nColuna); });
  }
  bool GetCellBoolean(int nItem, int nColuna) override {
    return Com([&](auto& t) { return t.GetCellBoolean(nItem, nColuna); });
  }
  std::string GetCellAtual(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellAtual(pIDColuna); });
  }
  int GetCellAtualInteiro(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellAtualInteiro(pIDColuna); });
  }
  double GetCellAtualNumero(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellAtualNumero(pIDColuna); });
  }
  bool GetCellAtualBoolean(const std::string& pIDColuna) override {
    return Com([&](auto& t) { return t.GetCellAtualBoolean(pIDColuna); });
  }
  // The rectangle is a value computed at the time of the call; scrolling or resizing the panel
  // later does not update the client's copy.
  TRect GetCellScreenRect(int nItem, int nCol) override {
    return Com([&](auto& t) { return t.GetCellScreenRect(nItem, nCol); });
  }
  TRect GetItemScreenRect(int nItem) override { return Com([&](auto& t) { return t.GetItemScreenRect(nItem); }); }
  TRect GetColunaScreenRect(int nCol) override { return Com([&](auto& t) { return t.GetColunaScreenRect(nCol); }); }
  TRect GetScreenRect() override { return Com([&](auto& t) { return t.GetScreenRect(); }); }
  void SetCellsInColuna(const std::string& pIDColuna, const std::string& pValor) override {
    Com([&](auto& t) { t.SetCellsInColuna(pIDColuna, pValor); });
  }
  void SetCellsInColuna(int nCol, const std::string& pValor) override {
    Com([&](auto& t) { t.SetCellsInColuna(nCol, pValor); });
  }
  // The SetCell family passes the value on in its own type, so the table's matching overload does
  // the conversion to cell text. Changing a parameter type here would silently select another
  // overload.
  void SetCell(int nItem, const std::string& pIDColuna, const std::string& pValor) override {
    Com([&](auto& t) { t.SetCell(nItem, pIDColuna, pValor); });
  }
  void SetCell(int nItem, const std::string& pIDColuna, int pValor) override {
    Com([&](auto& t) { t.SetCell(nItem, pIDColuna, pValor); });
  }
  void SetCell(int nItem, const std::string& pIDColuna, double pValor) override {
    Com([&](auto& t) { t.SetCell(nItem, pIDColuna, pValor); });
  }
  // Text must arrive as a std::string: a bare string literal converts to bool by a standard
  // conversion, which C++ prefers to building a std::string, so this overload would be chosen.
  void SetCell(int nItem, const std::string& pIDColuna, bool pValor) override {
    Com([&](auto& t) { t.SetCell(nItem, pIDColuna, pValor); });
  }
  void SetCell(int nItem, int nCol, const std::string& pValor) override {
    Com([&](auto& t) { t.SetCell(nItem, nCol, pValor); });
  }
  void SetCell(int nItem, int nCol, int pValor) override { Com([&](auto& t) { t.SetCell(nItem, nCol, pValor); }); }
  void SetCell(int nItem, int nCol, double pValor) override { Com([&](auto& t) { t.SetCell(nItem, nCol, pValor); }); }
  void SetCell(int nItem, int nCol, bool pValor) override { Com([&](auto& t) { t.SetCell(nItem, nCol, pValor); }); }
  void SetCellByID(int pIDItem, const std::string& pIDColuna, const std::string& pValor) override {
    Com([&](auto& t) { t.SetCellByID(pIDItem, pIDColuna, pValor); });
  }
  // Unlike SetCell, the typed forms by item ID are turned into text here and use the table's text
  // version; 12 is passed on as "12". The conversion sits inside the lambda, so it is skipped when
  // there is no table and its failures are handled by Com.
  void SetCellByID(int pIDItem, const std::string& pIDColuna, int pValor) override {
    Com([&](auto& t) { t.SetCellByID(pIDItem, pIDColuna, IntToTexto(pValor)); });
  }
  void SetCellByID(int pIDItem, const std::string& pIDColuna, double pValor) override {
    Com([&](auto& t) { t.SetCellByID(pIDItem, pIDColuna, FloatToTexto(pValor)); });
  }
  // Uses the same conversion as the Ativo and Oculto lines of the record text, so a boolean set by
  // ID has the spelling the exports use for those flags.
  void SetCellByID(int pIDItem, const std::string& pIDColuna, bool pValor) override {
    Com([&](auto& t) { t.SetCellByID(pIDItem, pIDColuna, BoolToTexto(pValor)); });
  }
  void SetCellErro(int nItem, int nCol, bool pValor) override {
    Com([&](auto& t) { t.SetCellErro(nItem, nCol, pValor); });
  }
  void SetCellErro(int nItem, const std::string& pIDColuna, bool pValor) override {
    Com([&](auto& t) { t.SetCellErro(nItem, pIDColuna, pValor); });
  }
  void SetCellErroByID(int pIDItem, const std::string& pIDColuna, bool pValor) override {
    Com([&](auto& t) { t.SetCellErroByID(pIDItem, pIDColuna, pValor); });
  }
  void DesselecionarAllItens() override { Com([&](auto& t) { t.DesselecionarAllItens(); }); }
  // From here on each setter goes to the table method of the same name with a capital S. Nothing
  // is stored in this object: a value set before Iniciar is lost, and a table created by a later
  // Iniciar starts with its own defaults.
  void setDelayUpdateTela(int pValor) override { Com([&](auto& t) { t.SetDelayUpdateTela(pValor); }); }
  void setShowHint(bool pValor) override { Com([&](auto& t) { t.SetShowHint(pValor); }); }
  void setBuffered(bool pValor) override { Com([&](auto& t) { t.SetBuffered(pValor); }); }
  void setAlturaLinhaAuto(bool pValor) override { Com([&](auto& t) { t.SetAlturaLinhaAuto(pValor); }); }
  void setAlturaLinhaPadrao(int pValor) override { Com([&](auto& t) { t.SetAlturaLinhaPadrao(pValor); }); }
  void setAlturaLinhaZeroAuto(bool pValor) override { Com([&](auto& t) { t.SetAlturaLinhaZeroAuto(pValor); }); }
  void setAlturaLinhaZeroPadrao(int pValor) override { Com([&](auto& t) { t.SetAlturaLinhaZeroPadrao(pValor); }); }
  void setAlturaLinhaUmAuto(bool pValor) override { Com([&](auto& t) { t.SetAlturaLinhaUmAuto(pValor); }); }
  void setAlturaLinhaUmPadrao(int pValor) override { Com([&](auto& t) { t.SetAlturaLinhaUmPadrao(pValor); }); }
  void setSelecionado(int pValor) override { Com([&](auto& t) { t.SetSelecionado(pValor); }); }
  void setPermiteQuickEditBoolean(bool pValor) override { Com([&](auto& t) { t.SetPermiteQuickEditBoolean(pValor); }); }
  void setPermiteAdicionar(bool pValor) override { Com([&](auto& t) { t.SetPermiteAdicionar(pValor); }); }
  void setPermiteRemover(bool pValor) override { Com([&](auto& t) { t.SetPermiteRemover(pValor); }); }
  void setPermiteCopiarItem(bool pValor) override { Com([&](auto& t) { t.SetPermiteCopiarItem(pValor); }); }
  void setPermiteColarItem(bool pValor) override { Com([&](auto& t) { t.SetPermiteColarItem(pValor); }); }
  void setPermiteFiltroExterno(bool pValor) override { Com([&](auto& t) { t.SetPermiteFiltroExterno(pValor); }); }
  void setPermiteSelecao(bool pValor) override { Com([&](auto& t) { t.SetPermiteSelecao(pValor); }); }
  void setPermiteFiltro(bool pValor) override { Com([&](auto& t) { t.SetPermiteFiltro(pValor); }); }
  void setPermiteOcultar(bool pValor) override { Com([&](auto& t) { t.SetPermiteOcultar(pValor); }); }
  void setPermitePreecherColuna(bool pValor) override { Com([&](auto& t) { t.SetPermitePreecherColuna(pValor); }); }
  void setPermiteRankear(bool pValor) override { Com([&](auto& t) { t.SetPermiteRankear(pValor); }); }
  void setPermiteRedimensionarColunas(bool pValor) override {
    Com([&](auto& t) { t.SetPermiteRedimensionarColunas(pValor); });
  }
  void setPermiteCopiarColuna(bool pValor) override { Com([&](auto& t) { t.SetPermiteCopiarColuna(pValor); }); }
  void setPermiteColarColuna(bool pValor) override { Com([&](auto& t) { t.SetPermiteColarColuna(pValor); }); }
  void setExibirLinhasVerticais(bool pValor) override { Com([&](auto& t) { t.SetExibirLinhasVerticais(pValor); }); }
  void setExibirLinhasHorizontais(bool pValor) override { Com([&](auto& t) { t.SetExibirLinhasHorizontais(pValor); }); }
  void setExibirSecundarias(bool pValor) override { Com([&](auto& t) { t.SetExibirSecundarias(pValor); }); }
  void setExibirLinhaZero(bool pValor) override { Com([&](auto& t) { t.SetExibirLinhaZero(pValor); }); }
  void setExibirLinhaUm(bool pValor) override { Com([&](auto& t) { t.SetExibirLinhaUm(pValor); }); }
  void setAtivado(bool pValor) override { Com([&](auto& t) { t.SetAtivado(pValor); }); }
  void setEditavel(bool pValor) override { Com([&](auto& t) { t.SetEditavel(pValor); }); }
  void setDesselecionavel(bool pValor) override { Com([&](auto& t) { t.SetDesselecionavel(pValor); }); }
  // This setting also affects workbook import. With the ID column on, a sheet whose first title
  // equals the first column's title is taken to lead with IDs, and that sheet column is removed
  // before the items are read.
  void setColunaID(bool pValor) override { Com([&](auto& t) { t.SetColunaID(pValor); }); }
  void setExisteAutoFixErros(bool pValor) override { Com([&](auto& t) { t.SetExisteAutoFixErros(pValor); }); }
  void setAutoAjustarUltimaColuna(bool pValor) override { Com([&](auto& t) { t.SetAutoAjustarUltimaColuna(pValor); }); }
  void setAutoSelecionarItemInserido(bool pValor) override {
    Com([&](auto& t) { t.SetAutoSelecionarItemInserido(pValor); });
  }
  void setAutoScrollItemInserido(bool pValor) override { Com([&](auto& t) { t.SetAutoScrollItemInserido(pValor); }); }
  void setAutoSelecionarItemRemovido(bool pValor) override {
    Com([&](auto& t) { t.SetAutoSelecionarItemRemovido(pValor); });
  }
  void setAutoRenumerarID(bool pValor) override { Com([&](auto& t) { t.SetAutoRenumerarID(pValor); }); }
  void setCorLinhaZero(TColor pValor) override { Com([&](auto& t) { t.SetCorLinhaZero(pValor); }); }
  void setCorLinhaUm(TColor pValor) override { Com([&](auto& t) { t.SetCorLinhaUm(pValor); }); }
  void setCorItemSelecionado(TColor pValor) override { Com([&](auto& t) { t.SetCorItemSelecionado(pValor); }); }
  void setItemDefault(const TVetorStr& pValor) override { Com([&](auto& t) { t.SetItemDefault(pValor); }); }
  // The getters read the table's properties, whose names lack the "get". They report the table's
  // present state, including changes made by its user, because no copy is kept here.
  bool getPermiteAdicionar() override { return Com([&](auto& t) { return t.PermiteAdicionar(); }); }
  bool getPermiteRemover() override { return Com([&](auto& t) { return t.PermiteRemover(); }); }
  bool getPermiteFiltroExterno() override { return Com([&](auto& t) { return t.PermiteFiltroExterno(); }); }
  int getTotalItens() override { return Com([&](auto& t) { return t.TotalItens(); }); }
  int getTotalItensNaoOcultos() override { return Com([&](auto& t) { return t.TotalItensNaoOcultos(); }); }
  int getSelecionado() override { return Com([&](auto& t) { return t.Selecionado(); }); }
  bool getExibirSecundarias() override { return Com([&](auto& t) { return t.ExibirSecundarias(); }); }
  TVetorStr getItemSelecionado() override { return Com([&](auto& t) { return t.ItemSelecionado(); }); }
  int getLarguraColunasVisiveis() override { return Com([&](auto& t) { return t.LarguraColunasVisiveis(); }); }
  bool getEditandoCampo() override { return Com([&](auto& t) { return t.EditandoCampo(); }); }

 private:
  // Calls pOperacao on the table and returns its answer; without a table (a failed Iniciar, or
  // after Finalizar) the neutral answer. A failure inside is shown, not thrown to the client.
  template <class F>
  auto Com(F&& pOperacao) -> std::invoke_result_t<F, TGridSheetWithExport&> {
    using R = std::invoke_result_t<F, TGridSheetWithExport&>;
    // Tested on every call, since the table exists only between a successful Iniciar and
    // Finalizar.
    if (GridSheet) {
      try {
        // This return also compiles for operations without an answer, because C++ lets a function
        // returning void return a void expression. One body therefore serves both kinds.
        return pOperacao(*GridSheet);
      } catch (const std::exception& e) {
        // After the message control falls through to the neutral answer below. What the operation
        // had already changed in the table is not undone here.
        platform::ShowMessage(e.what());
      }
    }
    // The neutral answer is a value-initialized R: 0 for a number, false for a bool, an empty
    // string for text. An operation's return type must therefore be default constructible, and a
    // void one skips this line at compile time.
    if constexpr (!std::is_void_v<R>) return R{};
  }

  // Owned here and deleted after the table. Its DllScrollPanel member is registered by address, so
  // this object must stay alive while the registration lasts.
  TScrollPanelDll* JanelaTabela = nullptr;
  // The panel keeps this member's address, so the object must not be moved while the panel exists,
  // and the table may be replaced or deleted only through this variable.
  TGridSheetWithExport* GridSheet = nullptr;
};

TClass TCustomDLLGridSheet::ClassInfo() {
  // Built once, on the first call, and kept in a static, so the returned pointer stays valid for
  // later callers. It declares no properties or events beyond those of TintGridSheet, whose event
  // names are what Preparar matches with the table's.
  static const TClassInfo info = rtti::Classe<TCustomDLLGridSheet, TintGridSheet>("TCustomDLLGridSheet").Montar();
  return &info;
}

}  // namespace GridSheet

// Stands outside the namespace, so the class is given by its qualified name.
ORV_DLLFUNC(GridSheet::TCustomDLLGridSheet)
