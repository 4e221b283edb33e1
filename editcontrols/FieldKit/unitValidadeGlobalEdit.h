#pragma once
// Whether an edit box's value is valid for its kind: the rule each kind applies before the
// client's own check (clGlobalEdit.h). Numbers must be invariant number text, files must exist,
// programs must be files this system can run.

#include <string_view>

#include "editcontrols/contract/tpGlobalEdit.h"
#include "framework/tpMatrix.h"

namespace FieldKit {

// True when v breaks the rule of kind pTipo: tpeArray never; every other kind when v is empty;
// the text kinds below when the first string breaks their rule.
bool ValorEmErro(TTipoEdit pTipo, const TVetorStr& v);

// A program the user may run: an existing, non-empty regular file that is executable by the
// user, or starts with an ELF header, or has the extension ".exe" in any letter case.
bool IsAplicativo(std::string_view pCaminho);

}  // namespace FieldKit
