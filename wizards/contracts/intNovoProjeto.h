#pragma once
// The contract of the new-project dialog StartSheet ("Objetos\StartSheet.dll") and the main
// interface's loader of it, TNovoProjetoDll.
//
// The dialog lists the wizard libraries of the program's "Wizard" folder; after OK it runs the
// chosen wizard and keeps the command script the wizard produced in Resultado. The client shows
// it with MostrarModal: 1 after OK (Resultado then holds the script to run, empty when the wizard
// was cancelled), 2 after Cancel.
//
// Slot numbers in the comments count TClasseBaseDLL's Padrao as 1 (Iniciar is 17); the
// declaration order is the contract between the libraries.

#include "framework/Evento.h"
#include "framework/controls/clControleDll.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TintNovoProjeto : public TControleGeral {
  ORV_CLASSE(TintNovoProjeto)
  using EOnAtivarWizard = TEvento<void()>;
  using EOnCancelar = TEvento<void()>;
  using EOnGetTiposControle = TEvento<TSetupGlobal()>;

  // Published as OnAtivarWizard, OnCancelar, OnGetTiposControle. OnAtivarWizard is part of what
  // the main interface may assign, but the dialog never raises it.
  EOnAtivarWizard fOnAtivarWizard;
  EOnCancelar fOnCancelar;                  // the user cancelled the dialog
  EOnGetTiposControle fOnGetTiposControle;  // the tool types, passed on to the wizard

  // The command script of the chosen wizard; empty until a wizard delivered one.
  TCuboStr Resultado;

  using TControleGeral::Iniciar;
  virtual void CorrigirPosicao();  // 18: re-places the dialog and the wizard it shows; abstract here
};

// What StartSheet's Dllfunc returns: the class of a TintNovoProjeto.
using TDLLNovoProjetoClass = TClass;
using TDllGetNovoProjeto = TDllfunc;

// Where the main interface finds the dialog, relative to the program folder.
inline constexpr const char* kArquivoStartSheet = "Objetos\\StartSheet.dll";

// The loader (TControleDll): loads the dialog's library, creates the object with the basic
// constructor and starts it (Iniciar) in pParente at that rectangle; freeing it calls Finalizar,
// frees the object, then the library.
class TNovoProjetoDll : public TControleDll {
  ORV_CLASSE(TNovoProjetoDll)
  TNovoProjetoDll(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);

  TintNovoProjeto* DllNovoProjeto = nullptr;
};
