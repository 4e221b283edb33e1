// TGridSheet: cells and look-ups.
#include "table/GridSheet/control/clGridSheet.h"

#include <functional>

#include "framework/clRegional.h"

using namespace tpGridSheet;

namespace {
// TextoArmazenado returns a reference, so its failure path needs a string that outlives the call;
// a temporary there would dangle.
const std::string kVazio;
}

// Columns and stored values are numbered apart: IndiceValor turns a column index into a position
// in the item's Valores, and is negative for a column that stores nothing there, such as the ID.
// An item may hold fewer values than there are columns, and a cell it lacks reads as empty. The
// reference points into the item, so do not keep it across a call that can resize Valores, such as
// CelulaParaGravar.
const std::string& TGridSheet::TextoArmazenado(int nItem, int nColuna) const {
  if (!ItemValido(nItem) || !ColunaValida(nColuna)) return kVazio;
  const int v = IndiceValor(nColuna);
  const TArrayTabValor& valores = Itens[nItem].Valores;
  return v >= 0 && v < valores.Length() ? valores[v].Valor : kVazio;
}

// The way to a cell that is about to be written. It creates the cell if the item is short: with 2
// stored values, asking for position 4 grows the array to 5. It gives null for an invalid index
// and for a column without stored values, so callers test the pointer unless they ruled both out
// first. The pointer holds until Valores is next resized.
TTabValor* TGridSheet::CelulaParaGravar(int nItem, int nColuna) {
  if (!ItemValido(nItem) || !ColunaValida(nColuna)) return nullptr;
  const int v = IndiceValor(nColuna);
  if (v < 0) return nullptr;
  TArrayTabValor& valores = Itens[nItem].Valores;
  if (v >= valores.Length()) valores.SetLength(v + 1);
  return &valores[v];
}

// The handler gets the IDs of the column and item, not their indexes. For the ID column the stored
// text is empty, so a handler has to work from the item ID it is given.
std::string TGridSheet::GetTextoExibido(int nItem, int nColuna) const {
  const std::string& valor = TextoArmazenado(nItem, nColuna);
  if (!fOnGetPlotTexto || !ColunaValida(nColuna) || !ItemValido(nItem)) return valor;
  const TColuna& c = Colunas[nColuna];
  return fOnGetPlotTexto(valor, c.ID, Itens[nItem].ID, c.PlotOpcaoAtual);
}

// ---- Reading. The ID column reads as the item's ID.
std::string TGridSheet::GetCell(int nItem, int nColuna) const {
  // A valid column with no value position is the ID column, whose text is made from the item on
  // each read. It must be caught here, because TextoArmazenado would give an empty text for it.
  if (ColunaValida(nColuna) && IndiceValor(nColuna) < 0) return ItemValido(nItem) ? IntToTexto(Itens[nItem].ID) : "";
  return TextoArmazenado(nItem, nColuna);
}

std::string TGridSheet::GetCell(int nItem, const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c < 0 ? std::string() : GetCell(nItem, c);
}

// The -1 answers for an invalid column only. An invalid item reads as empty text and gives
// whatever TextoToInt makes of that, and a cell that really holds -1 looks the same as the
// failure.
int TGridSheet::GetCellInteiro(int nItem, int nColuna) const {
  return ColunaValida(nColuna) ? TextoToInt(GetCell(nItem, nColuna)) : -1;
}
int TGridSheet::GetCellInteiro(int nItem, const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c < 0 ? -1 : GetCellInteiro(nItem, c);
}
double TGridSheet::GetCellNumero(int nItem, int nColuna) const {
  return ColunaValida(nColuna) ? TextoToFloat(GetCell(nItem, nColuna)) : -1.0;
}
double TGridSheet::GetCellNumero(int nItem, const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c < 0 ? -1.0 : GetCellNumero(nItem, c);
}
// No index check is needed: GetCell gives an empty text for a bad item or column, and that is what
// gets converted.
bool TGridSheet::GetCellBoolean(int nItem, int nColuna) const { return TextoToBool(GetCell(nItem, nColuna)); }
bool TGridSheet::GetCellBoolean(int nItem, const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c >= 0 && GetCellBoolean(nItem, c);
}

