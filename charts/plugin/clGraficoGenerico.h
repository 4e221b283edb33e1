#pragma once
// TCustomDLLGraficoGenerico: the chart plug-in contract implemented once for every chart type.
// Each chart library's own class derives from it and adds only its tool registration (Padrao),
// the creation of its plot area (PrepararGrafico, ending in PrepararGraficoInterno) and its
// release (Finalizar, ending in FinalizaGraficoGenerico).
//
// It keeps the chart's record arrays (read from the settings item's "Formatacao", "Eixos",
// "Series", "Partes" and "Barras" record text), forwards drawing, data and the text operations
// to the chart host (ChartHost, through TGraficoDll), opens the property editor (TraitBench,
// through TEditorPropriedadeDll) on the records of one property, and checks that axes and series
// name quantities the model has.
//
// Calls forwarded to the chart host before the chart is prepared, or after its preparation
// failed, do nothing and answer empty; so does GetResultadoAbaEspecial before any editing.

#include <string>

#include "charts/contract/clDllGrafico.h"
#include "charts/contract/intGrafico.h"
#include "framework/tpGrafico.h"
#include "propertyeditor/contract/intEditorPropriedade.h"

class TCustomDLLGraficoGenerico : public TDllGrafico {
  ORV_CLASSE(TCustomDLLGraficoGenerico)
  ~TCustomDLLGraficoGenerico() override;

  TGraficoDll* Grafico = nullptr;                      // the chart host; null until the chart is prepared
  TEditorPropriedadeDll* EditorPropriedade = nullptr;  // the property editor; null until special editing
  TVetorFormatacao Formatacao;
  TVetorEixo Eixos;
  TVetorSerie Series;
  TVetorParte Partes;
  TVetorBarra Barras;

  // Published: the lengths of Eixos and Series; writing resizes (new elements zero-filled).
  int NumeroEixos() const { return Eixos.Length(); }
  void SetNumeroEixos(int pValor);
  int NumeroSeries() const { return Series.Length(); }
  void SetNumeroSeries(int pValor);

  // The contract.
  using TDllGrafico::Iniciar;
  // Copies the item's values into Setup's item of that ID, remembers the parent and reloads the
  // record arrays (FormatarGrafico with the item).
  void Iniciar(platform::TWinControl* pParente, const TSetupItem& pConfiguracao) override;
  void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor) override;
  void FormatarGrafico(const TSetupData& pValor) override;
  // Empties the five arrays and reads each property of the item that has one.
  void FormatarGrafico(const TSetupItem& pValor) override;
  void PlotarGrafico(const std::string& pID, const TCubo& pDados) override;
  std::string GetTitulo() override;
  std::string GetEixoTitulo(const TEixo& pEixo) override;
  std::string GetEixoTitulo(int pNumEixo) override;
  TVetorStr ExportarSetup() override;
  TVetorStr ExportarConteudo() override;
  void ImportarSetup(const TVetorStr& pDados) override;
  void ImportarConteudo(const TVetorStr& pDados) override;

  // The plug-in base's operations a chart implements.
  void EditarPropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados,
                                 platform::TWinControl* pParente) override;
  void UpdatePropriedadeEspecial(int nItem, int nPropriedade, const TSetupGlobal& pDados) override;
  // The edited records of the tab ("Eixos", "Formatacao", "Series", "Barras", "Partes") as record
  // text; empty for any other tab and before any editing.
  TVetorStr GetResultadoAbaEspecial(const std::string& pIDAba) override;
  TVetorStr VerificarPropriedadeViabilidade(int nItem, int nPropriedade, const TSetupGlobal& pDados) override;

  // Default record texts of a chart tool's properties.
  static TVetorStr GerarFormatacaoPadrao(const std::string& pTitulo);
  // Axis i (from 1): ID "Eixo<i>", title "Eixo <i>", range 0 .. 1, automatic minimum and maximum.
  static TVetorStr GerarEixosPadroes(int nEixos);
  // Series i (from 1): ID "Serie<i>", description "Serie <i>", regression allowed or not.
  static TVetorStr GerarSeriesPadroes(int nSeries, bool pAllowRegressao);

  // Loading one property's records into the property editor.
  void EditarOpcaoFormatacao(const TSetupItem& pSetupItem, const std::string& pIDPropriedade);
  void EditarOpcaoEixos(const TSetupItem& pSetupItem, const std::string& pIDPropriedade);
  void EditarOpcaoSeries(const TSetupItem& pSetupItem, const std::string& pIDPropriedade);
  void EditarOpcaoPartes(const TSetupItem& pSetupItem, const std::string& pIDPropriedade);
  void EditarOpcaoBarras(const TSetupItem& pSetupItem, const std::string& pIDPropriedade);

  // The checks: one message per axis (series) that names no quantity, or one the model lacks.
  TVetorStr VerificarPropriedadeEixos(int nItem, int nPropriedade, const TSetupGlobal& pDados);
  TVetorStr VerificarPropriedadeSeries(int nItem, int nPropriedade, const TSetupGlobal& pDados);

 protected:
  // The chart type's PrepararGrafico ends here, with its tool ID and the address of the variable
  // that holds its plot area: the chart host is loaded (a library that cannot be loaded is
  // reported and raises EDllLoadError), becomes the target of the visual operations, and gets
  // the settings item, the plot area, the settings again, a paint and Mostrar.
  void PrepararGraficoInterno(const std::string& pID, void* poGrafico);
  // Frees the property editor's wrapper, then the chart host's; the chart type's Finalizar calls
  // it after freeing its plot area.
  void FinalizaGraficoGenerico();
  // The parent handed to Iniciar, on which the chart type creates its plot area.
  platform::TWinControl* Parente() const { return fParente; }

 private:
  TintGrafico* Host() const { return Grafico ? Grafico->DllGrafico : nullptr; }
  TintEditorPropriedade* Editor() const { return EditorPropriedade ? EditorPropriedade->DllEditorPropriedade : nullptr; }
  // Loads the records of property pIDPropriedade of the item into pVetor and hands them to the
  // editor, after its index and default record.
  template <class T>
  void EditarOpcaoVetor(const TSetupItem& pSetupItem, const std::string& pIDPropriedade, const std::string& pID,
                        const std::string& pTexto, const std::string& pIDBaseItens,
                        const std::string& pTextoBaseItens, TArray<T>& pVetor, const T& pPadrao);

  // The value lines of property nPropriedade of item nItem, whose values are first copied into
  // Setup's item of that ID (as the checks do).
  TVetorStr ValorVerificado(int nItem, int nPropriedade, const TSetupGlobal& pDados);

  platform::TWinControl* fParente = nullptr;
};
