#pragma once
// The check of a study before anything of it runs. Every element must name a library of the
// program folder that registers its tool; its settings are read by their ID into the layout
// the tool registers (so a missing or extra setting shifts nothing), numbers and choices are
// checked, references between elements (input and output lines, the attribute an objective or
// a constraint reads) must point at something, the study must have what its procedure needs,
// and finally every tool's own model check runs. Each problem names the element and the
// setting, in plain English.

#include <string>
#include <vector>

#include "framework/tpSetup.h"

namespace hostcore {

struct TProblemaEstudo {
  int elemento = 0;       // the element's position in the study, from 1; 0 for the study as a whole
  std::string id;         // the element's tool ID
  std::string descricao;  // the element's own description
  std::string ajuste;     // the setting at fault; empty when the element as a whole is
  std::string mensagem;
};

// "box.study: element 5 (EvalAlgebra 'Calculadora'), setting Input: unknown name 'x3'".
std::string TextoProblema(const std::string& pArquivo, const TProblemaEstudo& pProblema);

struct TVerificacaoEstudo {
  std::vector<TProblemaEstudo> problemas;  // in the order of the elements, the study's own first
  TSetupGlobal estudo;  // the study with every element's settings in its tool's order
  bool Valido() const { return problemas.empty(); }
};

TVerificacaoEstudo VerificarEstudo(const TSetupGlobal& pEstudo);

// Variable bounds beyond this magnitude are refused: the optimisers' sums and squares of such
// values overflow.
inline constexpr double kLimiteValorVariavel = 1e100;

}  // namespace hostcore
