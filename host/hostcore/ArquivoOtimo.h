#pragma once
// The best designs of a run, kept as designs arrive: the feasible designs that no other design
// dominates or, while no design is feasible, the least infeasible one. A run of two objectives
// keeps a growing front (thousands of designs after a long run), so its designs are also kept in
// order of the first objective: there the second objective falls along the front, and a new design
// is compared with its neighbours only, in a time that grows with the logarithm of the front.
// Other archives (one objective, three or more, or while infeasible designs or objectives that are
// not finite numbers are kept) compare a new design with every member.

#include <cstdint>
#include <map>
#include <vector>

#include "optimisers/core/tpOtimizacao.h"

namespace hostcore {

class TArquivoOtimo {
 public:
  explicit TArquivoOtimo(const TDisciplina& pDisciplina);
  // Takes a design into account; true when the archive changed.
  bool Considerar(const TSolucaoItem& pSolucao);
  // Whether a design of this feasibility and these objective values adds nothing, told with one
  // comparison (a study of one objective, the archive of one feasible member); false when that
  // does not decide it, and Considerar must be asked. A resume asks it of every recorded design
  // before it builds one.
  bool NadaAcrescenta(bool pViavel, const double* pObjetivos, int pNumObjetivos);
  // The archive, in the order its designs were first seen.
  std::vector<TSolucaoItem> Otimo() const;
  // The members compared with new designs so far: the archive's work, which a test can bound.
  std::uint64_t Comparacoes() const { return comparacoes_; }

 private:
  struct TMembro {
    TSolucaoItem solucao;
    bool naFrente;  // a feasible design of two finite objectives, which the ordered front can hold
  };
  struct TPontoFrente {
    double segundo;        // the second objective, signed so that less is better
    std::uint64_t ordem;   // the member's key in membros_
  };

  bool DoisObjetivosDoEstudo() const;
  // Notes whether the archive is the one that Decidido settles (one objective, one feasible member
  // of one value), after each change.
  void NotarUnico();
  bool Decidido(bool pViavel, const double* pObjetivos, int pNumObjetivos);
  bool PodeIrParaFrente(const TSolucaoItem& s) const;
  double Assinado(const TSolucaoItem& s, int i) const;
  bool ConsiderarNaFrente(const TSolucaoItem& s);
  bool ConsiderarTodos(const TSolucaoItem& s, bool pNaFrente);
  void Acrescentar(const TSolucaoItem& s, bool pNaFrente);

  const TDisciplina& disciplina_;
  // Two objectives, each minimised or maximised: the ordered front's case, read once from the
  // study, not for each design considered.
  const bool doisObjetivos_;
  // One objective, minimised (1) or maximised (-1); 0 otherwise.
  const std::int32_t sinalUnico_;
  std::map<std::uint64_t, TMembro> membros_;  // by the order first seen
  std::uint64_t proximo_ = 0;
  int foraDaFrente_ = 0;  // members the front cannot hold
  // The front by the first objective (signed so that less is better), when every member is on it.
  std::map<double, TPontoFrente> frente_;
  bool frenteMontada_ = false;
  std::uint64_t comparacoes_ = 0;
  // The archive holds one feasible member of one objective, of value unicoObjetivo_, in a study of
  // one objective: noted when the archive changes, not looked up in the member for each design
  // asked (a resume asks for every recorded design).
  bool unicoViavel_ = false;
  double unicoObjetivo_ = 0;
};

}  // namespace hostcore
