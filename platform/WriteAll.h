#pragma once
// WriteAll(fd, data, size): writes every byte to the open file, taking short writes and
// interrupted calls, and returns 0 or the reason of the first failure (an errno value). A write
// that takes nothing without an error is a full disk (ENOSPC), so a cut-short file never passes
// for a whole one.

#include <cstddef>

namespace platform {

int WriteAll(int fd, const char* data, std::size_t size);

}  // namespace platform
