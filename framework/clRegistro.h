#pragma once
// The default value of a registry key, read from the program's registry store.

#include <string>
#include <string_view>

#include "platform/Registry.h"

using HKEY = platform::RegistryRoot;
inline constexpr HKEY HKEY_CLASSES_ROOT = platform::RegistryRoot::ClassesRoot;
inline constexpr HKEY HKEY_CURRENT_USER = platform::RegistryRoot::CurrentUser;
inline constexpr HKEY HKEY_LOCAL_MACHINE = platform::RegistryRoot::LocalMachine;
inline constexpr HKEY HKEY_USERS = platform::RegistryRoot::Users;
inline constexpr HKEY HKEY_CURRENT_CONFIG = platform::RegistryRoot::CurrentConfig;

// The default (unnamed) value of the key, up to its first null character; empty when the key
// cannot be read, and when the key path or the value is longer than 260 characters.
std::string LerValorRegistro(HKEY pRaiz, std::string_view pChave);
