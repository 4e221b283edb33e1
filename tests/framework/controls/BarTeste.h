#pragma once
// The fixture of the tool-bar tests: a bar on the test form that shows its tools and its image,
// and a log of the selection events it raised.

#include <memory>
#include <string>
#include <vector>

#include "framework/controls/clBar.h"
#include "platform/ExtCtrls.h"
#include "platform/InputSimulation.h"
#include "tests/framework/controls/FormularioTeste.h"

class BarTeste : public TBar {
 public:
  using TBar::Ferramentas;
  using TBar::TBar;
  platform::TImage& Imagem() { return *imgMoldura; }
  const TFerramenta& Ferramenta(const std::string& id) const { return Ferramentas[ProcurarFerramenta(id)]; }
};

class BarFixture : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    bar = std::make_unique<BarTeste>(form.get(), 10, 10, 0, 0);
    bar->SetID("barra");
    bar->fOnBeforeSelecionarItem = [this](const std::string& b, const std::string& f) {
      log.push_back("antes " + b + " " + f);
    };
    bar->fOnAfterSelecionarItem = [this](const std::string& b, const std::string& f) {
      log.push_back("depois " + b + " " + f);
    };
  }
  void TearDown() override {
    bar.reset();
    FormularioTeste::TearDown();
  }
  // The bar as it paints itself now.
  platform::TBitmap Pintura() {
    platform::TBitmap b;
    bar->PintarConteudoToBitmap(b);
    return b;
  }
  // The calls that the bar's own drawing makes on its canvas (the background left out).
  std::vector<platform::TCanvasCall> Gravar() {
    bar->SetBuffered(false);  // draw straight on the canvas that records
    bar->fOnDesenharFundo = [] {};
    platform::TCanvas& tela = *bar->Tela();
    tela.ClearRecording();
    tela.StartRecording();
    bar->Refresh();
    tela.StopRecording();
    bar->fOnDesenharFundo = nullptr;
    return tela.Recording();
  }
  // A click in the middle of the tool.
  void Clicar(const std::string& id) {
    const TBar::TFerramenta& f = bar->Ferramenta(id);
    const int x = f.x + f.LarguraPlotada / 2, y = f.y + f.AlturaPlotada / 2;
    MoverPonteiro(*bar->Janela(), x, y);
    platform::SimulateClick(*bar->Janela(), x, y);
  }

  std::unique_ptr<BarTeste> bar;
};
