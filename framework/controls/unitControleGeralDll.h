#pragma once
// How a visual plug-in whose contract derives from TControleGeral is loaded, made and started:
// TControleDll's first half (a test drives it with a loader of its own).

#include "framework/Rtti.h"
#include "framework/controls/clControleGeral.h"

// Loads pArquivo (a path below the program folder) into pCarregador, creates the object of the
// class that its Dllfunc returns and calls its Iniciar with the parent and rectangle. The class
// must derive from pContrato. A library that cannot be loaded, has no Dllfunc or holds another
// class is reported with "<path> não foi lida corretamente" and raises EDllLoadError, so no
// client goes on with a control that is not there. The caller owns the object.
TControleGeral* IniciarControleGeralDll(TClasseInsideDLL& pCarregador, const char* pArquivo, TClass pContrato,
                                        platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                        int pAltura);
