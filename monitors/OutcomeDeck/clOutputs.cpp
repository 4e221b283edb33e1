/*
 * Gathers a run's results in three tabs: the chart mosaic, the progress monitor and the history
 * table. Data from the run enters through the Adicionar methods; imports replace the journal or
 * the history, and the monitor reads its points back from the history by column and value.
 * BarraAbas exists from the constructor until RemoverAbas, so most methods test it to learn
 * whether the parts are still there. Two records protect reads of the history: fColunasAusentes
 * names the expected columns that an import did not bring, and fLinhasPorID remembers rows by ID
 * and must be told to forget them when the rows change place.
 */
#include "monitors/OutcomeDeck/clOutputs.h"

#include <unordered_map>

#include "bars/contracts/intBarraAbas.h"
#include "framework/RttiRegistro.h"
#include "framework/TextoIdiomas.h"
#include "framework/controls/clBar.h"
#include "framework/unitJanelas.h"
#include "framework/unitStrings.h"
#include "monitors/OutcomeDeck/clMosaicoGrafico.h"
#include "monitors/contracts/intProgressStation.h"
#include "platform/Canvas.h"
#include "spreadsheet/clExcelOle.h"
#include "table/types/intGridSheet.h"

namespace OutcomeDeck {

namespace {
constexpr platform::TColor kCinza = 0x808080;
constexpr platform::TColor kPrata = 0xC0C0C0;
constexpr platform::TColor kBarra = 0xD0D0D0;
constexpr platform::TColor kViavel = 0xF2FFF2;    // light green
constexpr platform::TColor kInviavel = 0xEEEEFF;  // light pink
constexpr const char* kGlyphVault = "DLLs\\GlyphVault.DLL";
// The history's columns that this area reads by ID.
constexpr const char* kColunaID = "ID";
constexpr const char* kColunaViavel = "Viável";
constexpr const char* kColunaOtimo = "Ótimo";
constexpr const char* kColunaNivel = "NivelInviabilidade";
// VerificarColunasLidas checks an imported history against this list. A further column read by ID
// belongs here too, or its absence goes unreported and ColunaAusente answers false for it.
constexpr const char* kColunasLidas[] = {kColunaID, kColunaViavel, kColunaOtimo, kColunaNivel};
}  // namespace

TClass TOutputs::ClassInfo() {
  using C = TOutputs;
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TOutputs")
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Publicar("OnBeforeChangeArranjo", &C::fOnBeforeChangeArranjo)
                                     .Publicar("OnAbaBeforeSelecionar", &C::fOnAbaBeforeSelecionar)
                                     .Publicar("OnAtualizarProgresso", &C::fOnAtualizarProgresso)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Montar();
  return &info;
}

TOutputs::TOutputs(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnCoresModificadas = [this] {
    if (fMosaicoGrafico) fMosaicoGrafico->ConfiguraVisual(CorFundo());
  };
  fOnTamanhoModificado = [this] {
    // The tab bar fills the inner area and places the pages itself, so the mosaic, monitor and
    // table are not positioned here.
    if (BarraAbas) BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnBeforeMostrar = [this] {
    if (BarraAbas) BarraAbas->DllBarraAbas->Mostrar();
  };
  fOnTravarConteudo = [this](bool pValor) {
    if (BarraAbas) BarraAbas->DllBarraAbas->setTravado(pValor);
  };

  // The pages are built before the tab bar, because AdicionarAba takes the addresses of the
  // variables that point to them.
  fMosaicoGrafico = std::make_unique<TMosaicoGrafico>(Janela(), 0, 0, 0, 0);
  fMosaicoGrafico->SetBordas(false);
  fMosaicoGrafico->SetMargemEsquerda(-1);
  fMosaicoGrafico->SetMargemSuperior(-2);
  fMosaicoGrafico->SetMargemDireita(-1);
  fMosaicoGrafico->SetMargemInferior(0);

  SetupMosaico = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  SetupMosaico->AdicionarSetupDLL(kGlyphVault, 12);
  SetupMosaico->SetPermitirSelecao(true);
  SetupMosaico->SetBordas(false);
  // Done before the handler below is set, so it only marks the tool. The mosaic already starts in
  // this arrangement and needs no change.
  SetupMosaico->SelecionarFerramenta("Arranjo1x");
  SetupMosaico->fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    ArranjoSelecionado(pIDItem);
  };

  Historico = std::make_unique<TGridSheetDll>(Janela(), 0, 0, 0, 0);
  TintGridSheet& tabela = *Historico->DllGridSheet;
  tabela.fOnTravarInterface = [this](bool pValor) { SetTravado(pValor); };
  tabela.fOnAtualizarProgresso = [this](double pValor) {
    if (fOnAtualizarProgresso) fOnAtualizarProgresso(pValor);
  };
  tabela.fOnAtualizarStatus = [this](const std::string& pTexto) {
    if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
  };
  // Rows that are not selected show feasibility by colour.
  tabela.fOnDesenharBarraNaoSelecionado = [this](platform::TCanvas* pTela, platform::TRect R,
                                                 TintGridSheet::TArrayItem, int nItem) {
    // Without the feasibility column the row keeps the table's own background.
    if (ColunaAusente(kColunaViavel)) return;
    TintGridSheet& t = *Historico->DllGridSheet;
    const platform::TColor cor = t.GetCellBoolean(nItem, kColunaViavel) ? kViavel : kInviavel;
    // The height comes from the whole row and the width from R, so the colour covers the row from
    // top to bottom but only across the part the table asked to have drawn.
    const platform::TRect linha = t.GetItemScreenRect(nItem);
    pTela->Pen.SetStyle(platform::psSolid);
    pTela->Pen.SetColor(cor);
    pTela->Brush.SetStyle(platform::bsSolid);
    pTela->Brush.SetColor(cor);
    pTela->Rectangle(R.Left, linha.Top, R.Right, linha.Bottom);
  };
  tabela.Preparar();
  tabela.setCorBordaEsquerda(kCinza);
  tabela.setCorBordaDireita(kCinza);
  tabela.setCorBordaInferior(kCinza);
  tabela.setColunaID(false);
  tabela.setPermiteFiltro(true);
  tabela.setDesselecionavel(true);
  // New rows are neither selected nor scrolled to, so a running study does not move the user's
  // place in the table. SetAutoScrollItemInserido can switch the scrolling on later.
  tabela.setAutoSelecionarItemInserido(false);
  tabela.setAutoScrollItemInserido(false);
  tabela.setMargemSuperior(0);

  SetupHistorico = std::make_unique<TBar>(Janela(), 0, 0, 0, 0);
  SetupHistorico->fOnBeforeSelecionarItem = [this](const std::string&, const std::string& pIDItem) {
    FerramentaHistorico(pIDItem);
  };
  SetupHistorico->AdicionarSetupDLL(kGlyphVault, 13);
  SetupHistorico->TamanhoX(true, -1);
  SetupHistorico->TamanhoY(true, -1);
  SetupHistorico->SetBordas(false);
  SetupHistorico->SetPermitirSelecao(true);
  SetupHistorico->SetMultiplicidade(true);
  // The tool for secondary columns works as a switch, so it must be possible to deselect it; the
  // two export tools below are plain buttons that cannot stay selected.
  SetupHistorico->PermitirDesselecionar("ExibirColSecundarias", true);
  // Looked up once, at construction: the export tools stay disabled without an installed Excel.
  const bool excel = ExcelInstalado();
  for (const char* id : {"ExportarExcelWithFilter", "ExportarExcel"}) {
    SetupHistorico->SelecionavelFerramenta(id, false);
    SetupHistorico->AtivarFerramenta(id, excel);
  }

  ProgressStation = std::make_unique<TProgressStationDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  TintProgressStation& monitor = *ProgressStation->DllProgressStation;
  // The monitor looks its points up by "ID", one per point of each iteration: those come from the
  // map of the history's rows by ID, other columns from the table's search.
  monitor.fOnGetFirstItemInColuna = [this](const std::string& pIDColuna, const std::string& pValor) {
    // An imported history may lack the column, so the answer is an empty row before the table is
    // asked for it.
    if (ColunaAusente(pIDColuna)) return TVetorStr{};
    TintGridSheet& t = *Historico->DllGridSheet;
    int n = -1;
    if (pIDColuna == kColunaID) {
      const int c = t.GetColunaIndex(kColunaID);
      // The remembered rows are valid only while the table keeps its order and content, hence the
      // calls to Esquecer after an import and after indexing. A value without a row gives a
      // negative number and then an empty row.
      n = c < 0 ? -1 : fLinhasPorID.Linha(t, c, pValor);
    } else {
      n = t.GetFirstItemIndexInColuna(pIDColuna, pValor);
    }
    return n >= 0 ? t.GetItem(n) : TVetorStr{};
  };
  monitor.fOnGetColunas = [this] { return Historico->DllGridSheet->ExportarColunas(); };
  monitor.fOnGetColunasByTipo = [this](TGridSheetTipo pTipo) {
    return Historico->DllGridSheet->ExportarColunasByTipo(pTipo);
  };
  monitor.fOnAtualizarStatus = [this](const std::string& pTexto) {
    if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
  };
  monitor.Preparar();

  BarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
  TintBarraAbas& abas = *BarraAbas->DllBarraAbas;
  abas.fOnAbaBeforeSelecionar = [this](const std::string& pID) {
    // Leaving the charts hides the mosaic at once, and charts skip their paints while hidden;
    // being shown again makes the mosaic plot them anew.
    if (pID != "Graficos" && fMosaicoGrafico) fMosaicoGrafico->Ocultar();
    if (fOnAbaBeforeSelecionar) fOnAbaBeforeSelecionar(pID);
  };
  abas.setCorBorda(kCinza);
  abas.setCorFundo(kPrata);
  abas.setCorBarra(kBarra);
  abas.setCorAbaSelecionada(kPrata);
  abas.setCorAbaDesselecionada(kBarra);
  abas.setCorBordaInterna(kCinza);
  abas.setCorBordaExterna(kCinza);
  // The tab wants the address of a plain control pointer, which the unique_ptr cannot give. This
  // second pointer owns nothing and is cleared in RemoverAbas.
  fMosaicoControle = fMosaicoGrafico.get();
  // These IDs are also the ones the station uses to select and rename tabs and to name the boxes
  // of its list, so they must stay the same there.
  abas.AdicionarAba("Graficos", "Graficos", &fMosaicoControle, caControle);
  abas.AdicionarAba("Processo", "Processo", &ProgressStation->DllProgressStation, caControleDll);
  abas.AdicionarAba("Historico", "Historico", &Historico->DllGridSheet, caControleDll);
  // The arrangement tools go with the charts and the column and export tools with the history; the
  // "Processo" tab has no bar of its own.
  abas.AdicionarBarraControle("Graficos", SetupMosaico.get(), true);
  abas.AdicionarBarraControle("Historico", SetupHistorico.get(), true);
  // A new area opens on its charts (the tab bar selects the tab it creates last).
  abas.SelecionarAba("Graficos");

  SetMargem(0);
  SetBordas(false);
}

TOutputs::~TOutputs() {
  BeforeDestruction();
  // Needed here rather than left to the members' own destruction, since the tabs must drop their
  // pages before the pages go.
  RemoverAbas();
}

void TOutputs::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  // RemoverAbas resets all the parts together, so this one test covers each object used below.
  if (!BarraAbas) return;
  fMosaicoGrafico->SetaIdioma(nIdioma);
  ProgressStation->DllProgressStation->SetaIdioma(nIdioma);
  Historico->DllGridSheet->SetaIdioma(nIdioma);
  SetupMosaico->SetaIdioma(nIdioma);
  SetupHistorico->SetaIdioma(nIdioma);
}