// The column is looked up before the selection is tested, so an unknown column ID raises its alert
// even when nothing is selected. The typed variants below keep the same order.
std::string TGridSheet::GetCellAtual(const std::string& pIDColuna) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  const int n = Selecionado();
  return c < 0 || n < 0 ? std::string() : GetCell(n, c);
}
int TGridSheet::GetCellAtualInteiro(const std::string& pIDColuna) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  const int n = Selecionado();
  return c < 0 || n < 0 ? -1 : GetCellInteiro(n, c);
}
double TGridSheet::GetCellAtualNumero(const std::string& pIDColuna) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  const int n = Selecionado();
  return c < 0 || n < 0 ? -1.0 : GetCellNumero(n, c);
}
bool TGridSheet::GetCellAtualBoolean(const std::string& pIDColuna) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  const int n = Selecionado();
  return c >= 0 && n >= 0 && GetCellBoolean(n, c);
}

// ---- Writing: the column's measured width grows to fit; no repaint of its own.
void TGridSheet::SetCell(int nItem, int nColuna, const std::string& pValor) {
  TTabValor* celula = CelulaParaGravar(nItem, nColuna);
  if (!celula) return;
  celula->Valor = pValor;
  // The layout of the columns is redone only when this cell made its column wider. The other
  // SetCell overloads turn their value into text and end up here, so this rule holds for them too.
  if (MedirCelula(nColuna, nItem)) PosicionarColunas();
}
// Keep this overload: without it a string literal would choose the bool one, since a pointer
// converts to bool by a built-in conversion, which C++ prefers to building a std::string. The
// pointer must not be null.
void TGridSheet::SetCell(int nItem, int nColuna, const char* pValor) { SetCell(nItem, nColuna, std::string(pValor)); }
void TGridSheet::SetCell(int nItem, int nColuna, int pValor) { SetCell(nItem, nColuna, IntToTexto(pValor)); }
void TGridSheet::SetCell(int nItem, int nColuna, double pValor) { SetCell(nItem, nColuna, FloatToTexto(pValor)); }
void TGridSheet::SetCell(int nItem, int nColuna, bool pValor) { SetCell(nItem, nColuna, BoolToTexto(pValor)); }

void TGridSheet::SetCell(int nItem, const std::string& pIDColuna, const std::string& pValor) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c >= 0) SetCell(nItem, c, pValor);
}
void TGridSheet::SetCell(int nItem, const std::string& pIDColuna, const char* pValor) {
  SetCell(nItem, pIDColuna, std::string(pValor));
}
void TGridSheet::SetCell(int nItem, const std::string& pIDColuna, int pValor) {
  SetCell(nItem, pIDColuna, IntToTexto(pValor));
}
void TGridSheet::SetCell(int nItem, const std::string& pIDColuna, double pValor) {
  SetCell(nItem, pIDColuna, FloatToTexto(pValor));
}
void TGridSheet::SetCell(int nItem, const std::string& pIDColuna, bool pValor) {
  SetCell(nItem, pIDColuna, BoolToTexto(pValor));
}

// An unknown item ID is passed over in silence, and the column ID is then not checked either, so
// no alert is raised.
void TGridSheet::SetCellByID(int pIDItem, const std::string& pIDColuna, const std::string& pValor) {
  const int n = GetItemNumero(pIDItem);
  if (n >= 0) SetCell(n, pIDColuna, pValor);
}

void TGridSheet::SetCellsInColuna(int nColuna, const std::string& pTexto) {
  // This test also covers the loop below: with a valid column that has a value position, and n
  // within the items, CelulaParaGravar cannot return null, so its result is used without a test.
  if (!ColunaValida(nColuna) || IndiceValor(nColuna) < 0) return;
  bool cresceu = false;
  for (int n = 0; n < Itens.Length(); ++n) {
    CelulaParaGravar(n, nColuna)->Valor = pTexto;
    // MedirCelula stands first so that it runs for every item. With the operands swapped, the
    // first growth would short-circuit the rest, and a wider text further down would not be
    // measured.
    cresceu = MedirCelula(nColuna, n) || cresceu;
  }
  // One layout after the loop serves all the items, where calling SetCell for each could lay out
  // once per growth.
  if (cresceu) PosicionarColunas();
}

