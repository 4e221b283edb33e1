/*
 * Keeps three things in step: the variable list, the sheet view and RangesVariaveis, the range
 * lines under edit. AdicionarDisciplina fills the list and the lines and must come before
 * PrepararViewer, which loads the file it recorded. From then on a list selection sets ItemEditado
 * and shows its run, a sheet selection rewrites that variable's line, and a change of file, point
 * count or run ends in VerificarRanges, which renews the error marks and notifies the host.
 */
#include "plans/PlanWorkbook/clPlanWorkbook.h"

#include "framework/clRegional.h"
#include "plans/PlanWorkbook/clEntradasWorkbook.h"
#include "platform/Bitmap.h"
#include "platform/ThisModule.h"

namespace PlanWorkbook {

TPlanWorkbook::TPlanWorkbook(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    // A size change can arrive while the constructor has not yet created the layout, and then
    // there is nothing to place.
    if (!Mosaico) return;
    Mosaico->DllMosaico->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
    ReDesenhar();
  };

  IndiceVariaveis = std::make_unique<TMixBoxListDll>(Janela(), 0, 0, 0, 0);
  TintMixBoxList& lista = Lista();
  lista.fOnItemSelecionado = [this](const std::string& pIDItem, bool) { ItemSelecionado(pIDItem); };
  lista.setSelecaoInterna(true);
  lista.setDesselecionarInterna(false);
  lista.setMultiplicidade(true);
  lista.setBordas(false);
  lista.setBordaDireita(true);
  lista.setMaxDimensaoX(LarguraUtil());
  lista.setEstilo(gsSubMenusAlinhadosIconesEspecial);
  lista.setFontStyles(platform::fsBold);
  // These box IDs must equal the Box values that VariaveisDoEstudo gives, because items are added
  // and marked under them.
  const struct {
    const char* id;
    const char* icone;
    const char* texto;
  } boxes[] = {{"Comuns", "icoVariavelComum", "Variáveis Comuns"},
               {"Relativas", "icoVariavelRelativa", "Variáveis Relativas"}};
  for (const auto& b : boxes) {
    platform::TBitmap icone;
    icone.LoadFromResourceName(HInstance(), b.icone);
    lista.AdicionarList(b.id, &icone, b.texto);
  }

  ExcelSelectDados = std::make_unique<TExcelSelectDados>(Janela(), 0, 0, 0, 0);
  ExcelSelectDados->fOnRangeSelect = [this](int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) {
    RangeSelecionado(pRowInitial, pColInitial, pRowFinal, pColFinal);
  };
  ExcelSelectDados->SetBordas(false);
  visor_ = ExcelSelectDados.get();

  Mosaico = std::make_unique<TMosaicoDll>(Janela(), XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  TintMosaico& m = *Mosaico->DllMosaico;
  m.setCorFundo(CorFundo());
  m.setCorBorda(CorFundo());
  m.setMargem(0, 0, 0, 0);
  m.AdicionarSplitV("V1", 0.4, sbMovel);
  // The layout is given the addresses of the pointer variables, here and for the view, so visor_
  // has to be a member and not a local.
  m.AdicionarCampo("Indice", &IndiceVariaveis->DllMixBoxList, caControleDll, "", "V1", "", "");
  m.AdicionarCampo("JanelaEdicao", &visor_, caControle, "V1", "", "", "");
  m.Mostrar();
  SetBordas(false);
}

TPlanWorkbook::~TPlanWorkbook() {
  BeforeDestruction();
  // The layout holds the addresses of the list and the view: it goes first.
  Mosaico.reset();
  visor_ = nullptr;
  ExcelSelectDados.reset();
  IndiceVariaveis.reset();
}

void TPlanWorkbook::AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais) {
  NumPontos = pDadosGlobais.GetPropriedadeInteiroItem(pNumItem, "NumeroPontos", 0);
  // VerificarRanges walks this copy later, so the caller's settings are not needed after this
  // call.
  CopiarSetupGlobal(Disciplina, pDadosGlobais);
  const TSetupItem item = pDadosGlobais.GetItem(pNumItem);
  RangesVariaveis = TVetorStr();
  RangesPropriedade = item.GetPropriedadeValor("Entradas").Clone();
  TintMixBoxList& lista = Lista();
  lista.setEditando(true);
  for (const TVariavelEntrada& v : VariaveisDoEstudo(pDadosGlobais)) {
    lista.AcaoMixBoxList(TVetorStr{v.Box, v.EntradaID, v.Texto}, acAdicionarList, nullptr);
    // A variable with no stored range still gets a line, such as "#Comuns#VariavelComum1>".
    // RangeSelecionado only replaces existing lines, so without it that variable could never
    // receive a run.
    RangesVariaveis.Append(v.Chave() + ">" + ProcurarFaixa(RangesPropriedade, v.Chave()));
  }
  lista.setMaximizarUnico(false);
  lista.AtivarBoxs(true);
  lista.setEditando(false);
  ArquivoXLS = item.GetPropriedadeValorItem("ArquivoEntrada", 0);
  ExcelSelectDados->SetNumPontosSelected(NumPontos);
}

