#pragma once
// Resources carried by a library: a string table by number and named resources of a few kinds
// ("bitmaps", "data", "icons"). orv_add_resources() compiles them into the library, which
// registers them here when it is loaded; they are found again by the module's handle.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Library.h"

namespace platform {

struct ResourceEntry {
  const char* kind;  // "strings" for the string table, else the kind folder's name
  const char* name;  // file name without extension
  const unsigned char* begin;
  const unsigned char* end;
};

// Registers the entries (terminated by an entry with a null kind) of the module that holds them
// for as long as the object lives; generated code keeps one per library.
class ResourceRegistration {
 public:
  explicit ResourceRegistration(const ResourceEntry* entries);
  ~ResourceRegistration();
  ResourceRegistration(const ResourceRegistration&) = delete;
  ResourceRegistration& operator=(const ResourceRegistration&) = delete;

 private:
  ModuleHandle module_;
};

// The bytes of a named resource of a module (names compare ignoring letter case), or nothing.
std::optional<std::string_view> FindResource(ModuleHandle module, std::string_view kind,
                                             std::string_view name);
// The string numbered `id` of a module's string table, or nothing.
std::optional<std::string> LoadResourceString(ModuleHandle module, int id);
// True when the module registered any resources.
bool HasResources(ModuleHandle module);

}  // namespace platform