void TOutputs::ProcessoIniciado(bool pIsAnalitico) {
  if (!BarraAbas) return;
  // Each run starts with the monitor's chart fields removed, whichever kind it is. Only an
  // analytic run also slows the screen updates of the monitor and the table.
  ProgressStation->DllProgressStation->RemoverCamposGraficos();
  if (!pIsAnalitico) return;
  ProgressStation->DllProgressStation->setDelayUpdateTela(2000);
  Historico->DllGridSheet->setDelayUpdateTela(2000);
}

// Setting the delay back to 0 shows at once what the last throttle window held back.
void TOutputs::ProcessoFinalizado() {
  if (!BarraAbas) return;
  ProgressStation->DllProgressStation->setDelayUpdateTela(0);
  Historico->DllGridSheet->setDelayUpdateTela(0);
}

TVetorStr TOutputs::ProcessaComando(const TMatrizStr& pComando) {
  if (!BarraAbas || pComando.Length() == 0 || pComando[0].Length() == 0) return {};
  // The verb is the first cell of the first row. The results come from the history; the log is
  // asked of the monitor, which receives the command whole.
  const std::string& verbo = pComando[0][0];
  if (verbo == "GetResultados") return Historico->DllGridSheet->ExportarDados();
  if (verbo == "GetLogGlobal") return ProgressStation->DllProgressStation->ProcessaComando(pComando);
  return {};
}

