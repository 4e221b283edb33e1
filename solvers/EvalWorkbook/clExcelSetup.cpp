/*
 * Ties the test window's check to a temporary TObjetoExcel that does the whole test in Verificar
 * and reports each step into the window's log.
 */
#include "solvers/EvalWorkbook/clExcelSetup.h"

#include <memory>

#include "framework/RttiRegistro.h"
#include "platform/Forms.h"
#include "platform/StdCtrls.h"
#include "solvers/EvalWorkbook/clObjetoExcel.h"

namespace EvalWorkbook {

TClass TExcelSetup::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TExcelSetup, TJanelaTeste>("TExcelSetup").Montar();
  return &info;
}

TExcelSetup::TExcelSetup(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura)
    : TJanelaTeste(pParente, pLeft, pTop, pLargura, pAltura) {
  fOnVerificar = [this] { Testar(); };
  AdicionarCheckBox("Utilizar Excel já aberto");
}

// Called here while the object is still a complete TExcelSetup, before the base destructor runs.
TExcelSetup::~TExcelSetup() { BeforeDestruction(); }

void TExcelSetup::Testar() {
  platform::Screen->SetCursor(platform::crHourGlass);
  LimparLog();
  EscreverLog("Iniciando teste com solver Excel ...");
  auto excel = std::make_unique<TObjetoExcel>();
  excel->fOnAtualizarLog = [this](const std::string& pTexto) { EscreverLog(pTexto); };
  ConcluirVerificacao(excel->Verificar(optCheck->Checked()));
  // Released while the wait cursor still shows, so the time this takes counts as part of the test.
  excel.reset();
  platform::Screen->SetCursor(platform::crDefault);
}

}  // namespace EvalWorkbook
