#pragma once
// Loading the program's shared libraries. Libraries are loaded only from inside the program
// folder: a relative path resolves against the program folder (never the current folder), and a
// path with ".." components or an absolute path outside the program folder is refused.

#include <string>
#include <string_view>

namespace platform {

using LibraryHandle = void*;
// A loaded module, known by the address it was loaded at (the key of its resources).
using ModuleHandle = const void*;

// The full path a library name stands for, or empty (with the reason in `error`) when the name
// is refused: ".." components, or an absolute path outside the program folder.
std::string ResolveLibraryPath(std::string_view path, std::string* error = nullptr);

// Loads a library (once per process; later loads count references). Returns nullptr and the
// reason in `error` when the path is refused or the library cannot be loaded.
LibraryHandle LoadLibrary(std::string_view path, std::string* error = nullptr);
void* GetProcAddress(LibraryHandle library, const char* symbol);
void FreeLibrary(LibraryHandle library);

// The module a loaded library is, and the module that holds a given address.
ModuleHandle ModuleOfLibrary(LibraryHandle library);
ModuleHandle ModuleOf(const void* address);

}  // namespace platform
