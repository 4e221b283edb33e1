#pragma once
// The loading step shared by every loader of a plug-in library.

#include <string_view>

#include "framework/clClasseBaseDLL.h"

// Loads pArquivo (a path below the program folder) into pCarregador and returns the class that
// its Dllfunc gives, which must derive from pContrato. A library that cannot be loaded, has no
// Dllfunc or holds another class is reported once with "<path> não foi lida corretamente" and
// raises EDllLoadError, so no caller goes on with an object that is not there.
TClass CarregarClasseDll(TClasseInsideDLL& pCarregador, std::string_view pArquivo, TClass pContrato);

// Refuses the library pArquivo that pCarregador loaded (or tried to): shows
// "<path> não foi lida corretamente" unless the loader already did because the library could not
// be read at all, and raises EDllLoadError.
[[noreturn]] void RecusarDll(const TClasseInsideDLL& pCarregador, std::string_view pArquivo);

// Called in a handler of what a plug-in of pArquivo threw while it was made or started: throws
// the same message again from here (EDllLoadError stays EDllLoadError, anything else becomes an
// Exception). The plug-in's own exception object may hold code of its library (its virtual
// table), which the loader frees on the way out; this one holds none.
[[noreturn]] void RelancarFalhaDll(std::string_view pArquivo);
