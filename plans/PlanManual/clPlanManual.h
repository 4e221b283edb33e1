#pragma once
// The special editor of the manual plan's "Pontos": a table of the typed points (one row per
// point, one column per variable) above the error list. Every edit checks the changed cells and
// the repeated rows; wrong cells get red marks (grey on a repeated row) and their messages are
// listed under the table. Wrong values are never refused: the user sees them and fixes them.

#include <memory>

#include "flowchart/errortable/clTabelaErrors.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "panels/contracts/intMosaico.h"
#include "plans/PlanManual/clVerificacaoPontos.h"
#include "plans/base/clDoeBase.h"
#include "table/types/intGridSheet.h"

namespace PlanManual {

class TPlanManual : public TControleBase {
 public:
  TPlanManual(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TPlanManual() override;

  // Takes the limits of the study's variables, makes one column per variable, reads the stored
  // rows of the plan item pNumItem and checks them all.
  void AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais);
  // The table's texts, one row per point, a cell still being typed in confirmed first.
  TMatrizStr ExportarPontos();

  std::unique_ptr<TDoeBase> DoeBase;  // the limits of the variables
  std::unique_ptr<TGridSheetDll> TabelaDoe;
  std::unique_ptr<TMosaicoDll> Mosaico;
  std::unique_ptr<TTabelaErrors> TabelaErros;
  TVetorBool Duplicados;             // per row: it repeats an earlier row
  TCuboStr StatusErros;              // per row and variable: the messages of that cell
  TMatrizStr StatusErroItemDefault;  // one empty list per variable: a new row's status

 private:
  TintGridSheet& Tabela() { return *TabelaDoe->DllGridSheet; }
  TLimitesVariavel Limites(int nVariavel) const;
  void VerificarCelula(int nItem, int nColuna);
  void VerificarLinha(int nItem);
  void VerificarTabela();
  void MarcarDuplicados();
  void AtualizarErros();
};

}  // namespace PlanManual
