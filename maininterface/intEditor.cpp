/*
 * Supplies the base bodies of the text editor's contract and the loader that binds a real editor
 * to it. Each operation body passes the object and the operation's name to Abstrata, so a call
 * lands here when the editor's class has not overridden that operation. The loader gives its base
 * class a contract record with the required class and two callbacks, which reach the editor's own
 * start and finish through virtual dispatch. The loaded object is then held as a TintEditor,
 * through which clients call operations and assign events.
 */
#include "maininterface/intEditor.h"

#include "framework/RttiRegistro.h"

using platform::TColor;

TClass TintEditor::ClassInfo() {
  // Built on the first call and kept for the life of the module, so the returned pointer stays
  // valid. Events are published by a text name paired with a member: a new event field needs its
  // own line here, while ID is a plain field and is left out.
  static const TClassInfo info = rtti::Classe<TintEditor, TControleBase>("TintEditor")
                                     .Publicar("OnArquivoFechado", &TintEditor::fOnArquivoFechado)
                                     .Publicar("OnArquivoModificado", &TintEditor::fOnArquivoModificado)
                                     .Publicar("OnTextoModificado", &TintEditor::fOnTextoModificado)
                                     .Publicar("OnGeraHint", &TintEditor::fOnGeraHint)
                                     .Montar();
  return &info;
}