void TPlanWorkbook::PrepararViewer() {
  ExcelSelectDados->ImportarXls(ArquivoXLS, false);
  VerificarRanges();
}

void TPlanWorkbook::AtualizarArquivo(const std::string& pArquivo) {
  // The same path is not loaded again here, whereas PrepararViewer loads the file unconditionally.
  if (pArquivo == ArquivoXLS) return;
  ArquivoXLS = pArquivo;
  ExcelSelectDados->ImportarXls(pArquivo, false);
  VerificarRanges();
}

void TPlanWorkbook::AtualizarNumeroPontos(int pNumPontos) {
  if (pNumPontos == ExcelSelectDados->NumPontosSelected()) return;
  NumPontos = pNumPontos;
  // The range lines stay as they are: they hold only a first cell and a direction, and the last
  // cell is worked out from the view each time. The view must therefore have the new count before
  // the check runs.
  ExcelSelectDados->SetNumPontosSelected(pNumPontos);
  VerificarRanges();
}

// Fewer than three fields means no run, and the -1 bounds clear the selection. "4#2#Vertical"
// selects column 2 from row 4 down to the last row the view gives; any other direction word is
// taken as horizontal.
void TPlanWorkbook::SelecionarFaixa(const TVetorStr& pCampos) {
  if (pCampos.Length() < 3) {
    ExcelSelectDados->SelecionarRange(-1, -1, -1, -1);
    return;
  }
  const int row = TextoToInt(pCampos[0]), col = TextoToInt(pCampos[1]);
  TExcelSelectDados& v = *ExcelSelectDados;
  if (pCampos[2] == "Vertical") v.SelecionarRange(row, col, v.GetRowFinalLimited(row), col);
  else v.SelecionarRange(row, col, row, v.GetColFinalLimited(col));
}

void TPlanWorkbook::ItemSelecionado(const std::string& pIDItem) {
  if (pIDItem.find("Variavel") == std::string::npos) {
    // A box header, or nothing: no variable to edit.
    ItemEditado.clear();
    ExcelSelectDados->SelecionarRange(-1, -1, -1, -1);
    ExcelSelectDados->PermitiSelecao = false;
    return;
  }
  if (IndiceDaChave(RangesVariaveis, pIDItem) >= 0) SelecionarFaixa(CamposDaFaixa(ProcurarFaixa(RangesVariaveis, pIDItem)));
  ItemEditado = pIDItem;
  ExcelSelectDados->PermitiSelecao = true;
}

// Replaces the edited variable's whole line. A selection that FaixaDaSelecao cannot express leaves
// the key with an empty range, so the earlier run is lost and the variable is marked as wrong. The
// check runs even when no line was replaced.
void TPlanWorkbook::RangeSelecionado(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal) {
  const int i = IndiceDaChave(RangesVariaveis, ItemEditado);
  if (i >= 0)
    RangesVariaveis[i] = ItemEditado + ">" +
                         FaixaDaSelecao(pRowInitial, pColInitial, pRowFinal, pColFinal, ExcelSelectDados->NumPontosSelected());
  VerificarRanges();
}

// Judges each variable afresh from its line and the loaded sheet, so no earlier mark carries over.
// A box is wrong as soon as one of its variables is, and the host hears the result on each call,
// also when nothing changed.
void TPlanWorkbook::VerificarRanges() {
  TExcelSelectDados& v = *ExcelSelectDados;
  TintMixBoxList& lista = Lista();
  bool comunsErradas = false, relativasErradas = false;
  for (const TVariavelEntrada& var : VariaveisDoEstudo(Disciplina)) {
    const TVetorStr campos = CamposDaFaixa(ProcurarFaixa(RangesVariaveis, var.Chave()));
    bool errada = campos.Length() < 3;
    if (!errada) {
      const int row = TextoToInt(campos[0]), col = TextoToInt(campos[1]);
      const bool vertical = campos[2] == "Vertical";
      // Only the end along the run's direction comes from the view; the other coordinate stays
      // fixed. The cells are examined last, after the point count and the order of the bounds have
      // passed.
      const int rowFinal = vertical ? v.GetRowFinalLimited(row) : row;
      const int colFinal = vertical ? col : v.GetColFinalLimited(col);
      // A run that starts outside the sheet has no cell at all.
      errada = !v.IsAllPointsViableInRange(row, col, rowFinal, colFinal) || rowFinal < row || colFinal < col ||
               v.HasProblemInRange(row, col, rowFinal, colFinal);
    }
    lista.AcaoMixBoxList(TVetorStr{var.Box, var.EntradaID}, acBoxMarcarErro, &errada);
    (var.Comum ? comunsErradas : relativasErradas) |= errada;
  }
  lista.AcaoMixBoxList(TVetorStr{"Comuns"}, acBoxMarcarErro, &comunsErradas);
  lista.AcaoMixBoxList(TVetorStr{"Relativas"}, acBoxMarcarErro, &relativasErradas);
  if (fOnExisteErro) fOnExisteErro(comunsErradas || relativasErradas);
}

}  // namespace PlanWorkbook
