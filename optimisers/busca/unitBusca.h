#pragma once
// What the search optimisers share: evaluating designs through the caller, and the text rows of
// an iteration record as the run log shows them.

#include <string>

#include "optimisers/core/clOptBase.h"

// The designs evaluated by the engine's caller (OnAnalisarPontos). Raises Exception when the
// caller answers with another number of designs than it was sent, since every later step
// pairs the answers with the designs by position.
TVetorSolucaoItem AvaliarPontos(TOptBase& pMotor, const TVetorSolucaoItem& pPontos);
TSolucaoItem AvaliarPonto(TOptBase& pMotor, const TSolucaoItem& pPonto);

// The current date and time in the short formats of the program's locale.
std::string DataHoraAtual();

// Two one-text rows: pIteracao + " finalizada em " + the date and time, and
// "Porcentagem do processo: " + the fraction pPorcentagem as a percentage with two decimals + "%".
TMatrizStr InformacoesIteracao(const std::string& pIteracao, double pPorcentagem);
