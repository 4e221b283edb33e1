// A shared library the tests load and unload, as the program does with a plug-in's libraries.
#include "tests/framework/bibliotecas/TipoEvento.h"

extern "C" const rtti::TTypeInfo* TipoEventoDescarregado() { return rtti::TypeInfo<tipoevento::TEventoDasBibliotecas>(); }
