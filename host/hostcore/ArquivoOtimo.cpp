#include "host/hostcore/ArquivoOtimo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "host/hostcore/AvaliadorEstudo.h"

namespace hostcore {

namespace {

// Two designs of the same objective values, value by value. Exactly the same: equal within a
// tolerance, a design that beats a member by less than it was dropped, and the member it beats
// kept, though dominated; with objectives of the size of the tolerance (1e-9) nearly every design
// was "equal" to the first member and the front shrank to one or two designs.
bool ObjetivosIguais(const TVetor& a, const TVetor& b) {
  return a.Length() == b.Length() && std::equal(a.begin(), a.end(), b.begin());
}

}  // namespace

TArquivoOtimo::TArquivoOtimo(const TDisciplina& pDisciplina)
    : disciplina_(pDisciplina),
      doisObjetivos_(DoisObjetivosDoEstudo()),
      sinalUnico_(pDisciplina.Objetivo.Length() == 1 && std::abs(pDisciplina.Objetivo[0].Sinal) == 1 ? pDisciplina.Objetivo[0].Sinal : 0) {}

bool TArquivoOtimo::DoisObjetivosDoEstudo() const {
  if (disciplina_.Objetivo.Length() != 2) return false;
  for (int i = 0; i < 2; ++i)
    if (disciplina_.Objetivo[i].Sinal != 1 && disciplina_.Objetivo[i].Sinal != -1) return false;
  return true;
}

bool TArquivoOtimo::PodeIrParaFrente(const TSolucaoItem& s) const {
  const TSolucaoSolver& m = s.Modelo();
  return m.Viavel && m.G.Length() == 2 && std::isfinite(m.G[0]) && std::isfinite(m.G[1]);
}

double TArquivoOtimo::Assinado(const TSolucaoItem& s, int i) const { return disciplina_.Objetivo[i].Sinal * s.Modelo().G[i]; }

// NadaAcrescenta's work, inline in Considerar.
[[gnu::always_inline]] inline bool TArquivoOtimo::Decidido(bool pViavel, const double* pObjetivos, int pNumObjetivos) {
  // A run of one objective holds one member once a design is feasible, and nearly every design
  // after it is no better. A feasible member beats every infeasible design; of two feasible
  // designs of one objective the member, when its value is not worse, dominates the design or has
  // its value (a NaN compares with nothing, and is left to the whole comparison).
  if (!unicoViavel_) return false;
  if (pViavel && !(pNumObjetivos == 1 && sinalUnico_ * unicoObjetivo_ <= sinalUnico_ * pObjetivos[0])) return false;
  ++comparacoes_;
  return true;
}

void TArquivoOtimo::NotarUnico() {
  unicoViavel_ = false;
  if (sinalUnico_ == 0 || membros_.size() != 1) return;
  const TSolucaoSolver& m = membros_.begin()->second.solucao.Modelo();
  if (!m.Viavel || m.G.Length() != 1) return;
  unicoViavel_ = true;
  unicoObjetivo_ = m.G[0];
}

bool TArquivoOtimo::NadaAcrescenta(bool pViavel, const double* pObjetivos, int pNumObjetivos) {
  return Decidido(pViavel, pObjetivos, pNumObjetivos);
}

bool TArquivoOtimo::Considerar(const TSolucaoItem& candidato) {
  const TSolucaoSolver& c = candidato.Modelo();
  if (Decidido(c.Viavel, c.G.data(), c.G.Length())) return false;
  const bool naFrente = doisObjetivos_ && PodeIrParaFrente(candidato);
  bool mudou;
  if (naFrente && foraDaFrente_ == 0) {
    if (!frenteMontada_) {
      frente_.clear();
      for (const auto& [ordem, membro] : membros_)
        frente_.emplace(Assinado(membro.solucao, 0), TPontoFrente{Assinado(membro.solucao, 1), ordem});
      frenteMontada_ = true;
    }
    mudou = ConsiderarNaFrente(candidato);
  } else {
    mudou = ConsiderarTodos(candidato, naFrente);
  }
  // The members change only when the candidate is taken.
  if (mudou) NotarUnico();
  return mudou;
}

bool TArquivoOtimo::ConsiderarNaFrente(const TSolucaoItem& candidato) {
  // Members are mutually non-dominated feasible designs, so along the first objective the second
  // strictly falls. The member of the largest first objective not above the candidate's has the
  // least second objective of all those not above it: if that is not above the candidate's either,
  // it dominates the candidate or equals it.
  // A design equal in every objective to a member is that member's case: it adds nothing.
  const double primeiro = Assinado(candidato, 0), segundo = Assinado(candidato, 1);
  auto depois = frente_.upper_bound(primeiro);
  if (depois != frente_.begin()) {
    ++comparacoes_;
    if (std::prev(depois)->second.segundo <= segundo) return false;
  }
  // The members the candidate dominates: from its first objective on, as long as their second
  // objective is not below its (none equals it in both, as seen above).
  for (auto it = frente_.lower_bound(primeiro); it != frente_.end() && it->second.segundo >= segundo;) {
    ++comparacoes_;
    membros_.erase(it->second.ordem);
    it = frente_.erase(it);
  }
  Acrescentar(candidato, true);
  return true;
}

bool TArquivoOtimo::ConsiderarTodos(const TSolucaoItem& candidato, bool pNaFrente) {
  // A dominated design adds nothing, and neither does one equal in every objective to a member,
  // unless that member is infeasible and the design beats it: a feasible design, or a less
  // infeasible one, replaces an infeasible member of the same objective values.
  for (const auto& [ordem, membro] : membros_) {
    ++comparacoes_;
    const TSolucaoItem& m = membro.solucao;
    if (DominaSolucao(disciplina_, m, candidato)) return false;
    if (ObjetivosIguais(m.Modelo().G, candidato.Modelo().G) && (m.Modelo().Viavel || !DominaSolucao(disciplina_, candidato, m)))
      return false;
  }
  // A feasible design dominates every infeasible one, so the archive holds infeasible designs
  // only while none is feasible: then it holds the least infeasible.
  for (auto it = membros_.begin(); it != membros_.end();) {
    if (!DominaSolucao(disciplina_, candidato, it->second.solucao)) {
      ++it;
      continue;
    }
    if (!it->second.naFrente) --foraDaFrente_;
    if (frenteMontada_) frente_.erase(Assinado(it->second.solucao, 0));
    it = membros_.erase(it);
  }
  Acrescentar(candidato, pNaFrente);
  return true;
}

void TArquivoOtimo::Acrescentar(const TSolucaoItem& candidato, bool pNaFrente) {
  TMembro& membro = membros_[proximo_];
  CopiarSolucaoItem(membro.solucao, candidato);
  membro.naFrente = pNaFrente;
  if (!pNaFrente) {
    ++foraDaFrente_;
    frenteMontada_ = false;
  } else if (frenteMontada_) {
    frente_.emplace(Assinado(candidato, 0), TPontoFrente{Assinado(candidato, 1), proximo_});
  }
  ++proximo_;
}

std::vector<TSolucaoItem> TArquivoOtimo::Otimo() const {
  std::vector<TSolucaoItem> otimo;
  otimo.reserve(membros_.size());
  for (const auto& [ordem, membro] : membros_) otimo.push_back(membro.solucao);
  return otimo;
}

}  // namespace hostcore
