#pragma once
// The loading step shared by every loader of a plug-in library.

#include <string_view>

#include "framework/clClasseBaseDLL.h"

// Loads pArquivo (a path below the program folder) into pCarregador and returns the class that
// its Dllfunc gives, which must derive from pContrato. A library that cannot be loaded, has no
// Dllfunc or holds another class is reported once with "<path> não foi lida corretamente" and
// raises EDllLoadError, so no caller goes on with an object that is not there.
TClass CarregarClasseDll(TClasseInsideDLL& pCarregador, std::string_view pArquivo, TClass pContrato);
