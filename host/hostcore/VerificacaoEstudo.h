#pragma once
// The check of a study before anything of it runs. Every element must name a library of the
// program folder that registers its tool; its settings are read by their ID into the layout
// the tool registers (so a missing or extra setting shifts nothing), numbers and choices are
// checked, references between elements (input and output lines, the attribute an objective or
// a constraint reads) must point at something, the study must have what its procedure needs,
// and finally every tool's own model check runs. Each problem names the element and the
// setting, in plain words of the language asked for (the command line's English, or the
// workbench's interface language); the tools' own messages are theirs.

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

// "box.study: element 5 (EvalAlgebra 'Calculadora'), setting Input: unknown name 'x3'", in
// language pIdioma (1 Portuguese, 2 French, 3 English).
std::string TextoProblema(const std::string& pArquivo, const TProblemaEstudo& pProblema, int pIdioma = 3);

struct TVerificacaoEstudo {
  std::vector<TProblemaEstudo> problemas;  // in the order of the elements, the study's own first
  TSetupGlobal estudo;  // the study with every element's settings in its tool's order
  bool Valido() const { return problemas.empty(); }
};

// pIdioma: the language of the problems (1 Portuguese, 2 French, 3 English).
TVerificacaoEstudo VerificarEstudo(const TSetupGlobal& pEstudo, int pIdioma = 3);
// The same check of a study handed over: its values move into the result instead of being
// copied, and the study is left empty.
TVerificacaoEstudo VerificarEstudo(TSetupGlobal&& pEstudo, int pIdioma = 3);

// Variable bounds beyond this magnitude are refused: the optimisers' sums and squares of such
// values overflow.
inline constexpr double kLimiteValorVariavel = 1e100;

}  // namespace hostcore
