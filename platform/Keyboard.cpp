// Virtual-key codes from and to the window system's keys, and the keyboard state the
// application has seen.
#include <Qt>

#include <array>
#include <cstring>

#include "platform/Keys.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {

// One pairing of a Qt key with a virtual-key code. The tables are searched from the front in both
// directions and the first match wins, so where several Qt keys share a code, the one to be
// returned for it must stand first: VK_TAB gives Key_Tab and not Key_Backtab, VK_RETURN gives
// Key_Return and not Key_Enter.
struct KeyPair {
  int qt;
  std::uint16_t vk;
};

// Keys whose virtual-key code does not follow from a letter, digit or function-key range.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK},     {Qt::Key_Tab, VK_TAB},          {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},        {Qt::Key_Return, VK_RETURN},    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},        {Qt::Key_Control, VK_CONTROL},  {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},         {Qt::Key_Pause, VK_PAUSE},      {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},      {Qt::Key_Space, VK_SPACE},      {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},      {Qt::Key_End, VK_END},          {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},          {Qt::Key_Up, VK_UP},            {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},          {Qt::Key_Select, VK_SELECT},    {Qt::Key_Printer, VK_PRINT},
    {Qt::Key_Execute, VK_EXECUTE},    {Qt::Key_Print, VK_SNAPSHOT},   {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},      {Qt::Key_Help, VK_HELP},        {Qt::Key_Meta, VK_LWIN},
    {Qt::Key_Super_L, VK_LWIN},       {Qt::Key_Super_R, VK_RWIN},     {Qt::Key_Menu, VK_APPS},
    {Qt::Key_NumLock, VK_NUMLOCK},    {Qt::Key_ScrollLock, VK_SCROLL},
    {Qt::Key_Semicolon, VK_OEM_1},    {Qt::Key_Colon, VK_OEM_1},      {Qt::Key_Equal, VK_OEM_PLUS},
    {Qt::Key_Plus, VK_OEM_PLUS},      {Qt::Key_Comma, VK_OEM_COMMA},  {Qt::Key_Less, VK_OEM_COMMA},
    {Qt::Key_Minus, VK_OEM_MINUS},    {Qt::Key_Underscore, VK_OEM_MINUS},
    {Qt::Key_Period, VK_OEM_PERIOD},  {Qt::Key_Greater, VK_OEM_PERIOD},
    {Qt::Key_Slash, VK_OEM_2},        {Qt::Key_Question, VK_OEM_2},   {Qt::Key_QuoteLeft, VK_OEM_3},
    {Qt::Key_AsciiTilde, VK_OEM_3},   {Qt::Key_BracketLeft, VK_OEM_4},
    {Qt::Key_BraceLeft, VK_OEM_4},    {Qt::Key_Backslash, VK_OEM_5},  {Qt::Key_Bar, VK_OEM_5},
    {Qt::Key_BracketRight, VK_OEM_6}, {Qt::Key_BraceRight, VK_OEM_6},
    {Qt::Key_Apostrophe, VK_OEM_7},   {Qt::Key_QuoteDbl, VK_OEM_7},
    // Shifted digits keep the digit's key.
    {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'}, {Qt::Key_NumberSign, '3'}, {Qt::Key_Dollar, '4'},
    {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'}, {Qt::Key_ParenLeft, '9'}, {Qt::Key_ParenRight, '0'}};

// Keys that have a code of their own on the numeric keypad. VK_DECIMAL is listed twice and turns
// back into the period.
constexpr KeyPair kKeypad[] = {{Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},
                               {Qt::Key_Minus, VK_SUBTRACT},   {Qt::Key_Slash, VK_DIVIDE},
                               {Qt::Key_Period, VK_DECIMAL},   {Qt::Key_Comma, VK_DECIMAL}};

// Indexed by virtual-key code; a byte is 0x80 while the key is down and 0 otherwise. NoteKeyEvent
// is its only writer.
std::array<std::uint8_t, 256> keyState{};

}  // namespace

namespace bridge {

// Letters, digits and function keys are computed from their ranges, the rest looked up. Key_5
// gives '5' (53), or VK_NUMPAD5 (0x60 + 5 = 0x65) with the keypad modifier. A key without a code
// gives 0.
std::uint16_t VirtualKeyFromQt(int qtKey, int modifiers) {
  bool keypad = modifiers & Qt::KeypadModifier;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return std::uint16_t(keypad ? VK_NUMPAD0 + (qtKey - Qt::Key_0) : '0' + (qtKey - Qt::Key_0));
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return std::uint16_t('A' + (qtKey - Qt::Key_A));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return std::uint16_t(VK_F1 + (qtKey - Qt::Key_F1));
  // Must come before the general table, where the asterisk stands for the '8' key and not for
  // VK_MULTIPLY. Keypad keys not listed here, such as Enter, go on to that table.
  if (keypad)
    for (const KeyPair& k : kKeypad)
      if (k.qt == qtKey) return k.vk;
  for (const KeyPair& k : kKeys)
    if (k.qt == qtKey) return k.vk;
  return 0;
}

// The way back loses the keypad: VK_NUMPAD5 and '5' both give Key_5, and a caller that needs the
// difference must add the keypad modifier itself.
int QtKeyFromVirtualKey(std::uint16_t vk) {
  // Tested before the tables, so that '8' gives Key_8 and not the asterisk listed with it.
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + (vk - '0');
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + (vk - 'A');
  if (vk >= VK_F1 && vk <= VK_F24) return Qt::Key_F1 + (vk - VK_F1);
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return Qt::Key_0 + (vk - VK_NUMPAD0);
  for (const KeyPair& k : kKeypad)
    if (k.vk == vk) return k.qt;
  for (const KeyPair& k : kKeys)
    if (k.vk == vk) return k.qt;
  return Qt::Key_unknown;
}

// Combines Qt's separate modifier and button masks into one set. ssDouble is not set here, as
// neither mask tells of a double click.
TShiftState ShiftFromQt(int modifiers, int buttons) {
  TShiftState shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= ssShift;
  if (modifiers & Qt::AltModifier) shift |= ssAlt;
  if (modifiers & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}

// Mouse buttons in the set are ignored, since Qt passes them separately.
int QtModifiersFromShift(TShiftState shift) {
  int modifiers = Qt::NoModifier;
  if (shift & ssShift) modifiers |= Qt::ShiftModifier;
  if (shift & ssAlt) modifiers |= Qt::AltModifier;
  if (shift & ssCtrl) modifiers |= Qt::ControlModifier;
  return modifiers;
}

void NoteKeyEvent(std::uint16_t virtualKey, bool down, int modifiers) {
  // The modifiers an event carries are those held before it; the key itself comes after.
  auto modifier = [](std::initializer_list<int> keys, bool on) {
    for (int k : keys) keyState[k] = on ? 0x80 : 0;
  };
  // Each event rewrites the modifiers both ways, so one released while another application had the
  // focus is cleared by the next event.
  modifier({VK_SHIFT, VK_LSHIFT}, modifiers & Qt::ShiftModifier);
  modifier({VK_CONTROL, VK_LCONTROL}, modifiers & Qt::ControlModifier);
  modifier({VK_MENU, VK_LMENU}, modifiers & Qt::AltModifier);
  // Written last so that the key overrides its modifier: pressing Shift arrives without the Shift
  // modifier, yet VK_SHIFT ends up as 0x80. Code 0, an unmapped key, is not recorded, and codes
  // from 256 up would fall outside the array.
  if (virtualKey != 0 && virtualKey < 256) keyState[virtualKey] = down ? 0x80 : 0;
}

}  // namespace bridge

std::int16_t GetKeyState(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  // With the high bit set the result is negative, so callers may test for less than 0. The low
  // bit, which Windows uses for toggled keys, stays 0.
  return keyState[virtualKey] & 0x80 ? std::int16_t(0x8000) : std::int16_t(0);
}

// The caller must provide all 256 bytes; the size in the parameter is not checked by the language.
void GetKeyboardState(std::uint8_t state[256]) {
  std::memcpy(state, keyState.data(), keyState.size());
}

}  // namespace platform
