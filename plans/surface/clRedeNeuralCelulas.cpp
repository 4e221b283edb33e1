#include "plans/surface/clRedeNeuralCelulas.h"

#include <algorithm>
#include <cmath>

#include "framework/clRegional.h"

namespace {

constexpr int kMaxColunas = 52;
// The workbook's neuron formula uses this constant for e, as the exported files always have.
constexpr double kNumeroE = 2.718281;

std::string Celula(int col, int row) { return GetLetraColuna(col) + IntToTexto(row); }

// "X1,X2,..." or "S1,S2,...".
std::string Lista(const char* prefixo, int n) {
  std::string lista;
  for (int t = 1; t <= n; ++t) lista += (t > 1 ? "," : "") + std::string(prefixo) + IntToTexto(t);
  return lista;
}

// The sum of the products of a neuron's block: a range in the workbook, the terms in MATLAB.
std::string GetSomaCelulas(const std::string& coluna, int primeira, int ultima, TDestinoCelulas destino) {
  if (destino == TDestinoCelulas::Planilha)
    return "SUM(" + coluna + IntToTexto(primeira) + ".." + coluna + IntToTexto(ultima) + ")";
  std::string soma = coluna + IntToTexto(primeira);
  for (int r = primeira + 1; r <= ultima; ++r) soma += " + " + coluna + IntToTexto(r);
  return soma;
}

// A number written after a "-": a negative one in parentheses for MATLAB, where "--" is the
// decrement operator of GNU Octave and the text would not run; the workbook takes "--" as it is.
std::string AposMenos(double x, TDestinoCelulas destino) {
  return destino == TDestinoCelulas::MatLab && x < 0 ? "(" + FloatToTexto(x) + ")" : FloatToTexto(x);
}

class TMontagem {
 public:
  TMontagem(const TObjetoRedeNeural& rede, TDestinoCelulas destino) : rede_(rede), destino_(destino) {
    ne_ = rede.NumeroEntradas();
    ns_ = rede.NumeroSaidas();
    h_ = rede.CamadasOcultas();
    m_ = std::max(ne_, ns_) + 1;
    if (6 * h_ + 7 > kMaxColunas)
      throw ERedeNeural("A exportação da rede neural admite no máximo 7 camadas ocultas");
  }

  std::vector<TCelulaRede> Montar() {
    const bool planilha = destino_ == TDestinoCelulas::Planilha;
    if (planilha) {
      Rotulo(Celula(1, 1), "Entradas");
      Rotulo(Celula(3, 1), "Saidas");
    }
    for (int t = 1; t <= ne_; ++t) {
      if (planilha) {
        Rotulo(Celula(1, t + 1), "X" + IntToTexto(t));
        Numero(Celula(2, t + 1), 0);
      } else {
        Formula(Celula(2, t + 1), "X" + IntToTexto(t));
      }
    }
    for (int t = 1; t <= ne_; ++t) Formula(Celula(1, m_ + t + 1), Escalar("B" + IntToTexto(t + 1), t - 1));
    for (int L = 2; L <= h_ + 2; ++L) Camada(L);
    const std::string saidas = GetLetraColuna(6 * h_ + 7);
    for (int t = 1; t <= ns_; ++t) {
      const std::string valor = Desescalar(saidas + IntToTexto(m_ + t + 1), ne_ + t - 1);
      if (planilha) {
        Rotulo(Celula(3, t + 1), "Rt");
        Formula(Celula(4, t + 1), valor);
      } else {
        Formula("S" + IntToTexto(t), valor);
      }
    }
    return std::move(celulas_);
  }

 private:
  // The value of cell pCelula scaled by range r, "(B2-min)/width", and a scaled value back in the
  // units of the data, "Q5*width + min". A range wider than any double (its width no number) is
  // written in halves, as the network works it: "(B2/2-min/2)/half" and "min + Q5*half + Q5*half".
  std::string Escalar(const std::string& pCelula, int r) const {
    const double minimo = rede_.MinimoFaixa(r), maximo = rede_.MaximoFaixa(r);
    if (std::isfinite(maximo - minimo))
      return "(" + pCelula + "-" + AposMenos(minimo, destino_) + ")/" + FloatToTexto(maximo - minimo);
    return "(" + pCelula + "/2-" + AposMenos(minimo / 2, destino_) + ")/" + FloatToTexto(maximo / 2 - minimo / 2);
  }
  std::string Desescalar(const std::string& pCelula, int r) const {
    const double minimo = rede_.MinimoFaixa(r), maximo = rede_.MaximoFaixa(r);
    if (std::isfinite(maximo - minimo)) return pCelula + "*" + FloatToTexto(maximo - minimo) + " + " + FloatToTexto(minimo);
    const std::string metade = pCelula + "*" + FloatToTexto(maximo / 2 - minimo / 2);
    return FloatToTexto(minimo) + " + " + metade + " + " + metade;
  }

  void Camada(int L) {
    const int c = 6 * L - 11;
    const int n = rede_.Neuronios(L - 1);
    for (int t = 1; t <= rede_.Neuronios(L); ++t) {
      const int b = (n + 1) * (t - 1) + m_;
      const int r0 = b + 2;
      for (int C = 1; C <= n; ++C) {
        const int r = b + C + 1;
        Formula(Celula(c + 1, r), Celula(c, m_ + C + 1));
        Numero(Celula(c + 2, r), rede_.Peso(L - 1, C, t));
        Formula(Celula(c + 3, r), Celula(c + 1, r) + "*" + Celula(c + 2, r));
      }
      Formula(Celula(c + 4, r0), GetSomaCelulas(GetLetraColuna(c + 3), r0, b + n + 1, destino_));
      Numero(Celula(c + 5, r0), rede_.Limiar(L, t));
      Formula(Celula(c + 6, m_ + t + 1), "1/(1+" + FloatToTexto(kNumeroE) + "^(-1*(" + Celula(c + 4, r0) + "+" +
                                              Celula(c + 5, r0) + ")))");
    }
  }

  void Rotulo(std::string nome, std::string texto) { celulas_.push_back({std::move(nome), std::move(texto)}); }
  void Formula(std::string nome, std::string texto) {
    celulas_.push_back({std::move(nome), std::move(texto), true});
  }
  void Numero(std::string nome, double valor) { celulas_.push_back({std::move(nome), "", false, true, valor}); }

  const TObjetoRedeNeural& rede_;
  TDestinoCelulas destino_;
  int ne_ = 0, ns_ = 0, h_ = 0, m_ = 0;
  std::vector<TCelulaRede> celulas_;
};

}  // namespace

std::string GetLetraColuna(int c) {
  static const char* const kLetras = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (c >= 1 && c <= 26) return std::string(1, kLetras[c - 1]);
  if (c >= 27 && c <= kMaxColunas) return std::string(2, kLetras[c - 27]);
  throw ERedeNeural("Coluna " + IntToTexto(c) + " sem nome na exportação da rede neural");
}

std::string GetReferenciaCelula(int col, int row) { return Celula(col + 1, row + 1); }

std::vector<TCelulaRede> CelulasRede(const TObjetoRedeNeural& pRede, TDestinoCelulas pDestino) {
  return TMontagem(pRede, pDestino).Montar();
}

std::string CabecalhoMatLab(int nEntradas, int nSaidas) {
  return "function [" + Lista("S", nSaidas) + "] = RedeNeural(" + Lista("X", nEntradas) + ")";
}
