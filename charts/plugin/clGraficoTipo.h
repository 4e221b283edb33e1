#pragma once
// TCustomDLLGraficoTipo: the plug-in class of a chart library whose tool has a series list, told
// apart only by its tool (ID, description, axis count and how its axes are edited) and the plot
// area it makes. Each such library's TCustomDLLGrafico derives from it with a default constructor
// that names both.
//
// Padrao registers, in this order: the tool item (file "<ID>.dll" below "Grafico", class "Saida",
// group "Grafico"), "Formatacao" (the generic default), "Eixos" (the default axes), "Series" (one
// default series), the type's further properties (AdicionarPropriedadesTipo) and the tool rows
// with the icon. PrepararGrafico makes the plot area once, on the parent handed to Iniciar,
// lets the type set it up (ConfigurarArea), copies the client's handlers and hands it to the
// chart host. Finalizar frees the plot area, then the chart host and property editor.

#include <string>

#include "charts/engine/clAreaGrafica.h"
#include "charts/plugin/clGraficoGenerico.h"
#include "framework/tpSetup.h"

class TCustomDLLGraficoTipo : public TCustomDLLGraficoGenerico {
  ORV_CLASSE(TCustomDLLGraficoTipo)
  struct TTipoGrafico {
    std::string ID;
    std::string Descricao;
    int Eixos = 0;
    TInfoTipo TipoEixos = itEspecial;
    bool Regressao = false;  // the default series allows fitted curves
  };
  using TCriarArea = TAreaGrafica* (*)(platform::TWinControl* pParente);

  ~TCustomDLLGraficoTipo() override;
  void Padrao() override;
  void PrepararGrafico() override;
  void Finalizar() override;

 protected:
  TCustomDLLGraficoTipo(TTipoGrafico pTipo, TCriarArea pCriarArea);
  // Properties of the type registered after "Series"; none by default.
  virtual void AdicionarPropriedadesTipo() {}
  // The new plot area before the client's handlers reach it; nothing by default.
  virtual void ConfigurarArea(TAreaGrafica& /*pArea*/) {}

  const TTipoGrafico Tipo;
  TAreaGrafica* Area = nullptr;  // the plot area, owned; null outside PrepararGrafico .. Finalizar

 private:
  void LiberarArea();
  TCriarArea CriarArea;
};
