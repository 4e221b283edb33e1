// A shared library linked to the tests, so it stays loaded for the whole process.
#include "tests/framework/bibliotecas/TipoEvento.h"

extern "C" const rtti::TTypeInfo* TipoEventoQueFica() { return rtti::TypeInfo<tipoevento::TEventoDasBibliotecas>(); }
