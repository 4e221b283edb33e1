#pragma once
// The pie that PlotSlices shows: a control that draws its title, one slice per part (in part
// order, counter-clockwise from the starting angle, in the part's colour, sized by its value),
// each slice's share in percent with a call-out line, and a legend of the parts' descriptions.
// Parts whose value is not positive take no slice; with no positive value the pie is an empty
// grey circle.

#include "framework/controls/clControleBase.h"
#include "framework/tpGrafico.h"

namespace PlotSlices {

class TGraficoPizza : public TControleBase {
  ORV_CLASSE(TGraficoPizza)
  TGraficoPizza(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
  ~TGraficoPizza() override;

  TFormatacao Formatacao;
  TFormatacaoPartes FormatacaoPartes;
  TVetorParte Partes;

  // Values for the parts in part order; extra values are ignored, missing ones read 0.
  void TrocarValores(const TVetor& pValores);

 private:
  void Desenhar();
  // The starting angle in degrees, counter-clockwise from the right: a negative setting starts
  // at the top.
  double AnguloInicial() const;
  int DesenharLegenda(int pBase);  // returns the legend's top
};

}  // namespace PlotSlices