// Also false once the tabs are removed, since GetTotalItensHistorico then returns 0.
bool TOutputs::ExisteResultados() { return GetTotalItensHistorico() > 0; }

TVetorStr TOutputs::ExportarTaskJournal() {
  return BarraAbas ? ProgressStation->DllProgressStation->ExportarTaskJournal() : TVetorStr{};
}

TVetorStr TOutputs::ExportarHistorico() { return BarraAbas ? Historico->DllGridSheet->ExportarDados() : TVetorStr{}; }

void TOutputs::ImportarTaskJournal(TVetorStr pDados) {
  // The parameter is a copy of its own, so its content can be moved on to the monitor without
  // another copy.
  if (BarraAbas) ProgressStation->DllProgressStation->ImportarTaskJournal(std::move(pDados));
}

void TOutputs::ImportarHistorico(const TVetorStr& pDados) {
  if (!BarraAbas) return;
  TintGridSheet& t = *Historico->DllGridSheet;
  // The table paints only once its columns are checked: its rows' colours read one of them.
  t.setEditando(true);
  const bool lido = t.ImportarDados(pDados);
  // Remembered rows belong to the previous content. They are dropped even when the import failed,
  // because the rows may have changed all the same.
  fLinhasPorID.Esquecer();
  // Makes the optimum column visible whatever visibility the imported data gave it, provided the
  // history has one.
  if (t.ExisteColuna(kColunaOtimo)) t.SetColunaVisivel(kColunaOtimo, true);
  // Checked only after a successful read; a refused history gets its own message below, and a
  // second one about missing columns would be of no use.
  if (lido) VerificarColunasLidas();
  t.setEditando(false);
  // A history the table refuses as damaged is not read at all: the tab keeps its columns and
  // shows no design. Said here, since the project's next save writes what is shown: the empty
  // history, and no results at all when the desk closes a first tab without designs.
  if (!lido) {
    t.RemoverItens();
    AvisarHistoricoIlegivel();
  }
}

