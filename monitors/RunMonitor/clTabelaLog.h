#pragma once
// TTabelaLog: the message table of the run monitor's "Global" page, one row per log message in
// the columns "Data", "Hora", "Mensagem", shown by a GridSheet table object.

#include <memory>
#include <string>

#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "table/types/intGridSheet.h"

namespace RunMonitor {

class TTabelaLog : public TControleBase {
  ORV_CLASSE(TTabelaLog)
  TTabelaLog(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TTabelaLog() override;

  std::unique_ptr<TGridSheetDll> tbGlobal;

  TVetorStr ExportarConteudo();  // the table's record text
  // False when the table refused the text as damaged and kept its rows.
  bool ImportarConteudo(const TVetorStr& pDados);
  TVetorStr ExportarLogGlobalAsTexto();  // columns separated by TAB, messages as written
  // A message with text (after trimming blanks and control characters) gets "(date) " and
  // "(time) " in the user's short formats; a blank one empty cells. The text is stored as given;
  // one that would read as a structure line of the saved log gets a leading word joiner.
  void AdicionarMensagem(const std::string& pValor);
  void AdicionarMensagem(const TVetorStr& pValor);  // one row as given
  void AdicionarMensagens(const TMatrizStr& pValor);
  void LimparConteudo();
  void RemoverItens();
  void setDelayUpdateTela(int pValor);
  void setHookTecladoCondition(tpHookTeclado::THookTecladoCondition pValor);

  TintGridSheet& Tabela() { return *tbGlobal->DllGridSheet; }
};

// The three columns "Data", "Hora", "Mensagem" as the message and information tables have them.
void AdicionarColunasMensagem(TintGridSheet& pTabela);

}  // namespace RunMonitor
