// The simplex optimiser plug-in ("Simplex"), the tool "SeekPolytope" of the "Otimizador" folder.
// It needs no experiment plan and has no settings of its own: the common optimiser settings are
// registered for the editor but never reach its engine, whose single run has no stop criteria.
#include <memory>

#include "framework/RttiRegistro.h"
#include "optimisers/SeekPolytope/clSeekPolytope.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekPolytope {

class TCustomDllOpt : public TDllOpt {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override {
    AdicionarFerramenta("SeekPolytope", "SeekPolytope.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador",
                        "Simplex", "Sim");
    ConfigurarOtimizador("SeekPolytope", "icon", "Simplex", "Edição do Otimizador");
  }

  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    Simplex = std::make_unique<TSimplex>();
  }

  void Finalizar() override { Simplex.reset(); }

  // The stop criteria do not apply: "CriterioParadaAuto" is hidden, then the common rules.
  TCuboStr GetRegrasEdicaoEspecial() override {
    TCuboStr regras{TMatrizStr{TVetorStr{"Ocultar"}, TVetorStr{"CriterioParadaAuto"}}};
    regras.AppendAll(GetRegrasOtimizador());
    return regras;
  }

  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    Iniciar(pDados.GetItem(nItem));
    TVetorStr mensagens = Simplex->VerificarViabilidade(nItem, pDados);
    Finalizar();
    return mensagens;
  }

  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override {
    // The simplex takes no settings by name: its equations are read by the engine itself.
    ExecutarMotorProtegido(Simplex.get(), "Algoritmo Simplex", pDisciplina, pResume, false);
  }

  bool OptimizationRequiresDOE() override { return false; }

  std::unique_ptr<TSimplex> Simplex;
};

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOpt>("TCustomDllOpt").Montar();
  return &info;
}

}  // namespace SeekPolytope

ORV_DLLFUNC(SeekPolytope::TCustomDllOpt)
