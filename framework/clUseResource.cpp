/*
 * Names folders below the program's temporary folder and copies a data resource of a module into a
 * new file, so that an outside program can open it by path.
 */
#include "framework/clUseResource.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "framework/Exceptions.h"
#include "framework/unitFolders.h"
#include "platform/Paths.h"
#include "platform/Resources.h"

std::string GetPastaTemporariaPrograma(std::string_view pSubPasta) {
  std::string folder = GetPastaTemporaria("Orvalis", true);
  // The parent folder has been requested by now, so the two levels are created in order.
  if (!pSubPasta.empty()) folder = GetPastaTemporaria("Orvalis\\" + std::string(pSubPasta), true);
  return folder;
}

void ExtrairRecursoDoModulo(platform::ModuleHandle modulo, std::string_view pRecurso,
                            std::string_view pArquivo, bool pSubstituir) {
  std::string path = platform::NativePath(pArquivo);
  if (pSubstituir) platform::DeleteFile(path);
  if (platform::PathExists(path)) return;
  std::optional<std::string_view> data = platform::FindResource(modulo, "data", pRecurso);
  if (!data) throw EResNotFound("Resource " + std::string(pRecurso) + " not found");
  // O_EXCL makes the call fail if something appears at the path after the check above, rather than
  // writing into it.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0)
    throw EFCreateError("Cannot create file \"" + path + "\". " + std::strerror(errno));
  constexpr std::size_t kBlock = 1 << 20;
  std::string_view rest = *data;
  // A write may take fewer bytes than asked, so rest shrinks by the count really written. An empty
  // resource skips the loop and leaves an empty file.
  while (!rest.empty()) {
    ssize_t written = ::write(fd, rest.data(), std::min(kBlock, rest.size()));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // Saved first because close may overwrite errno.
      int error = errno;
      ::close(fd);
      throw EFCreateError("Cannot write file \"" + path + "\". " + std::strerror(error));
    }
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  ::close(fd);
}