void TOutputs::AvisarHistoricoIlegivel() {
  // The texts stand in the order Portuguese, French, English, as in the other messages here;
  // Traduzir picks by position according to Idioma, so the order has to be kept.
  const TTextoIdiomas texto = {
      "O histórico do projeto não pôde ser lido: o arquivo está danificado. O projeto abre sem esse histórico, e "
      "pode abrir sem os resultados que o acompanham (gráficos, log da execução); salvar o projeto grava só o que "
      "é mostrado.",
      "L'historique du projet n'a pas pu être lu : le fichier est endommagé. Le projet s'ouvre sans cet "
      "historique, et peut s'ouvrir sans les résultats qui l'accompagnent (graphiques, journal d'exécution) ; "
      "enregistrer le projet n'écrit que ce qui est affiché.",
      "The history in the project could not be read: the file is damaged. The project opens without this "
      "history, and may open without the results that go with it (charts, run log); saving the project writes "
      "only what is shown."};
  Alertar(Traduzir(texto, Idioma),
          Traduzir({"Histórico danificado", "Historique endommagé", "Damaged history"}, Idioma));
}

void TOutputs::VerificarColunasLidas() {
  TintGridSheet& t = *Historico->DllGridSheet;
  // Starts afresh at each import, so a column missing from an earlier project does not stay marked
  // as absent.
  fColunasAusentes.clear();
  std::string nomes;
  for (const char* id : kColunasLidas) {
    if (t.ExisteColuna(id)) continue;
    fColunasAusentes.emplace_back(id);
    // Builds the quoted list for the message: with "Viável" and "Ótimo" missing, the first pass
    // gives "Viável" in quotes and the second adds a comma, a space and "Ótimo" in quotes.
    nomes += (nomes.empty() ? "\"" : ", \"") + std::string(id) + "\"";
  }
  if (fColunasAusentes.empty()) return;
  const TTextoIdiomas uma = {
      "O histórico lido do projeto não tem a coluna %1: o arquivo está danificado. O histórico é mostrado "
      "como foi lido, sem o que depende dessa coluna.",
      "L'historique lu dans le projet n'a pas la colonne %1 : le fichier est endommagé. L'historique est "
      "affiché tel qu'il a été lu, sans ce qui dépend de cette colonne.",
      "The history read from the project has no column %1: the file is damaged. The history is shown as it "
      "was read, without what depends on that column."};
  const TTextoIdiomas varias = {
      "O histórico lido do projeto não tem as colunas %1: o arquivo está danificado. O histórico é mostrado "
      "como foi lido, sem o que depende dessas colunas.",
      "L'historique lu dans le projet n'a pas les colonnes %1 : le fichier est endommagé. L'historique est "
      "affiché tel qu'il a été lu, sans ce qui dépend de ces colonnes.",
      "The history read from the project has no columns %1: the file is damaged. The history is shown as it "
      "was read, without what depends on those columns."};
  // The wording in the singular serves exactly one missing column. The names take the place of %1
  // in the chosen text.
  Alertar(Traduzir(fColunasAusentes.size() == 1 ? uma : varias, Idioma, {nomes}),
          Traduzir({"Histórico danificado", "Historique endommagé", "Damaged history"}, Idioma));
}

