// The run record's lines: designs read back to the same doubles, an entry cut short is left out,
// and damage is found by line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "host/hostcore/RegistroExecucao.h"

using namespace hostcore;

namespace {

TSolucaoItem Projeto(int id, TVetor x, double f) {
  TSolucaoItem s;
  s.ID = id;
  s.X = x;
  s.Modelo().Y = TVetor{f};
  s.Modelo().G = TVetor{f};
  s.Modelo().Viavel = true;
  return s;
}

std::vector<TSolucaoItem> LerTudo(const std::string& texto, TLeituraRegistro& leitura) {
  std::vector<TSolucaoItem> lidos;
  leitura = LerRegistro(texto, [&](TSolucaoItem&& s) { lidos.push_back(std::move(s)); });
  return lidos;
}

}  // namespace

TEST(RunRecord, NumbersReadBackToTheSameDouble) {
  const double infinito = std::numeric_limits<double>::infinity();
  const double valores[] = {0.1 + 0.2, 1.0 / 3, -2.5e-310, 1.7976931348623157e308, 123456789.12345678, -0.0, infinito, -infinito};
  std::string texto = LinhaCabecalhoRegistro("0123456789abcdef");
  int id = 0;
  for (double v : valores) texto += LinhaProjeto(Projeto(++id, TVetor{v, 3 * v}, v));
  texto += LinhaProjeto(Projeto(++id, TVetor{std::nan("")}, 1));
  TLeituraRegistro leitura;
  std::vector<TSolucaoItem> lidos = LerTudo(texto, leitura);
  EXPECT_EQ(leitura.impressao, "0123456789abcdef");
  ASSERT_EQ(lidos.size(), std::size(valores) + 1);
  for (std::size_t i = 0; i < std::size(valores); ++i) {
    EXPECT_EQ(std::memcmp(&lidos[i].X[0], &valores[i], sizeof(double)), 0) << valores[i];
    EXPECT_EQ(lidos[i].X[1], 3 * valores[i]);
    EXPECT_EQ(lidos[i].Modelo().G[0], valores[i]);
    EXPECT_TRUE(lidos[i].Modelo().Viavel);
  }
  EXPECT_TRUE(std::isnan(lidos.back().X[0]));
}

TEST(RunRecord, AnEntryCutShortIsLeftOutAndDamageIsFound) {
  const std::string cabecalho = LinhaCabecalhoRegistro("0123456789abcdef");
  const std::string um = LinhaProjeto(Projeto(1, TVetor{1, 2}, 5)), dois = LinhaProjeto(Projeto(2, TVetor{3, 4}, 6));
  TLeituraRegistro leitura;
  // Cut anywhere inside the last line: the complete lines before it are read.
  for (std::size_t corte = 1; corte < dois.size(); ++corte) {
    std::vector<TSolucaoItem> lidos = LerTudo(cabecalho + um + dois.substr(0, corte), leitura);
    EXPECT_EQ(lidos.size(), 1u);
    EXPECT_TRUE(leitura.parcialDescartado);
    EXPECT_EQ(leitura.tamanhoValido, cabecalho.size() + um.size());
  }
  std::string estragado = cabecalho + um + dois;
  estragado[cabecalho.size() + 4] = '7';
  EXPECT_THROW(LerTudo(estragado, leitura), ERegistroInvalido);
  EXPECT_THROW(LerTudo("<Solucao>\n", leitura), ERegistroInvalido);
  EXPECT_THROW(LerTudo(cabecalho + dois, leitura), ERegistroInvalido);  // design 1 is missing
}
