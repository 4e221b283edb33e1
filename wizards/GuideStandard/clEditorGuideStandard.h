#pragma once
// The classic wizard's editor: four tables of the GridSheet plug-in on the tabs of a TabStrip
// bar, in which the user describes a classic optimisation problem:
//   "Disciplina"  the model's process, optimiser and plan (one row, its cells editable only);
//   "Variavel"    the design variables: description, minimum, maximum, resolution;
//   "Restricao"   the constraints: description, solver, sign, limit;
//   "Objetivo"    the objectives: description, solver, sign.
// The last three grow and shrink as the user adds, removes and pastes rows; a new row is always
// the table's default row. GerarScript turns what the tables hold into the command script that
// draws the problem's flowchart. Nothing is checked: the flowchart's checks judge the result.

#include "bars/contracts/intBarraAbas.h"
#include "framework/Evento.h"
#include "framework/controls/clControleBase.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"
#include "table/types/intGridSheet.h"

namespace GuideStandard {

class TEditorGuideStandard : public TControleBase {
  ORV_CLASSE(TEditorGuideStandard)
  using EOnGetTiposControle = TEvento<TSetupGlobal()>;

  // The tab strip over the usable area; the tables come with PrepararWizard.
  TEditorGuideStandard(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TEditorGuideStandard() override;

  // Makes the four tables with their columns and default rows, fills the choice lists from the
  // tool types (OnGetTiposControle) and puts the tables on the tabs, "Disciplina" selected.
  void PrepararWizard();
  // The script of what the tables hold now; changes nothing.
  TCuboStr GerarScript();

  EOnGetTiposControle fOnGetTiposControle;  // published: the tool types registered for projects

  // Owned; published under their names, so that tests reach them through the contracts.
  TGridSheetDll* tabModelo = nullptr;
  TGridSheetDll* tabVariavel = nullptr;
  TGridSheetDll* tabRestricao = nullptr;
  TGridSheetDll* tabObjetivo = nullptr;
  TBarraAbasDll* BarraAbas = nullptr;

 private:
  void Posicionar();
  void PreencherOpcoes();
};

}  // namespace GuideStandard
