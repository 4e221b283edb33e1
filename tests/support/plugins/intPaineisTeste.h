#pragma once
// The contracts of the two visual plug-ins that the tests load: a panel
// (Testes\PainelTeste.dll) that shows one base control, and a frame (Testes\MolduraTeste.dll)
// that holds another plug-in's object through a holder of its own and lays it out inside.

#include "framework/controls/clControleBase.h"
#include "framework/controls/clControleGeral.h"

class TintPainelTeste : public TControleGeral {
 public:
  // Published by the plug-in and handed to its control by Preparar.
  TControleBase::EOnCoresModificadas fOnCoresModificadas;
};

class TintMolduraTeste : public TControleGeral {
 public:
  // 18: holds the control at that address and places it inside the frame, 4 pixels in.
  virtual void AdicionarCampo(void* pControle, TCampoTipo pTipo) {
    (void)pControle;
    (void)pTipo;
    throw EAbstractError("Abstract error: TintMolduraTeste.AdicionarCampo");
  }
  // 19: the background colour of the held control, through the holder.
  virtual void SetCorCampo(platform::TColor pCor) {
    (void)pCor;
    throw EAbstractError("Abstract error: TintMolduraTeste.SetCorCampo");
  }
};
