// TGridSheet: the column operations.
#include "table/GridSheet/control/clGridSheet.h"

using namespace tpGridSheet;

// Looks the ID up in a map and does not scan Colunas, so the map must follow every change to the
// order or number of columns. A missing ID gives -1 without an alert.
int TGridSheet::IndiceColuna(const std::string& pIDColuna) const {
  ++fColunasVisitadas;
  const auto achada = fIndicePorID.find(pIDColuna);
  return achada == fIndicePorID.end() ? -1 : achada->second;
}

// Call this after replacing or deleting columns: a deletion shifts the later indexes, so the whole
// map is rebuilt. When an ID repeats, try_emplace keeps the first column that has it.
void TGridSheet::ColunasTrocadas() {
  fIndicePorID.clear();
  for (int c = 0; c < Colunas.Length(); ++c) fIndicePorID.try_emplace(Colunas[c].ID, c);
  fColunasEmDia = 0;
}

// For callers that expect the column to exist. The alert does not stop them, so they must still
// test for -1 before indexing Colunas.
int TGridSheet::IndiceColunaOuAlerta(const std::string& pIDColuna) const {
  const int c = IndiceColuna(pIDColuna);
  if (c < 0) AlertarErroProgramacao(pIDColuna);
  return c;
}

// The pointer goes into Colunas itself, so drop it before adding or removing columns.
TColuna* TGridSheet::ColunaOuAlerta(const std::string& pIDColuna) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c < 0 ? nullptr : &Colunas[c];
}

void TGridSheet::AdicionarColuna(const std::string& pIDColuna, const std::string& pTexto, TAlinhamento pAlinhamento,
                                 bool pOcultavel, bool pFiltravel, TGridSheetTipo pTipo, int pPrecisao) {
  TColuna coluna;
  coluna.ID = pIDColuna;
  coluna.Precisao = pPrecisao;
  coluna.Texto = pTexto;
  coluna.Tipo = pTipo;
  coluna.Alinhamento = pAlinhamento;
  coluna.Editavel = true;
  coluna.Filtravel = pFiltravel;
  coluna.Ocultavel = pOcultavel;
  coluna.TipoLargura = cltAutoGeral;
  coluna.CorFundo = CorFundo();
  Colunas.Append(coluna);
  // Appending shifts no index, so one new entry is enough and no rebuild is needed. A repeated ID
  // leaves the entry with the earlier column, and the new one can then be reached by index only.
  fIndicePorID.try_emplace(pIDColuna, Colunas.High());
  MedirTitulo(Colunas.High());
  // The columns before the new one do not move, so the layout starts at it.
  PosicionarColunasDesde(Colunas.High());
}

void TGridSheet::AdicionarColunas(const TArrayColuna& pColunas) {
  AdicionarArrayColunaToArray(Colunas, pColunas);
  ColunasTrocadas();
  MedirTodasColunas();
  PosicionarColunas();
}

void TGridSheet::SubstituirColunas(const TArrayColuna& pColunas) {
  Colunas = CopiarArrayColuna(pColunas);
  ColunasTrocadas();
  // The sort column is kept by index. If the new list still has that index, sorting stays there,
  // whatever column now holds it; otherwise it falls back to column 0 when ColunaID() holds, or to
  // -1 for none.
  if (!ColunaValida(Indexador.Coluna)) Indexador.Coluna = ColunaID() ? 0 : -1;
  MedirTodasColunas();
  PosicionarColunas();
}

void TGridSheet::SetColunaEditavel(const std::string& pIDColuna, bool pValor) {
  if (TColuna* c = ColunaOuAlerta(pIDColuna)) c->Editavel = pValor;
}

