#pragma once
// inGrafico::TGrafico: loads the chart plug-in that a chart setup item names ("FolderDLL" + "\" +
// "NomeDLL", below the program folder), creates its object and starts it (Padrao, then Iniciar
// with the parent and the item). The run monitors, TrendWall and the main interface show charts
// through it without linking a chart plug-in. The chart host has a container of the same short
// name, so this one is always written with its namespace.

#include "charts/contract/clDllGrafico.h"
#include "framework/clClasseBaseDLL.h"
#include "framework/tpSetup.h"

namespace platform {
class TWinControl;
}

namespace inGrafico {

class TGrafico : public TClasseInsideDLL {
  ORV_CLASSE(TGrafico)
  TGrafico() = default;
  // Loads and starts the chart at once (Criar).
  TGrafico(platform::TWinControl* pParente, const TSetupItem& pSetup);
  // Finalizar and free the chart object; the library goes with the loader.
  ~TGrafico() override;
  TGrafico(const TGrafico&) = delete;
  TGrafico& operator=(const TGrafico&) = delete;

  // A library that cannot be loaded, has no Dllfunc or holds no chart class is reported with
  // "<path> não foi lida corretamente" and raises EDllLoadError; no object results.
  void Criar(platform::TWinControl* pParente, const TSetupItem& pSetup);

  TDllGrafico* DllGrafico = nullptr;  // the plug-in's object, owned
};

}  // namespace inGrafico
