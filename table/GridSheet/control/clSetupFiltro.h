#pragma once
// TSetupFiltro: the panel of the table's filter window. Seven criterion buttons (bar 21 of
// GlyphVault), the text of the chosen criterion, an edit box for the criterion value (shown for
// every criterion but "show all") and the check box that removes earlier filters. The texts come
// from the table's text library, looked up as language * 1000 + n.

#include <memory>
#include <string>

#include "framework/controls/clBar.h"
#include "framework/controls/clControleBase.h"
#include "platform/StdCtrls.h"
#include "table/GridSheet/control/EditorCampo.h"
#include "table/types/tpGridSheet.h"

class TSetupFiltro : public TControleBase {
 public:
  TSetupFiltro(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TSetupFiltro() override;

  // Empties the value and sets the edit kind by the column kind; boolean and choice columns are
  // not offered the four ordering criteria. The chosen criterion stays.
  void AtribuirTipoDados(tpGridSheet::TGridSheetTipo pTipo);
  // Chooses a criterion as its button does.
  void EscolherCriterio(tpGridSheet::TFiltro pFiltro);

  tpGridSheet::TFiltro Filter = tpGridSheet::ftNoFiltro;
  std::string Criteria() const;
  bool RemoveOthers() const;

  TEditorCampo& EditValor() const { return *fEditValor; }
  platform::TLabel& LabelAcao() const { return *fLabelAcao; }
  TBar& BarraOptions() const { return *fBarraOptions; }
  platform::TCheckBox& CheckResetarFiltros() const { return *fCheckResetarFiltros; }

 private:
  void Arranjar();
  std::unique_ptr<platform::TLabel> fLabelAcao;
  std::unique_ptr<TEditorCampo> fEditValor;
  std::unique_ptr<platform::TCheckBox> fCheckResetarFiltros;
  std::unique_ptr<TBar> fBarraOptions;
};
