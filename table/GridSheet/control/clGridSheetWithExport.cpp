// TGridSheetWithExport: record text, column records and the plain text export.
#include "table/GridSheet/control/clGridSheetWithExport.h"

#include <algorithm>

#include "framework/Exceptions.h"
#include "framework/RttiRegistro.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "framework/unitStrings.h"

using namespace tpGridSheet;

namespace {

constexpr const char* kAbertura = "<Record>";
constexpr const char* kFechamento = "</Record>";
constexpr const char* kTipoColuna = "tpGridSheet.TColuna";
// The most decimals a column read from a record text shows: those of the smallest double
// (4.9E-324); past them every digit is a padding zero. A damaged project's two thousand million
// made every number cell a text of two gigabytes, and the window system crashed measuring it.
constexpr int kMaximoDecimais = 324;

void Anexar(TVetorStr& pDestino, const TVetorStr& pLinhas) {
  for (const std::string& linha : pLinhas) pDestino.Append(linha);
}

// The column records of the columns, texts with their line breaks kept on one line.
TVetorStr RegistrosColunas(const TArrayColuna& pColunas) {
  TArrayColuna copia = CopiarArrayColuna(pColunas);
  for (TColuna& c : copia) {
    c.ID = GuardarQuebras(c.ID);
    c.Texto = GuardarQuebras(c.Texto);
    for (std::string& o : c.Opcoes) o = GuardarQuebras(o);
    for (std::string& o : c.PlotOpcoes) o = GuardarQuebras(o);
  }
  return TMegaValue(kTipoColuna).ExportarArray(copia);
}

TArrayColuna LerColunas(const TVetorStr& pLinhas) {
  TArrayColuna colunas;
  TMegaValue(kTipoColuna).ImportarArray(colunas, pLinhas);
  for (TColuna& c : colunas) {
    c.ID = RestaurarQuebras(c.ID);
    c.Texto = RestaurarQuebras(c.Texto);
    for (std::string& o : c.Opcoes) o = RestaurarQuebras(o);
    for (std::string& o : c.PlotOpcoes) o = RestaurarQuebras(o);
    c.Precisao = std::min(c.Precisao, kMaximoDecimais);
    // A kind the table does not know (an unknown name reads as the ordinal -1) makes a text
    // column: its cells are kept and it is written back as a kind that reads again. It was written
    // as the first kind, the ID column, which holds no cells, so the next read shifted every
    // item's values by one column.
    if (c.Tipo > tpTab_Escolha) c.Tipo = tpTab_Texto;
  }
  return colunas;
}

// The index of the line that closes the "<Record>" block opened on line pInicio; -1 when that
// line opens no block or the block never closes. For the sort block, which holds no text.
int FimBloco(const TVetorStr& pLinhas, int pInicio) {
  if (pInicio >= pLinhas.Length() || Trim(pLinhas[pInicio]) != kAbertura) return -1;
  int nivel = 0;
  for (int k = pInicio; k < pLinhas.Length(); ++k) {
    const std::string linha = Trim(pLinhas[k]);
    if (linha == kAbertura) ++nivel;
    else if (linha == kFechamento && --nivel == 0) return k;
  }
  return -1;
}

// The index of the line that closes the column block opened on line pInicio; -1 when that line
// opens no block or the block never closes. Each column record is walked field by field, as
// LerColunas will read it: a title or a choice is the user's text and may read like a tag line
// (a history's column title is a variable's description), which a count of tag lines took for
// one, so that the whole table was refused.
int FimBlocoColunas(const TVetorStr& pLinhas, int pInicio) {
  if (pInicio >= pLinhas.Length() || Trim(pLinhas[pInicio]) != kAbertura) return -1;
  TMegaValue leitor(kTipoColuna);
  for (int k = pInicio; k + 1 < pLinhas.Length();) {
    if (Trim(pLinhas[k + 1]) == kFechamento) return k + 1;
    k = leitor.FechamentoRecord(kTipoColuna, pLinhas, k);
    if (k < 0) return -1;
  }
  return -1;
}

}  // namespace

TGridSheetWithExport::TGridSheetWithExport(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                           int pAltura)
    : TGridSheet(pParente, pLeft, pTop, pLargura, pAltura) {}

TGridSheetWithExport::~TGridSheetWithExport() = default;

TVetorStr TGridSheetWithExport::ExportarColunas() const { return RegistrosColunas(Colunas); }

TVetorStr TGridSheetWithExport::ExportarColunasByTipo(TGridSheetTipo pTipo) const {
  TArrayColuna doTipo;
  for (const TColuna& c : Colunas)
    if (c.Tipo == pTipo) doTipo.Append(c);
  return RegistrosColunas(doTipo);
}

