#pragma once
// Points TMPDIR at a fresh folder while the object lives, so that the private temporary folder
// (and the update's "Update/" in it, emptied at each check) belongs to this test alone, even
// while other test programs run beside it.

#include <cstdlib>
#include <optional>
#include <string>

#include "tests/support/TestEnvironment.h"

namespace testsupport {

class TmpdirProprio {
 public:
  TmpdirProprio() {
    if (const char* antes = std::getenv("TMPDIR")) antes_ = antes;
    ::setenv("TMPDIR", pasta_.Path().c_str(), 1);
  }
  ~TmpdirProprio() {
    if (antes_) ::setenv("TMPDIR", antes_->c_str(), 1);
    else ::unsetenv("TMPDIR");
  }
  TmpdirProprio(const TmpdirProprio&) = delete;
  TmpdirProprio& operator=(const TmpdirProprio&) = delete;

 private:
  ScratchFolder pasta_;
  std::optional<std::string> antes_;
};

}  // namespace testsupport
