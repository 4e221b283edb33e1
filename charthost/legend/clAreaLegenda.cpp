// TAreaLegenda: the items of a chart's setup item.
#include "charthost/legend/clAreaLegenda.h"

#include "charts/engine/clAreaGraficaRegistros.h"
#include "framework/RttiRegistro.h"

TClass TAreaLegenda::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TAreaLegenda, TAreaLegendaBasica>("TAreaLegenda").Montar();
  return &info;
}

void TAreaLegenda::AdicionarSetup(const TSetupItem& pSetup) {
  // The four lists start empty, so a property that the item lacks adds nothing. ModificarSetup
  // still runs then and empties the legend of its earlier items.
  TSetupData dados;
  LerRegistros(pSetup, "Series", dados.Series);
  LerRegistros(pSetup, "Partes", dados.Partes);
  LerRegistros(pSetup, "Barras", dados.Barras);
  LerRegistros(pSetup, "Limites", dados.Limites);
  ModificarSetup(dados);
}
