#include "platform/Library.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <mutex>
#include <unordered_map>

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

// The libraries this process holds through LoadLibrary, by the absolute name asked for. A
// library asked for again while held (every edit box loads its plug-in) is a look-up: resolving
// the name costs a walk over the file system, and the loader would hand back the same library
// without reading any file.
struct HeldLibrary {
  std::string full;
  LibraryHandle handle = nullptr;
  int count = 0;
};

class HeldLibraries {
 public:
  // The full path of a held library, or empty.
  std::string Find(const std::string& name) {
    std::lock_guard lock(mutex_);
    auto it = held_.find(name);
    return it == held_.end() ? std::string() : it->second.full;
  }
  void Hold(const std::string& name, const std::string& full, LibraryHandle handle) {
    std::lock_guard lock(mutex_);
    HeldLibrary& entry = held_[name];
    entry.full = full;
    entry.handle = handle;
    ++entry.count;
  }
  // One reference of the handle less; the name is forgotten with its last reference.
  void Release(LibraryHandle handle) {
    std::lock_guard lock(mutex_);
    for (auto it = held_.begin(); it != held_.end(); ++it) {
      if (it->second.handle != handle) continue;
      if (--it->second.count == 0) held_.erase(it);
      return;
    }
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, HeldLibrary> held_;
};

// Never freed: libraries may be freed by objects that outlive static destruction.
HeldLibraries& Held() {
  static auto* held = new HeldLibraries;
  return *held;
}

// The name a library is held under: absolute, as asked for (no file system access).
std::string HeldName(std::string_view path) {
  std::string slashed = SlashPath(path);
  return IsAbsolutePath(slashed) ? slashed : ProgramFolder() + slashed;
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
  std::string name = HeldName(path);
  std::string full = Held().Find(name);
  if (full.empty()) full = ResolveLibraryPath(path, error);
  if (full.empty()) return nullptr;
  void* handle = ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = ::dlerror();
    if (error) *error = reason ? reason : "cannot load " + full;
    return nullptr;
  }
  Held().Hold(name, full, handle);
  return handle;
}

void* GetProcAddress(LibraryHandle library, const char* symbol) {
  return library ? ::dlsym(library, symbol) : nullptr;
}

void FreeLibrary(LibraryHandle library) {
  if (!library) return;
  Held().Release(library);
  ::dlclose(library);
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
