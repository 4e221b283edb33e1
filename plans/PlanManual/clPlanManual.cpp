/*
 * Builds an editable table of points over a list of error messages and keeps the two in step. Two
 * results sit beside the table's texts: Duplicados, recomputed for the whole table, and
 * StatusErros, kept row by row, so it has to gain and lose rows together with the table. Each edit
 * callback updates both and then calls AtualizarErros, which only displays what they hold. Table
 * columns count from 1, while variables and StatusErros entries count from 0.
 */
#include "plans/PlanManual/clPlanManual.h"

#include <algorithm>

#include "framework/clRegional.h"
#include "platform/Colors.h"

namespace PlanManual {

namespace {

constexpr platform::TColor kCorMarcaDuplicado = 0x808080;

}  // namespace

TPlanManual::TPlanManual(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  // Mosaico is null until the layout is made at the end of the constructor, so a size change
  // before that is ignored.
  fOnTamanhoModificado = [this] {
    if (!Mosaico) return;
    Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
    ReDesenhar();
  };
  DoeBase = std::make_unique<TDoeBase>();

  TabelaDoe = std::make_unique<TGridSheetDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  TintGridSheet& t = Tabela();
  // The repeat wins over the cell's own error: a wrong cell in a repeated row is grey, not red. A
  // row that Duplicados does not cover yet gets red.
  t.fOnGetCorMarcaErro = [this](int nItem, const std::string&) {
    return nItem >= 0 && nItem < Duplicados.Length() && Duplicados[nItem] ? kCorMarcaDuplicado : platform::clRed;
  };
  // One changed cell can make or undo a repeat in another row, so repeats are searched in the
  // whole table, while only the edited cell's messages are checked again.
  t.fOnCellEditado = [this](int nItem, int nColuna) {
    MarcarDuplicados();
    VerificarCelula(nItem, nColuna);
    AtualizarErros();
  };
  t.fOnItemEditado = [this](int nItem) {
    MarcarDuplicados();
    VerificarLinha(nItem);
    AtualizarErros();
  };
  // The new row's empty lists go in before VerificarLinha, because VerificarCelula skips a row
  // that StatusErros does not have. The position is held to the current length, so a row past the
  // end is appended.
  t.fOnItemAdicionadoByUser = [this](int nItem) {
    MarcarDuplicados();
    InserirMatrizStrToCuboStr(StatusErros, StatusErroItemDefault, std::min(nItem, StatusErros.Length()));
    VerificarLinha(nItem);
    AtualizarErros();
  };
  t.fOnItemDeletadoByUser = [this](int nItem) {
    MarcarDuplicados();
    if (nItem >= 0 && nItem < StatusErros.Length()) StatusErros.Delete(nItem);
    AtualizarErros();
  };
  t.Preparar();
  t.setPermiteAdicionar(true);
  t.setPermiteRemover(true);
  t.setPermiteColarItem(true);
  t.setPermiteColarColuna(true);
  t.setEditavel(true);
  t.setBordas(false);
  t.setBordaInferior(true);

  TabelaErros = std::make_unique<TTabelaErrors>(Janela(), 0, 0, 0, 0);

  // Both tables must exist by now, as the fields added below take the addresses of their
  // DllGridSheet pointers.
  Mosaico = std::make_unique<TMosaicoDll>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  TintMosaico& m = *Mosaico->DllMosaico;
  m.setCorFundo(CorFundo());
  m.setCorBorda(CorFundo());
  m.setMargem(0, 0, 0, 0);
  m.AdicionarSplitH("H1", 0.8, sbMovel);
  m.AdicionarCampo("TabelaDoe", &TabelaDoe->DllGridSheet, caControleDll, "", "", "", "H1");
  m.AdicionarCampo("TabelaErros", &TabelaErros->Tabela->DllGridSheet, caControleDll, "", "", "H1", "");
  m.Mostrar();
  SetBordas(false);
}

TPlanManual::~TPlanManual() {
  // The layout holds the two tables' addresses: it goes first.
  Mosaico.reset();
  TabelaDoe.reset();
  TabelaErros.reset();
}

// An index outside Xmin gives limits of all zeros. Only Xmin's length is tested, so Xmax and Xres
// must be at least as long.
TLimitesVariavel TPlanManual::Limites(int nVariavel) const {
  if (nVariavel < 0 || nVariavel >= DoeBase->Xmin.Length()) return {};
  return {DoeBase->Xmin[nVariavel], DoeBase->Xmax[nVariavel], DoeBase->Xres[nVariavel]};
}

void TPlanManual::AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais) {
  DoeBase->AdicionarDisciplina(pNumItem, pDadosGlobais);
  TintGridSheet& t = Tabela();
  t.setEditando(true);
  t.LimparConteudo();
  TVetorStr padrao;
  // Two passes put every VariavelComum column before the VariavelRelativa ones, whatever the order
  // of the items. Column c is checked against entry c - 1 of DoeBase's limits, so this order has
  // to match the order of the variables there.
  for (const char* tipo : {"VariavelComum", "VariavelRelativa"})
    for (int i = 0; i < pDadosGlobais.GetTotalItens(); ++i) {
      const TSetupItem item = pDadosGlobais.GetItem(i);
      if (item.ID != tipo) continue;
      const double resolucao = TextoToFloat(item.GetPropriedadeValorItem("Resolucao", 0));
      t.AdicionarColuna(tipo, item.GetPropriedadeValorItem("Descricao", 0), tpGridSheet::alCentro, false, false,
                        tpGridSheet::tpTab_Numero, ContarCasasDecimais(resolucao));
      padrao.Append(item.GetPropriedadeValorItem("Minimo", 0));
    }
  t.setEditando(false);
  t.setItemDefault(padrao);
  // Started afresh, so that a second call does not add to the lists of the first.
  StatusErroItemDefault = TMatrizStr();
  for (int j = 0; j < padrao.Length(); ++j) StatusErroItemDefault.Append(TVetorStr());

  TMatrizStr linhas;
  VetorStrToMatrizStr(linhas, pDadosGlobais.GetItem(pNumItem).GetPropriedadeValor("Pontos"));
  t.AdicionarItens(linhas);
  // StatusErros needs one entry per table row before VerificarTabela runs; without it
  // VerificarCelula would return early and no message would be stored.
  StatusErros = TCuboStr();
  for (int i = 0; i < t.getTotalItens(); ++i) InserirMatrizStrToCuboStr(StatusErros, StatusErroItemDefault, i);
  MarcarDuplicados();
  VerificarTabela();
  AtualizarErros();
}

