/*
 * Keeps a process-wide map from module handle to that module's resource entries, and answers
 * lookups of raw bytes and numbered strings from it. A ResourceRegistration adds its module on
 * construction and removes it on destruction, so lookups find a module only between the two. The
 * string table is parsed on the first string request and kept beside the entries. One mutex guards
 * the map and the parsed strings, and the helpers that take no lock rely on their caller holding
 * it.
 */
#include "platform/Resources.h"

#include <strings.h>

#include <map>
#include <mutex>
#include <unordered_map>

namespace platform {

namespace {

struct ModuleResources {
  const ResourceEntry* entries = nullptr;
  bool stringsParsed = false;
  std::unordered_map<int, std::string> strings;
};

std::mutex registryMutex;
std::map<ModuleHandle, ModuleResources>& Registry() {
  // Never destroyed: libraries may unregister while the process exits.
  static auto* registry = new std::map<ModuleHandle, ModuleResources>;
  return *registry;
}

// "number=text" lines; "\n", "\t" and "\\" stand for a line break, a tab and a backslash.
void ParseStringTable(std::string_view table, std::unordered_map<int, std::string>& strings) {
  while (!table.empty()) {
    std::size_t end = table.find('\n');
    std::string_view line = table.substr(0, end);
    // A last line without a line break is still handled: the rest becomes empty and the loop ends
    // after it.
    table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t eq = line.find('=');
    // The empty test must come before line[0] is read. Only the first "=" separates, so "12=a=b"
    // gives string 12 the text "a=b".
    if (line.empty() || line[0] == '#' || eq == std::string_view::npos || eq == 0) continue;
    int id = 0;
    bool digits = true;
    for (char c : line.substr(0, eq)) {
      if (c < '0' || c > '9') digits = false;
      else id = id * 10 + (c - '0');
    }
    if (!digits) continue;
    std::string text;
    std::string_view raw = line.substr(eq + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      // A lone backslash at the end of the line has nothing to escape and is kept as it is.
      if (raw[i] == '\\' && i + 1 < raw.size()) {
        char next = raw[++i];
        text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
      } else {
        text += raw[i];
      }
    }
    // When a number is repeated, the last line wins.
    strings[id] = std::move(text);
  }
}

const ResourceEntry* Find(const ModuleResources& resources, std::string_view kind,
                          std::string_view name) {
  for (const ResourceEntry* e = resources.entries; e && e->kind; ++e) {
    // The name view need not end in a NUL, so the lengths are compared first and strncasecmp is
    // bounded by that size. The kind, unlike the name, must match in letter case.
    if (kind == e->kind && name.size() == std::string_view(e->name).size() &&
        ::strncasecmp(e->name, name.data(), name.size()) == 0)
      return e;
  }
  return nullptr;
}

}  // namespace

ResourceRegistration::ResourceRegistration(const ResourceEntry* entries)
    : module_(ModuleOf(entries)) {
  std::lock_guard lock(registryMutex);
  ModuleResources& resources = Registry()[module_];
  // Clears strings parsed for an earlier registration under the same handle, which would otherwise
  // still be served.
  resources = ModuleResources{};
  resources.entries = entries;
}

ResourceRegistration::~ResourceRegistration() {
  std::lock_guard lock(registryMutex);
  Registry().erase(module_);
}

std::optional<std::string_view> FindResource(ModuleHandle module, std::string_view kind,
                                             std::string_view name) {
  std::lock_guard lock(registryMutex);
  auto it = Registry().find(module);
  if (it == Registry().end()) return std::nullopt;
  const ResourceEntry* e = Find(it->second, kind, name);
  if (!e) return std::nullopt;
  // The view points at the module's own bytes, not a copy, so it must not outlive them.
  return std::string_view(reinterpret_cast<const char*>(e->begin),
                          static_cast<std::size_t>(e->end - e->begin));
}

std::optional<std::string> LoadResourceString(ModuleHandle module, int id) {
  std::lock_guard lock(registryMutex);
  auto it = Registry().find(module);
  if (it == Registry().end()) return std::nullopt;
  ModuleResources& resources = it->second;
  if (!resources.stringsParsed) {
    // Set before the search, so a module without a string table is not searched again on each
    // request.
    resources.stringsParsed = true;
    if (const ResourceEntry* table = Find(resources, "strings", ""))
      ParseStringTable(std::string_view(reinterpret_cast<const char*>(table->begin),
                                        static_cast<std::size_t>(table->end - table->begin)),
                       resources.strings);
  }
  auto found = resources.strings.find(id);
  if (found == resources.strings.end()) return std::nullopt;
  // The text is copied while the lock is held, so the caller's string survives the module's
  // unregistration.
  return found->second;
}

bool HasResources(ModuleHandle module) {
  std::lock_guard lock(registryMutex);
  return Registry().count(module) > 0;
}

}  // namespace platform
