#pragma once
// Octave code built from values that come from outside (names, texts, file paths). A text only
// ever enters code as a quoted string literal; a name only as an identifier that passed the
// identifier grammar, so nothing a project holds can become code of its own.

#include <string>
#include <string_view>

namespace octaveserver {

// True when the name is an Octave/MATLAB identifier: a letter, then letters, digits and '_',
// at most 63 characters (the languages' longest variable name).
bool IsIdentifier(std::string_view name);

// The text as an expression that evaluates to exactly that text: a single-quoted literal with
// inner quotes doubled, line breaks joined in with char(10) (a literal cannot hold them).
std::string QuotedLiteral(std::string_view text);

// The command wrapped so that it runs through eval inside try/catch and is always followed by
// one line "<sentinel> OK" or "<sentinel> ERR <message on one line>", so the reader knows where
// the command's output ends and whether it failed. Helper variables are cleared afterwards.
std::string WrappedCommand(std::string_view command, std::string_view sentinel);

}  // namespace octaveserver
