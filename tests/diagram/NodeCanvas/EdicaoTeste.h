#pragma once
// The fixture of the diagram's editing and painting tests: a diagram on a shown form off screen,
// with the process's keyboard monitor, and three tool types:
//   "Bloco" (group "Modelo", 45 x 45): inputs on the top and left sides, outputs on the bottom
//     and right sides;
//   "TrocaA", "TrocaB" (group "Troca", 40 x 40): a general port on every side; both types and
//     every node answer "Sim" to "Intercambiavel".
// Every node's label ("Descricao") is "N" and its number. Mouse input goes to the diagram's
// window in window coordinates (the canvas is not scrolled).

#include <memory>
#include <string>
#include <vector>

#include "diagram/NodeCanvas/clDiagrama.h"
#include "framework/clHookTeclado.h"
#include "platform/Canvas.h"
#include "platform/Forms.h"
#include "platform/InputSimulation.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/ControlDrawing.h"
#include "tests/support/GuiTestSupport.h"

class EdicaoTeste : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    form = std::make_unique<platform::TForm>(nullptr);
    form->SetBounds(40, 40, 640, 480);
    platform::Application->SetMainForm(form.get());
    monitor = new THookTeclado;
    monitor->OnTeclaMonitoradaPressionada = [](void* c, int tecla, bool ctrl) {
      static_cast<TControleBase*>(c)->TeclaMonitoradaPressionada(tecla, ctrl);
    };
    testsupport::ShowForm(*form);
    diagrama = std::make_unique<NodeCanvas::TDiagrama>(form.get(), 0, 0, 640, 480);
    auto& d = *diagrama;
    d.SetCorFundo(platform::clWhite);
    d.AdicionarGrupo("Modelo");
    d.AdicionarGrupo("Troca");
    d.AdicionarFerramenta("Modelo", "Modelo", "Bloco", "Bloco", 45, 45);
    d.ConfigurarTipoNos("Bloco", ntEntrada, ntEntrada, ntSaida, ntSaida);
    d.ConfigurarTipoLabel("Bloco", "", 1);
    for (const char* id : {"TrocaA", "TrocaB"}) {
      d.AdicionarFerramenta("Modelo", "Troca", id, id, 40, 40);
      d.ConfigurarTipoNos(id, ntGeral, ntGeral, ntGeral, ntGeral);
    }
    d.ConfiguracaoGeral(true, true, true);
    d.fOnGetPropriedadeItem = [](int n, const std::string& id) {
      return id == "Descricao" ? "N" + std::to_string(n) : id == "Intercambiavel" ? std::string("Sim") : std::string();
    };
    d.fOnGetPropriedadeTipo = [](int, const std::string& id) {
      return id == "Intercambiavel" ? std::string("Sim") : std::string();
    };
    d.fOnModeloModificado = [this] { log.push_back("ModeloModificado"); };
    d.fOnLigacaoRemovida = [this](int n) { log.push_back("LigacaoRemovida(" + std::to_string(n) + ")"); };
    d.fOnControleRemovido = [this](int n) { log.push_back("ControleRemovido(" + std::to_string(n) + ")"); };
  }
  void TearDown() override {
    diagrama.reset();
    delete monitor;
    platform::Application->SetMainForm(nullptr);
    form.reset();
    GuiTest::TearDown();
  }

  // A node of the type at its centre; its number.
  int No(const std::string& tipo, int x, int y) {
    diagrama->AdicionarControle(tipo, x, y);
    return diagrama->ContaControles() - 1;
  }
  platform::TControl& Janela() { return *diagrama->Janela(); }
  void Pressionar(int x, int y, platform::TMouseButton b = platform::mbLeft) {
    platform::SimulateMouseDown(Janela(), x, y, b);
  }
  void Mover(int x, int y) { platform::SimulateMouseMove(Janela(), x, y); }
  void Soltar(int x, int y, platform::TMouseButton b = platform::mbLeft) { platform::SimulateMouseUp(Janela(), x, y, b); }
  // A press at one point, a move and the release at another.
  void Arrastar(int x1, int y1, int x2, int y2, platform::TMouseButton b = platform::mbLeft) {
    Pressionar(x1, y1, b);
    Mover(x2, y2);
    Soltar(x2, y2, b);
  }
  // A left drag from a port of node o to a port of node d.
  void Ligar(int o, int portaO, int d, int portaD) {
    Arrastar(diagrama->GetNoX(o, portaO), diagrama->GetNoY(o, portaO), diagrama->GetNoX(d, portaD),
             diagrama->GetNoY(d, portaD));
  }
  // The drawing calls of one repaint.
  std::vector<platform::TCanvasCall> Gravar() { return testsupport::RecordRepaint(*diagrama); }
  // The rectangle the pointer is confined to (the desktop when it is free), and whether it is
  // confined.
  static platform::TRect Confinamento() {
    platform::TRect r;
    platform::GetClipCursor(r);
    return r;
  }
  static bool Confinado() { return !(Confinamento() == platform::Screen->DesktopRect()); }
  // A rectangle of the form's client area, on the screen.
  platform::TRect NaTela(int esquerda, int topo, int direita, int base) const {
    const platform::TPoint a = form->ClientToScreen({esquerda, topo}), b = form->ClientToScreen({direita, base});
    return {a.X, a.Y, b.X, b.Y};
  }
  std::vector<std::string> Log() { return std::exchange(log, {}); }

  std::unique_ptr<platform::TForm> form;
  THookTeclado* monitor = nullptr;
  std::unique_ptr<NodeCanvas::TDiagrama> diagrama;
  std::vector<std::string> log;
};
