#pragma once
// TBaseDLL: loads any tool library by its file name, creates the library's plug-in object and
// lets it register its tools (Padrao), and releases object and library again when it is freed.
// The plug-in is never given a parent and its Iniciar is never called; the caller assigns its
// events after the constructor returns.

#include <string_view>

#include "framework/clClasseBaseDLL.h"
#include "framework/controls/clControleGeral.h"

// The static type under which a loader holds any tool plug-in. Optimisers, processes, variables
// and surfaces are plain TClasseBaseDLLs, so a visual plug-in's own operations are reached only
// through TBaseDLL::ControleGeral, which checks the class first.
using TDLLBase = TClasseBaseDLL;
using TDllGetBase = TDllfunc;

class TBaseDLL : public TClasseInsideDLL {
  ORV_CLASSE(TBaseDLL)
  // Loads pNomeArquivoDll (a path below the program folder, backslashes allowed; an absolute
  // path as it is), creates the plug-in object with its class's basic constructor and calls its
  // Padrao. A library that cannot be loaded, has no Dllfunc or holds no plug-in class is reported
  // ("<path> não foi lida corretamente") and raises EDllLoadError. When creating the object or its
  // Padrao fails, what was made is freed (the object without Finalizar) and the error goes on.
  explicit TBaseDLL(std::string_view pNomeArquivoDll);
  // Finalizar, then the object is freed, then the library.
  ~TBaseDLL() override;
  TBaseDLL(const TBaseDLL&) = delete;
  TBaseDLL& operator=(const TBaseDLL&) = delete;

  // The plug-in object as a visual plug-in, or null when its class is not a TControleGeral.
  TControleGeral* ControleGeral() const;

  TDLLBase* DllBase = nullptr;  // the plug-in object, owned; callers never free it

 private:
  TDllGetBase fDllfunc = nullptr;
};
