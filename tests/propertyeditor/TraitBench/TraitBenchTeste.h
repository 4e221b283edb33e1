#pragma once
// The fixture of the property editor's tests: a form shown off screen and, on it, the editor
// built in-process (its pieces in reach), with the real PickStack, CaptionFrame, TileBoard,
// GlideView and FieldKit from the program folder.

#include <memory>
#include <string>
#include <vector>

#include "framework/tpGrafico.h"
#include "propertyeditor/TraitBench/clEditOpcao.h"
#include "propertyeditor/TraitBench/clEditorPropriedade.h"
#include "propertyeditor/TraitBench/clIndicePropriedade.h"
#include "tests/framework/controls/FormularioTeste.h"

inline std::vector<std::string> Textos(const TVetorStr& v) { return std::vector<std::string>(v.begin(), v.end()); }

class TraitBenchTeste : public FormularioTeste {
 protected:
  void SetUp() override {
    FormularioTeste::SetUp();
    form->SetBounds(40, 40, 720, 480);
    form->SetColor(platform::clBtnFace);
  }
  void TearDown() override {
    editor.reset();
    FormularioTeste::TearDown();
  }
  TraitBench::TEditorPropriedade& NovoEditor(int largura = 700, int altura = 460) {
    editor = std::make_unique<TraitBench::TEditorPropriedade>(form.get(), 10, 10, largura, altura);
    editor->fOnExisteErro = [this](bool v) { log.push_back(v ? "Erro 1" : "Erro 0"); };
    editor->fOnEdicaoRealizada = [this] { log.push_back("Editado"); };
    editor->Mostrar();
    platform::Application->ProcessMessages();
    return *editor;
  }
  TraitBench::TEditOpcao& Opcao() { return editor->EditOpcao(); }
  // The IDs of the rows shown (neither hidden by the client nor by a rule), in order.
  std::vector<std::string> LinhasExibidas() {
    std::vector<std::string> ids;
    TArrayGlobalEdit& a = *Opcao().Controles;
    for (int n = 0; n < a.TotalItens(); ++n)
      if (!a.getOculto(n) && !a.getOcultoByRegra(n)) ids.push_back(a.getID(n));
    return ids;
  }
  std::vector<std::string> Linhas() {
    std::vector<std::string> ids;
    for (int n = 0; n < Opcao().Controles->TotalItens(); ++n) ids.push_back(Opcao().Controles->getID(n));
    return ids;
  }
  // The record held by the editor's copy at position n, read back as an axis.
  TEixo Eixo(int n) {
    TEixo eixo;
    editor->Valor(n).CopiarPara(&eixo);
    return eixo;
  }

  std::unique_ptr<TraitBench::TEditorPropriedade> editor;
};
