#include "optimisers/analytic/clSimplexBase.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/RttiRegistro.h"

TClass TSimplexBase::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TSimplexBase, TObject>("TSimplexBase")
                                     .Publicar("OnAtualizarLog", &TSimplexBase::fOnAtualizarLog)
                                     .Montar();
  return &info;
}

namespace {

// Values within this distance of zero count as zero.
constexpr double kEps = 1e-6;

// The tableau's rows by number, with the three steps of the method.
class TQuadro {
 public:
  TQuadro(const TMatriz& a, int m, int n) : m_(m), n_(n), linha_(static_cast<std::size_t>(m + 3)) {
    for (int r = 1; r <= m + 2; ++r) linha_[static_cast<std::size_t>(r)] = a[r].data();
  }
  double* operator[](int r) const { return linha_[static_cast<std::size_t>(r)]; }

  // The candidate column with the largest value in row r (largest magnitude in the absolute
  // mode); ties keep the earlier column. No candidate gives bmax 0.
  void EscolherColuna(int r, const std::vector<int>& candidatas, int nCandidatas, bool absoluto, int& kp,
                      double& bmax) const {
    if (nCandidatas <= 0) {
      bmax = 0;
      return;
    }
    const double* linha = (*this)[r];
    kp = candidatas[1];
    bmax = linha[kp + 1];
    for (int k = 2; k <= nCandidatas; ++k) {
      double valor = linha[candidatas[static_cast<std::size_t>(k)] + 1];
      double diferenca = absoluto ? std::fabs(valor) - std::fabs(bmax) : valor - bmax;
      if (diferenca > 0) {
        bmax = valor;
        kp = candidatas[static_cast<std::size_t>(k)];
      }
    }
  }

  // The row that limits column kp first (smallest ratio); equal ratios are told apart column by
  // column. 0 when no row limits it.
  int EscolherLinha(int kp) const {
    int ip = 0;
    double q1 = 0;
    for (int i = 1; i <= m_; ++i) {
      const double* linha = (*this)[i + 1];
      if (!(linha[kp + 1] < -kEps)) continue;
      double q = -linha[1] / linha[kp + 1];
      if (ip == 0 || q < q1) {
        ip = i;
        q1 = q;
      } else if (q == q1) {
        const double* atual = (*this)[ip + 1];
        double qp = 0, q0 = 0;
        for (int k = 1; k <= n_; ++k) {
          qp = -atual[k + 1] / atual[kp + 1];
          q0 = -linha[k + 1] / linha[kp + 1];
          if (q0 != qp) break;
        }
        if (q0 < qp) ip = i;
      }
    }
    return ip;
  }

  // Exchanges the basic variable of row ip with the non-basic one of column kp, over rows
  // 1..ultimaLinha.
  void Pivotar(int ip, int kp, int ultimaLinha) const {
    double* pivo = (*this)[ip + 1];
    const double inverso = 1.0 / pivo[kp + 1];
    for (int r = 1; r <= ultimaLinha; ++r) {
      if (r == ip + 1) continue;
      double* linha = (*this)[r];
      linha[kp + 1] *= inverso;
      const double fator = linha[kp + 1];
      if (fator == 0) continue;
      for (int c = 1; c <= kp; ++c) linha[c] -= pivo[c] * fator;
      for (int c = kp + 2; c <= n_ + 1; ++c) linha[c] -= pivo[c] * fator;
    }
    for (int c = 1; c <= n_ + 1; ++c)
      if (c != kp + 1) pivo[c] *= -inverso;
    pivo[kp + 1] = inverso;
  }

  void TrocarSinalLinha(int r) const {
    double* linha = (*this)[r];
    for (int c = 1; c <= n_ + 1; ++c) linha[c] = -linha[c];
  }

 private:
  int m_, n_;
  std::vector<double*> linha_;
};

}  // namespace

void TSimplexBase::AdicionarMatrix(const TMatriz& pA, int pM1, int pM2, int pM3, int pnVariaveis, int pnRestricoes) {
  CopiarMatriz(A, pA);
  M1 = pM1;
  M2 = pM2;
  M3 = pM3;
  nVariaveis = pnVariaveis;
  nRestricoes = pnRestricoes;
}

// A row with b < 0 is multiplied by -1: its <= becomes >= and its >= becomes <=, so the rows
// are regrouped (<=, then >=, then =, each keeping its order).
void TSimplexBase::NormalizarLadosDireitos() {
  const int m = nRestricoes;
  std::vector<TVetor> grupos[3];
  for (int i = 1; i <= m; ++i) {
    TVetor linha = A[i + 1];
    int grupo = i <= M1 ? 0 : (i <= M1 + M2 ? 1 : 2);
    if (linha[1] < 0) {
      for (int c = 1; c <= nVariaveis + 1; ++c) linha[c] = -linha[c];
      if (grupo < 2) grupo = 1 - grupo;
    }
    grupos[grupo].push_back(linha);
  }
  int r = 2;
  for (const auto& grupo : grupos)
    for (const TVetor& linha : grupo) A[r++] = linha;
  M1 = static_cast<std::int32_t>(grupos[0].size());
  M2 = static_cast<std::int32_t>(grupos[1].size());
}

