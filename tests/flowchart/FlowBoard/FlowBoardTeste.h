#pragma once
// The fixture of the flowchart tab tests: one tab on a form off screen, its diagram, table,
// mosaic, frames and palette loaded from the program folder, with two tool groupings registered
// as the flowchart registers a tool library's items.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "flowchart/FlowBoard/clFluxograma.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/GuiTestSupport.h"

class FlowBoardTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(20, 20, 1000, 640);
    platform::Application->SetMainForm(form.get());
    testsupport::ShowForm(*form);
    aba = std::make_unique<FlowBoard::TFluxograma>(form.get(), 0, 0, 1000, 640);
    aba->ID = "Entrada";
    Registrar();
  }
  void TearDown() override {
    aba.reset();
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }

  // Three tools in two groupings, each with a coloured square as its icon.
  void Registrar() {
    struct Ferramenta {
      const char *agrupamento, *grupo, *id, *texto;
      platform::TColor cor;
    };
    const Ferramenta ferramentas[] = {{"Modelo", "Dados", "Entrada", "Entrada", 0x3C8C3C},
                                      {"Modelo", "Metas", "Meta", "Meta", 0x3C3CC8},
                                      {"Processo", "Analise", "Calculo", "Cálculo", 0xC87832}};
    for (const Ferramenta& f : ferramentas) {
      aba->AdicionarFerramenta(f.agrupamento, f.grupo, f.id, f.texto, "Editar " + std::string(f.texto), 45, 45);
      aba->ConfigurarTipoNos(f.id, ntEntrada, ntInativo, ntSaida, ntInativo);
      platform::TBitmap icone(24, 24);
      icone.Canvas()->Brush.SetColor(f.cor);
      icone.Canvas()->FillRect(platform::TRect{0, 0, 24, 24});
      aba->AdicionarIcone(f.agrupamento, f.id, &icone);
    }
    aba->ConfiguracaoGeral(true, true, true);
  }

  FlowBoard::TWorkStation& W() { return *aba->GetWorkStation(); }
  TintDiagrama& D() { return *W().Diagrama(); }
  TintGridSheet& Tabela() { return *W().TabelaErrors->Tabela->DllGridSheet; }
  FlowBoard::TJanelaPan& Mapa() { return *aba->GetBarraLateral()->JanelaPan; }

  // A node of the tool through the diagram's verb (as the user's drop reports it); its index.
  int Adicionar(const std::string& pID, int x, int y) {
    W().ProcessaComando(TMatrizStr{{"AdicionarControle"}, {pID}, {std::to_string(x)}, {std::to_string(y)}});
    return W().ContaControles() - 1;
  }
  void Ligar(int o, int d) {
    W().ProcessaComando(TMatrizStr{{"AdicionarLigacao"}, {std::to_string(o)}, {std::to_string(d)}, {"2"}, {"4"}});
  }

  std::unique_ptr<platform::TForm> form;
  std::unique_ptr<FlowBoard::TFluxograma> aba;
};

inline std::vector<std::string> Linhas(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }
