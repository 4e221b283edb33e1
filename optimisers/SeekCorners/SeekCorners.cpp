// The vertices optimiser plug-in ("Vértices Penalizado"), the tool "SeekCorners" of the
// "Otimizador" folder. It hands its events and settings to its TVertices engine and runs it.
#include <memory>

#include "framework/RttiRegistro.h"
#include "optimisers/SeekCorners/clSeekCorners.h"
#include "optimisers/core/clDllOpt.h"

namespace SeekCorners {

class TCustomDllOpt : public TDllOpt {
  ORV_CLASSE(TCustomDllOpt)
  void Padrao() override {
    AdicionarFerramenta("SeekCorners", "SeekCorners.dll", "Otimizador", "Estrutura", "Otimizador", "Otimizador",
                        "Vertices", "Sim");
    // With the default, iterations without improvement take the box from 1 to 0.9, then 0.81, of
    // the ranges; the engine accepts only ratios strictly between 0 and 1.
    Setup.AdicionarPropriedade("SeekCorners", "CoefReducaoBox", "Razão de redução do tamanho do box",
                               TVetorStr{"0.9"}, itReal);
    Setup.AdicionarPropriedade("SeekCorners", "SolucaoAtual", "Solução Atual", TVetorStr{"SolucaoAtual"},
                               itSaidaGrafica);
    ConfigurarOtimizador("SeekCorners", "icon", "Vértices Penalizado", "Edição do Otimizador");
  }

  void Iniciar(const TSetupItem& pConfiguracao) override {
    PrepararItem(pConfiguracao);
    // A new engine replaces the former one, so no iteration count or box size carries over from an
    // earlier run.
    Vertices = std::make_unique<TVertices>();
  }

  // Resetting an empty pointer does nothing, so this may follow a check that already freed the
  // engine.
  void Finalizar() override { Vertices.reset(); }

  TCuboStr GetRegrasEdicaoEspecial() override { return GetRegrasOtimizador(); }

  // Creates an engine just for the check and frees it afterwards, along with any engine from an
  // earlier Iniciar; Iniciar must therefore be called again before Otimizar.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados) override {
    Iniciar(pDados.GetItem(nItem));
    TVetorStr mensagens = Vertices->VerificarViabilidade(nItem, pDados);
    Finalizar();
    return mensagens;
  }

  void Otimizar(const TDisciplina& pDisciplina, bool pResume) override {
    ExecutarMotorProtegido(Vertices.get(), "Algoritmo Vértices", pDisciplina, pResume);
  }

  std::unique_ptr<TVertices> Vertices;
};

TClass TCustomDllOpt::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TCustomDllOpt, TDllOpt>("TCustomDllOpt").Montar();
  return &info;
}

}  // namespace SeekCorners

ORV_DLLFUNC(SeekCorners::TCustomDllOpt)
