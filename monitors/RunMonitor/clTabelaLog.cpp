/*
 * Builds the message grid and turns each log message into one row of date, time and text. The text
 * overload of AdicionarMensagem protects the message on its way in, and ExportarLogGlobalAsTexto
 * undoes that for the plain text. ExportarConteudo and ImportarConteudo pass the grid's record
 * text through unchanged.
 */
#include "monitors/RunMonitor/clTabelaLog.h"

#include "framework/RttiRegistro.h"
#include "framework/unitStrings.h"
#include "monitors/core/tpTaskJournal.h"
#include "platform/DateTime.h"

namespace RunMonitor {

TClass TTabelaLog::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TTabelaLog, TControleBase>("TTabelaLog").Montar();
  return &info;
}

// The order set here is the cell order that the rows built in AdicionarMensagem must follow.
void AdicionarColunasMensagem(TintGridSheet& pTabela) {
  using namespace tpGridSheet;
  for (const char* id : {"Data", "Hora", "Mensagem"}) pTabela.AdicionarColuna(id, id, alEsquerda, false, false, tpTab_Texto, 2);
}

TTabelaLog::TTabelaLog(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TControleBase(pParente, pLeft, pTop, pLargura, pAltura) {
  tbGlobal = std::make_unique<TGridSheetDll>(Janela(), pLeft, pTop, pLargura, pAltura);
  TintGridSheet& t = Tabela();
  t.setColunaID(false);
  t.setAutoSelecionarItemInserido(false);
  t.setExibirLinhasVerticais(false);
  t.setExibirLinhaZero(false);
  t.setPermiteCopiarItem(false);
  t.setPermiteCopiarColuna(false);
  t.setPermiteRedimensionarColunas(false);
  t.setMargem(0, 0, 0, 0);
  AdicionarColunasMensagem(t);
  t.Mostrar();
  fOnTamanhoModificado = [this] { Tabela().Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil()); };
  fOnTravarConteudo = [this](bool pValor) { Tabela().setTravado(pValor); };
  // The grid was created with the control's own bounds; this moves it to the usable area inside
  // the control's window.
  Tabela().Posiciona(XUtil(), YUtil(), LarguraUtil(), AlturaUtil());
}

TTabelaLog::~TTabelaLog() {
  // The handlers set in the constructor dereference tbGlobal, so the grid is released only after
  // this call.
  BeforeDestruction();
  tbGlobal.reset();
}

TVetorStr TTabelaLog::ExportarConteudo() { return Tabela().ExportarDados(); }

bool TTabelaLog::ImportarConteudo(const TVetorStr& pDados) { return Tabela().ImportarDados(pDados); }

// The table keeps a message that would read as a structure line with the saved log's invisible
// mark; the text file gives every message as it was written.
TVetorStr TTabelaLog::ExportarLogGlobalAsTexto() {
  TintGridSheet& t = Tabela();
  TVetorStr linhas;
  for (int n = 0; n < t.getTotalItens(); ++n) {
    std::string linha;
    const TVetorStr celulas = t.GetItem(n);
    // The TAB goes between cells only, so a blank message's row still starts with two TABs.
    for (int c = 0; c < celulas.Length(); ++c) linha += (c > 0 ? "\t" : "") + RestaurarLinhaLog(celulas[c]);
    linhas.Append(linha);
  }
  return linhas;
}

void TTabelaLog::AdicionarMensagem(const std::string& pValor) {
  const std::string texto = ProtegerLinhaLog(pValor);
  // The test reads the text as given, not the protected copy, which may carry an added mark.
  if (Trim(pValor).empty()) {
    AdicionarMensagem(TVetorStr{"", "", texto});
    return;
  }
  // One clock reading serves both cells, so date and time cannot fall on different sides of
  // midnight.
  const platform::TDateTime agora = platform::Now();
  AdicionarMensagem(TVetorStr{"(" + platform::DateToStr(agora) + ") ", "(" + platform::TimeToStr(agora) + ") ", texto});
}

void TTabelaLog::AdicionarMensagem(const TVetorStr& pValor) { Tabela().AdicionarItens(TMatrizStr{pValor}); }

void TTabelaLog::AdicionarMensagens(const TMatrizStr& pValor) { Tabela().AdicionarItens(pValor); }

void TTabelaLog::LimparConteudo() { Tabela().LimparConteudo(); }

void TTabelaLog::RemoverItens() { Tabela().RemoverItens(); }

void TTabelaLog::setDelayUpdateTela(int pValor) { Tabela().setDelayUpdateTela(pValor); }

void TTabelaLog::setHookTecladoCondition(tpHookTeclado::THookTecladoCondition pValor) {
  Tabela().setHookTecladoCondition(pValor);
}

}  // namespace RunMonitor
