#pragma once
// The programs compiled from equation texts, kept for the life of the process: a study's check
// compiles each formula to know that it can be evaluated, and each formula solver compiles the
// same text again when the run starts; the second compile takes the first one's program. A text
// that cannot be compiled is never kept, so it is refused again with its reason.
//
// Safe to use from several threads; a program handed out is a copy of its own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TProgramaEquacao {
  std::vector<std::array<std::int32_t, 3>> operacoes;  // as TObjetoAnalitico::Operacao
  std::vector<double> constantes;                      // the constant slots from 1 on
};

// The program kept under the key (the compiler's: a text, with its symbols and names when it is
// written with model names), if any.
std::optional<TProgramaEquacao> ProgramaGuardado(const std::string& pChave);
// Keeps the program compiled from the text under its key. The store holds a few thousand texts; when full it
// starts again empty, which costs only compiles.
void GuardarPrograma(const std::string& pChave, TProgramaEquacao pPrograma);
// How many texts were compiled (not taken from the store) since the process started.
std::uint64_t EquacoesCompiladas();
void ContarCompilacao();
