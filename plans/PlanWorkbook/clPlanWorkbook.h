#pragma once
// The special editor of the workbook plan's "Entradas": the study's design variables in a box
// list ("Variáveis Comuns", "Variáveis Relativas") beside a view of the workbook. Selecting a
// variable shows its run; a press and a drag on the sheet assign it a new one. After every
// change the list marks in red each variable whose run is missing, short or holds a cell that is
// no number, and OnExisteErro tells whether any is wrong.

#include <memory>
#include <string>

#include "editcontrols/boxlist/intMixBoxList.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "panels/contracts/intMosaico.h"
#include "plans/excelviewer/clExcelSelectDados.h"

namespace PlanWorkbook {

class TPlanWorkbook : public TControleBase {
 public:
  using EOnExisteErro = TEvento<void(bool pValor)>;

  TPlanWorkbook(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TPlanWorkbook() override;

  // Lists the study's variables, each with its run read from the plan item's "Entradas", and
  // takes the item's workbook and number of points.
  void AdicionarDisciplina(int pNumItem, const TSetupGlobal& pDadosGlobais);
  // Opens the workbook in the view and marks the runs.
  void PrepararViewer();
  // A new workbook file or number of points while the editor is open.
  void AtualizarArquivo(const std::string& pArquivo);
  void AtualizarNumeroPontos(int pNumPontos);

  EOnExisteErro fOnExisteErro;  // published as OnExisteErro

  TVetorStr RangesVariaveis;    // the range lines being edited, one per variable
  TVetorStr RangesPropriedade;  // the lines stored in the plan item's "Entradas"
  std::unique_ptr<TExcelSelectDados> ExcelSelectDados;
  std::unique_ptr<TMixBoxListDll> IndiceVariaveis;
  std::unique_ptr<TMosaicoDll> Mosaico;
  TSetupGlobal Disciplina;  // a copy of the study's settings
  std::string ItemEditado;  // the key of the variable whose run is edited; empty when none
  std::string ArquivoXLS;   // the workbook file
  int NumPontos = 0;

  // The list's selection and the view's range report (public so that a test can replay them).
  void ItemSelecionado(const std::string& pIDItem);
  void RangeSelecionado(int pRowInitial, int pColInitial, int pRowFinal, int pColFinal);

 private:
  TintMixBoxList& Lista() { return *IndiceVariaveis->DllMixBoxList; }
  void VerificarRanges();
  // The run of a range text's fields as selection bounds.
  void SelecionarFaixa(const TVetorStr& pCampos);

  TControleBase* visor_ = nullptr;  // the variable the layout reads for the view
};

}  // namespace PlanWorkbook
