/*
 * Produces the rows and column declarations of a ten-column test table. Both functions pick the
 * kind by c % 3, so columns 0, 3, 6 and 9 hold numbers; changing one mapping requires changing the
 * other.
 */
#include "bench/DadosTabela.h"

#include "framework/Random.h"
#include "framework/clRegional.h"

namespace orvbench {

TMatrizStr LinhasDaTabela(int n) {
  // Reseeding on each call makes equal n give equal rows.
  RandSeed(13);
  TMatrizStr m;
  m.SetLength(n);
  for (TVetorStr& linha : m) {
    linha.SetLength(10);
    for (int c = 0; c < 10; ++c) {
      switch (c % 3) {
        case 0: linha[c] = FloatToTexto(Random() * 1000); break;
        case 1: linha[c] = IntToTexto(Random(5000)); break;
        default: linha[c] = "nome " + std::to_string(Random(50000)); break;
      }
    }
  }
  return m;
}

void ColunasDaTabela(const TAdicionarColuna& pAdicionar) {
  for (int c = 0; c < 10; ++c) {
    const auto tipo = c % 3 == 0   ? tpGridSheet::tpTab_Numero
                      : c % 3 == 1 ? tpGridSheet::tpTab_Inteiro
                                   : tpGridSheet::tpTab_Texto;
    pAdicionar("C" + std::to_string(c), "Coluna " + std::to_string(c), tipo);
  }
}

}  // namespace orvbench
