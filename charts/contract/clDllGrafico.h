#pragma once
// TDllGrafico: the contract of every chart plug-in (PlotPlane, PlotColumns and the other chart
// libraries), by which the main interface, the run monitors and the evolution graphs drive a
// chart living in another library.
//
// A client loads the chart library named by the tool's "FolderDLL" and "NomeDLL", creates the
// object, calls Padrao (the tool is registered), Iniciar with the parent and the chart's settings
// item, PrepararGrafico (the chart is drawn), then PlotarGrafico, Acao and FormatarGrafico as data
// and changes arrive, the export and import operations when the project is saved or read, and
// Finalizar. The virtual operations after TControleGeral's seventeen, in declaration order, are
// the contract between the libraries (slot numbers count TControleGeral's Iniciar as 17).

#include <string>
#include <string_view>

#include "framework/Evento.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TDllGrafico : public TControleGeral {
  ORV_CLASSE(TDllGrafico)
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;
  // The plot area's events of the same names have these very types, so CopiarEventos hands
  // the client's handlers on to the area.
  using EOnGetIndexParametro = TEvento<int(std::string pParametro)>;
  using EOnGetDescricaoParametro = TEvento<std::string(std::string pParametro)>;
  using EOnGetSerieFiltrada = TEvento<TSerie(TSerie pDados)>;

  // Published as the names without the "f".
  EOnAtualizarProgresso fOnAtualizarProgresso;        // the chart host's progress
  EOnAtualizarStatus fOnAtualizarStatus;              // the chart host's status texts
  EOnGetIndexParametro fOnGetIndexParametro;          // the column of a quantity in the data rows
  EOnGetDescricaoParametro fOnGetDescricaoParametro;  // the description of a quantity
  EOnGetSerieFiltrada fOnGetSerieFiltrada;            // a series filtered by the client
  std::string ID;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  // Hands over the chart's settings item and the parent window.
  virtual void Iniciar(platform::TWinControl* pParente, const TSetupItem& pConfiguracao);  // 18
  // One chart action; pValor points to a value the caller owns, read during the call.
  virtual void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);        // 19
  // Builds the plot area and the chart host and draws the chart.
  virtual void PrepararGrafico();                                                           // 20
  // Applies a changed setup to the drawn chart.
  virtual void FormatarGrafico(const TSetupData& pValor);                                   // 21
  // Reloads the plug-in's record arrays from a settings item.
  virtual void FormatarGrafico(const TSetupItem& pValor);                                   // 22
  // Adds data to every series of group pID and redraws.
  virtual void PlotarGrafico(const std::string& pID, const TCubo& pDados);                  // 23
  virtual std::string GetTitulo();                                                          // 24
  virtual std::string GetEixoTitulo(const TEixo& pEixo);                                    // 25
  virtual std::string GetEixoTitulo(int pNumEixo);                                          // 26
  virtual TVetorStr ExportarSetup();                                                        // 27
  virtual TVetorStr ExportarConteudo();                                                     // 28
  virtual void ImportarSetup(const TVetorStr& pDados);                                      // 29
  virtual void ImportarConteudo(const TVetorStr& pDados);                                   // 30

  // Called from Padrao once the tool and its properties are registered: appends to item pID of
  // Setup the rows that give a chart tool its frame size, icon, node kinds and label:
  //   "AdicionarFerramenta", pDescricao, pTexto, "25", "25"
  //   "AdicionarIcone", pIcone
  //   "ConfigurarTipoNos", "ntInativo", "ntInativo", "ntInativo", "ntInativo"
  //   "ConfigurarTipoLabel", pDescricao, "5"
  void AdicionarComandosFerramenta(std::string_view pID, std::string_view pIcone, std::string_view pDescricao,
                                   std::string_view pTexto);
};
