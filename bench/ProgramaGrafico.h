#pragma once
// A scratch program folder for the chart libraries' benchmarks, as the run monitors load a chart:
// the build's shared libraries linked, the chart library copied below its folder, and a chart
// host in "Objetos\ChartHost.dll": the recording stand-in of the tests, which runs the same
// actions on the plot area and keeps the area as its control (so the benchmarks reach it); with
// no test naming a log folder it records nothing, so no file writing is timed. It is the program
// folder while it lives.

#include <string>

namespace orvbench {

class ProgramaGrafico {
 public:
  // pBiblioteca: the library's path below the build's program folder ("Grafico/PlotCube.dll").
  explicit ProgramaGrafico(const std::string& pBiblioteca);
  ~ProgramaGrafico();
  ProgramaGrafico(const ProgramaGrafico&) = delete;
  ProgramaGrafico& operator=(const ProgramaGrafico&) = delete;

 private:
  std::string fDist;
  std::string fPasta;
};

}  // namespace orvbench