// A cell still being typed in is confirmed first: the node editor asks for the points when its OK
// button or another tab has taken the focus, which leaves the table's edit open.
TMatrizStr TPlanManual::ExportarPontos() {
  Tabela().ConfirmarEdicaoCampo();
  return Tabela().GetItens();
}

// Replaces the cell's list instead of adding to it, so a corrected value loses its old messages.
// Column 3 is stored in entry 2; column 0 and rows or columns outside StatusErros are ignored.
void TPlanManual::VerificarCelula(int nItem, int nColuna) {
  if (nItem < 0 || nItem >= StatusErros.Length() || nColuna < 1 || nColuna > StatusErros[nItem].Length()) return;
  // The cell's text, not its number: a text that is no number is reported as such.
  StatusErros[nItem][nColuna - 1] = VerificarTexto(Tabela().GetCell(nItem, nColuna), nItem, nColuna - 1, Limites(nColuna - 1));
}

void TPlanManual::VerificarLinha(int nItem) {
  for (int c = 1; c <= Tabela().GetTamanhoDosItens(); ++c) VerificarCelula(nItem, c);
}

void TPlanManual::VerificarTabela() {
  for (int i = 0; i < Tabela().getTotalItens(); ++i) VerificarLinha(i);
}

// The qualified name is needed: inside the class, the method hides the free function of the same
// name.
void TPlanManual::MarcarDuplicados() { Duplicados = PlanManual::MarcarDuplicados(Tabela().GetItens()); }

// Must run after Duplicados and StatusErros are up to date. It sets the mark of every cell, true
// or false, so marks of corrected cells go away too. If row 2 repeats row 0, all cells of row 2
// are marked, even those without a message.
void TPlanManual::AtualizarErros() {
  TintGridSheet& t = Tabela();
  t.setEditando(true);
  for (int i = 0; i < StatusErros.Length(); ++i)
    for (int j = 0; j < StatusErros[i].Length(); ++j)
      t.SetCellErro(i, j + 1, StatusErros[i][j].Length() > 0 || (i < Duplicados.Length() && Duplicados[i]));
  t.setEditando(false);

  TintGridSheet& erros = *TabelaErros->Tabela->DllGridSheet;
  TMatrizStr itens;
  for (int i = 0; i < StatusErros.Length(); ++i)
    for (int j = 0; j < StatusErros[i].Length(); ++j)
      if (StatusErros[i][j].Length() > 0) itens.Append(StatusErros[i][j]);
  // Repeats are listed after all cell messages, one line per repeated row: index 2 gives "O ponto
  // 3 é um ponto duplicado".
  for (int i = 0; i < Duplicados.Length(); ++i)
    if (Duplicados[i]) itens.Append(TVetorStr{"O ponto " + IntToTexto(i + 1) + " é um ponto duplicado"});
  erros.setEditando(true);
  erros.RemoverItens();
  if (itens.Length() > 0) erros.AdicionarItens(itens);
  erros.setEditando(false);
}

}  // namespace PlanManual
