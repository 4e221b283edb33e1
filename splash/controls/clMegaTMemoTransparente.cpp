/*
 * Builds a borderless memo and hands it to the platform's SetMemoTransparent.
 */
#include "platform/MemoWindow.h"
#include "splash/controls/clMegaTMemo.h"

using namespace platform;

TTransparentMemo::TTransparentMemo(TComponent* AOwner) : TMemo(AOwner) {
  SetBorderStyle(bsNone);
  SetMemoTransparent(*this);
}
