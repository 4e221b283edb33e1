#pragma once
// HInstance(): the module (executable, shared library or plug-in) whose code calls it, as the
// routines that read "this library's" resources need to know.

#include "platform/Library.h"

namespace {
// Internal linkage: each module has its own copy, so the anchor's address lies in the caller.
[[maybe_unused]] inline platform::ModuleHandle HInstance() {
  static const char anchor = 0;
  return platform::ModuleOf(&anchor);
}
}  // namespace
