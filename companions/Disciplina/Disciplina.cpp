// The discipline element, "Basico\Disciplina.dll": the node a study's flowchart is built around.
// The process tools link to it ("AdicionarLigacaoDestino" "Disciplina" in their rows), so it has
// one input port on its left side. It computes nothing and has no check of its own: Padrao only
// registers its tool, its icon ("icoDisciplina", a bitmap of this library) and its rows.
#include "framework/RttiRegistro.h"
#include "framework/clClasseBaseDLL.h"

namespace Disciplina {

class TCustomDllDisciplina : public TClasseBaseDLL {
  ORV_CLASSE(TCustomDllDisciplina)
  void Padrao() override {
    AdicionarFerramenta("Disciplina", "Disciplina.dll", "Basico", "Disciplina", "Disciplina", "Modelo",
                        "Disciplina", "Não");
    const TVetorStr regras[] = {
        {"AdicionarFerramenta", "Disciplina", "Edição da Disciplina", "25", "25"},
        {"AdicionarIcone", "icoDisciplina"},
        {"ConfigurarTipoLabel", "Disciplina", "1"},
        {"ConfigurarTipoNos", "ntEntrada", "ntInativo", "ntInativo", "ntInativo"},
    };
    for (const TVetorStr& regra : regras) Setup.AdicionarRegra("Disciplina", regra);
  }

  void Finalizar() override {}
};

TClass TCustomDllDisciplina::ClassInfo() {
  static const TClassInfo info =
      rtti::Classe<TCustomDllDisciplina, TClasseBaseDLL>("TCustomDllDisciplina").Montar();
  return &info;
}

}  // namespace Disciplina

ORV_DLLFUNC(Disciplina::TCustomDllDisciplina)
