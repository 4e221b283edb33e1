#pragma once
// The contract of the chart host ChartHost ("Objetos\ChartHost.dll") and its client wrapper.
//
// A chart plug-in creates a TGraficoDll on its parent with the rectangle (0, 0, 0, 0), which
// loads the library, creates the host object with its basic constructor and starts it with
// Iniciar; it then hands the host its settings item (AdicionarGrafico) and its plot area
// (Acao with acAreaBaseAdicionar and the address of the variable that holds the area), and from
// then on drives the chart through Acao and the text operations below. The host holds the area by
// that address; the plug-in keeps owning it.
//
// The virtual operations after TControleGeral's seventeen, in declaration order, are the
// contract between the libraries (slot numbers count TControleGeral's Iniciar as 17).

#include <string>

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpGrafico.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TintGrafico : public TControleGeral {
  ORV_CLASSE(TintGrafico)
  using EOnAtualizarProgresso = TEvento<void(double pValor)>;
  using EOnAtualizarStatus = TEvento<void(const std::string& pTexto)>;

  // Published as the names without the "f".
  EOnAtualizarProgresso fOnAtualizarProgresso;  // an image or workbook export progresses (0 .. 1; 0 at the end)
  EOnAtualizarStatus fOnAtualizarStatus;        // a tool-bar command reports a status line

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; all abstract here.
  virtual void AdicionarGrafico(const TSetupItem& pSetup);                               // 18
  // pValor points to a value the caller owns, read during the call (the plot-area variable of
  // acAreaBaseAdicionar is kept by address).
  virtual void Acao(const TVetorStr& pItem, TGraficoAcao pParametro, void* pValor);    // 19
  virtual TVetorStr ExportarSetup();                                                    // 20
  virtual TVetorStr ExportarConteudo();                                                 // 21
  virtual void ImportarSetup(const TVetorStr& pDados);                                  // 22
  virtual void ImportarConteudo(const TVetorStr& pDados);                               // 23
  virtual std::string GetTitulo();                                                      // 24
  virtual std::string GetEixoTitulo(const TEixo& pEixo);                                // 25
  virtual std::string GetEixoTitulo(int pNumEixo);                                      // 26
};

// Dllfunc of the chart host's library: the class reference of its TintGrafico class.
using TDLLGraficoClass = TClass;
using TDllGetGrafico = TDllfunc;

// Where chart plug-ins find the chart host, relative to the program folder.
inline constexpr const char* kArquivoChartHost = "Objetos\\ChartHost.dll";

// The client wrapper (TControleDll): loads the chart host below the program folder, creates its
// object and starts it in pParente at that rectangle. A library that cannot be loaded is reported
// ("<path> não foi lida corretamente") and raises EDllLoadError: no wrapper results. The destructor
// finalises and frees the object, then the library; it never throws (an error while the host
// finishes is swallowed and the library released all the same, since a destructor that throws ends
// the program).
class TGraficoDll : public TControleDll {
  ORV_CLASSE(TGraficoDll)
  TGraficoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintGrafico* DllGrafico = nullptr;  // the chart host's object
};
