#include "platform/Registry.h"

#include <pwd.h>
#include <strings.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace platform {

namespace {

const char* RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users: return "HKEY_USERS";
    default: return "HKEY_CURRENT_CONFIG";
  }
}

std::string FullKey(RegistryRoot root, std::string_view key) {
  std::string full = RootName(root);
  while (!key.empty() && (key.front() == '\\' || key.front() == '/')) key.remove_prefix(1);
  while (!key.empty() && (key.back() == '\\' || key.back() == '/')) key.remove_suffix(1);
  if (!key.empty()) full += "\\" + std::string(key);
  for (char& c : full)
    if (c == '/') c = '\\';
  return full;
}

// An empty name (the default value's) may have no characters behind it at all: strncasecmp is
// never handed a null pointer.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || ::strncasecmp(a.data(), b.data(), a.size()) == 0);
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    if (c == '\n') {
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

// Reads a quoted text starting at `pos` (at the opening quote); false when it is malformed.
bool Unquote(std::string_view line, std::size_t& pos, std::string& text) {
  if (pos >= line.size() || line[pos] != '"') return false;
  text.clear();
  for (++pos; pos < line.size(); ++pos) {
    char c = line[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (c == '\\' && pos + 1 < line.size()) {
      c = line[++pos];
      if (c == 'n') c = '\n';
    }
    text += c;
  }
  return false;
}

// One line of the store: a key header, a value or anything else. `raw` is the line as it stands
// in the file up to its LF, CR and all, so that a write gives back every line it does not change
// byte for byte: a line read as something else must not become a key or a value by being written.
struct Line {
  enum Kind { Other, Key, Value } kind = Other;
  std::string raw, key, name, value;
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// What one line of the store says, from its text up to its LF (`first` for the file's first
// line). `raw` is left alone: only a write needs it.
void Classify(std::string_view text, bool first, Line& line) {
  line.kind = Line::Other;
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  // A text editor may begin the file with a UTF-8 byte-order mark; the first key is still one.
  if (first && text.starts_with(kBom)) text.remove_prefix(kBom.size());
  if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
    line.kind = Line::Key;
    line.key.assign(text.substr(1, text.size() - 2));
  } else if (!text.empty() && (text[0] == '@' || text[0] == '"')) {
    std::size_t pos = 0;
    bool ok = true;
    line.name.clear();
    if (text[0] == '@') pos = 1;
    else ok = Unquote(text, pos, line.name);
    if (ok && pos < text.size() && text[pos] == '=') {
      ++pos;
      ok = Unquote(text, pos, line.value);
      if (ok) line.kind = Line::Value;
    }
  }
}

// Hands every line of the store, as it stands up to its LF, to `visit` until it answers false.
// Nothing is kept per line, so a store of millions of lines costs its text and no more.
template <typename Visit>
void ForEachLine(std::string_view content, Visit visit) {
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string_view::npos) end = content.size();
    if (!visit(content.substr(start, end - start), start == 0)) return;
    start = end + 1;
  }
}

std::vector<Line> Parse(const std::string& content) {
  std::vector<Line> lines;
  ForEachLine(content, [&](std::string_view raw, bool first) {
    Line line;
    line.raw = std::string(raw);
    Classify(raw, first, line);
    lines.push_back(std::move(line));
    return true;
  });
  return lines;
}

}  // namespace

namespace {

// The user's home folder: HOME when it is absolute, else the one the user's account names; empty
// when neither gives an absolute folder.
std::string UserHomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      *found->pw_dir == '/')
    return found->pw_dir;
  return {};
}

}  // namespace

std::string RegistryFile() {
  // Only absolute folders count, as the base directory rules say: a relative one would put the
  // store (and the recent-files list beside it) in whatever folder the program was started from.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder;
  if (config && *config == '/') {
    folder = config;
  } else {
    folder = UserHomeFolder();
    // Without a home the store is the user's own still: a shared folder such as /tmp would let
    // another user of the machine write it first (and so choose the update server).
    folder = folder.empty() ? PrivateTempFolder() + ".config" : folder + "/.config";
  }
  return IncludeTrailingSlash(folder) + "Orvalis/registry.reg";
}

std::optional<std::string> ReadRegistryValue(RegistryRoot root, std::string_view key,
                                             std::string_view valueName) {
  std::string content;
  if (!ReadFile(RegistryFile(), content)) return std::nullopt;
  std::string wanted = FullKey(root, key);
  bool inKey = false;
  std::optional<std::string> found;
  Line line;
  ForEachLine(content, [&](std::string_view raw, bool first) {
    Classify(raw, first, line);
    if (line.kind == Line::Key) inKey = SameName(line.key, wanted);
    else if (inKey && line.kind == Line::Value && SameName(line.name, valueName)) found = line.value;
    return !found;
  });
  return found;
}

bool WriteRegistryValue(RegistryRoot root, std::string_view key, std::string_view valueName,
                        std::string_view value) {
  std::string file = RegistryFile();
  std::string content;
  ReadFile(file, content);
  std::vector<Line> lines = Parse(content);
  std::string wanted = FullKey(root, key);
  std::string valueLine =
      (valueName.empty() ? std::string("@") : Quote(valueName)) + "=" + Quote(value);
  // Replace the value in place, or add it at the end of its key, or add the key at the end.
  std::size_t keyEnd = std::string::npos;
  bool inKey = false, done = false;
  for (std::size_t i = 0; i < lines.size() && !done; ++i) {
    if (lines[i].kind == Line::Key) {
      inKey = SameName(lines[i].key, wanted);
      if (inKey) keyEnd = i + 1;
    } else if (inKey) {
      if (lines[i].kind == Line::Value && SameName(lines[i].name, valueName)) {
        lines[i].raw = valueLine;
        done = true;
      } else if (lines[i].kind == Line::Value) {
        keyEnd = i + 1;
      }
    }
  }
  if (!done) {
    Line added;
    added.raw = valueLine;
    if (keyEnd != std::string::npos) {
      lines.insert(lines.begin() + static_cast<long>(keyEnd), added);
    } else {
      if (!lines.empty() && !lines.back().raw.empty()) lines.push_back(Line{});
      Line header;
      header.raw = "[" + wanted + "]";
      lines.push_back(header);
      lines.push_back(added);
    }
  }
  std::string out;
  for (const Line& line : lines) out += line.raw + "\n";
  return ForceDirectories(ExtractFilePath(file)) && WriteFileAtomic(file, out);
}

}  // namespace platform
