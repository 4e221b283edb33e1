/*
 * Answers questions about folders and paths from what is on disk, and creates, empties or deletes
 * folders through the platform layer. The letter case of a path is restored in layers: StoredName
 * looks one name up in one folder, GetNomeRealArquivo applies that to the last component, and
 * GetCaminhoReal repeats it from left to right. IsPastaOneDrive relies on that chain, so it lists
 * folders each time it is called. No state is kept between calls.
 */
#include "framework/unitFolders.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "platform/Alerts.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The entry of a folder named `name`, as stored; empty when there is none.
std::string StoredName(const std::string& folder, const std::string& name) {
  // An exact match wins at once. Until one turns up, the first entry that differs only in case is
  // held back, since a case-sensitive disk may hold both "Dados" and "dados".
  std::string twin;
  for (const platform::FolderEntry& entry : platform::ListFolder(folder.empty() ? "." : folder, "*")) {
    if (entry.name == name) return name;
    if (twin.empty() && ::strcasecmp(entry.name.c_str(), name.c_str()) == 0) twin = entry.name;
  }
  return twin;
}

}  // namespace

std::string GetPastaTemporaria(std::string_view pSubPasta, bool pNomeCurto) {
  std::string folder = platform::PrivateTempFolder();
  if (!pSubPasta.empty()) {
    folder = platform::IncludeTrailingSlash(folder + platform::SlashPath(pSubPasta));
    platform::CreateDir(folder);
  }
  if (pNomeCurto && !platform::DirectoryExists(folder)) return {};
  return folder;
}

std::string GetNomeRealArquivo(std::string_view pCaminho) {
  std::string path(pCaminho);
  std::string trailing;
  // The separator is set aside so that "/a/dados/" still has "dados" as its last component, and it
  // is put back at the end.
  if (!path.empty() && IsSeparator(path.back())) {
    trailing = path.back();
    path.pop_back();
  }
  std::size_t sep = path.find_last_of("/\\");
  std::string folder = sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  if (name.empty() || name == "." || name == "..") return std::string(pCaminho);
  std::string stored = StoredName(folder, name);
  if (stored.empty()) return std::string(pCaminho);
  return folder + stored + trailing;
}

std::string GetCaminhoReal(std::string_view pCaminho) {
  std::string result;
  std::string rest(pCaminho);
  std::size_t sep;
  // Each level is looked up inside the prefix already corrected, which a case-sensitive disk
  // needs: for "/DADOS/x.txt", "/DADOS/" becomes "/Dados/" before "x.txt" is searched there.
  while ((sep = rest.find_first_of("/\\")) != std::string::npos) {
    result += rest.substr(0, sep + 1);
    result = GetNomeRealArquivo(result);
    rest.erase(0, sep + 1);
  }
  if (!rest.empty()) result = GetNomeRealArquivo(result + rest);
  return result;
}

bool IsPastaNaoPermitida(std::string_view pPasta, bool pAlertar) {
  // The second test runs only when the first fails, so at most one message is shown.
  return IsPastaRemota(pPasta, pAlertar) || IsPastaOneDrive(pPasta, pAlertar);
}

bool IsPastaRemota(std::string_view pPasta, bool pAlertar) {
  std::string_view start = pPasta.substr(0, 2);
  bool remote = start == "\\\\" || start == "//" ||
                (!pPasta.empty() && platform::IsRemoteFileSystem(pPasta));
  if (remote && pAlertar) platform::ShowMessage(kMsgPastaRemota);
  return remote;
}

bool IsPastaOneDrive(std::string_view pPasta, bool pAlertar) {
  std::string real = GetCaminhoReal(pPasta);
  std::transform(real.begin(), real.end(), real.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  bool oneDrive = real.find("onedrive") != std::string::npos;
  if (oneDrive && pAlertar) platform::ShowMessage(kMsgPastaOneDrive);
  return oneDrive;
}

double GetTamanhoArquivo(std::string_view pArquivo) {
  return static_cast<double>(platform::FileSize(pArquivo));
}

void ApagarArquivosExceto(std::string_view pPasta, std::string_view pMascara, std::string_view pManter) {
  std::string folder = platform::IncludeTrailingSlash(platform::NativePath(pPasta));
  std::string keep(pManter);
  for (const platform::FolderEntry& entry : platform::ListFolder(folder, pMascara)) {
    if (entry.isFolder || ::strcasecmp(entry.name.c_str(), keep.c_str()) == 0) continue;
    platform::DeleteFile(folder + entry.name);
  }
}

void ForcarPasta(std::string_view pPasta, bool pLimpar) {
  // The disk is checked again below because the removal may have been refused, leaving the folder
  // in place.
  if (pLimpar && platform::DirectoryExists(pPasta)) ApagarPasta(pPasta);
  if (!platform::DirectoryExists(pPasta)) platform::ForceDirectories(pPasta);
}

void ApagarPasta(std::string_view pPasta) { platform::RemoveTree(pPasta); }
