#pragma once
// The program's own temporary folder, and data resources written out as files so that an
// outside program can read them.

#include <string>
#include <string_view>

#include "platform/ThisModule.h"

// GetPastaTemporaria("Orvalis", True), or with a subfolder the folder "Orvalis/<pSubPasta>/"
// below it (both levels created).
std::string GetPastaTemporariaPrograma(std::string_view pSubPasta);

// Writes the raw-data resource pRecurso of the module `modulo` to pArquivo. With pSubstituir an
// existing file is deleted first; otherwise an existing file is left as it is. The file is
// created exclusively and never through a symbolic link. Throws EResNotFound when the module has
// no such resource and EFCreateError when the file cannot be created.
void ExtrairRecursoDoModulo(platform::ModuleHandle modulo, std::string_view pRecurso,
                            std::string_view pArquivo, bool pSubstituir);

namespace {
// Writes a raw-data resource of the calling library (see ExtrairRecursoDoModulo).
[[maybe_unused]] inline void ExtrairRecurso(std::string_view pRecurso, std::string_view pArquivo,
                                            bool pSubstituir) {
  ExtrairRecursoDoModulo(HInstance(), pRecurso, pArquivo, pSubstituir);
}
}  // namespace
