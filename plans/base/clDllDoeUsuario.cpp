/*
 * Supplies the working object and the editor's lifetime for plans with user-given points.
 * Generation reaches the derived plan through fOnExecutarDoe, which calls PreencherPontos; the
 * editor is separate and lives between AbrirEditor and FecharEditor.
 */
#include "plans/base/clDllDoeUsuario.h"

#include "framework/RttiRegistro.h"
#include "framework/controls/clControleBase.h"

TClass TDllDoeUsuario::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TDllDoeUsuario, TDllDoeGerador>("TDllDoeUsuario").Montar();
  return &info;
}

void TDllDoeUsuario::AdicionarPropriedadesDoPlano(const std::string& pID) {
  Setup.AdicionarPropriedades(pID, PropriedadesDoPlano());
  // An empty default would be one empty line.
  Setup.SetPropriedadeValor(pID, PropriedadeDasLinhas(), TVetorStr());
  Setup.SetPropriedadeValorPadrao(pID, PropriedadeDasLinhas(), TVetorStr());
}

TDoeBase* TDllDoeUsuario::Plano(bool pCriar) {
  if (pCriar && !plano_) {
    plano_ = std::make_unique<TDoeBase>();
    // TDoeBase fires this event before it converts the raw points, so what PreencherPontos sets
    // here becomes the designs.
    plano_->fOnExecutarDoe = [this] { PreencherPontos(*plano_); };
  }
  return plano_.get();
}

void TDllDoeUsuario::AbrirEditor(std::unique_ptr<TControleBase> pEditor, platform::TWinControl* pParente) {
  FecharEditor();
  AbrirControleGeral(pParente, 0, 0, 0, 0);
  editor_ = std::move(pEditor);
  editorControle_ = editor_.get();
  AdicionarControleGeral(&editorControle_, caControle);
}

void TDllDoeUsuario::FecharEditor() {
  if (!editor_) return;
  // The container reads the editor through editorControle_, so it is closed before that pointer is
  // cleared and the editor freed.
  FecharControleGeral();
  editorControle_ = nullptr;
  editor_.reset();
}

void TDllDoeUsuario::Finalizar() {
  plano_.reset();
  FecharEditor();
}
