#pragma once
// The three floating panels of the lower bar, each a THintPanel with its window name and title:
// TMemoryPanel ("paMemoria", over "Memoria"), TProtectedPanel ("paProtegido", over "Protegido")
// and TStopProcessPanel ("paStopPanel", over "Progresso"). Each shows the process's counters
// (clMemory.h); Atualizar reads them again and resizes the panel to its text. Only the memory
// panel is refreshed after creation; a counter that cannot be read shows "?".

#include <string>

#include "bars/StatusDock/clHintPanel.h"

namespace StatusDock {

class TPainelContadores : public THintPanel {
  ORV_CLASSE(TPainelContadores)
  TPainelContadores(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura,
                    const std::string& pNome, const std::string& pTitulo);
  // Empties the content, fills it again with the counters of now and resizes.
  void Atualizar();

 private:
  std::string Titulo;
};

class TMemoryPanel : public TPainelContadores {
  ORV_CLASSE(TMemoryPanel)
  TMemoryPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
};

class TProtectedPanel : public TPainelContadores {
  ORV_CLASSE(TProtectedPanel)
  TProtectedPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
};

class TStopProcessPanel : public TPainelContadores {
  ORV_CLASSE(TStopProcessPanel)
  TStopProcessPanel(platform::TWinControl* pParente, int pLeft, int pTop, int pLargura, int pAltura);
};

}  // namespace StatusDock
