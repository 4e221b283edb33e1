#pragma once
// The vertices engine: starting from the centre of the variable ranges with a box as wide as the
// ranges, it evaluates every corner of the box in one batch, moves to any corner that dominates
// the best design so far, and shrinks the box by CoefReducaoBox when no corner improves on it.
// One objective; constraints act only through the caller's dominance test.
//
// A study of n variables costs 2^n evaluations per iteration, so the engine refuses studies of
// more than kMaxVariaveisVertices variables, and a ratio outside (0, 1), which would never end, or so
// close to 1 that the box would need more iterations than its count holds to reach the resolution.

#include <string>

#include "optimisers/core/clOptBase.h"

namespace SeekCorners {

inline constexpr int kMaxVariaveisVertices = 12;  // 4096 corners per iteration

class TVertices : public TOptBase {
  ORV_CLASSE(TVertices)
  TVertices();
  void AdicionarDisciplina(const TDisciplina& pDisciplina) override;
  // The model check: one objective, at most kMaxVariaveisVertices variables, a usable ratio.
  TVetorStr VerificarViabilidade(int nItem, const TSetupGlobal& pDados);

  std::int32_t Iteracao = 0;
  double TamanhoBOX = 0;         // box size as a fraction of each variable's range
  double CoefReducaoBox = 0;     // applied to TamanhoBOX after an iteration without improvement
  TSolucaoItem OtimoIteracao;    // the best design so far, the centre of the box
  TVetorSolucaoItem Vertices;    // the corners of the current box
  TVetor EntradaComum_Li, EntradaComum_Ls, EntradaRelativa_Li, EntradaRelativa_Ls;

 private:
  void Executar();
  void ExecutarResume();
  // Why the run cannot start (too many corners, a ratio that never ends), or empty.
  std::string ImpedimentoExecucao() const;
  void LacoPrincipal();
  void CalcularBox();
  void GerarVertices();
  int CodigoParada();
  void Relatar();
  bool PararPedido();
  int nVertices_ = 0;  // corners per iteration
};

}  // namespace SeekCorners
