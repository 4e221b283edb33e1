/*
 * Joins the global log and the iteration log as two tabs, each with its own tool bar, and passes
 * what the run sends to the page it belongs to. New messages and iterations also ask for a delayed
 * repaint of the grids, which a timer carries out once for many arrivals. The process log is
 * written and read as two named blocks, one per page. The tools of both bars end in a single
 * dispatcher that starts the text or workbook export, and the outcome of an export goes out
 * through the status event.
 */
#include "monitors/RunMonitor/clProgressStation.h"

#include "framework/RttiRegistro.h"
#include "framework/TextoIdiomas.h"
#include "framework/clFileVetorStr.h"
#include "framework/unitJanelas.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Paths.h"
#include "spreadsheet/clExcelOle.h"

namespace RunMonitor {

namespace {

constexpr const char* kArquivoBarras = "DLLs\\GlyphVault.DLL";
constexpr int kBarraGlobal = 22;
constexpr int kBarraIteracoes = 23;
// These are the tab IDs as well; SelecionarItem hands its argument straight to the tab control, so
// its callers use these same texts.
constexpr const char* kAbaGlobal = "Global";
constexpr const char* kAbaAlgoritmo = "Algoritmo";

}  // namespace

TClass TProgressStation::ClassInfo() {
  using C = TProgressStation;
  // Built once, on the first call, and then shared; the address returned stays valid for the rest
  // of the program.
  static const TClassInfo info = rtti::Classe<C, TControleBase>("TProgressStation")
                                     .Publicar("OnGetFirstItemInColuna", &C::fOnGetFirstItemInColuna)
                                     .Publicar("OnGetColunas", &C::fOnGetColunas)
                                     .Publicar("OnGetColunasByTipo", &C::fOnGetColunasByTipo)
                                     .Publicar("OnAtualizarStatus", &C::fOnAtualizarStatus)
                                     .Montar();
  return &info;
}

TProgressStation::TProgressStation(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnTamanhoModificado = [this] {
    // The size handler is set before the tab control is created, hence the test; the constructor
    // positions the tabs itself at its end.
    if (BarraAbas) BarraAbas->DllBarraAbas->Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  };
  fOnBeforeMostrar = [this] {
    if (BarraAbas) BarraAbas->DllBarraAbas->Mostrar();
  };
  fOnTravarConteudo = [this](bool pValor) { BarraAbas->DllBarraAbas->setTravado(pValor); };

  LogGlobal = new TLogGlobal(Janela(), 0, 0, 0, 0);
  LogGlobal->SetCorBorda(platform::clGray);
  LogGlobal->SetBordaSuperior(false);
  LogGlobal->SetBordaDireita(false);

  LogIteracao = new TLogIteracao(Janela(), 0, 0, 0, 0);
  // The station's event is looked up at each call rather than copied now, so a handler assigned to
  // the station after construction still reaches the iteration page. Without a handler the answer
  // is an empty vector, and the other two events work the same way.
  LogIteracao->fOnGetFirstItemInColuna = [this](const std::string& pIDColuna, const std::string& pValor) {
    return fOnGetFirstItemInColuna ? fOnGetFirstItemInColuna(pIDColuna, pValor) : TVetorStr();
  };
  LogIteracao->fOnGetColunas = [this] { return fOnGetColunas ? fOnGetColunas() : TVetorStr(); };
  LogIteracao->fOnGetColunasByTipo = [this](TGridSheetTipo pTipo) {
    return fOnGetColunasByTipo ? fOnGetColunasByTipo(pTipo) : TVetorStr();
  };
  LogIteracao->SetCorBorda(platform::clGray);
  LogIteracao->SetBordaSuperior(false);
  LogIteracao->SetBordaDireita(false);

  // One handler serves both bars: it ignores the bar and goes by the item ID alone, so tool IDs
  // must be unique across the two.
  auto ferramenta = [this](const std::string&, const std::string& pIDItem) { SelecionarFerramenta(pIDItem); };
  SetupGlobal = new TBar(Janela(), 0, 0, 0, 0);
  SetupGlobal->fOnBeforeSelecionarItem = ferramenta;
  SetupGlobal->ConfigurarArranjo(TOrientacao::Vertical, true);
  SetupGlobal->AdicionarSetupDLL(kArquivoBarras, kBarraGlobal);
  SetupGlobal->SetBordas(false);

  SetupIteracoes = new TBar(Janela(), 0, 0, 0, 0);
  SetupIteracoes->fOnBeforeSelecionarItem = ferramenta;
  SetupIteracoes->ConfigurarArranjo(TOrientacao::Vertical, true);
  SetupIteracoes->AdicionarSetupDLL(kArquivoBarras, kBarraIteracoes);
  SetupIteracoes->SetBordas(false);
  // Asked once, here: the two workbook tools stay disabled for the life of the station when no
  // Excel is found.
  const bool excel = ExcelInstalado();
  SetupIteracoes->AtivarFerramenta("ExportarExcelAtual", excel);
  SetupIteracoes->AtivarFerramenta("ExportarExcelAll", excel);

  BarraAbas = std::make_unique<TBarraAbasDll>(Janela(), 0, 0, 0, 0);
  TintBarraAbas& abas = *BarraAbas->DllBarraAbas;
  abas.setAlturaBarra(26);
  abas.setCorBorda(platform::clGray);
  abas.setCorFundo(platform::clSilver);
  abas.setCorBarra(0x00D0D0D0);
  abas.setCorAbaSelecionada(platform::clSilver);
  abas.setCorAbaDesselecionada(0x00D0D0D0);
  abas.setCorBordaInterna(platform::clGray);
  abas.setCorBordaExterna(platform::clGray);
  abas.setEstiloAbas(eAbasDireita);
  // The tab control gets the address of the member pointer, not of the page, so LogGlobal and
  // LogIteracao must stay valid until LimparAbas has been called.
  abas.AdicionarAba(kAbaGlobal, "Global", &LogGlobal, caControle);
  abas.AdicionarAba(kAbaAlgoritmo, "Algoritmo", &LogIteracao, caControle);
  abas.AdicionarBarraControle(kAbaGlobal, SetupGlobal, true);
  abas.AdicionarBarraControle(kAbaAlgoritmo, SetupIteracoes, true);
  abas.SelecionarAba(kAbaGlobal);
  // There is nothing to show on this page yet; AdicionarIteracao enables the tab, and so does a
  // log that brings iterations.
  abas.AtivarAba(kAbaAlgoritmo, false);

  TimerRepintura = std::make_unique<platform::TTimer>(nullptr);
  // Starts idle; AgendarRepintura arms it, and Repintar stops it again, so each arming gives one
  // repaint.
  TimerRepintura->SetEnabled(false);
  TimerRepintura->OnTimer = [this](platform::TObject*) { Repintar(); };

  SetMargem(0);
  SetBordas(false);
  abas.Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
  Mostrar();
}

TProgressStation::~TProgressStation() {
  BeforeDestruction();
  // The timer goes first, because its handler reads the grids of both pages. The tabs are then
  // emptied before the pages and bars they refer to are deleted, and the tab control is released
  // last.
  TimerRepintura.reset();
  if (BarraAbas) BarraAbas->DllBarraAbas->LimparAbas();
  delete LogGlobal;
  LogGlobal = nullptr;
  delete LogIteracao;
  LogIteracao = nullptr;
  delete SetupGlobal;
  SetupGlobal = nullptr;
  delete SetupIteracoes;
  SetupIteracoes = nullptr;
  BarraAbas.reset();
}

void TProgressStation::SetaIdioma(int nIdioma) {
  TControleBase::SetaIdioma(nIdioma);
  LogGlobal->SetaIdioma(nIdioma);
  LogIteracao->SetaIdioma(nIdioma);
}

TVetorStr TProgressStation::ProcessaComando(const TMatrizStr& pComando) { return LogGlobal->ProcessaComando(pComando); }

void TProgressStation::AdicionarMensagemLog(const std::string& pValor) {
  LogGlobal->AdicionarMensagemLog(pValor);
  // Needed only while updates are delayed; with a delay of 0 the call does nothing.
  AgendarRepintura();
}

void TProgressStation::AdicionarIteracao(const TDadosIteracao& pDadosIteracao) {
  LogIteracao->AdicionarIteracao(pDadosIteracao);
  // Done on every iteration, though only the first finds the tab disabled.
  BarraAbas->DllBarraAbas->AtivarAba(kAbaAlgoritmo, true);
  AgendarRepintura();
}

void TProgressStation::RemoverCamposGraficos() { LogGlobal->RemoverCamposGraficos(); }

void TProgressStation::AdicionarGraficoAvaliacoes(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                                  const TVetor& pValores, const TVetorInt& pCores) {
  LogGlobal->AdicionarGraficoAvaliacoes(pIDs, pDescricao, pValores, pCores);
}

void TProgressStation::AdicionarGraficoViabilidade(const TVetorStr& pIDs, const TVetorStr& pDescricao,
                                                   const TVetor& pValores, const TVetorInt& pCores) {
  LogGlobal->AdicionarGraficoViabilidade(pIDs, pDescricao, pValores, pCores);
}

TVetorStr TProgressStation::ExportarTaskJournal() {
  // The block names must be the same as those ImportarTaskJournal looks for.
  TVetorStr linhas = CriarBloco("LogGlobal", LogGlobal->ExportarConteudo());
  linhas.AppendAll(CriarBloco("LogIteracao", LogIteracao->ExportarConteudo()));
  return linhas;
}

// A log handed over has its blocks' lines moved out, not copied: a long run's log is a line per
// design. Both blocks are found before either is taken, so that each reads the lines it reads
// in a log the caller keeps, where one runs over the other.
void TProgressStation::ImportarTaskJournal(TVetorStr pDados) {
  // The result follows the order of the names: index 0 is the global log and index 1 the
  // iterations.
  std::vector<TVetorStr> blocos = TomarConteudosBlocos({"LogGlobal", "LogIteracao"}, pDados);
  // The answer is only kept here and acted on at the end, so that refused messages do not stop the
  // iterations from being read and the warning appears over a finished page.
  const bool mensagensLidas = LogGlobal->ImportarConteudo(std::move(blocos[0]));
  LogIteracao->ImportarConteudo(std::move(blocos[1]));
  // Goes by the iterations held after the import, not by whether the block was there.
  BarraAbas->DllBarraAbas->AtivarAba(kAbaAlgoritmo, LogIteracao->TotalIteracoes() > 0);
  // Messages the table refuses as damaged are lost as a whole: said here, since the
  // project's next save writes the log without them.
  if (!mensagensLidas) AvisarMensagensIlegiveis();
}

void TProgressStation::AvisarMensagensIlegiveis() {
  // The languages stand in the order Portuguese, French, English, and the title below must keep
  // the same order, since Idioma picks from both.
  const TTextoIdiomas texto = {
      "As mensagens do log do projeto não puderam ser lidas: o arquivo está danificado. O log é mostrado sem "
      "mensagens, e salvar o projeto o grava sem elas.",
      "Les messages du journal du projet n'ont pas pu être lus : le fichier est endommagé. Le journal est affiché "
      "sans messages, et enregistrer le projet l'écrit sans eux.",
      "The messages of the project's log could not be read: the file is damaged. The log is shown without "
      "messages, and saving the project writes it without them."};
  Alertar(Traduzir(texto, Idioma), Traduzir({"Log danificado", "Journal endommagé", "Damaged log"}, Idioma));
}

void TProgressStation::SelecionarItem(const std::string& pIDItem) { BarraAbas->DllBarraAbas->SelecionarAba(pIDItem); }

void TProgressStation::setDelayUpdateTela(int pValor) {
  // A negative delay counts as 0, which means no delayed repaint: -5 is stored and passed on as 0.
  fDelayUpdateTela = pValor < 0 ? 0 : pValor;
  LogIteracao->setDelayUpdateTela(fDelayUpdateTela);
  LogGlobal->setDelayUpdateTela(fDelayUpdateTela);
  // With the delay switched off, a repaint still waiting is done at once instead of at the end of
  // the old interval.
  if (fDelayUpdateTela == 0 && TimerRepintura->Enabled()) Repintar();
}

void TProgressStation::AgendarRepintura() {
  // A timer already running is left alone, not restarted. With a delay of 200 ms, messages at 0,
  // 50 and 120 ms share one repaint at about 200 ms, and a steady stream of messages cannot keep
  // putting it off.
  if (fDelayUpdateTela <= 0 || TimerRepintura->Enabled()) return;
  TimerRepintura->SetInterval(static_cast<unsigned>(fDelayUpdateTela));
  TimerRepintura->SetEnabled(true);
}

void TProgressStation::Repintar() {
  // Stopped before the grids are refreshed: this makes the timer fire once per arming, and lets
  // the next message arm it again.
  TimerRepintura->SetEnabled(false);
  for (TGridSheetDll* t : {LogIteracao->tbInformacoes.get(), LogIteracao->tpPontos.get(), LogIteracao->tpStats.get(),
                           LogGlobal->TabelaLogGlobal->tbGlobal.get()})
    t->DllGridSheet->Refresh();
}

void TProgressStation::Status(const std::string& pTexto) {
  // Without a handler the text is dropped; the exports run the same either way.
  if (fOnAtualizarStatus) fOnAtualizarStatus(pTexto);
}

// An ID that matches none of the three does nothing, so a tool added to a bar needs its case here.
void TProgressStation::SelecionarFerramenta(const std::string& pIDFerramenta) {
  if (pIDFerramenta == "ExportarNotepad")
    ExportarNotepad();
  else if (pIDFerramenta == "ExportarExcelAtual")
    ExportarExcel(false);
  else if (pIDFerramenta == "ExportarExcelAll")
    ExportarExcel(true);
}

void TProgressStation::ExportarNotepad() {
  platform::TSaveDialog dialogo(nullptr);
  dialogo.Title = "Salvar arquivo de log";
  dialogo.DefaultExt = "txt";
  dialogo.Filter = "Arquivo de texto|*.*";
  // A cancelled dialog ends the export without a status text.
  if (!dialogo.Execute(Janela()->Handle())) return;
  const std::string arquivo = dialogo.FileName;
  // Any answer but yes leaves the existing file as it is, and the user has to start the export
  // again to choose another name.
  if (platform::FileExists(arquivo) &&
      platform::Application->MessageBox("Substituir o arquivo existente?", "Salvar Arquivo",
                                        platform::MB_ICONWARNING | platform::MB_YESNO) != platform::IDYES)
    return;
  try {
    SalvarVetorStr(LogGlobal->ExportarLogGlobalAsTexto(), arquivo, false);
  } catch (const std::exception&) {
    // Only a failure is reported here; unlike the workbook export, a successful save gives no
    // status text.
    Status("Falha na exportação do arquivo: " + arquivo);
  }
}

void TProgressStation::ExportarExcel(bool pTodas) {
  const std::string arquivo = GetArquivoSalvarExcel(Janela(), "Exportar dados para o Excel", "");
  // An empty name means that no file was chosen; leaving here keeps the cursor and the status
  // untouched.
  if (arquivo.empty()) return;
  platform::Screen->SetCursor(platform::crHourGlass);
  Status("Iniciando exportação no arquivo: " + arquivo);
  // GravarWorkbook turns its errors into false, so the status below tells a failed export from a
  // saved one by this value alone.
  const bool salvo = pTodas ? LogIteracao->ExportarIteracaoAllExcel(arquivo) : LogIteracao->ExportarIteracaoAtualExcel(arquivo);
  Status((salvo ? "Dados exportados no arquivo: " : "Falha na exportação do arquivo: ") + arquivo);
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace RunMonitor
