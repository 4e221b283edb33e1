#pragma once
// The fixture of the tab bar tests: the bar loaded through its client wrapper on a form off
// screen, two pages of this program (base controls) and one page that is another plug-in's
// object, and the drawing calls of one paint of the bar in a compact text form.

#include <memory>
#include <string>
#include <vector>

#include "bars/contracts/intBarraAbas.h"
#include "framework/controls/clControleBase.h"
#include "platform/Canvas.h"
#include "tests/framework/controls/FormularioTeste.h"

class BarraAbasTeste : public FormularioTeste {
 protected:
  void SetUp() override;
  void TearDown() override;

  TintBarraAbas& Barra() { return *wrapper->DllBarraAbas; }
  // The bar's own control, as the contract's holder reaches it.
  TControleBase& Controle() { return *Barra().ControleAtual(); }
  // Adds tab pID showing page n of this program (0 or 1) or, with n = 2, the plug-in's page.
  void AdicionarPagina(const std::string& pID, const std::string& pTexto, int n);
  // The rectangle of page n as it is now: left, top, width, height.
  std::vector<int> Retangulo(int n);
  bool PaginaVisivel(int n);
  // The calls of one paint of the bar over its background, one line each:
  //   "Rectangle x1,y1,x2,y2 pen=RRGGBB brush=RRGGBB" (brush "clear" when clear),
  //   "Line x1,y1-x2,y2 pen=RRGGBB" (a MoveTo and its LineTo), "Polyline x,y x,y ... pen=RRGGBB",
  //   "Ellipse x1,y1,x2,y2 pen=RRGGBB brush=RRGGBB", "TextOut x,y text", "Draw x,y wxh".
  std::vector<std::string> Desenho();
  // Caption sizes as the bar measures them (its canvas, font size 8).
  int LarguraTexto(const std::string& pTexto) { return Controle().Tela()->TextWidth(pTexto); }
  int AlturaTexto(const std::string& pTexto) { return Controle().Tela()->TextHeight(pTexto); }

  std::unique_ptr<TBarraAbasDll> wrapper;
  TControleBase* paginas[2] = {nullptr, nullptr};
  TClasseInsideDLL bibliotecaPainel;
  std::unique_ptr<::TObject> objetoPainel;
  TControleGeral* painel = nullptr;  // the other plug-in's page object
};

// Hex text of a colour, as the drawing lines write it.
std::string Cor(platform::TColor pCor);
