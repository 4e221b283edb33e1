#include "OctaveCode.h"

namespace octaveserver {

namespace {
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsIdentifier(std::string_view name) {
  if (name.empty() || name.size() > 63 || !IsAsciiLetter(name[0])) return false;
  for (char c : name)
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '_') return false;
  return true;
}

std::string QuotedLiteral(std::string_view text) {
  std::string code = "['";
  for (char c : text) {
    if (c == '\'') code += "''";
    else if (c == '\n') code += "' builtin('char', 10) '";  // builtin: a user variable "char" hides char
    else if (c == '\r') code += "' builtin('char', 13) '";
    else code += c;
  }
  return code + "']";
}

std::string WrappedCommand(std::string_view command, std::string_view sentinel) {
  const std::string mark(sentinel);
  // One line, so that nothing of the wrapper waits in Octave's input while the command runs;
  // and the input is non-blocking meanwhile, so that a command that reads the keyboard (input,
  // in either form) fails at once instead of taking the wrapper's code as its answer or waiting.
  // Every function is called through builtin: the wrapper runs in the user's workspace, where a
  // variable named "fprintf" or "clear" ended Octave and one named "eval" failed every command.
  const std::string input = "builtin('stdin'), builtin('F_SETFL')";
  std::string code = "builtin('fcntl', " + input + ", builtin('O_NONBLOCK')); try, builtin('eval', " + QuotedLiteral(command) + "); ";
  code += "builtin('fprintf', 1, '\\n" + mark + " OK\\n'); ";
  code += "catch orv__err, ";
  code += "builtin('fprintf', 1, '\\n" + mark + " ERR %s\\n', builtin('regexprep', orv__err.message, '[\\r\\n]+', ' ')); ";
  code += "end; builtin('fcntl', " + input + ", 0); ";
  code += "orv__n = builtin('fflush', builtin('stdout')); ";  // assigned, so that the flush leaves no "ans" behind
  code += "builtin('clear', '-regexp', '^orv__');\n";
  return code;
}

}  // namespace octaveserver