void TGridSheet::SetCellsInColuna(const std::string& pIDColuna, const std::string& pTexto) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c >= 0) SetCellsInColuna(c, pTexto);
}

// A mark changes how the cell looks but not its text, so this repaints without measuring. Marking
// a cell the item does not have yet creates it with an empty text.
void TGridSheet::SetCellErro(int nItem, int nColuna, bool pValor) {
  TTabValor* celula = CelulaParaGravar(nItem, nColuna);
  if (!celula) return;
  celula->Erro = pValor;
  ReDesenhar();
}

void TGridSheet::SetCellErro(int nItem, const std::string& pIDColuna, bool pValor) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c >= 0) SetCellErro(nItem, c, pValor);
}

void TGridSheet::SetCellErroByID(int pIDItem, const std::string& pIDColuna, bool pValor) {
  const int n = GetItemNumero(pIDItem);
  if (n >= 0) SetCellErro(n, pIDColuna, pValor);
}

// ---- Error marks: only cells of value columns count.
bool TGridSheet::ExisteErroNoItemColuna(int nItem, int nColuna) const {
  if (!ItemValido(nItem) || !ColunaValida(nColuna)) return false;
  const int v = IndiceValor(nColuna);
  const TArrayTabValor& valores = Itens[nItem].Valores;
  // Reads without creating: a cell the item lacks counts as having no error.
  return v >= 0 && v < valores.Length() && valores[v].Erro;
}

// Hidden items count too, so a column can report an error that is not on view.
bool TGridSheet::ExisteErroNaColuna(int nColuna) const {
  for (int n = 0; n < Itens.Length(); ++n)
    if (ExisteErroNoItemColuna(n, nColuna)) return true;
  return false;
}

// Stops at the first mark found; data without errors costs a pass over every item for each column.
bool TGridSheet::ExisteErroNosDados() const {
  for (int c = 0; c < Colunas.Length(); ++c)
    if (ExisteErroNaColuna(c)) return true;
  return false;
}

// ---- Items by index and by ID.
bool TGridSheet::ExisteItem(int nItem) const { return ItemValido(nItem); }
bool TGridSheet::ExisteItemID(int pIDItem) const { return GetItemNumero(pIDItem) >= 0; }
int TGridSheet::GetItemID(int nItem) const { return ItemValido(nItem) ? Itens[nItem].ID : -1; }

// A linear search, so looking up many IDs in a loop costs items times IDs. If two items share an
// ID, the first one is found. The -1 for a missing ID can go straight to methods that check the
// item index, as GetItemByID does.
int TGridSheet::GetItemNumero(int pIDItem) const {
  for (int n = 0; n < Itens.Length(); ++n)
    if (Itens[n].ID == pIDItem) return n;
  return -1;
}

// The height comes from the item's stored top and bottom, so it is as recent as the last layout of
// the items.
int TGridSheet::GetItemAltura(int nItem) const { return ItemValido(nItem) ? Itens[nItem].Yf - Itens[nItem].Yi : -1; }

// Returns the index of the item, not its ID. The comparison is exact and uses the text of GetCell,
// not the one fOnGetPlotTexto makes for display.
int TGridSheet::ProcurarItemID(const std::string& pValor, int nColuna) const {
  if (!ColunaValida(nColuna)) return -1;
  for (int n = 0; n < Itens.Length(); ++n)
    if (GetCell(n, nColuna) == pValor) return n;
  return -1;
}

// Resolves the column ID once, then asks pIgual(item, column) from item 0 on and stops at the
// first true. For an unknown column pIgual is not called at all.
int TGridSheet::PrimeiroItemNaColuna(const std::string& pIDColuna, const std::function<bool(int, int)>& pIgual) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return -1;
  for (int n = 0; n < Itens.Length(); ++n)
    if (pIgual(n, c)) return n;
  return -1;
}

