/*
 * Builds the objects that the chart container's tests share and takes them down in the order their
 * links demand. SetUp creates the container and the plot area separately, then hands the area and
 * its axes to the container through Acao, where the action code decides what the pointer argument
 * must point to. Callbacks collect the container's status texts and progress values for the tests
 * to compare. The workbook variant runs the same steps first, then adds its axis and series.
 */
#pragma once
// The chart container's test fixture: a form off screen with the container and the test chart
// type (two axes), a chart with history, and the workbook variant (a third axis, two series).

#include <memory>
#include <string>
#include <vector>

#include "charthost/ChartHost/clGraficos.h"
#include "panels/contracts/intScrollPanel.h"
#include "platform/Forms.h"
#include "tests/charts/support/GraficoTeste.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

namespace testsupport {

using platform::TColor;
using ChartHost::TGrafico;

// 5 points (p, p (t + 1) escala) per time step t, drawn as a line with round marks.
inline TSerie SerieHistorica(const std::string& id, const std::string& descricao, int passos, TColor cor, double escala = 1) {
  TSerie serie = GerarSerie(id, descricao);
  serie.nSerie = id;
  serie.Plotagem = ptHistorico;
  serie.Plotar = true;
  serie.Marca = GerarMarca(true, platform::bsSolid, platform::clBlack, cor, msCirculo, 8);
  serie.Linha = GerarLinha(true, cor, pw2, platform::psSolid);
  for (int t = 0; t < passos; ++t) {
    TMatriz passo;
    // With escala 3, point p = 4 of step t = 1 is (4, 4 * 2 * 3) = (4, 24).
    for (int p = 0; p < 5; ++p) passo.Append(TVetor{double(p), p * (t + 1) * escala});
    serie.Valores.Append(passo);
  }
  return serie;
}

class Grafico : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 520, 360);
    ShowForm(*form);
    grafico = std::make_unique<TGrafico>(form.get(), 0, 0, 0, 0);
    grafico->fOnAtualizarStatus = [this](const std::string& t) { status.push_back(t); };
    grafico->fOnAtualizarProgresso = [this](double v) { progresso.push_back(v); };
    grafico->Posiciona(0, 0, 500, 320);
    // The fixture owns the area through a raw pointer, so a test that deletes it early must set it
    // to null, or TearDown deletes it twice.
    area = new TGraficoTeste(form.get(), 500, 320, nullptr);
    // This code takes the address of the pointer to the area, not the area itself.
    grafico->Acao({}, acAreaBaseAdicionar, &area);
    TEixo x = GerarEixo("X", "x", "", 0, 4, false, false, false);
    TEixo y = GerarEixo("Y", "y", "", 0, 20, false, false, false);
    grafico->Acao({}, acEixoAdicionar, &x);
    grafico->Acao({}, acEixoAdicionar, &y);
  }
  void TearDown() override {
    // The container goes first, while the area and the form it works with still exist.
    grafico.reset();
    delete area;
    form.reset();
    GuiTest::TearDown();
  }
  void Legenda(bool plotar, TLegendaPosition posicao) {
    TLegenda legenda = GerarLegenda(plotar, posicao, false, false, lcAutomatico, true, 8, 8);
    grafico->SetLegenda(legenda);
  }
  // Acao takes a pointer to non-const data for every code, hence the cast.
  void AdicionarSerie(const TSerie& serie) { grafico->Acao({}, acSerieAdicionar, const_cast<TSerie*>(&serie)); }
  TintScrollPanel& Painel() { return *grafico->ScrollPanel().DllScrollPanel; }
  std::vector<int> RetanguloPainel() {
    return {Painel().getEsquerda(), Painel().getSuperior(), Painel().getLargura(), Painel().getAltura()};
  }
  std::string Pasta() { return scratch.Path(); }

  ScratchFolder scratch;
  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<TGrafico> grafico;
  TGraficoTeste* area = nullptr;
  std::vector<std::string> status;
  std::vector<double> progresso;
};

class GraficoPlanilha : public Grafico {
 protected:
  void SetUp() override {
    Grafico::SetUp();
    TEixo z = GerarEixo("Z", "z", "", 0, 1, false, false, false);
    grafico->Acao({}, acEixoAdicionar, &z);
    // Two steps of five points give this series 10 rows and the next one 5, so the sheets differ
    // in length. Each point gets a third value for the Z axis, constant within a series, which
    // shows whose data a sheet holds.
    TSerie a = SerieHistorica("S1", "Pressure", 2, platform::clBlue);
    for (TMatriz& passo : a.Valores)
      for (TVetor& ponto : passo) ponto.Append(0.5);
    AdicionarSerie(a);
    TSerie b = SerieHistorica("S2", "Flow", 1, platform::clRed);
    for (TMatriz& passo : b.Valores)
      for (TVetor& ponto : passo) ponto.Append(0.25);
    AdicionarSerie(b);
  }
};

}  // namespace testsupport
