#pragma once
// The log of the recording stand-ins under tests/: each call a stand-in receives is one line in
// a file of the folder that the running test names in ORV_GRAVADOR_PASTA
// (testsupport::RecorderLogs). Without it they record nothing, so a stand-in never writes into a
// program folder that test programs running at the same time share.

#include <cstdlib>
#include <fstream>
#include <string>

namespace testsupport {

// The environment variable that names the test's log folder.
inline constexpr const char* kRecorderFolderVariable = "ORV_GRAVADOR_PASTA";

// The path of the log file pFile in the test's folder; empty when no test names one.
inline std::string RecorderLogPath(const std::string& pFile) {
  const char* folder = std::getenv(kRecorderFolderVariable);
  if (!folder || !*folder) return std::string();
  std::string path = folder;
  if (path.back() != '/') path += '/';
  return path + pFile;
}

// Appends one line to the log at pPath (nothing for an empty path).
inline void AppendRecorderLine(const std::string& pPath, const std::string& pLine) {
  if (!pPath.empty()) std::ofstream(pPath, std::ios::app) << pLine << '\n';
}

}  // namespace testsupport
