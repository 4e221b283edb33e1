// ReleaseDesk: what this build of the program knows of its own updates. The start-up card calls
// the three exports in order: the installed version, the link of this version's update
// description below the update server's release folder, and the installer's file name there.
// The build sets the values (ReleaseDesk's CMakeLists.txt).
#include <string>

#define RELEASEDESK_EXPORT extern "C" __attribute__((visibility("default")))

RELEASEDESK_EXPORT void GetUpdateThisVersion(std::string* pValor) { *pValor = ORV_VERSAO_PROGRAMA; }
RELEASEDESK_EXPORT void GetUpdateThisLink(std::string* pValor) { *pValor = ORV_RELEASE_LINK; }
RELEASEDESK_EXPORT void GetUpdateThisFile(std::string* pValor) { *pValor = ORV_RELEASE_ARQUIVO; }
