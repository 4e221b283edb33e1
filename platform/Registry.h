#pragma once
// The registry stand-in: a text file in the user's configuration folder,
// "$XDG_CONFIG_HOME/Orvalis/registry.reg" (default "~/.config"), in the familiar export layout:
//
//   [HKEY_CLASSES_ROOT\Applications\solver\shell\open\command]
//   @="\"/opt/solver/bin/solver\" \"%1\""
//   "Version"="2.1"
//
// "@" is a key's default value; texts are quoted with "\\" and "\"" escapes. Keys and value
// names compare ignoring letter case, as on the original platform.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// The path of the store file, from the environment at the time of the call.
std::string RegistryFile();

// A value of a key; an empty value name reads the default value. Nothing when the key or the
// value does not exist or the store cannot be read.
std::optional<std::string> ReadRegistryValue(RegistryRoot root, std::string_view key,
                                             std::string_view valueName = {});
// Sets a value, creating the key and the store as needed. False when the store cannot be written.
bool WriteRegistryValue(RegistryRoot root, std::string_view key, std::string_view valueName,
                        std::string_view value);

}  // namespace platform
