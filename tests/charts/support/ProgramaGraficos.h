#pragma once
// The scratch program folder of the chart plug-ins' tests: it mirrors build/dist (the shared
// libraries linked, the libraries asked for copied, since libraries are loaded only from inside
// the program folder), with the recording stand-ins in place of the chart host
// ("Objetos\ChartHost.dll" = Testes\GraficoGravador.dll) and of the property editor
// ("Objetos\TraitBench.dll" = Testes\EditorGravador.dll). It becomes the program folder while it
// lives. Each stand-in writes the calls it receives to its log, in a folder of the object's own.

#include <string>
#include <vector>

#include "tests/support/TestEnvironment.h"

namespace testsupport {

class ProgramaGraficos {
 public:
  // pBibliotecas: paths below build/dist to copy ("Grafico/PlotPlane.dll"); pComChartHost false
  // leaves the chart host out.
  explicit ProgramaGraficos(const std::vector<std::string>& pBibliotecas, bool pComChartHost = true);
  ~ProgramaGraficos();
  ProgramaGraficos(const ProgramaGraficos&) = delete;
  ProgramaGraficos& operator=(const ProgramaGraficos&) = delete;

  const std::string& Pasta() const { return pasta.Path(); }
  // The calls each stand-in has received since the last reading, one line each.
  std::vector<std::string> ChartHost() { return logs.Take("GraficoGravador.log"); }
  std::vector<std::string> TraitBench() { return logs.Take("EditorGravador.log"); }

 private:
  ScratchFolder pasta;
  RecorderLogs logs;
};

}  // namespace testsupport
