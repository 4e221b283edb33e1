#pragma once
// TAreaLegenda: the legend that reads its items from a chart's setup item.

#include "charthost/legend/clAreaLegendaBasica.h"
#include "framework/tpSetup.h"

class TAreaLegenda : public TAreaLegendaBasica {
  ORV_CLASSE(TAreaLegenda)
  using TAreaLegendaBasica::TAreaLegendaBasica;

  // Reads the properties "Series", "Partes", "Barras" and "Limites" that the item has, then
  // Resetar and one item per element in that order.
  void AdicionarSetup(const TSetupItem& pSetup);
};
