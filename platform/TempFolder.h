#pragma once
#include <string>

namespace platform {

// The program's private temporary folder, "$TMPDIR/Orvalis-<uid>/" (mode 0700), in place of the
// shared temporary folder. It is created on first use and checked to be a real folder owned by
// this user and closed to others; when a foreign or unsafe entry holds the name, a fresh private
// folder with a random suffix is used for the life of the process.
std::string PrivateTempFolder();

// The program's cache folder, "$XDG_CACHE_HOME/Orvalis/" (by default "$HOME/.cache/Orvalis/"),
// mode 0700, created on use: what the program keeps between runs to save time, never in the
// temporary folder, which a program leaves as it found it. When it cannot be made, the private
// temporary folder serves.
std::string UserCacheFolder();

}  // namespace platform
