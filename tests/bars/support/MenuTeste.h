#pragma once
// What the tests of the main menu and the upper bar share: text sizes in the menu's font, and
// finding the menu's windows among a form's children (pop-ups are named "pa" + their ID).

#include <string>

namespace platform {
class TControl;
class TWinControl;
}  // namespace platform

namespace menuteste {

// Width and height of a text in the menu's font ("Tahoma" 8).
int LarguraTexto(const std::string& pTexto);
int AlturaTexto(const std::string& pTexto = "Ag");
// The first control named pNome anywhere below pJanela (null when none); pContagem, when given,
// receives how many there are.
platform::TControl* Procurar(platform::TWinControl& pJanela, const std::string& pNome, int* pContagem = nullptr);

}  // namespace menuteste
