#pragma once
// Temporary folders, the letter case of paths as stored on disk, folders a study may not be kept
// in, file sizes, and creating and deleting folders. Paths may use "\" or "/"; folders returned
// end in "/".

#include <string>
#include <string_view>

// The program's private temporary folder, with pSubPasta + "/" appended when it is not empty;
// that last level is created when missing (a failure is ignored). "Short names" do not exist
// here, so pNomeCurto only makes a folder that does not exist read as empty.
std::string GetPastaTemporaria(std::string_view pSubPasta, bool pNomeCurto);
// pCaminho with its last component written as stored on disk.
std::string GetNomeRealArquivo(std::string_view pCaminho);
// pCaminho with every existing component written as stored on disk.
std::string GetCaminhoReal(std::string_view pCaminho);
bool IsPastaNaoPermitida(std::string_view pPasta, bool pAlertar);
// A network path ("\\server", "//server") or a folder on a network file system.
bool IsPastaRemota(std::string_view pPasta, bool pAlertar);
// A folder whose real path mentions OneDrive.
bool IsPastaOneDrive(std::string_view pPasta, bool pAlertar);
// The size in bytes; -1 when the file cannot be read.
double GetTamanhoArquivo(std::string_view pArquivo);
// Deletes the files of pPasta matching the mask, except the one named pManter (any case).
void ApagarArquivosExceto(std::string_view pPasta, std::string_view pMascara, std::string_view pManter);
// With pLimpar, deletes the folder first (refused for an empty, relative or root path); then
// creates it with every missing parent.
void ForcarPasta(std::string_view pPasta, bool pLimpar);
// Deletes the folder and everything in it, silently, never following symbolic links. An empty,
// relative or root path is refused.
void ApagarPasta(std::string_view pPasta);

inline constexpr const char* kMsgPastaRemota =
    "Não é possível utilizar pastas virtuais ou remotas durante a otimização";
inline constexpr const char* kMsgPastaOneDrive =
    "Não é possível utilizar pastas OneDrive durante a otimização";
