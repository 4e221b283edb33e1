#include "MatrixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <fstream>

#include "OctaveCode.h"
#include "platform/WriteAll.h"

namespace octaveserver {

// Every write is checked, up to the close: a stream kept a small matrix in its buffer until it
// closed, after its state was looked at, so a file cut short by a full disk passed for written.
bool WriteMatrixValues(const std::string& path, const std::vector<double>& values) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  int error = platform::WriteAll(fd, reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
  if (::close(fd) != 0 && !error) error = errno;
  errno = error;
  return error == 0;
}

// The header is checked before anything is sized by it: a kind of 0 or 1, both sizes whole numbers
// in the int range, and exactly as many values as the file holds after the header. A damaged file
// (a NaN or 1e100 for a size, a size of a billion rows in a file of 24 bytes) is refused, not cast
// out of range or made into gigabytes of values. A text's values are byte codes, 0 to 255.
bool ReadMatrixFile(const std::string& path, MatrixData& data) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  const std::streamoff size = file.tellg();
  file.seekg(0);
  double header[3];
  if (size < static_cast<std::streamoff>(sizeof header) || !file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
  const auto whole = [](double x, double most) { return x >= 0 && x <= most && x == static_cast<double>(static_cast<long long>(x)); };
  if ((header[0] != 0 && header[0] != 1) || !whole(header[1], INT_MAX) || !whole(header[2], INT_MAX)) return false;
  const auto rows = static_cast<std::uint64_t>(header[1]), cols = static_cast<std::uint64_t>(header[2]);
  const std::uint64_t bytes = static_cast<std::uint64_t>(size) - sizeof header;
  // Both sizes are at most INT_MAX: their product cannot overflow.
  if (bytes % sizeof(double) != 0 || bytes / sizeof(double) != rows * cols) return false;
  data.isText = header[0] == 1;
  data.rows = static_cast<int>(rows);
  data.cols = static_cast<int>(cols);
  data.values.resize(static_cast<std::size_t>(rows * cols));
  if (!file.read(reinterpret_cast<char*>(data.values.data()), static_cast<std::streamsize>(data.values.size() * sizeof(double))))
    return false;
  if (data.isText)
    for (double code : data.values)
      if (!whole(code, 255)) return false;
  return true;
}

// Every call whose result would land in "ans" assigns it to a helper the wrapper clears. Every
// function is called through builtin: the code runs in the user's workspace, where a variable of
// the user's code ("size", "double") would hide the function and fail every read.
std::string CodeWritingVariable(const std::string& name, const std::string& path) {
  // Only a variable is read, as MATLAB's engine does: a name that is a function or a constant of
  // Octave's own (eps, pi, rand) would otherwise give that function's value. A text goes row by
  // row (its transpose in column order); Octave holds texts as UTF-8 bytes.
  return "if ~builtin('exist', '" + name + "', 'var')\n"
         "  builtin('error', '" + name + " is not a variable of the workspace');\n"
         "elseif builtin('ischar', " + name + ")\n"
         "  orv__h = [1 builtin('size', " + name + ")]; orv__d = builtin('double', " + name + ".');\n"
         "elseif (builtin('isnumeric', " + name + ") || builtin('islogical', " + name + ")) && builtin('isreal', " + name +
         ") && builtin('ndims', " + name + ") == 2\n"
         "  orv__h = [0 builtin('size', " + name + ")]; orv__d = builtin('double', " + name + ");\n"
         "else\n"
         "  builtin('error', '" + name + " is neither a real matrix nor a text');\n"
         "end\n"
         "orv__f = builtin('fopen', " + QuotedLiteral(path) + ", 'w');\n"
         "orv__n = builtin('fwrite', orv__f, orv__h, 'double') + builtin('fwrite', orv__f, orv__d, 'double') + "
         "builtin('fclose', orv__f);\n";
}

std::string CodeReadingVariable(const std::string& name, const std::string& path, int rows, int cols) {
  const std::string r = std::to_string(rows), c = std::to_string(cols);
  return "orv__f = builtin('fopen', " + QuotedLiteral(path) + ", 'r');\n" + name + " = builtin('reshape', builtin('fread', orv__f, " +
         r + " * " + c + ", 'double'), " + r + ", " + c + ");\norv__n = builtin('fclose', orv__f);\n";
}

}  // namespace octaveserver
