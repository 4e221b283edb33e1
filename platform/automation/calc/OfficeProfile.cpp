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
constexpr const char* kTemplateFormat = "5";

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

std::string MakeFolder(const std::string& parent, const std::string& prefix) {
  std::string pattern = parent + prefix + "XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder in " + parent);
  return pattern + "/";
}

// The Basic module the server's own functions live in, in the profile's "Standard" library:
// work that would cost one round trip a row from here costs one in all there.
constexpr const char* kServerModule = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE script:module PUBLIC "-//OpenOffice.org//DTD OfficeDocument 1.0//EN" "module.dtd">
<script:module xmlns:script="http://openoffice.org/2000/script" script:name="ServerHelpers" script:language="StarBasic">Option Explicit

Function RowHeights(oSheet As Object, nFirst As Long, nLast As Long)
	Dim aHeights(nLast - nFirst) As Long
	Dim oRows As Object, oRow As Object
	Dim i As Long
	oRows = oSheet.getRows()
	For i = nFirst To nLast
		oRow = oRows.getByIndex(i)
		If oRow.IsVisible Then aHeights(i - nFirst) = oRow.Height Else aHeights(i - nFirst) = 0
	Next i
	RowHeights = aHeights
End Function

Function BlockSize(oSheet As Object, nLeft As Long, nTop As Long, nRight As Long, nBottom As Long)
	BlockSize = oSheet.getCellRangeByPosition(nLeft, nTop, nRight, nBottom).Size
End Function
</script:module>
)";

// Adds the server's module to the "Standard" Basic library that the first start laid out.
void AddServerModule(const std::string& folder) {
  const std::string library = folder + "user/basic/Standard/";
  std::string index;
  if (!platform::ReadFile(library + "script.xlb", index)) throw std::runtime_error("the profile has no Basic library");
  const std::string end = "</library:library>";
  const std::size_t at = index.rfind(end);
  if (at == std::string::npos) throw std::runtime_error("the profile's Basic library cannot be read");
  index.insert(at, " <library:element library:name=\"ServerHelpers\"/>\n");
  if (!platform::WriteFileAtomic(library + "ServerHelpers.xba", kServerModule) ||
      !platform::WriteFileAtomic(library + "script.xlb", index))
    throw std::runtime_error("cannot write the LibreOffice profile in " + folder);
}

// Prepares a template: the settings file, then one start of LibreOffice on it, which lays out
// the rest of the profile (and asks for the restart that OfficeProcess makes), then the server's
// Basic module.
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
  AddServerModule(folder);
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
  // The template is kept between runs in the cache folder, where the next program finds it; the
  // temporary folder is left as the program found it.
  const std::string cache = platform::UserCacheFolder();
  std::string templateFolder = cache + "office-profile-" + kTemplateFormat + "-" + OfficeInstallationStamp() + "/";
  if (!platform::FileExists(templateFolder + "user/registrymodifications.xcu")) {
    std::string work = MakeFolder(cache, "office-profile-new-");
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
  std::string profile = MakeFolder(platform::PrivateTempFolder(), "office-" + std::to_string(::getpid()) + "-");
  if (!CopyTree(templateFolder, profile)) {
    platform::RemoveTree(profile);
    throw std::runtime_error("cannot copy the LibreOffice profile to " + profile);
  }
  platform::DeleteFile(profile + ".lock");
  return profile;
}

}  // namespace calcserver
