#pragma once
#include <string>

namespace platform {

// The program's private temporary folder, "$TMPDIR/Orvalis-<uid>/" (mode 0700), in place of the
// shared temporary folder. It is created on first use and checked to be a real folder owned by
// this user and closed to others; when a foreign or unsafe entry holds the name, a fresh private
// folder with a random suffix is used for the life of the process.
std::string PrivateTempFolder();

}  // namespace platform
