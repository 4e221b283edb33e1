#pragma once
// The contract of a wizard library of the program's "Wizard" folder (GuideStandard, GuideFresh)
// and its loader TWizardDll, used by the new-project dialog StartSheet.
//
// A wizard registers one tool in Padrao: "FolderDLL", "Classe", "Grupo" and "Agrupamento" are
// "Wizard", "Descricao" is its long description, and its text property "Nome" holds its short
// name. The dialog then drives it: Iniciar (its window, if it has one), OnGetTiposControle
// assigned, PrepararWizard, MostrarModal, getScript when that answered 1, Finalizar.
//
// Slot numbers in the comments count TClasseBaseDLL's Padrao as 1 (Iniciar is 17); the
// declaration order is the contract between the libraries.

#include <string_view>

#include "framework/Evento.h"
#include "framework/controls/clControleGeral.h"
#include "framework/tpMatrix.h"
#include "framework/tpSetup.h"

class TintWizard : public TControleGeral {
  ORV_CLASSE(TintWizard)
  using EOnGetTiposControle = TEvento<TSetupGlobal()>;

  // The tool types a project may use (published as OnGetTiposControle).
  EOnGetTiposControle fOnGetTiposControle;

  using TControleGeral::Iniciar;
  // The operations after TControleGeral's seventeen, in contract order; abstract here.
  virtual void CorrigirPosicao();  // 18: re-places the wizard's window
  virtual void PrepararWizard();   // 19: defaults and choices, after Iniciar and OnGetTiposControle
  virtual TCuboStr getScript();    // 20: a copy of the command script the wizard produced
};

// What a wizard library's Dllfunc returns: the class of a TintWizard.
using TDLLWizardClass = TClass;

// A library that loads but is no wizard: no Dllfunc, or a class that is not a TintWizard.
// Nothing is shown for it; the dialog simply does not list it.
class ENaoEWizard : public EDllLoadError {
 public:
  using EDllLoadError::EDllLoadError;
};

// The loader of one wizard library.
class TWizardDll : public TClasseInsideDLL {
  ORV_CLASSE(TWizardDll)
  // Loads pNomeArquivoDll (below the program folder; a full path inside it is used as it is),
  // creates the object of the class its Dllfunc returns and calls its Padrao; Iniciar is left to
  // the caller. A library that cannot be loaded is reported by the loader (" não foi lida
  // corretamente") and raises EDllLoadError; one that is no wizard raises ENaoEWizard quietly.
  // When Padrao fails the object is freed (without Finalizar) and the error goes on.
  explicit TWizardDll(std::string_view pNomeArquivoDll);
  // Finalizar, the object, then the library. A Finalizar that fails is reported, never raised.
  ~TWizardDll() override;
  TWizardDll(const TWizardDll&) = delete;
  TWizardDll& operator=(const TWizardDll&) = delete;

  TintWizard* DllWizard = nullptr;  // owned by the loader
  TDllfunc fDllfunc = nullptr;      // the library's Dllfunc
};
