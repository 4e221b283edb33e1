#include "OfficeProfile.h"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <stdexcept>

#include "OfficeInstallation.h"
#include "OfficeProcess.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace calcserver {

namespace {

// Raised whenever what a profile holds changes, so older templates are not used.
constexpr const char* kTemplateFormat = "2";

std::string Item(const std::string& path, const std::string& name, const std::string& value) {
  return "<item oor:path=\"" + path + "\"><prop oor:name=\"" + name + "\" oor:op=\"fuse\"><value>" + value +
         "</value></prop></item>\n";
}

bool CopyTree(const std::string& from, const std::string& to) {
  if (!platform::ForceDirectories(to)) return false;
  for (const platform::FolderEntry& e : platform::ListFolder(from)) {
    if (platform::IsSymbolicLink(from + e.name)) continue;
    bool ok = e.isFolder ? CopyTree(from + e.name + "/", to + e.name + "/")
                         : platform::CopyFile(from + e.name, to + e.name, true);
    if (!ok) return false;
  }
  return true;
}

std::string MakeFolder(const std::string& prefix) {
  std::string pattern = platform::PrivateTempFolder() + prefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder in " + platform::PrivateTempFolder());
  return pattern + "/";
}

// Prepares a template: the settings file, then one start of LibreOffice on it, which lays out
// the rest of the profile (and asks for the restart that OfficeProcess makes).
void PrepareTemplate(const std::string& folder) {
  std::string version = OfficeVersion();
  if (!platform::ForceDirectories(folder + "user") ||
      !platform::WriteFileAtomic(folder + "user/registrymodifications.xcu", ProfileSettings(version)))
    throw std::runtime_error("cannot write the LibreOffice profile in " + folder);
  OfficeProcess first(folder, UniquePipeName());
  first.KeepProfile();
  std::string reason;
  bool ready = first.WaitUntilListening(120000, &reason);
  first.Stop(0);
  if (!ready) throw std::runtime_error(reason);
  platform::DeleteFile(folder + ".lock");
}

}  // namespace

std::string ProfileSettings(const std::string& officeVersion) {
  std::string xcu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
  if (!officeVersion.empty()) xcu += Item("/org.openoffice.Setup/Product", "ooSetupLastVersion", officeVersion);
  xcu += Item("/org.openoffice.Office.Common/Misc", "UseLocking", "false");
  xcu += Item("/org.openoffice.Office.Recovery/AutoSave", "Enabled", "false");
  xcu += Item("/org.openoffice.Office.Recovery/RecoveryInfo", "Enabled", "false");
  xcu += Item("/org.openoffice.Office.Calc/Formula/Load", "OOXMLRecalcMode", "0");
  xcu += Item("/org.openoffice.Office.Calc/Formula/Load", "ODFRecalcMode", "0");
  return xcu + "</oor:items>\n";
}

std::string NewServerProfile() {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::string templateFolder =
      platform::PrivateTempFolder() + "office-profile-" + kTemplateFormat + "-" + OfficeInstallationStamp() + "/";
  if (!platform::FileExists(templateFolder + "user/registrymodifications.xcu")) {
    std::string work = MakeFolder("office-profile-new-");
    std::string staged = work + "profile/";
    try {
      PrepareTemplate(staged);
    } catch (...) {
      platform::RemoveTree(work);
      throw;
    }
    // Another program may have prepared the same template meanwhile: either copy serves.
    if (std::rename(staged.substr(0, staged.size() - 1).c_str(),
                    templateFolder.substr(0, templateFolder.size() - 1).c_str()) != 0 &&
        !platform::FileExists(templateFolder + "user/registrymodifications.xcu")) {
      platform::RemoveTree(work);
      throw std::runtime_error("cannot keep the LibreOffice profile template in " + templateFolder);
    }
    platform::RemoveTree(work);
  }
  std::string profile = MakeFolder("office-" + std::to_string(::getpid()) + "-");
  if (!CopyTree(templateFolder, profile)) {
    platform::RemoveTree(profile);
    throw std::runtime_error("cannot copy the LibreOffice profile to " + profile);
  }
  platform::DeleteFile(profile + ".lock");
  return profile;
}

}  // namespace calcserver
