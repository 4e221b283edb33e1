/*
 * Sends designs to the engine's caller for evaluation, refusing an answer of the wrong length, and
 * builds the text rows that record the end of an iteration.
 */
#include "optimisers/busca/unitBusca.h"

#include <ctime>

#include "framework/clRegional.h"

TVetorSolucaoItem AvaliarPontos(TOptBase& pMotor, const TVetorSolucaoItem& pPontos) {
  TVetorSolucaoItem avaliados = pMotor.fOnAnalisarPontos(pPontos);
  if (avaliados.Length() != pPontos.Length())
    throw Exception("A avaliação devolveu " + IntToTexto(avaliados.Length()) + " pontos para " +
                    IntToTexto(pPontos.Length()) + " enviados");
  return avaliados;
}

TSolucaoItem AvaliarPonto(TOptBase& pMotor, const TSolucaoItem& pPonto) {
  // Index 0 exists because AvaliarPontos has already checked that one design sent brought one
  // back.
  return AvaliarPontos(pMotor, TVetorSolucaoItem{pPonto})[0];
}

std::string DataHoraAtual() {
  // The date and time formats of the program's locale (which the host takes from the user).
  std::time_t agora = std::time(nullptr);
  // localtime_r fills this local structure instead of the static one that localtime shares between
  // calls.
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[128];
  // strftime returns 0 when the text does not fit, which gives an empty string.
  std::size_t n = std::strftime(texto, sizeof texto, "%x %X", &local);
  return std::string(texto, n);
}

TMatrizStr InformacoesIteracao(const std::string& pIteracao, double pPorcentagem) {
  return TMatrizStr{TVetorStr{pIteracao + " finalizada em " + DataHoraAtual()},
                    TVetorStr{"Porcentagem do processo: " + FloatToTextoDigitos(pPorcentagem * 100, 2) + "%"}};
}
