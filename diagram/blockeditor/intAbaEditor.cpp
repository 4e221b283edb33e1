/*
 * Gives TintAbaEditor its run-time class entry and a fallback body for each operation it adds to
 * the contract. A call made through the contract goes by virtual dispatch to the library's
 * override; only an operation that the object's class has not overridden ends here, where the body
 * passes the object and the operation's name to Abstrata. The bodies touch no state, so their
 * order here is free, while the order of the declarations in the header is what the libraries
 * share.
 */
#include "diagram/blockeditor/intAbaEditor.h"

#include "framework/RttiRegistro.h"

using platform::TColor;

// The entry is built on the first call and C++ runs that initialisation once, even with several
// threads. Later calls return the same address.
TClass TintAbaEditor::ClassInfo() {
  // Each event is registered as a pointer to member, not bound to an object, so one entry serves
  // all instances. The published name is separate text: renaming the field does not change it.
  static const TClassInfo info = rtti::Classe<TintAbaEditor, TControleGeral>("TintAbaEditor")
                                     .Publicar("OnTextoModificado", &TintAbaEditor::fOnTextoModificado)
                                     .Publicar("OnGetHint", &TintAbaEditor::fOnGetHint)
                                     .Montar();
  return &info;
}

void TintAbaEditor::Posiciona(int, int, int, int) { Abstrata(*this, "Posiciona"); }
void TintAbaEditor::Mostrar() { Abstrata(*this, "Mostrar"); }
void TintAbaEditor::LimparTexto() { Abstrata(*this, "LimparTexto"); }
void TintAbaEditor::AdicionarLinha(const std::string&) { Abstrata(*this, "AdicionarLinha"); }
void TintAbaEditor::AbrirTexto(const TVetorStr&) { Abstrata(*this, "AbrirTexto"); }
void TintAbaEditor::AbrirArquivo(const std::string&) { Abstrata(*this, "AbrirArquivo"); }
void TintAbaEditor::SalvarArquivo(const std::string&) { Abstrata(*this, "SalvarArquivo"); }
// There is no return statement, so this body, like the getters at the end, depends on Abstrata not
// returning; running off the end of a value-returning function is undefined.
TVetorStr TintAbaEditor::ExportarTexto() { Abstrata(*this, "ExportarTexto"); }
void TintAbaEditor::AdicionaMarcaBloco(const std::string&, const std::string&, const std::string&) {
  Abstrata(*this, "AdicionaMarcaBloco");
}
void TintAbaEditor::AdicionaMarcaLinha(const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaLinha");
}
// Both overloads report the same name, so the text alone does not tell which was called.
void TintAbaEditor::AdicionaMarcaLinha(const std::string&, const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaLinha");
}
void TintAbaEditor::AdicionaMarcaPalavra(const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaPalavra");
}
void TintAbaEditor::AdicionaMarcaLimites(const std::string&, const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaLimites");
}
void TintAbaEditor::AdicionaAjudaEspecial(bool, platform::THintWindowClass) {
  Abstrata(*this, "AdicionaAjudaEspecial");
}
void TintAbaEditor::ConfiguraFonte(const std::string&, int, TColor) { Abstrata(*this, "ConfiguraFonte"); }
void TintAbaEditor::ConfiguraFormatacao(tpEditor::TEditorSetupItem, bool) { Abstrata(*this, "ConfiguraFormatacao"); }
void TintAbaEditor::setFocus() { Abstrata(*this, "setFocus"); }
void TintAbaEditor::setScrollBar(tpEditor::TExibirScrollBar) { Abstrata(*this, "setScrollBar"); }
void TintAbaEditor::setEnabled(bool) { Abstrata(*this, "setEnabled"); }
void TintAbaEditor::setReadOnly(bool) { Abstrata(*this, "setReadOnly"); }
void TintAbaEditor::setBorderStyle(platform::TBorderStyle) { Abstrata(*this, "setBorderStyle"); }
void TintAbaEditor::setID(const std::string&) { Abstrata(*this, "setID"); }
void TintAbaEditor::setArquivo(const std::string&) { Abstrata(*this, "setArquivo"); }
void TintAbaEditor::setModificado(bool) { Abstrata(*this, "setModificado"); }
void TintAbaEditor::setCanSalvar(bool) { Abstrata(*this, "setCanSalvar"); }
void TintAbaEditor::setCanFechar(bool) { Abstrata(*this, "setCanFechar"); }
void TintAbaEditor::setCorHighLight(TColor) { Abstrata(*this, "setCorHighLight"); }
void TintAbaEditor::setCorFundoTexto(TColor) { Abstrata(*this, "setCorFundoTexto"); }
void TintAbaEditor::setCorBorda(TColor) { Abstrata(*this, "setCorBorda"); }
// Getters and setters are overridden separately: a class that overrides setEnabled alone still
// reaches Abstrata through getEnabled.
tpEditor::TExibirScrollBar TintAbaEditor::getScrollBar() { Abstrata(*this, "getScrollBar"); }
bool TintAbaEditor::getEnabled() { Abstrata(*this, "getEnabled"); }
bool TintAbaEditor::getReadOnly() { Abstrata(*this, "getReadOnly"); }
platform::TBorderStyle TintAbaEditor::getBorderStyle() { Abstrata(*this, "getBorderStyle"); }
std::string TintAbaEditor::getID() { Abstrata(*this, "getID"); }
std::string TintAbaEditor::getArquivo() { Abstrata(*this, "getArquivo"); }
bool TintAbaEditor::getModificado() { Abstrata(*this, "getModificado"); }
bool TintAbaEditor::getCanSalvar() { Abstrata(*this, "getCanSalvar"); }
bool TintAbaEditor::getCanFechar() { Abstrata(*this, "getCanFechar"); }