bool TOutputs::ColunaAusente(const std::string& pIDColuna) const {
  // A plain search is enough even for each painted row: the list holds at most the four names of
  // kColunasLidas and is normally empty.
  for (const std::string& id : fColunasAusentes)
    if (id == pIDColuna) return true;
  return false;
}

void TOutputs::SelecionarItem(const std::string& pIDAba, const std::string& pIDItem) {
  if (!BarraAbas) return;
  // Only charts and log entries can be selected by ID from the list; an item of "Historico" or of
  // an unknown tab changes nothing.
  if (pIDAba == "Graficos") fMosaicoGrafico->SelecionarGrafico(pIDItem);
  else if (pIDAba == "Processo") ProgressStation->DllProgressStation->SelecionarItem(pIDItem);
}

void TOutputs::RePosicionarGraficos() {
  if (fMosaicoGrafico) fMosaicoGrafico->ReposicionarGraficos();
}

void TOutputs::GraficoAtualizado(const std::string& pIDGrafico) {
  if (fMosaicoGrafico) fMosaicoGrafico->GraficoAtualizado(pIDGrafico);
}

void TOutputs::AdicionarGrafico(const std::string& pIDGrafico, void* poControle) {
  if (!fMosaicoGrafico) return;
  fMosaicoGrafico->AdicionarGrafico(pIDGrafico, poControle);
  // The first chart leaves the arrangement alone, two to four charts select Arranjo4x and the
  // fifth moves on to Arranjo6x. This happens at each addition, so an arrangement the user picked
  // is replaced when the next chart arrives.
  if (fMosaicoGrafico->NumeroItens() > 1) ConfigurarArranjo(Arranjo4x);
  if (fMosaicoGrafico->NumeroItens() > 4) ConfigurarArranjo(Arranjo6x);
}

