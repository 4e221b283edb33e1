#pragma once
// The plug-in side that the plans whose points the user supplies share (typed in a table, or
// read from a workbook): their own properties registered after "NumeroPontos", one of which
// holds the user's lines and starts as no lines at all; a working object whose raw points the
// plan fills at generation; and the special editor shown in the host's container while it is
// open. Checks and generations never use the open editor.

#include <memory>
#include <string>
#include <vector>

#include "framework/tpSetup.h"
#include "plans/base/clDllDoeGerador.h"

class TControleBase;

class TDllDoeUsuario : public TDllDoeGerador {
  ORV_CLASSE(TDllDoeUsuario)
  // Frees the working object and closes the editor.
  void Finalizar() override;

 protected:
  // The plan's properties after "NumeroPontos", and the ID of the one that holds the user's lines.
  virtual std::vector<TPropriedadeFerramenta> PropriedadesDoPlano() const = 0;
  virtual std::string PropriedadeDasLinhas() const = 0;
  // Sets the raw points (and the points to discard) of the working object at generation.
  virtual void PreencherPontos(TDoeBase& pPlano) = 0;

  void AdicionarPropriedadesDoPlano(const std::string& pID) override;
  TDoeBase* Plano(bool pCriar) override;

  // Shows pEditor in the host's container, after closing an editor still open.
  void AbrirEditor(std::unique_ptr<TControleBase> pEditor, platform::TWinControl* pParente);
  void FecharEditor();
  // The open editor, the one this plug-in gave AbrirEditor; null when none is open.
  TControleBase* EditorAberto() const { return editor_.get(); }

 private:
  std::unique_ptr<TDoeBase> plano_;
  std::unique_ptr<TControleBase> editor_;
  TControleBase* editorControle_ = nullptr;  // the variable the container reads
};
