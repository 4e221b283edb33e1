#pragma once
// Helpers that give a test its own scratch folder and configuration folder.

#include <string>

namespace testsupport {

// A fresh folder, removed when the object goes away. Ends in "/".
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& Path() const { return path_; }
  // Writes a file below the folder (creating its parents) and returns its full path.
  std::string Write(const std::string& relative, const std::string& content) const;

 private:
  std::string path_;
};

// The program folder as installed by the build (build/dist/).
std::string DistFolder();

}  // namespace testsupport
