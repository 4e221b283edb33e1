#pragma once
// Unpacking the program archive that the installer carries as its resource "PROGRAMA".
//
// Extraction is safe against a crafted archive: every entry is checked before anything is
// written, and an entry with an absolute name, a ".." component, a link that leads out of the
// folder, or a kind other than file, folder or symbolic link refuses the whole archive. Files
// keep their permission bits, never setuid, setgid or sticky ones.

#include <string>

namespace Instalador {

// Text `pId` of the installer's string table, at most 255 characters; empty when missing.
std::string CarregarTexto(int pId);
// Writes the raw-data resource to a new file (replacing an old one), in blocks of 1 MiB.
bool CopiarRecursoParaArquivo(const std::string& pRecurso, const std::string& pArquivo,
                              std::string* pErro = nullptr);
// Extracts every entry of the zip below the folder (which must exist). False, with the reason
// in pErro, when the archive cannot be read, an entry is refused, or writing fails.
bool ExtrairZip(const std::string& pZip, const std::string& pPasta, std::string* pErro = nullptr);
// Creates the folder with its parents, writes the resource to folder + pRecurso + ".zip",
// extracts it there and deletes that file again (also after a failure).
bool InstalarDoRecurso(const std::string& pRecurso, const std::string& pPasta,
                       std::string* pErro = nullptr);

}  // namespace Instalador
