#include "platform/OctaveKeyboard.h"

#include <mutex>
#include <vector>

#include "platform/Paths.h"
#include "platform/TempFolder.h"

namespace platform {

namespace {

// The end of every message: why nothing can be typed.
const std::string kNoKeyboard = "Octave reads its commands from the program that runs it, not from a keyboard";

struct Replacement {
  const char* file;
  std::string code;
};

// A function that fails whenever it is called.
std::string Refused(const std::string& header, const std::string& name, const std::string& what) {
  return header + "\n  error (\"" + name + ": " + what + ": " + kNoKeyboard + "\");\nendfunction\n";
}

// A function that changes the path and then puts this folder back on it when the change took it
// off: a script that resets the path (restoredefaultpath, path(pathdef), path with a path saved
// elsewhere, rmpath of this folder) would otherwise lose the replacements above, and a later wait
// for a key, in the same design or a later one, would wait for ever. When `newPath` is set, the
// function's answer is the path as it is afterwards. It calls only functions built into Octave: a
// path set to folders of the user's own (path (pwd ())) holds none of Octave's function files,
// such as fileparts or strsplit, and the wrapper would fail the user's call.
std::string KeptOnPath(const std::string& name, bool newPath) {
  return "function varargout = " + name + " (varargin)\n"
         "  [varargout{1:nargout}] = builtin (\"" + name + "\", varargin{:});\n"
         "  folder = regexprep (mfilename (\"fullpath\"), \"/[^/]*$\", \"\");\n"
         "  if (isempty (strfind ([pathsep() builtin(\"path\") pathsep()], [pathsep() folder pathsep()])))\n"
         "    warnings = warning (\"off\", \"Octave:shadowed-function\");\n"
         "    addpath (folder);\n"
         "    warning (warnings);\n" +
         (newPath ? "    if (nargout > 0)\n      varargout{1} = builtin (\"path\");\n    endif\n" : "") +
         "  endif\n"
         "endfunction\n";
}

const std::vector<Replacement>& Replacements() {
  static const std::vector<Replacement> list = {
      {"keyboard.m", Refused("function keyboard (varargin)", "keyboard", "no prompt can be answered")},
      {"yes_or_no.m", Refused("function answer = yes_or_no (varargin)", "yes_or_no", "no answer can be typed")},
      // A breakpoint would stop at a debug prompt, which no one can answer.
      {"dbstop.m", Refused("function varargout = dbstop (varargin)", "dbstop", "no breakpoint prompt can be answered")},
      // Waiting for a key: no argument, or an endless time. A timed pause, and any pause while
      // pauses are off, is Octave's own.
      {"pause.m",
       "function varargout = pause (varargin)\n"
       "  if ((nargin == 0 || (isnumeric (varargin{1}) && isscalar (varargin{1}) && varargin{1} == Inf))\n"
       "      && strcmp (builtin (\"pause\", \"query\"), \"on\"))\n"
       "    error (\"pause: no key can be pressed: " + kNoKeyboard + "\");\n"
       "  endif\n"
       "  [varargout{1:nargout}] = builtin (\"pause\", varargin{:});\n"
       "endfunction\n"},
      // Waiting for a key: no argument. With one, kbhit only looks and returns at once.
      {"kbhit.m",
       "function varargout = kbhit (varargin)\n"
       "  if (nargin == 0)\n"
       "    error (\"kbhit: no key can be pressed: " + kNoKeyboard + "\");\n"
       "  endif\n"
       "  [varargout{1:nargout}] = builtin (\"kbhit\", varargin{:});\n"
       "endfunction\n"},
      // The path's own functions keep the folder on it. rmpath answers the path before the
      // removal, restoredefaultpath Octave's system path: those answers stay as they are.
      {"path.m", KeptOnPath("path", true)},
      {"rmpath.m", KeptOnPath("rmpath", false)},
      {"restoredefaultpath.m", KeptOnPath("restoredefaultpath", false)},
  };
  return list;
}

// The text as a single-quoted Octave literal; empty when it holds a line break, which a literal
// cannot.
std::string Literal(const std::string& text) {
  std::string literal = "'";
  for (char c : text) {
    if (c == '\n' || c == '\r') return {};
    literal += c == '\'' ? std::string("''") : std::string(1, c);
  }
  return literal + "'";
}

}  // namespace

std::string OctaveKeyboardGuardCode() {
  // Several Octaves may start at once (one per engine or per worker); each file is replaced whole.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  const std::string folder = PrivateTempFolder() + "octave-keyboard/";
  const std::string literal = Literal(folder);
  if (literal.empty() || !ForceDirectories(folder)) return {};
  for (const Replacement& replacement : Replacements()) {
    const std::string path = folder + replacement.file;
    std::string present;
    if (ReadFile(path, present) && present == replacement.code) continue;
    if (!WriteFileAtomic(path, replacement.code, false)) return {};
  }
  // Octave warns that each replacement shadows a built-in function: meant here, so not shown.
  return "orv__warnings = warning (\"off\", \"Octave:shadowed-function\"); addpath (" + literal +
         "); warning (orv__warnings); clear orv__warnings;";
}

}  // namespace platform
