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

// How far a store's text went: the count of items its count line announces (a negative count
// as 0), the last line its items took (-1 when it took none), and, when the text ended inside
// the last item read, the line where its unfinished part begins (-1 when that item is whole; see
// ImportarItem). The reader is lenient, as ImportFromVetorStr is: a text that ends early gives
// the items it holds, an item cut short keeps what was read of it, and lines after the last
// item announced are not read. A caller that must have the whole store compares these. A brace
// line missing or left over leaves a block open to the end of the text, so it shows here too.
struct TExtensaoSetup {
  int anunciados = 0;
  int ultimaLinha = -1;
  int inacabado = -1;
};

// TSetupGlobal::ImportFromVetorStr(lines, -1) reading from the source instead of a list.
TExtensaoSetup ImportarSetupDeLinhas(TSetupGlobal& pSetup, TFonteLinhas& pLinhas);
// TSetupGlobal::ImportFromVetorStr(pTexto, nLinha), telling how far the text went.
TExtensaoSetup ImportarSetupDeVetor(TSetupGlobal& pSetup, const TVetorStr& pTexto, int nLinha);

// What keeps pSetup's stored text, written to a file, from reading back as it is; empty when
// nothing does. The text has no escape: it keeps each block (a setting's default, options and
// value) between lines "{" and "}", and the reader ends a block at the "}" that pairs with its
// "{", so the block's own lines "{" and "}" (blanks at either end aside; a text holding line ends
// is as many lines in a file) must pair up, each "}" after its "{". A block whose lines do not
// (a value typed as "{" or "}") would end early or run on into the settings after it. The text
// says which (item from 1, its tool, the setting), in language pIdioma: 1 Portuguese, 2 French,
// any other English. Only the blocks' texts are looked at; nothing is written or read.
std::string ProblemaTextoSetup(const TSetupGlobal& pSetup, int pIdioma);