int TGridSheet::GetFirstItemIndexInColuna(const std::string& pIDColuna, const std::string& pValor) {
  return PrimeiroItemNaColuna(pIDColuna, [&](int n, int c) { return GetCell(n, c) == pValor; });
}
int TGridSheet::GetFirstItemIndexInColunaInteiro(const std::string& pIDColuna, int pValor) {
  return PrimeiroItemNaColuna(pIDColuna, [&](int n, int c) { return GetCellInteiro(n, c) == pValor; });
}
// The doubles are compared exactly: a pValor computed as 0.1 + 0.2 does not match a cell that
// converts to 0.3.
int TGridSheet::GetFirstItemIndexInColunaNumero(const std::string& pIDColuna, double pValor) {
  return PrimeiroItemNaColuna(pIDColuna, [&](int n, int c) { return GetCellNumero(n, c) == pValor; });
}
int TGridSheet::GetFirstItemIndexInColunaBoolean(const std::string& pIDColuna, bool pValor) {
  return PrimeiroItemNaColuna(pIDColuna, [&](int n, int c) { return GetCellBoolean(n, c) == pValor; });
}

// This is the number of values per item, not the number of items.
int TGridSheet::GetTamanhoDosItens() const { return TotalColunasValor(); }

// ---- Whole columns and items as text.
TVetorStr TGridSheet::GetItensColuna(const std::string& pIDColuna) {
  TVetorStr v;
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return v;
  // Sized to the items, hidden ones included, so position n is always item n. An empty result
  // means an unknown column or a table without items.
  v.SetLength(Itens.Length());
  for (int n = 0; n < Itens.Length(); ++n) v[n] = GetCell(n, c);
  return v;
}

TVetorInt TGridSheet::GetItensColunaInteiro(const std::string& pIDColuna) {
  TVetorInt v;
  for (const std::string& t : GetItensColuna(pIDColuna)) v.Append(TextoToInt(t));
  return v;
}

TVetor TGridSheet::GetItensColunaNumero(const std::string& pIDColuna) {
  TVetor v;
  for (const std::string& t : GetItensColuna(pIDColuna)) v.Append(TextoToFloat(t));
  return v;
}

TVetorBool TGridSheet::GetItensColunaBoolean(const std::string& pIDColuna) {
  TVetorBool v;
  for (const std::string& t : GetItensColuna(pIDColuna)) v.Append(TextoToBool(t));
  return v;
}

// One text per value column: an item's missing cells read "".
TVetorStr TGridSheet::GetItem(int nItem) const {
  TVetorStr v;
  if (!ItemValido(nItem)) return v;
  const int nValores = TotalColunasValor();
  v.SetLength(nValores);
  const TArrayTabValor& valores = Itens[nItem].Valores;
  // Bounded on both sides: with 3 value columns, an item holding 5 values yields its first 3, and
  // one holding 2 leaves the third text empty.
  for (int k = 0; k < nValores && k < valores.Length(); ++k) v[k] = valores[k].Valor;
  return v;
}

TVetorStr TGridSheet::GetItemWithID(int nItem) const {
  TVetorStr v;
  if (!ItemValido(nItem)) return v;
  // The ID goes first, so value k of GetItem is found at position k + 1 here.
  v.Append(FloatToTexto(Itens[nItem].ID));
  v.AppendAll(GetItem(nItem));
  return v;
}

// An unknown ID becomes index -1, which GetItem refuses, so the caller gets an empty vector.
TVetorStr TGridSheet::GetItemByID(int pIDItem) const { return GetItem(GetItemNumero(pIDItem)); }
TVetorStr TGridSheet::GetItemByIDWithID(int pIDItem) const { return GetItemWithID(GetItemNumero(pIDItem)); }

TMatrizStr TGridSheet::GetItens() const {
  TMatrizStr m;
  m.SetLength(Itens.Length());
  for (int n = 0; n < Itens.Length(); ++n) m[n] = GetItem(n);
  return m;
}

TMatrizStr TGridSheet::GetItensWithID() const {
  TMatrizStr m;
  m.SetLength(Itens.Length());
  for (int n = 0; n < Itens.Length(); ++n) m[n] = GetItemWithID(n);
  return m;
}

// An invalid index gives a default TItem, which the caller has to tell from a real one by itself.
TItem TGridSheet::GetRegistroItem(int nItem) const {
  return ItemValido(nItem) ? CopiarRegistroItem(Itens[nItem]) : TItem();
}

TArrayItem TGridSheet::GetRegistrosItens() const { return CopiarArrayItem(Itens); }
