// The low-discrepancy plan plug-in, the tool "PlanLowDisc" of the "DOE" folder: distinct grid
// points spread evenly over the study's variables by a Sobol sequence.
#include <memory>

#include "framework/RttiRegistro.h"
#include "plans/PlanLowDisc/clPlanLowDisc.h"
#include "plans/base/clDllDoeGerador.h"

namespace PlanLowDisc {

class TCustomDllDoe : public TDllDoeGerador {
  ORV_CLASSE(TCustomDllDoe)
  void Finalizar() override { PlanLowDisc.reset(); }

  // The direction-number table bounds the number of variables; then the grid must hold the
  // points asked for.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    TDisciplina disciplina;
    disciplina.AdicionarDisciplina(pDados);
    TVetorStr mensagens;
    if (disciplina.Variaveis.GetTotalItens() > kMaxDimensoesJoeKuo)
      mensagens.Append("O número de variáveis é maior do que o permitido pelo PlanLowDisc");
    AdicionarVetorStrToVetorStr(mensagens, VerificarCombinacoes(disciplina, nItem, pDados));
    return mensagens;
  }

 protected:
  std::string Ferramenta() const override { return "PlanLowDisc"; }
  TDoeBase* Plano(bool pCriar) override {
    if (pCriar && !PlanLowDisc) PlanLowDisc = std::make_unique<TPlanLowDisc>();
    return PlanLowDisc.get();
  }

  std::unique_ptr<TPlanLowDisc> PlanLowDisc;
};

TClass TCustomDllDoe::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllDoe, TDllDoeGerador>("TCustomDllDoe").Montar();
  return &info;
}

}  // namespace PlanLowDisc

ORV_DLLFUNC(PlanLowDisc::TCustomDllDoe)
