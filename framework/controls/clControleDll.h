#pragma once
// TControleDll: the one loader behind every visual plug-in that a client composes (the flowchart,
// the results area, the bars, the panels, the tables, the edit boxes, the monitors, the charts, the
// text editor...). Each plug-in's loader is a thin class in its contract's unit that names the
// library and its contract and calls one of the two ways of making the object:
//   - a plug-in whose contract derives from TControleGeral: the object is made by its class's
//     basic constructor (every field zero, no set-up code), then started with TControleGeral's
//     Iniciar (slot 16, counted from 0) with the parent and the rectangle, and stopped with the
//     plug-in base's Finalizar;
//   - a plug-in whose contract derives from TControleBase directly: the library's Dllfunc returns
//     a TDLLControleBaseClass whose constructor builds the control's window in the parent at the
//     rectangle; the contract's own first operation (Iniciar, slot 0) then starts it with the
//     same five values, and its second (Finalizar) stops it.
// Freeing a loader stops the object, frees it, then frees the library, so a plug-in's code is
// loaded as long as its object lives. A library that cannot be loaded, has no Dllfunc or holds
// another class is reported once ("<path> não foi lida corretamente") and the loader's
// constructor raises EDllLoadError; an exception of the object's construction or start reaches
// the caller as well, after the object (never started, so never stopped) and the library are
// released. Two loaders of one path make two independent objects; the library stays loaded
// until the last loader is freed.

#include <functional>

#include "framework/Rtti.h"
#include "framework/clClasseBaseDLL.h"

class TControleBase;
class TControleGeral;
namespace platform {
class TWinControl;
}

// The class reference of a plug-in whose contract derives from TControleBase: the class's
// run-time information and its constructor.
struct TDLLControleBaseClassInfo {
  TClass Classe = nullptr;
  TControleBase* (*Criar)(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura) = nullptr;
};
using TDLLControleBaseClass = const TDLLControleBaseClassInfo*;
using TDllGetControleBase = TDLLControleBaseClass (*)();

// Defines the only export of a library whose plug-in class derives from TControleBase.
#define ORV_DLLFUNC_CONTROLEBASE(Classe)                                                            \
  extern "C" __attribute__((visibility("default"))) TDLLControleBaseClass Dllfunc() {               \
    static const TDLLControleBaseClassInfo info{                                                    \
        Classe::ClassInfo(), [](platform::TWinControl* p, int l, int t, int w, int h) -> TControleBase* { \
          return new Classe(p, l, t, w, h);                                                         \
        }};                                                                                         \
    return &info;                                                                                   \
  }

class TControleDll : public TClasseInsideDLL {
  ORV_CLASSE(TControleDll)
  // Stops and frees the object (when one was made and started), then the library.
  ~TControleDll() override;
  TControleDll(const TControleDll&) = delete;
  TControleDll& operator=(const TControleDll&) = delete;

  // How a contract on TControleBase is started and stopped: its own Iniciar and Finalizar.
  struct TContratoControleBase {
    TClass Contrato = nullptr;
    void (*Iniciar)(TControleBase& pObjeto, platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                    int pAltura) = nullptr;
    void (*Finalizar)(TControleBase& pObjeto) = nullptr;
  };

 protected:
  TControleDll() = default;

  // Loads pArquivo (below the program folder), makes the object of its class, which must derive
  // from pContrato (a TControleGeral), and starts it. The loader owns the object.
  TControleGeral* CarregarControleGeral(const char* pArquivo, TClass pContrato, platform::TWinControl* pParente,
                                        int pLeft, int pTop, int pLargura, int pAltura);
  // Loads pArquivo, builds the control of its class (which must derive from pContrato.Contrato) in
  // pParente at the rectangle, and starts it with the same values. The loader owns the control.
  TControleBase* CarregarControleBase(const char* pArquivo, const TContratoControleBase& pContrato,
                                      platform::TWinControl* pParente, int pLeft, int pTop, int pLargura,
                                      int pAltura);

 private:
  TObject* fObjeto = nullptr;         // the plug-in object, once started
  std::function<void()> fFinalizar;  // stops it
};