// The item lines are written into a list sized once: a table of 100,000 rows is over a million.
TVetorStr TGridSheetWithExport::ExportarDados() const {
  TVetorStr linhas{kAbertura, IntToTexto(Indexador.Coluna), BoolToTexto(Indexador.Crescente), kFechamento};
  linhas.Append(kAbertura);
  Anexar(linhas, ExportarColunas());
  linhas.Append(kFechamento);
  linhas.Append(kAbertura);
  const int nValores = TotalColunasValor();
  int k = linhas.Length();
  linhas.SetLength(k + Itens.Length() * (3 + nValores) + 1);
  for (const TItem& item : Itens) {
    linhas[k++] = FloatToTexto(item.ID);
    linhas[k++] = BoolToTexto(item.Ativo);
    linhas[k++] = BoolToTexto(item.Oculto);
    for (int v = 0; v < nValores; ++v, ++k)
      if (v < item.Valores.Length()) linhas[k] = GuardarQuebras(item.Valores[v].Valor);
  }
  linhas[k] = kFechamento;
  return linhas;
}

bool TGridSheetWithExport::ImportarDados(const TVetorStr& pValor) {
  if (pValor.Length() == 0) {
    LimparConteudo();
    return true;
  }
  // Both leading blocks must be whole before anything of the table changes. The item lines are
  // read in place: a table of 100,000 rows is over a million lines.
  const int fimOrdem = FimBloco(pValor, 0);
  const int fimColunas = fimOrdem < 0 ? -1 : FimBlocoColunas(pValor, fimOrdem + 1);
  if (fimOrdem < 3 || fimColunas < 0) return false;
  // The item block opens on the line after the column block. Another line there (a tag line
  // written twice) would put every item two lines off, each value read into the wrong column.
  if (fimColunas + 1 < pValor.Length() && Trim(pValor[fimColunas + 1]) != kAbertura) return false;
  const TTabIndexador ordem{TextoToInt(pValor[1]), TextoToBool(pValor[2])};
  TVetorStr linhasColunas;
  for (int k = fimOrdem + 2; k < fimColunas; ++k) linhasColunas.Append(pValor[k]);
  // The columns are read before the table changes: a field the reader refuses (a damaged
  // project's "2.5" as a number of decimals) refuses the text and leaves the table as it was.
  // Read after the table was emptied, it left the table without a column and not painting, so
  // every row given to it later was shown nowhere. The refusal is the answer, as for a text cut
  // short: the client tells its user in its own words, where the reader's English text was shown.
  TArrayColuna colunas;
  try {
    colunas = LerColunas(linhasColunas);
  } catch (const EConvertError&) {
    return false;
  }
  // The item block without its tag lines; a block cut short keeps what it has.
  int inicio = std::min(fimColunas + 2, pValor.Length()), fim = pValor.Length();
  const bool fechado = inicio < fim && Trim(pValor[fim - 1]) == kFechamento;
  if (fechado) --fim;
  // A closed block holds whole items only: one that lost or gained a line would have every item
  // after that line read one line off, its values under the wrong columns, without a word.
  if (fechado && colunas.Length() > 0 && (fim - inicio) % (3 + ColunasValor(colunas)) != 0) return false;

  ConfirmarEdicao();
  const bool atualizava = UpdateTela();
  SetUpdateTela(false);
  LimparConteudo();
  SubstituirColunas(colunas);
  if (Colunas.Length() > 0) {
    RemoverItens();
    const bool editandoAntes = Editando();
    SetEditando(true);
    const int n = TotalColunasValor();
    bool cresceu = false;
    // Only whole items: ID, Ativo, Oculto and one line per value column.
    for (int p = inicio; p + 3 + n <= fim; p += 3 + n) {
      TItem item;
      item.ID = TextoToInt(pValor[p]);
      item.Ativo = TextoToBool(pValor[p + 1]);
      item.Oculto = TextoToBool(pValor[p + 2]);
      item.Valores.SetLength(n);
      for (int v = 0; v < n; ++v) item.Valores[v].Valor = RestaurarQuebras(pValor[p + 3 + v]);
      Itens.Append(std::move(item));
      cresceu = AcolherItemAdicionado(Itens.High()) || cresceu;
    }
    if (cresceu) PosicionarColunas();
    SetEditando(editandoAntes);
    FinalizarItensAdicionados();
    Indexar(ordem.Coluna == -1 || ColunaValida(ordem.Coluna) ? ordem : Indexador);
  }
  SetUpdateTela(atualizava);
  return true;
}

void TGridSheetWithExport::ImportarColunas(const TVetorStr& pValor) { SubstituirColunas(LerColunas(pValor)); }

void TGridSheetWithExport::ImportarColunasExtras(const TVetorStr& pValor) { AdicionarColunas(LerColunas(pValor)); }

TVetorStr TGridSheetWithExport::ExportarConteudoFormaTexto(char pCharColumnSeparator) const {
  TVetorStr linhas;
  for (const TItem& item : Itens) {
    std::string linha;
    for (int c = 0; c < Colunas.Length(); ++c) {
      if (c > 0) linha += pCharColumnSeparator;
      const int v = IndiceValor(c);
      if (v < 0) linha += IntToTexto(item.ID);
      else if (v < item.Valores.Length()) linha += item.Valores[v].Valor;
    }
    linhas.Append(linha);
  }
  return linhas;
}

void TGridSheetWithExport::Status(const std::string& pTexto) const {
  if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
}

void TGridSheetWithExport::Progresso(double pValor) const {
  if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
}

// It publishes what the table publishes, so a client's events reach it by name.
TClass TGridSheetWithExport::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TGridSheetWithExport, TGridSheet>("TGridSheetWithExport").Montar();
  return &info;
}
