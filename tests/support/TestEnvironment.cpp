#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace testsupport {

ScratchFolder::ScratchFolder() {
  std::string pattern = platform::PrivateTempFolder() + "test-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
  path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() { platform::RemoveTree(path_); }

std::string ScratchFolder::Write(const std::string& relative, const std::string& content) const {
  std::string full = path_ + relative;
  platform::ForceDirectories(platform::ExtractFilePath(full));
  if (!platform::WriteFileAtomic(full, content)) throw std::runtime_error("cannot write " + full);
  return full;
}

std::string DistFolder() {
  const char* fromEnvironment = std::getenv("ORV_DIST_DIR");
  return platform::IncludeTrailingSlash(fromEnvironment && *fromEnvironment ? fromEnvironment
                                                                            : ORV_DIST_DIR);
}

}  // namespace testsupport
