#pragma once
// The upper bar's menu as the user finds it, read from a TopDock object reached through its
// contract, for the tests of the clients that drive the bar.

#include <string>

#include "bars/TopDock/clUpperBand.h"
#include "bars/contracts/intMegaMenu.h"
#include "bars/contracts/intUpperBand.h"

namespace estadotopdock {

// Item pIDItem of menu pIDMenu can be chosen: off while its menu, or the whole menu (during a
// run), is off.
inline bool ItemAtivo(TintUpperBand& pBarra, const std::string& pIDMenu, const std::string& pIDItem) {
  return static_cast<TopDock::TUpperBand*>(pBarra.ControleAtual())->Menu().IsOpcaoMenuAtiva(pIDMenu, "", pIDItem);
}

}  // namespace estadotopdock
