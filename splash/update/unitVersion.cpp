/*
 * Reads three texts by calling named exports of a library loaded just for that; GetUpdateSetup
 * fixes the names.
 */
#include "splash/update/unitVersion.h"

#include "platform/Library.h"

TUpdateSetup GetUpdateSetup(std::string_view pArquivoDll) {
  return LerUpdateSetupDll(pArquivoDll, "GetUpdateThisVersion", "GetUpdateThisLink", "GetUpdateThisFile");
}

TUpdateSetup LerUpdateSetupDll(std::string_view pArquivoDll, const char* pVersao, const char* pLink,
                               const char* pArquivo) {
  TUpdateSetup setup;
  if (pArquivoDll.empty()) return setup;
  platform::LibraryHandle biblioteca = platform::LoadLibrary(pArquivoDll);
  if (!biblioteca) return setup;
  using TGetTexto = void (*)(std::string*);
  // The export writes into this program's std::string, so library and program must share the same
  // string layout and heap.
  auto ler = [&](const char* exportacao, std::string& destino) {
    if (auto f = reinterpret_cast<TGetTexto>(platform::GetProcAddress(biblioteca, exportacao))) f(&destino);
  };
  ler(pVersao, setup.Version);
  ler(pLink, setup.Link);
  ler(pArquivo, setup.Filename);
  // Freed only after the last call, as the export addresses are not valid once the library is
  // unloaded.
  platform::FreeLibrary(biblioteca);
  return setup;
}
