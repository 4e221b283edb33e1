/*
 * Gives the property editor's contract its run-time description and default bodies, and loads the
 * real editor for a client. Each operation's default body passes its own name to Abstrata, so the
 * working code has to come from a descendant that overrides it. The wrapper at the end asks for an
 * object of the contract's class and keeps a typed pointer to it, through which the client makes
 * its calls.
 */
#include "propertyeditor/contract/intEditorPropriedade.h"

#include "framework/RttiRegistro.h"

TClass TintEditorPropriedade::ClassInfo() {
  using C = TintEditorPropriedade;
  // Five events are listed here; OnExisteErro and OnEditarEspecial are inherited, so they are not
  // published a second time.
  static const TClassInfo info = rtti::Classe<C, TControleGeral>("TintEditorPropriedade")
                                     .Publicar("OnAdicionarItem", &C::fOnAdicionarItem)
                                     .Publicar("OnRemoverItem", &C::fOnRemoverItem)
                                     .Publicar("OnEdicaoRealizada", &C::fOnEdicaoRealizada)
                                     .Publicar("OnEdicaoCancelada", &C::fOnEdicaoCancelada)
                                     .Publicar("OnGetRegrasEdicao", &C::fOnGetRegrasEdicao)
                                     .Montar();
  return &info;
}

using S = const std::string&;
// The operations have bodies instead of being pure virtual, so a descendant that leaves one out
// still compiles, and the gap shows when that operation is called. The names are plain text:
// renaming a method means changing its string by hand.
void TintEditorPropriedade::ConfiguraIndice(S, S, S, S) { Abstrata(*this, "ConfiguraIndice"); }
void TintEditorPropriedade::ConfigurarEstilo(TEditorEstilo) { Abstrata(*this, "ConfigurarEstilo"); }
void TintEditorPropriedade::ExibirBarraEdicao(bool) { Abstrata(*this, "ExibirBarraEdicao"); }
void TintEditorPropriedade::LimparConteudo() { Abstrata(*this, "LimparConteudo"); }
void TintEditorPropriedade::AdicionarPropriedade(const void*, S) { Abstrata(*this, "AdicionarPropriedade"); }
void TintEditorPropriedade::AdicionarPropriedadePadrao(const void*, S) {
  Abstrata(*this, "AdicionarPropriedadePadrao");
}
void TintEditorPropriedade::EditarPropriedade(const void*, S, const TVetorStr&) {
  Abstrata(*this, "EditarPropriedade");
}
void TintEditorPropriedade::ModificarPropriedadeTexto(S, S) { Abstrata(*this, "ModificarPropriedadeTexto"); }
void TintEditorPropriedade::SelecionarItemByID(S) { Abstrata(*this, "SelecionarItemByID"); }
void TintEditorPropriedade::AtivarItem(const TVetorStr&, bool) { Abstrata(*this, "AtivarItem"); }
// No value is returned here, nor in the other operations with a result, so they rely on Abstrata
// not coming back to its caller.
TVetorStr TintEditorPropriedade::ExportarPropriedade(int) { Abstrata(*this, "ExportarPropriedade"); }
TVetorStr TintEditorPropriedade::ExportarPropriedades() { Abstrata(*this, "ExportarPropriedades"); }
double TintEditorPropriedade::GetPosicaoSplitPropriedades() { Abstrata(*this, "GetPosicaoSplitPropriedades"); }
void TintEditorPropriedade::SetPosicaoSplitPropriedades(double) { Abstrata(*this, "SetPosicaoSplitPropriedades"); }
int TintEditorPropriedade::GetAlturaTotalPropriedades() { Abstrata(*this, "GetAlturaTotalPropriedades"); }
void TintEditorPropriedade::setBordasJanelaEdicao(bool) { Abstrata(*this, "setBordasJanelaEdicao"); }
void TintEditorPropriedade::setBordasJanelaPropriedade(bool) { Abstrata(*this, "setBordasJanelaPropriedade"); }
void TintEditorPropriedade::setIncluirBarrasTitulos(bool) { Abstrata(*this, "setIncluirBarrasTitulos"); }
void TintEditorPropriedade::setDelayChange(bool) { Abstrata(*this, "setDelayChange"); }
void TintEditorPropriedade::setAutoNumerarItens(bool) { Abstrata(*this, "setAutoNumerarItens"); }

// The client wrapper.

TClass TEditorPropriedadeDll::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TEditorPropriedadeDll, TControleDll>("TEditorPropriedadeDll").Montar();
  return &info;
}

TEditorPropriedadeDll::TEditorPropriedadeDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                             int pAltura) {
  // The cast makes no check of its own; it relies on the loaded object really descending from the
  // contract class passed in the call. The base wrapper frees the object, so this pointer must not
  // be deleted or used after the wrapper is gone.
  DllEditorPropriedade = static_cast<TintEditorPropriedade*>(CarregarControleGeral(
      kArquivoTraitBench, TintEditorPropriedade::ClassInfo(), pParente, pLeft, pTop, pLargura, pAltura));
}
