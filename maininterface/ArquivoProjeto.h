#pragma once
// Reading a project file, shared by the desk (which checks a file before it closes the open
// project, so a file it cannot take leaves the workbench as it was) and the host (which reads it
// inside the open).
//
// A project file is UTF-8 text, one line of the project text per line: LF or CR LF ends a line
// and a byte-order mark at the start is skipped, so a project edited or copied on another system
// still opens. The project text is a run of whole blocks: an opening line "<T>", body lines, and
// the closing line "</T>", where T is "Fluxograma = ", "Historico = ", "Grafico = " or
// "TaskJournal = " followed by an identifier; blank lines may stand between blocks, and at least
// one block is a flowchart. A file cut short, a block whose end is missing or misspelt, or any
// other text is not a project.

#include <string>

#include "framework/tpMatrix.h"

// The lines of the project file. Throws EFOpenError when it cannot be read, holds control bytes
// other than tab and line ends, or is not a whole project (the text says what is wrong, with the
// line and the block, in language pIdioma: 1 Portuguese, 2 French, any other English).
TVetorStr LerArquivoProjeto(const std::string& pArquivo, int pIdioma);
// Throws as LerArquivoProjeto does, without making the lines: the desk's check before an open
// (the lines of a large project cost more to hold than to check). The text of a file that passes
// is kept for the read that follows (one at a time): the next LerArquivoProjeto of the same file
// takes it instead of reading and checking the file again, as long as the file is the same
// (device, inode, size and both change times as they were when it was read). Any
// LerArquivoProjeto or EsquecerArquivoProjetoChecado drops it.
void ChecarArquivoProjeto(const std::string& pArquivo, int pIdioma);
// Drops the text the last check kept (the desk's open calls it once it is over, whether the
// project was read or not, so a refused or cancelled open keeps nothing).
void EsquecerArquivoProjetoChecado();
// How many times a project file was read from the disk in this process (for the tests).
long LeiturasArquivoProjeto();
// What keeps a project file's text from opening (control bytes, or "line 12: ..." in language
// pIdioma), its lines taken as the open takes them; empty when it would open.
std::string ProblemaTextoProjeto(const std::string& pTexto, int pIdioma);