// Each row takes the level of the first design whose ID is the row's item ID, or -1. The designs
// are read by ID once: a search of the plan per row made the end of a plan of N designs cost N^2
// readings (a plan of 100,000 designs, billions).
void TOutputs::DoeDone(const TVetorSolucaoItem& pSolucao) {
  // Without its column the level has nowhere to go, so the whole update is skipped.
  if (!BarraAbas || ColunaAusente(kColunaNivel)) return;
  TintGridSheet& t = *Historico->DllGridSheet;
  std::unordered_map<int, double> nivelDoID;
  nivelDoID.reserve(std::size_t(pSolucao.Length()));
  for (const TSolucaoItem& s : pSolucao)
    nivelDoID.try_emplace(s.ID, s.Models.Length() > 0 ? s.Models[0].NivelInviabilidade : -1.0);
  solucoesLidas_ += std::uint64_t(pSolucao.Length());
  // Encloses the whole loop so that the table can treat the cell changes as one edit.
  t.setEditando(true);
  const int total = t.getTotalItens();
  for (int n = 0; n < total; ++n) {
    const auto nivel = nivelDoID.find(t.GetItemID(n));
    t.SetCell(n, kColunaNivel, nivel == nivelDoID.end() ? -1.0 : nivel->second);
  }
  t.setEditando(false);
}

void TOutputs::SelecionarAba(const std::string& pID) {
  if (BarraAbas) BarraAbas->DllBarraAbas->SelecionarAba(pID);
}

void TOutputs::ModificarAba(const std::string& pID, const std::string& pTexto) {
  if (BarraAbas) BarraAbas->DllBarraAbas->ModificarAba(pID, pTexto);
}

void TOutputs::RemoverAbas() {
  if (!BarraAbas) return;
  // The tabs hold the addresses of the page pointers and of the control bars, so they are emptied
  // before these are destroyed. BarraAbas goes last, and its null value then makes the other
  // methods, and a second call here, return early.
  BarraAbas->DllBarraAbas->LimparAbas();
  ProgressStation.reset();
  Historico.reset();
  // The rows it remembers belonged to the table just destroyed.
  fLinhasPorID.Esquecer();
  SetupMosaico.reset();
  SetupHistorico.reset();
  fMosaicoControle = nullptr;
  fMosaicoGrafico.reset();
  BarraAbas.reset();
}

void TOutputs::ConfigurarArranjo(TMosaicoArranjo pArranjo) {
  static const char* const kFerramentas[] = {"Arranjo1x", "Arranjo2x", "Arranjo4x", "Arranjo6x"};
  // The arrangement value is the index, so the enumeration has to run from 0 in the order of this
  // table. The choice goes through the bar to keep its marked tool in step; the mosaic itself
  // changes in ArranjoSelecionado, the bar's handler.
  if (SetupMosaico) SetupMosaico->SelecionarFerramenta(kFerramentas[pArranjo]);
}

