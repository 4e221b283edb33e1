#pragma once
// The main menu's shared types: the two kinds of drop-down and one command of a command list.
// TTipoSubMenu crosses the menu's contract by ordinal, so its order is part of that contract.
// The pop-up controls themselves are clMenuTask.h, clMenuPainel.h and clMenuBox.h.

#include <cstdint>
#include <string>

#include "framework/Rtti.h"

// tsmLista drops down a command list (TMenuTask), tsmPainel a box list of panels (TMenuBox).
enum TTipoSubMenu : std::uint8_t { tsmLista, tsmPainel };

const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TTipoSubMenu>);

// One command of a list: its row runs from Yi to Yf inside the list.
struct TMenuTaskItem {
  std::string ID;
  std::string Texto;
  std::int32_t Yi = 0;
  std::int32_t Yf = 0;
  bool Ativado = false;
};