// The operation's name is a hand-written string, so renaming an operation means changing both the
// method and its text.
void TintEditor::Iniciar(platform::TWinControl*, int, int, int, int) { Abstrata(*this, "Iniciar"); }
void TintEditor::Finalizar() { Abstrata(*this, "Finalizar"); }
void TintEditor::SetaIdioma(int) { Abstrata(*this, "SetaIdioma"); }
void TintEditor::ConfiguraVisual(TColor, TColor, TColor, TColor) { Abstrata(*this, "ConfiguraVisual"); }
void TintEditor::ConfiguraAbaAtiva(TColor, TColor) { Abstrata(*this, "ConfiguraAbaAtiva"); }
void TintEditor::LimparAbas() { Abstrata(*this, "LimparAbas"); }
void TintEditor::ManterArquivos(const TVetorStr&) { Abstrata(*this, "ManterArquivos"); }
void TintEditor::LimparTexto(const std::string&) { Abstrata(*this, "LimparTexto"); }
void TintEditor::NovoArquivo(const std::string&) { Abstrata(*this, "NovoArquivo"); }
void TintEditor::AdicionarLinha(const std::string&, const std::string&) { Abstrata(*this, "AdicionarLinha"); }
// Both AbrirArquivo overloads pass the same name, so the name alone does not tell whether the file
// form or the lines form was called.
void TintEditor::AbrirArquivo(const std::string&, const std::string&, const std::string&, bool) {
  Abstrata(*this, "AbrirArquivo");
}
void TintEditor::AbrirArquivo(const std::string&, const std::string&, const TVetorStr&, bool) {
  Abstrata(*this, "AbrirArquivo");
}
void TintEditor::SalvarArquivo(const std::string&, bool) { Abstrata(*this, "SalvarArquivo"); }
void TintEditor::FecharArquivo(const std::string&, bool) { Abstrata(*this, "FecharArquivo"); }
// There is no return statement, so this body relies on Abstrata not returning: running off the end
// of a function with a result is undefined behaviour.
TVetorStr TintEditor::ExportarTexto(const std::string&) { Abstrata(*this, "ExportarTexto"); }
void TintEditor::ImportarTexto(const std::string&, const TVetorStr&) { Abstrata(*this, "ImportarTexto"); }
void TintEditor::SelecionarArquivo(const std::string&) { Abstrata(*this, "SelecionarArquivo"); }
void TintEditor::TravarArquivo(const std::string&, bool) { Abstrata(*this, "TravarArquivo"); }
// No default false is answered, so a missing override cannot be mistaken for a tab that is not
// open.
bool TintEditor::IsAberto(const std::string&) { Abstrata(*this, "IsAberto"); }
void TintEditor::OpcaoSalvar(const std::string&, bool) { Abstrata(*this, "OpcaoSalvar"); }
void TintEditor::OpcaoFechar(const std::string&, bool) { Abstrata(*this, "OpcaoFechar"); }
void TintEditor::ConfiguraFormatacao(const std::string&, tpEditor::TEditorSetupItem, bool) {
  Abstrata(*this, "ConfiguraFormatacao");
}
void TintEditor::ConfiguraFonte(const std::string&, const std::string&, int, TColor) {
  Abstrata(*this, "ConfiguraFonte");
}
void TintEditor::AdicionaMarcaBloco(const std::string&, const std::string&, const std::string&, const std::string&) {
  Abstrata(*this, "AdicionaMarcaBloco");
}
void TintEditor::AdicionaMarcaLinha(const std::string&, const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaLinha");
}
// An editor has to override this form and the one above separately. Overriding only one also hides
// the other from calls made through the derived type.
void TintEditor::AdicionaMarcaLinha(const std::string&, const std::string&, const std::string&, const std::string&,
                                    TColor) {
  Abstrata(*this, "AdicionaMarcaLinha");
}
void TintEditor::AdicionaMarcaPalavra(const std::string&, const std::string&, const std::string&, TColor) {
  Abstrata(*this, "AdicionaMarcaPalavra");
}
void TintEditor::AdicionaMarcaLimites(const std::string&, const std::string&, const std::string&, const std::string&,
                                      TColor) {
  Abstrata(*this, "AdicionaMarcaLimites");
}
void TintEditor::AdicionaAjudaEspecial(const std::string&, bool, platform::THintWindowClass) {
  Abstrata(*this, "AdicionaAjudaEspecial");
}
void TintEditor::setScrollBar(const std::string&, tpEditor::TExibirScrollBar) { Abstrata(*this, "setScrollBar"); }
void TintEditor::setEnabled(const std::string&, bool) { Abstrata(*this, "setEnabled"); }
void TintEditor::setReadOnly(const std::string&, bool) { Abstrata(*this, "setReadOnly"); }
void TintEditor::setMargem(const std::string&, int, int, int, int) { Abstrata(*this, "setMargem"); }
void TintEditor::setBorderStyle(const std::string&, platform::TBorderStyle) { Abstrata(*this, "setBorderStyle"); }
void TintEditor::setBordas(const std::string&, bool) { Abstrata(*this, "setBordas"); }
void TintEditor::setCorHighLight(const std::string&, TColor) { Abstrata(*this, "setCorHighLight"); }
void TintEditor::setCorFundoTexto(const std::string&, TColor) { Abstrata(*this, "setCorFundoTexto"); }
void TintEditor::setCorBorda(const std::string&, TColor) { Abstrata(*this, "setCorBorda"); }

// The loader.

TClass TEditorDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TEditorDll, TControleDll>("TEditorDll").Montar();
  return &info;
}

namespace {
// The callbacks receive a plain TControleBase, so each casts down to TintEditor before calling.
// The cast is unchecked and valid only for an object of the class named in the first entry.
const TControleDll::TContratoControleBase kContratoEditor{
    TintEditor::ClassInfo(),
    [](TControleBase& o, platform::TWinControl* p, int l, int t, int w, int h) {
      static_cast<TintEditor&>(o).Iniciar(p, l, t, w, h);
    },
    [](TControleBase& o) { static_cast<TintEditor&>(o).Finalizar(); }};
}  // namespace

TEditorDll::TEditorDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) {
  // DllEditor is set only once loading has returned; if that throws, the constructor fails and no
  // TEditorDll exists. This class adds no destructor, so clients must not delete the pointer:
  // release belongs to TControleDll.
  DllEditor = static_cast<TintEditor*>(
      CarregarControleBase(kArquivoTextPad, kContratoEditor, pParente, pLeft, pTop, pLargura, pAltura));
}
