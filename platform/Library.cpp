#include "platform/Library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

bool HasParentComponent(const std::string& path) {
  for (const auto& part : fs::path(path))
    if (part == "..") return true;
  return false;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
  auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return f == folder.end() || (std::next(f) == folder.end() && f->empty());
}

}  // namespace

std::string ResolveLibraryPath(std::string_view path, std::string* error) {
  std::string slashed = SlashPath(path);
  auto refuse = [&](const char* reason) {
    if (error) *error = std::string(reason) + ": " + slashed;
    return std::string();
  };
  if (slashed.empty()) return refuse("empty library name");
  if (HasParentComponent(slashed)) return refuse("library path leaves the program folder");
  std::string full = IsAbsolutePath(slashed) ? slashed : ProgramFolder() + slashed;
  full = NativePath(full);
  std::error_code ec;
  fs::path real = fs::weakly_canonical(full, ec);
  fs::path folder = fs::weakly_canonical(ProgramFolder(), ec);
  if (!IsInside(real, folder)) return refuse("library outside the program folder");
  return full;
}

LibraryHandle LoadLibrary(std::string_view path, std::string* error) {
  std::string full = ResolveLibraryPath(path, error);
  if (full.empty()) return nullptr;
  void* handle = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle && error) {
    const char* reason = ::dlerror();
    *error = reason ? reason : "cannot load " + full;
  }
  return handle;
}

void* GetProcAddress(LibraryHandle library, const char* symbol) {
  return library ? ::dlsym(library, symbol) : nullptr;
}

void FreeLibrary(LibraryHandle library) {
  if (library) ::dlclose(library);
}

ModuleHandle ModuleOfLibrary(LibraryHandle library) {
  link_map* map = nullptr;
  if (!library || ::dlinfo(library, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  // A shared object is linked at address 0, so its load bias is its base address.
  return reinterpret_cast<ModuleHandle>(map->l_addr);
}

ModuleHandle ModuleOf(const void* address) {
  Dl_info info {};
  if (!::dladdr(address, &info)) return nullptr;
  return info.dli_fbase;
}

}  // namespace platform
