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
    else if (c == '\n') code += "' char(10) '";
    else if (c == '\r') code += "' char(13) '";
    else code += c;
  }
  return code + "']";
}

std::string WrappedCommand(std::string_view command, std::string_view sentinel) {
  const std::string mark(sentinel);
  // One line, so that nothing of the wrapper waits in Octave's input while the command runs;
  // and the input is non-blocking meanwhile, so that a command that reads the keyboard (input,
  // in either form) fails at once instead of taking the wrapper's code as its answer or waiting.
  std::string code = "fcntl(stdin, F_SETFL(), O_NONBLOCK()); try, eval(" + QuotedLiteral(command) + "); ";
  code += "fprintf(1, '\\n" + mark + " OK\\n'); ";
  code += "catch orv__err, ";
  code += "fprintf(1, '\\n" + mark + " ERR %s\\n', regexprep(orv__err.message, '[\\r\\n]+', ' ')); ";
  code += "end; fcntl(stdin, F_SETFL(), 0); ";
  code += "orv__n = fflush(stdout); ";  // assigned, so that the flush leaves no "ans" behind
  code += "clear -regexp ^orv__;\n";
  return code;
}

}  // namespace octaveserver
