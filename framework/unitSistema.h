#pragma once
// Where the program's own files are.

#include <string>
#include <string_view>

// The full path of a library or data file of the program: a relative name is taken below the
// program folder (never the current folder, so a file planted there cannot stand in for it);
// an absolute name is used as it is. Backslashes become "/".
std::string ResolverCaminho(std::string_view pArquivo);
// The processor width of the program: "64".
std::string GetArquitetura();
