#pragma once
// The binary scratch file through which matrices cross between the engine and Octave: a header
// of doubles (kind, rows, columns) and the values as native doubles in column order, the layout
// Octave's fwrite and fread use. Text values travel the same way, as their byte codes.

#include <string>
#include <vector>

namespace octaveserver {

struct MatrixData {
  bool isText = false;
  int rows = 0;
  int cols = 0;
  std::vector<double> values;  // column order; byte codes for a text
};

// Writes only the values (no header), for Octave to read with fread; false on failure, with the
// reason in errno.
bool WriteMatrixValues(const std::string& path, const std::vector<double>& values);
// Reads what the Octave side wrote (header and values); false when the file is short or bad.
bool ReadMatrixFile(const std::string& path, MatrixData& data);

// The Octave code that writes variable `name` to the file in the layout above, refusing a name
// that is no variable of the workspace and what is neither a real two-dimensional matrix (numbers
// or logicals) nor a text.
std::string CodeWritingVariable(const std::string& name, const std::string& path);
// The Octave code that sets variable `name` to the rows x cols values of the file.
std::string CodeReadingVariable(const std::string& name, const std::string& path, int rows, int cols);

}  // namespace octaveserver
