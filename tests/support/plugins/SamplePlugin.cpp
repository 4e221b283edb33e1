// A minimal plug-in: exports Dllfunc and nothing else, and carries one data resource that it can
// write out through the framework (as a solver writes out its test script).
#include <string>

#include "framework/clUseResource.h"

namespace SamplePlugin {

struct SampleClass {
  const char* name;
  void (*extract)(const char* file);
};

void Extract(const char* file) { ExtrairRecurso("Script", file, true); }

// Visible only inside the library: the test checks it cannot be found from outside.
int HiddenHelper() { return 42; }

const SampleClass kClass{"TSamplePlugin", &Extract};

}  // namespace SamplePlugin

extern "C" __attribute__((visibility("default"))) const void* Dllfunc() {
  (void)SamplePlugin::HiddenHelper();
  return &SamplePlugin::kClass;
}