// A change of one column's width or of whether it shows moves only that column and those after it.
void TGridSheet::SetColunaVisivel(const std::string& pIDColuna, bool pValor) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].Ocultada = !pValor;
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaLargura(const std::string& pIDColuna, int pLargura) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].LarguraImposta = pLargura;
  // The imposed width and this type go together: for a cltValor column, a title that measures
  // wider on new plot options causes no new layout.
  Colunas[c].TipoLargura = cltValor;
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaSecundaria(const std::string& pIDColuna, bool pValor) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].Secundaria = pValor;
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaTipo(const std::string& pIDColuna, TGridSheetTipo pTipo) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].Tipo = pTipo;
  // Measuring only widens, so the old width is cleared first; otherwise the column would stay as
  // wide as its texts were under the former type.
  Colunas[c].LarguraItens = 0;
  MedirColuna(c);
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaAlinhamento(const std::string& pIDColuna, TAlinhamento pAlinhamento) {
  if (TColuna* c = ColunaOuAlerta(pIDColuna)) {
    c->Alinhamento = pAlinhamento;
    ReDesenhar();
  }
}

void TGridSheet::SetColunaTipoLargura(const std::string& pIDColuna, TcolTipoLargura pTipoLargura) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].TipoLargura = pTipoLargura;
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaFiltravel(const std::string& pIDColuna, bool pValor) {
  if (TColuna* c = ColunaOuAlerta(pIDColuna)) c->Filtravel = pValor;
}

void TGridSheet::SetColunaTitulo(const std::string& pIDColuna, const std::string& pTexto) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  Colunas[c].Texto = pTexto;
  // Cleared for the same reason, so that a shorter title can narrow the column.
  Colunas[c].LarguraTitulo = 0;
  MedirTitulo(c);
  PosicionarColunasDesde(c);
}

void TGridSheet::SetColunaCorFundo(const std::string& pIDColuna, TColor pCor) {
  if (TColuna* c = ColunaOuAlerta(pIDColuna)) {
    c->CorFundo = pCor;
    ReDesenhar();
  }
}

void TGridSheet::AdicionarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  TVetorStr copia;
  CopiarVetorStr(copia, pOpcoes);
  Colunas[c].Opcoes.AppendAll(copia);
  // The index -1 is no item's: what changed is the list of choices, not a cell. Only a choice
  // column has its width depend on that list here.
  if (Colunas[c].Tipo == tpTab_Escolha && MedirCelula(c, -1)) PosicionarColunasDesde(c);
}

void TGridSheet::AtualizarColunaOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  // Cells holding a text that is no longer in the list keep it; the new list is applied to later
  // pastes by TextoColado.
  CopiarVetorStr(Colunas[c].Opcoes, pOpcoes);
  if (Colunas[c].Tipo == tpTab_Escolha && MedirCelula(c, -1)) PosicionarColunasDesde(c);
}

void TGridSheet::AdicionarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  TVetorStr copia;
  CopiarVetorStr(copia, pOpcoes);
  Colunas[c].PlotOpcoes.AppendAll(copia);
  const int antes = Colunas[c].LarguraTitulo;
  MedirTitulo(c);
  // The plot options are measured together with the title. Going from 80 to 95 lays out again from
  // this column on, while staying at 80 does not.
  if (Colunas[c].LarguraTitulo > antes && Colunas[c].TipoLargura != cltValor) PosicionarColunasDesde(c);
}

void TGridSheet::AtualizarColunaPlotOpcoes(const std::string& pIDColuna, const TVetorStr& pOpcoes) {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  if (c < 0) return;
  CopiarVetorStr(Colunas[c].PlotOpcoes, pOpcoes);
  // The old width is not cleared here, so a shorter list does not narrow the column.
  const int antes = Colunas[c].LarguraTitulo;
  MedirTitulo(c);
  if (Colunas[c].LarguraTitulo > antes && Colunas[c].TipoLargura != cltValor) PosicionarColunasDesde(c);
}

TVetorStr TGridSheet::GetColunaOpcoes(const std::string& pIDColuna) {
  TVetorStr copia;
  if (const TColuna* c = ColunaOuAlerta(pIDColuna)) CopiarVetorStr(copia, c->Opcoes);
  return copia;
}

TVetorStr TGridSheet::GetColunaPlotOpcoes(const std::string& pIDColuna) {
  TVetorStr copia;
  if (const TColuna* c = ColunaOuAlerta(pIDColuna)) CopiarVetorStr(copia, c->PlotOpcoes);
  return copia;
}

