#pragma once
// File, colour and font dialogs. Like the message boxes (Alerts.h), they go through one
// service: the desktop program installs the real dialogs (UseDesktopDialogs), the command line
// answers "cancelled", and tests queue answers and read back what was asked.

#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Colors.h"
#include "platform/GraphicsObjects.h"
#include "platform/Messages.h"

namespace platform {

using TOpenOptions = unsigned;
enum : TOpenOptions {
  ofReadOnly = 1u << 0, ofOverwritePrompt = 1u << 1, ofHideReadOnly = 1u << 2,
  ofNoChangeDir = 1u << 3, ofShowHelp = 1u << 4, ofNoValidate = 1u << 5,
  ofAllowMultiSelect = 1u << 6, ofExtensionDifferent = 1u << 7, ofPathMustExist = 1u << 8,
  ofFileMustExist = 1u << 9, ofCreatePrompt = 1u << 10, ofShareAware = 1u << 11,
  ofNoReadOnlyReturn = 1u << 12, ofNoTestFileCreate = 1u << 13, ofNoNetworkButton = 1u << 14,
  ofNoLongNames = 1u << 15, ofOldStyleDialog = 1u << 16, ofNoDereferenceLinks = 1u << 17,
  ofEnableIncludeNotify = 1u << 18, ofEnableSizing = 1u << 19, ofDontAddToRecent = 1u << 20,
  ofForceShowHidden = 1u << 21
};

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::string initialDir;
  std::string defaultExt;
  std::string filter;  // "description|pattern|description|pattern..."
  int filterIndex = 1;  // from 1
  std::string fileName;
  TOpenOptions options = 0;
  HWND owner = nullptr;
};

struct FileDialogAnswer {
  bool accepted = false;
  std::string fileName;
  int filterIndex = 1;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) = 0;
  // True when the user chose; the choice is left in `color` / `font`.
  virtual bool ShowColorDialog(TColor& color, HWND owner) = 0;
  virtual bool ShowFontDialog(TFont& font, HWND owner) = 0;
};

// The service in use; the command-line service unless another was installed.
DialogService& Dialogs();
// Installs a service (nullptr restores the command-line one). The caller keeps ownership.
void SetDialogService(DialogService* service);

// Prints each request to standard error and answers that the user cancelled.
class CommandLineDialogService : public DialogService {
 public:
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override;
  bool ShowColorDialog(TColor& color, HWND owner) override;
  bool ShowFontDialog(TFont& font, HWND owner) override;
};

// What the window system's file dialog shows for the request (its title, labels, buttons with
// their tips, the titles of the file list's columns; mnemonic marks left out), built as ShowFileDialog builds it but not
// shown: the texts its user reads, in the interface language (Language.h).
std::vector<std::string> FileDialogTexts(const FileDialogRequest& request);

// Installs the window system's real message boxes and dialogs (the desktop program).
void UseDesktopDialogs();

// The open dialog. Execute shows it and returns true when the user chose a file (FileName).
class TOpenDialog : public TComponent {
 public:
  explicit TOpenDialog(TComponent* owner);
  std::string Title;
  std::string InitialDir;
  std::string DefaultExt;
  std::string Filter;
  int FilterIndex = 1;
  std::string FileName;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
  virtual bool Execute(HWND owner = nullptr);

 protected:
  FileDialogKind kind_ = FileDialogKind::Open;
};

// The save dialog. A name chosen without an extension gets the extension of the selected
// filter (when that names one), else DefaultExt.
class TSaveDialog : public TOpenDialog {
 public:
  explicit TSaveDialog(TComponent* owner);
  bool Execute(HWND owner = nullptr) override;
};

class TColorDialog : public TComponent {
 public:
  explicit TColorDialog(TComponent* owner) : TComponent(owner) {}
  TColor Color = clBlack;
  bool Execute(HWND owner = nullptr) { return Dialogs().ShowColorDialog(Color, owner); }
};

class TFontDialog : public TComponent {
 public:
  explicit TFontDialog(TComponent* owner) : TComponent(owner) {}
  TFont Font;
  bool Execute(HWND owner = nullptr) { return Dialogs().ShowFontDialog(Font, owner); }
};

// The folder-picking dialog: Execute returns true when the user chose a folder, left in
// FileName.
class TFolderDialog : public TOpenDialog {
 public:
  explicit TFolderDialog(TComponent* owner);
};

// The extension (with its dot) that a save dialog gives a name typed without one: that of the
// filter's pattern number `filterIndex` when it names one ("*.png"), else "." + defaultExt
// (empty when there is none).
std::string SaveDialogExtension(const std::string& filter, int filterIndex,
                                const std::string& defaultExt);

}  // namespace platform
