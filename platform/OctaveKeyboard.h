#pragma once
// Octave started by this program reads its commands from the program, not from a keyboard. User
// code that waits for a key press or a typed answer would wait for ever (pause, kbhit, keyboard,
// yes_or_no, a breakpoint's prompt), or take the program's next command as its key. Replacements
// of those functions, kept in a folder of the private temporary folder, fail at once instead, with
// a message that says why; every other use goes on to Octave's own function. The path's own
// functions (path, rmpath, restoredefaultpath) are wrapped too, so that no reset of the path by
// user code takes the replacements off it.

#include <string>

namespace platform {

// One line of Octave code that puts the replacements first on Octave's path (the folder is written
// when missing or out of date). Sent once, right after Octave starts: a user's "clear all" leaves
// the path alone, and the wrapped path functions put the folder back whenever they take it off.
// Empty when the folder cannot be written; Octave then runs without them.
std::string OctaveKeyboardGuardCode();

}  // namespace platform
