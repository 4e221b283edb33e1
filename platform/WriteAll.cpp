/*
 * Repeats write, moving past the bytes each call took, until none remain or an error ends it.
 */
#include "WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

int WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace platform
