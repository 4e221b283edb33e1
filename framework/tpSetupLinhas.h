#pragma once
// Reading a settings store from a text given line by line, so that a large store (a study of
// thousands of variables is millions of lines) is read without its lines held at once.

#include <string>
#include <string_view>

#include "framework/tpSetup.h"

// A text line by line. Line i is asked for in order: i = 0, 1, 2 ..., each possibly twice in a row.
// A line given stays valid until the next one is asked for, so that a source can give it where
// it stands without copying it.
class TFonteLinhas {
 public:
  virtual ~TFonteLinhas() = default;
  virtual int Total() const = 0;
  virtual std::string_view Linha(int i) = 0;
  // Line i without the blanks and control characters at either end, as Trim removes them; asked
  // for as Linha is. A source whose lines never have any gives Linha(i) itself.
  virtual std::string_view LinhaAparada(int i);
};

// TSetupGlobal::ImportFromVetorStr(lines, -1) reading from the source instead of a list.
void ImportarSetupDeLinhas(TSetupGlobal& pSetup, TFonteLinhas& pLinhas);
