/*
 * Loads the tab bar and three pages for the tests, and turns one repaint of the bar into lines of
 * text that can be compared. SetUp builds the form first, then the bar, two base controls and an
 * object created by a second plug-in; TearDown takes them apart with the bar first and the form
 * last. The page helpers take an index: 0 and 1 go to the base controls, 2 to the plug-in's
 * object. Desenho records the canvas calls and formats them through Cor, Pontos and Pincel.
 */
#include "tests/bars/TabStrip/BarraAbasTeste.h"

#include <cstdio>

#include "tests/support/ControlDrawing.h"

using namespace platform;

void BarraAbasTeste::SetUp() {
  FormularioTeste::SetUp();
  wrapper = std::make_unique<TBarraAbasDll>(form.get(), 10, 10, 380, 280);
  ASSERT_NE(wrapper->DllBarraAbas, nullptr);
  for (auto*& pagina : paginas) pagina = new TControleBase(form.get(), 0, 0, 50, 50);
  auto dllfunc = reinterpret_cast<TDllfunc>(bibliotecaPainel.CarregarDll("Testes\\PainelTeste.dll"));
  ASSERT_NE(dllfunc, nullptr);
  // objetoPainel owns the created object; painel points to the same object without owning it, so
  // Finalizar must run before the owner is reset.
  objetoPainel.reset(dllfunc()->Create());
  painel = dynamic_cast<TControleGeral*>(objetoPainel.get());
  ASSERT_NE(painel, nullptr);
  painel->Iniciar(form.get(), 0, 0, 50, 50);
}

void BarraAbasTeste::TearDown() {
  // The pages outlive the bar, as their clients' own objects do.
  wrapper.reset();
  for (auto*& pagina : paginas) {
    delete pagina;
    pagina = nullptr;
  }
  if (painel) painel->Finalizar();
  objetoPainel.reset();
  FormularioTeste::TearDown();
}

void BarraAbasTeste::AdicionarPagina(const std::string& pID, const std::string& pTexto, int n) {
  // The bar receives the address of the pointer, not the page itself, so the slot must stay in
  // place while the tab exists.
  if (n < 2) Barra().AdicionarAba(pID, pTexto, &paginas[n], caControle);
  else Barra().AdicionarAba(pID, pTexto, &painel, caControleDll);
}

std::vector<int> BarraAbasTeste::Retangulo(int n) {
  if (n < 2) return {paginas[n]->Esquerda(), paginas[n]->Superior(), paginas[n]->Largura(), paginas[n]->Altura()};
  return {painel->getEsquerda(), painel->getSuperior(), painel->getLargura(), painel->getAltura()};
}

bool BarraAbasTeste::PaginaVisivel(int n) { return n < 2 ? paginas[n]->Visivel() : painel->getVisivel(); }

std::string Cor(TColor pCor) {
  char texto[8];
  // The mask leaves at most six hex digits, which fit with the terminator in the 8 bytes; 0x0A0B0C
  // gives "0A0B0C".
  std::snprintf(texto, sizeof texto, "%06X", unsigned(pCor) & 0xFFFFFFu);
  return texto;
}

namespace {
std::string Pontos(const std::vector<int>& args, std::size_t de, std::size_t ate, const char* separador) {
  std::string texto;
  for (std::size_t i = de; i < ate && i < args.size(); ++i) {
    // An odd offset from de gets a comma and an even one the separator, so 1 2 3 4 with a space
    // gives "1,2 3,4".
    if (i > de) texto += (i - de) % 2 ? "," : separador;
    texto += std::to_string(args[i]);
  }
  return texto;
}
std::string Pincel(const TCanvasCall& c) {
  return c.brushStyle == bsClear ? "clear" : Cor(c.brushColor);
}
}  // namespace

std::vector<std::string> BarraAbasTeste::Desenho() {
  const std::vector<TCanvasCall> chamadas = testsupport::RecordRepaint(Controle());

  std::vector<std::string> linhas;
  for (std::size_t i = 0; i < chamadas.size(); ++i) {
    const TCanvasCall& c = chamadas[i];
    if (c.name == "MoveTo" && i + 1 < chamadas.size() && chamadas[i + 1].name == "LineTo") {
      // The LineTo is consumed here, and its pen is the one reported. A MoveTo with no LineTo
      // after it is listed by name in the last branch.
      const TCanvasCall& fim = chamadas[++i];
      linhas.push_back("Line " + Pontos(c.args, 0, 2, " ") + "-" + Pontos(fim.args, 0, 2, " ") +
                       " pen=" + Cor(fim.penColor));
    } else if (c.name == "Rectangle" || c.name == "Ellipse") {
      linhas.push_back(c.name + " " + Pontos(c.args, 0, 4, ",") + " pen=" + Cor(c.penColor) + " brush=" + Pincel(c));
    } else if (c.name == "Polyline") {
      linhas.push_back("Polyline " + Pontos(c.args, 0, c.args.size(), " ") + " pen=" + Cor(c.penColor));
    } else if (c.name == "TextOut") {
      linhas.push_back("TextOut " + Pontos(c.args, 0, 2, ",") + " " + c.text);
    } else if (c.name == "Draw") {
      linhas.push_back("Draw " + Pontos(c.args, 0, 2, ",") + " " + std::to_string(c.args.at(2)) + "x" +
                       std::to_string(c.args.at(3)));
    } else {
      linhas.push_back(c.name);
    }
  }
  return linhas;
}