void TOutputs::ArranjoSelecionado(const std::string& pIDItem) {
  // The listener comes first: the station uses this moment to close its option editor while the
  // panes are still as they were.
  if (fOnBeforeChangeArranjo) fOnBeforeChangeArranjo();
  if (!fMosaicoGrafico) return;
  if (pIDItem == "Arranjo1x") fMosaicoGrafico->SetArranjo(Arranjo1x);
  else if (pIDItem == "Arranjo2x") fMosaicoGrafico->SetArranjo(Arranjo2x);
  else if (pIDItem == "Arranjo4x") fMosaicoGrafico->SetArranjo(Arranjo4x);
  else if (pIDItem == "Arranjo6x") fMosaicoGrafico->SetArranjo(Arranjo6x);
}

void TOutputs::FerramentaHistorico(const std::string& pIDItem) {
  if (!Historico) return;
  TintGridSheet& t = *Historico->DllGridSheet;
  // Each click reverses the current state, read from the table itself, so the bar need not keep a
  // state of its own for it.
  if (pIDItem == "ExibirColSecundarias") t.setExibirSecundarias(!t.getExibirSecundarias());
  else if (pIDItem == "ExportarExcel") t.ExportarExcel(false);
  else if (pIDItem == "ExportarExcelWithFilter") t.ExportarExcel(true);
}

// Each code's text (the program's string table, number L * 1000 + code) fills the next "//";
// placeholders left without a code stay, codes left without a placeholder change nothing.
void TOutputs::AdicionarMensagem(const TVetorInt& pCodigo, const std::string& pValor) {
  if (!BarraAbas) return;
  // A blank message adds an empty line to the log, and the codes are then ignored.
  if (Trim(pValor).empty()) {
    ProgressStation->DllProgressStation->AdicionarMensagemLog("");
    return;
  }
  // For example, with "// and //" and codes whose texts are "Alpha" and "Beta", the first pass
  // gives "Alpha and //" and sets desde to 5; the second finds the mark at 10 and gives "Alpha and
  // Beta".
  std::string texto = pValor;
  std::size_t desde = 0;
  for (int i = 0; i < pCodigo.Length(); ++i) {
    const std::size_t pos = texto.find("//", desde);
    if (pos == std::string::npos) break;
    const std::string substituto = GetTextoPorIdioma(pCodigo[i]);
    texto.replace(pos, 2, substituto);
    // A text that is itself "//" (code 1) must not be filled again by the next code.
    desde = pos + substituto.size();
  }
  ProgressStation->DllProgressStation->AdicionarMensagemLog(texto);
}

void TOutputs::AdicionarIteracao(const TDadosIteracao& pDadosIteracao) {
  if (BarraAbas) ProgressStation->DllProgressStation->AdicionarIteracao(pDadosIteracao);
}

void TOutputs::AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao, const TVetor& pValores,
                                          const TVetorInt& pCores) {
  if (BarraAbas) ProgressStation->DllProgressStation->AdicionarGraficoAvaliacoes(pIDs, pDescricao, pValores, pCores);
}

void TOutputs::AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                           const TVetor& pValores, const TVetorInt& pCores) {
  if (BarraAbas) ProgressStation->DllProgressStation->AdicionarGraficoViabilidade(pIDs, pDescricao, pValores, pCores);
}

void TOutputs::SetAutoScrollItemInserido(bool pAutoScrollItemInserido) {
  if (BarraAbas) Historico->DllGridSheet->setAutoScrollItemInserido(pAutoScrollItemInserido);
}

void TOutputs::AdicionarColunaHistorico(const std::string& pIDColuna, const std::string& pTexto,
                                        TAlinhamento pAlinhamento, bool pOcultavel, bool pFiltravel,
                                        TGridSheetTipo pTipo, int pPrecisao) {
  // A column added now exists again, so it stops counting as absent and the methods that read it
  // take up their work.
  std::erase(fColunasAusentes, pIDColuna);
  if (BarraAbas)
    Historico->DllGridSheet->AdicionarColuna(pIDColuna, pTexto, pAlinhamento, pOcultavel, pFiltravel, pTipo,
                                             pPrecisao);
}

