// GuideFresh: the wizard that starts an empty project. It has no window and wraps no control, so
// the dialog's MostrarModal answers 1 at once and takes its script, the one command
// "NovoProjeto", without the user seeing anything.
#include "framework/RttiRegistro.h"
#include "wizards/contracts/intWizard.h"
#include "wizards/contracts/unitScriptWizard.h"

namespace GuideFresh {

class TCustomDllWizard : public TintWizard {
  ORV_CLASSE(TCustomDllWizard)
  using TintWizard::Iniciar;

  void Padrao() override {
    AdicionarFerramenta("GuideFresh", "GuideFresh.dll", "Wizard", "Wizard", "Wizard", "Wizard", "Problema novo", "Não");
    Setup.AdicionarPropriedades("GuideFresh", {{"Nome", "Nome", itTexto, "Novo"}});
  }
  void Finalizar() override {}
  void Iniciar(platform::TWinControl*, int, int, int, int) override {}
  // Nothing to place; also harmless when a client calls it while the wizard is loaded.
  void CorrigirPosicao() override {}
  void PrepararWizard() override {}
  // Rebuilt at every call, so a second call gives the same one-command script.
  TCuboStr getScript() override {
    Resultado = TCuboStr{ComandoScript("NovoProjeto")};
    TCuboStr copia;
    CopiarCuboStr(copia, Resultado);
    return copia;
  }

  TCuboStr Resultado;  // the script of the last getScript
};

TClass TCustomDllWizard::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllWizard, TintWizard>("TCustomDllWizard").Montar();
  return &info;
}

}  // namespace GuideFresh

ORV_DLLFUNC(GuideFresh::TCustomDllWizard)
