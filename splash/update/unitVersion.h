#pragma once
// What the installed program knows of its own updates, read from the update-link library
// (ReleaseDesk, "DLLs\ReleaseDesk.dll"): its version, the link of its update description below
// the server's release folder, and the file name of its installer on the server.

#include <string>
#include <string_view>

struct TUpdateSetup {
  std::string Version;
  std::string Link;
  std::string Filename;
};

// LerUpdateSetupDll with the exports "GetUpdateThisVersion", "GetUpdateThisLink" and
// "GetUpdateThisFile".
TUpdateSetup GetUpdateSetup(std::string_view pArquivoDll);
// Loads the library (a path below the program folder only), calls the three exports in order,
// each filling one text (extern "C" void f(std::string*)), and frees the library at once. A
// library that cannot be loaded leaves all three texts empty; a missing export leaves its own.
TUpdateSetup LerUpdateSetupDll(std::string_view pArquivoDll, const char* pVersao, const char* pLink,
                               const char* pArquivo);