void TOutputs::SetColunaVisivel(const std::string& pIDColuna, bool pVisivel) {
  // Asking the table about a column that the import did not bring is avoided here and in
  // SetColunaSecundaria; the setting is dropped.
  if (BarraAbas && !ColunaAusente(pIDColuna)) Historico->DllGridSheet->SetColunaVisivel(pIDColuna, pVisivel);
}

void TOutputs::SetColunaSecundaria(const std::string& pIDColuna, bool pSecundaria) {
  if (BarraAbas && !ColunaAusente(pIDColuna)) Historico->DllGridSheet->SetColunaSecundaria(pIDColuna, pSecundaria);
}

void TOutputs::AdicionarItemHistorico(const TVetorSolucaoItem& pItem) {
  TMatrizStr linhas;
  // The rows must exist before the loop, which writes each design into its own row by index. The
  // result then takes the same path as rows that arrive as text.
  linhas.SetLength(pItem.Length());
  for (int i = 0; i < pItem.Length(); ++i) SolucaoItemToVetorStr(linhas[i], pItem[i]);
  AdicionarItemHistorico(linhas);
}

void TOutputs::AdicionarItemHistorico(const TMatrizStr& pItem) {
  // An empty batch never reaches the table.
  if (BarraAbas && pItem.Length() > 0) Historico->DllGridSheet->AdicionarItens(pItem);
}

// The row of solution k is found by its "ID" cell, so a gap in the IDs or an ID without a row
// never marks another design's row. The rows are read by ID once (the first row of each ID, as a
// search from the top finds it): a search of the column per design made the optimum of a long
// two-objective run, thousands of designs, cost thousands of readings of a history of 100,000
// rows when the run ended.
void TOutputs::AtualizarItemHistorico(const TVetorInt& pSolucoesAtuais, const TVetorInt& pSolucoesIniciais) {
  // Both columns are needed: "ID" to find the row and "Ótimo" to write the mark. Missing either
  // one, no row is touched; the index test below covers a column the table itself does not know.
  if (!BarraAbas || ColunaAusente(kColunaOtimo) || ColunaAusente(kColunaID)) return;
  TintGridSheet& t = *Historico->DllGridSheet;
  const int c = t.GetColunaIndex(kColunaOtimo);
  const int colunaID = t.GetColunaIndex(kColunaID);
  if (c < 0 || colunaID < 0) return;
  t.setEditando(true);
  t.Indexar(colunaID, true);
  // Row numbers remembered before the indexing are dropped, and linhaDoID is built only after it,
  // so the marks go by the rows as they now stand.
  fLinhasPorID.Esquecer();
  const TVetorInt idsLinhas = t.GetItensColunaInteiro(kColunaID);
  celulasIDLidas_ += std::uint64_t(idsLinhas.Length());
  std::unordered_map<int, int> linhaDoID;
  // For a repeated ID the earliest row is kept, because try_emplace does not overwrite: IDs 5, 8,
  // 5 give row 0 for 5 and row 1 for 8.
  for (int n = 0; n < idsLinhas.Length(); ++n) linhaDoID.try_emplace(idsLinhas[n], n);
  auto marcar = [&](const TVetorInt& ids, const char* valor) {
    for (int i = 0; i < ids.Length(); ++i)
      if (const auto linha = linhaDoID.find(ids[i]); linha != linhaDoID.end()) t.SetCell(linha->second, c, std::string(valor));
  };
  // The old marks are cleared before the new ones are set, so a design in both lists ends as
  // "True". With initial designs 1 and 4 and current designs 4 and 9, row 1 becomes "False" and
  // rows 4 and 9 "True"; the reverse order would lose the mark of 4.
  marcar(pSolucoesIniciais, "False");
  marcar(pSolucoesAtuais, "True");
  t.setEditando(false);
}

// Counts the table's rows, or gives 0 once the tabs are removed, so callers need no test of their
// own.
int TOutputs::GetTotalItensHistorico() { return BarraAbas ? Historico->DllGridSheet->getTotalItens() : 0; }

}  // namespace OutcomeDeck
