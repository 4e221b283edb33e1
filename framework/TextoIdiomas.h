#pragma once
// Messages of the program's own (the host's and the project file reader's) in the workbench's
// three interface languages. Each message is written once in every language where it is used,
// its values marked "%1" to "%9"; the workbench asks for its interface language
// (platform/Language.h), the command line for English.

#include <initializer_list>
#include <string>

struct TTextoIdiomas {
  const char* pt;  // language 1, Portuguese (Brazil)
  const char* fr;  // language 2, French
  const char* en;  // language 3, English
};

// The message in language pIdioma (1 Portuguese, 2 French, any other English), "%n" replaced by
// value n of pValores (a "%" followed by anything else is kept).
std::string Traduzir(const TTextoIdiomas& pTexto, int pIdioma, std::initializer_list<std::string> pValores = {});

// The reason a block of settings is refused when the record reader could not read a value in it:
// pComValor with %1 pNome and %2 the value the reader's text pErro gives first, in quotes ("'1x6'
// is not a valid integer value"); pSemValor with %1 pNome when that text gives none.
std::string MotivoValorIlegivel(const TTextoIdiomas& pComValor, const TTextoIdiomas& pSemValor,
                                const std::string& pNome, const std::string& pErro, int pIdioma);