// Uses the look-up without the alert, since asking about a missing column is a valid question
// here.
bool TGridSheet::ExisteColuna(const std::string& pIDColuna) const { return IndiceColuna(pIDColuna) >= 0; }

bool TGridSheet::ExisteColunasSecundarias() const {
  for (const TColuna& c : Colunas)
    if (c.Secundaria) return true;
  return false;
}

// Gives the position among an item's values, as in the vector from GetItem, and not the column
// index that GetColuna takes.
int TGridSheet::GetColunaIndex(const std::string& pIDColuna) { return IndiceValor(IndiceColunaOuAlerta(pIDColuna)); }

// Compares titles exactly and takes the first match, so columns that share a title cannot be told
// apart here.
int TGridSheet::GetColunaIndexByDescricao(const std::string& pTexto) {
  for (int c = 0; c < Colunas.Length(); ++c)
    if (Colunas[c].Texto == pTexto) return IndiceValor(c);
  AlertarErroProgramacao(pTexto);
  return IndiceValor(-1);
}

std::string TGridSheet::GetColunaID(int n) const { return ColunaValida(n) ? Colunas[n].ID : std::string(); }

int TGridSheet::GetColunaLeft(const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  // Relative to the horizontal scroll, so it can be negative for a column scrolled out to the
  // left: Xi 30 with an offset of 100 gives -70. A -1 is therefore not proof of an unknown ID.
  return c < 0 ? -1 : Colunas[c].Xi - DeslocamentoHorizontal();
}

int TGridSheet::GetColunaWidth(const std::string& pIDColuna) const {
  const int c = IndiceColunaOuAlerta(pIDColuna);
  return c < 0 ? -1 : GetColunaWidth(c);
}

int TGridSheet::GetColunaWidth(int n) const { return ColunaValida(n) ? Colunas[n].Xf - Colunas[n].Xi : -1; }

void TGridSheet::RemoverColunas() {
  // Must be read before Colunas is emptied, as it decides whether an ID column is put back.
  const bool tinhaID = ColunaID();
  Colunas = TArrayColuna();
  ColunasTrocadas();
  // The pending measurements refer to columns that are gone, so they are dropped before any new
  // column takes over those indexes.
  ColunasRequerMedicao = TVetorInt();
  CelulasRequerMedicao.clear();
  ItensRequerMedicao = -1;
  if (tinhaID) {
    AdicionarColuna("ID", "ID", alCentro, false, false, tpTab_ID, 0);
    // AdicionarColuna makes each column editable, so the ID column has to be closed again.
    Colunas[0].Editavel = false;
  }
  // The sort column is gone with its column: the ID column sorts, or nothing does.
  if (!ColunaValida(Indexador.Coluna)) Indexador.Coluna = tinhaID ? 0 : -1;
  PosicionarColunas();
}

// The removed column's cell leaves every item too, so that each later column keeps reading its
// own cell; a sort column behind it moves back with its column.
void TGridSheet::RemoverColuna(int n) {
  if (!ColunaValida(n)) return;
  // Worked out before the column is deleted, while n still names it. Items holding {a, b, c} keep
  // {a, c} when v is 1, and an item too short to have that cell is left as it is.
  const int v = IndiceValor(n);
  if (v >= 0)
    for (TItem& item : Itens)
      if (v < item.Valores.Length()) item.Valores.Delete(v);
  Colunas.Delete(n);
  ColunasTrocadas();
  // With sorting on column 4, removing column 2 moves it to 3, and removing column 4 itself leaves
  // -1, no sort column.
  if (Indexador.Coluna == n) Indexador.Coluna = -1;
  else if (Indexador.Coluna > n) --Indexador.Coluna;
  PosicionarColunas();
}

TArrayColuna TGridSheet::GetColunas() const { return CopiarArrayColuna(Colunas); }

TColuna TGridSheet::GetColuna(int n) const { return ColunaValida(n) ? CopiarRegistroColuna(Colunas[n]) : TColuna(); }