int TSimplexBase::ResolverSimplex() {
  const int m = nRestricoes, n = nVariaveis;
  if (M1 + M2 + M3 != m) {
    if (fOnAtualizarLog.Assigned()) fOnAtualizarLog(kMsgRestricoesNaoTipificadas);
    return kSemSolucao;
  }
  if (m < 0 || n < 0 || M1 < 0 || M2 < 0 || M3 < 0 || A.Length() < m + 3) return kSemSolucao;
  for (int r = 1; r <= m + 2; ++r)
    if (A[r].Length() < n + 2) return kSemSolucao;
  NormalizarLadosDireitos();

  const int tamanho = std::max(m, n) + 1;
  std::vector<int> candidatas(static_cast<std::size_t>(tamanho + 1));  // l1: columns that may enter
  std::vector<int> naoBasica(static_cast<std::size_t>(tamanho + 1));    // the variable of each column
  std::vector<int> maiorIgual(static_cast<std::size_t>(tamanho + 1));   // >= rows not yet driven out
  int nCandidatas = n;
  for (int k = 1; k <= n; ++k) candidatas[static_cast<std::size_t>(k)] = naoBasica[static_cast<std::size_t>(k)] = k;
  for (int i = 1; i <= M2; ++i) maiorIgual[static_cast<std::size_t>(i)] = 1;
  TVetorInt basica;
  basica.SetLength(tamanho);
  for (int i = 1; i <= m; ++i) basica[i] = n + i;
  IPOSV = basica;

  const TQuadro a(A, m, n);
  // The method ends on every tableau in practice; the limit only guards against cycling.
  const long long limitePivos = 100LL * (m + n) + 1000;
  long long pivos = 0;
  auto trocar = [&](int ip, int kp) { std::swap(naoBasica[static_cast<std::size_t>(kp)], basica[ip]); };

  if (M2 + M3 > 0) {
    // Phase 1: minimise the sum of the artificial variables of the >= and = rows.
    for (int k = 1; k <= n + 1; ++k) {
      double soma = 0;
      for (int i = M1 + 1; i <= m; ++i) soma += a[i + 1][k];
      a[m + 2][k] = -soma;
    }
    for (;;) {
      int kp = 0, ip = 0;
      double bmax = 0;
      a.EscolherColuna(m + 2, candidatas, nCandidatas, false, kp, bmax);
      const double auxiliar = a[m + 2][1];
      if (bmax <= kEps && auxiliar < -kEps) return kSemSolucao;
      if (bmax <= kEps && auxiliar <= kEps) {
        // Feasible: drive out the artificial variables still basic (at zero) in = rows.
        for (ip = M1 + M2 + 1; ip <= m; ++ip) {
          if (basica[ip] != ip + n) continue;
          a.EscolherColuna(ip + 1, candidatas, nCandidatas, true, kp, bmax);
          if (std::fabs(bmax) > kEps) break;
        }
        if (ip > m) {
          for (int i = M1 + 1; i <= M1 + M2; ++i)
            if (maiorIgual[static_cast<std::size_t>(i - M1)] == 1) a.TrocarSinalLinha(i + 1);
          break;
        }
      } else {
        ip = a.EscolherLinha(kp);
        if (ip == 0) return kSemSolucao;
      }
      if (++pivos > limitePivos) return kSemSolucao;
      a.Pivotar(ip, kp, m + 2);
      if (basica[ip] >= n + M1 + M2 + 1) {
        // An = row's artificial variable left the basis: its column never enters again.
        auto fim = candidatas.begin() + nCandidatas + 1;
        auto achada = std::find(candidatas.begin() + 1, fim, kp);
        if (achada != fim) {
          std::copy(achada + 1, fim, achada);
          --nCandidatas;
        }
      } else {
        const int kh = basica[ip] - M1 - n;
        if (kh >= 1 && kh <= M2 && maiorIgual[static_cast<std::size_t>(kh)] == 1) {
          // A >= row's artificial variable left: its column becomes the surplus variable's.
          maiorIgual[static_cast<std::size_t>(kh)] = 0;
          a[m + 2][kp + 1] += 1;
          for (int i = 1; i <= m + 2; ++i) a[i][kp + 1] = -a[i][kp + 1];
        }
      }
      trocar(ip, kp);
    }
  }

  // Phase 2: the objective itself.
  for (;;) {
    int kp = 0;
    double bmax = 0;
    a.EscolherColuna(1, candidatas, nCandidatas, false, kp, bmax);
    if (bmax <= kEps) return kOtimo;
    const int ip = a.EscolherLinha(kp);
    if (ip == 0) return kIlimitado;
    if (++pivos > limitePivos) return kSemSolucao;
    a.Pivotar(ip, kp, m + 1);
    trocar(ip, kp);
  }
}

double TSimplexBase::RetornaX(int n) const {
  for (int i = 1; i <= nRestricoes && i < IPOSV.Length() && i + 1 < A.Length(); ++i)
    if (IPOSV[i] == n) return A[i + 1].Length() > 1 ? A[i + 1][1] : 0;
  return 0;
}
