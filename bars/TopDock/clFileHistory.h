#pragma once
// TFileHistory: the most recently opened or saved project files, newest first, kept between runs
// in a text file in the user's settings folder ("<folder>/<program>/RecentFiles.lst", beside the
// settings store): UTF-8, one path per line, every line ending in CR LF, at most MaxReloadFiles
// lines, nothing else.
//
// Recording a path reads the file again (another workbench may have recorded paths meanwhile),
// moves the path (compared without letter case) to the front and rewrites the file at once.
// The file is written to a temporary file beside it and renamed into place, so a
// program killed at any moment leaves the old list or the new one, never part of one. Failures
// to read or write the file stay here: the list in memory keeps its new order and the calls
// report them by their answer, never by an exception. A list file that exists but could not be
// read is never written over during the run, so the paths it holds are not lost to a list of
// this run's paths alone.

#include <string>

#include "framework/tpMatrix.h"

namespace TopDock {

class TFileHistory {
 public:
  // ReOpenDataFilePath starts as the folder that holds the settings store's folder
  // ($XDG_CONFIG_HOME, by default ~/.config).
  TFileHistory();

  // Sets the program's folder name, then loads the list file (appending to the list). False
  // when an existing file cannot be read; a missing file is an empty list.
  bool AbrirLista(const std::string& pPrograma);
  bool AbrirLista(const std::string& pFolder, const std::string& pFile, const std::string& pPrograma);
  // Records a path and rewrites the file: an empty path or DefaultFileName is ignored. False
  // when the file could not be written, or was not because it could not be read (the list in
  // memory has changed all the same).
  bool Add2ReOpenFilesList(const std::string& pItem);
  TVetorStr GetFileHistoryList() const;
  // The list file: ReOpenDataFilePath/ReOpenProgram/RecentListFile.
  std::string ArquivoLista() const;

  TVetorStr ReOpenFileNames;
  int MaxReloadFiles = 10;
  std::string ReOpenDataFilePath;
  std::string ReOpenProgram;
  std::string RecentListFile = "RecentFiles.lst";
  std::string DefaultFileName;  // a path that is never recorded

  // No real path is longer: a longer line of a hand-edited file is cut to this many bytes.
  static constexpr std::size_t kTamanhoMaximoLinha = 4096;

 private:
  bool fListaIlegivel = false;  // the list file exists but could not be read
};

}  // namespace TopDock
