/*
 * Shows message boxes and file, colour and font dialogs through replaceable services. The dialog
 * components pack their properties into a request, hand it to the service that Dialogs() returns,
 * and take the answer back only when it was accepted. Until UseDesktopDialogs installs the Qt
 * services, the command-line service answers every dialog request as cancelled. The Qt file dialog
 * and the listing of its texts share one setup routine, as do the message box on screen and its
 * picture, so each pair stays in step.
 */
#include "platform/Dialogs.h"

#include <QColorDialog>
#include <QDialog>
#include <QAbstractButton>
#include <QFileDialog>
#include <QHeaderView>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <cstdio>
#include <utility>

#include "platform/AlertPicture.h"
#include "platform/Alerts.h"
#include "platform/ControlImpl.h"
#include "platform/Forms.h"
#include "platform/Language.h"
#include "platform/Paths.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {

// Defined ahead of `current`, which starts out pointing at it and is never null, since
// SetDialogService puts this object back in place of a null.
CommandLineDialogService commandLineService;
DialogService* current = &commandLineService;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A null handle falls back to the main form. The handle is a TControl::Impl pointer in disguise,
// so IsWindow has to confirm it before the cast; otherwise the result is null and the dialog opens
// without a parent.
QWidget* OwnerWidget(HWND owner) {
  if (!owner && Application->MainForm()) owner = Application->MainFormHandle();
  return IsWindow(owner) ? reinterpret_cast<const TControl::Impl*>(owner)->widget : nullptr;
}

// "desc|*.a;*.b|desc2|*.c" as the window system's filters: "desc (*.a *.b)", "desc2 (*.c)".
QStringList NameFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList filters;
  // Parts are taken in pairs, so a last description without a pattern is dropped: "A|*.a|B" gives
  // one filter, and an empty text gives none.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  return filters;
}

QStyle::StandardPixmap PixmapOf(AlertKind kind) {
  switch (kind) {
    case AlertKind::Warning: return QStyle::SP_MessageBoxWarning;
    case AlertKind::Error: return QStyle::SP_MessageBoxCritical;
    case AlertKind::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxInformation;
  }
}

QMessageBox::Icon IconOf(AlertKind kind) {
  switch (kind) {
    case AlertKind::Warning: return QMessageBox::Warning;
    case AlertKind::Error: return QMessageBox::Critical;
    case AlertKind::Question: return QMessageBox::Question;
    default: return QMessageBox::Information;
  }
}

QString TitleOf(const AlertRequest& request) {
  return Q(request.caption.empty() ? Application->Title : request.caption);
}

// A message box with a fixed layout: text at the top, a row of equal buttons below.
int ShowFixedLayout(const AlertRequest& request, QWidget* owner) {
  // Without a layout manager, each position is computed here from the request's width and the
  // measured height of the text.
  QDialog dialog(owner);
  dialog.setWindowTitle(TitleOf(request));
  constexpr int kMargin = 10, kTop = 24, kButtonHeight = 25, kIcon = 32;
  auto* iconLabel = new QLabel(&dialog);
  iconLabel->setPixmap(dialog.style()->standardIcon(PixmapOf(request.kind)).pixmap(kIcon, kIcon));
  iconLabel->setGeometry(kMargin, kTop, kIcon, kIcon);
  auto* text = new QLabel(Q(request.text), &dialog);
  text->setWordWrap(true);
  // With a width of 300 the text starts at 10 * 2 + 32 = 52 and is 300 - 52 - 10 = 238 wide. Its
  // height is at least the icon's, so the buttons clear both.
  int textLeft = kMargin * 2 + kIcon, textWidth = request.width - textLeft - kMargin;
  int textHeight = std::max(kIcon, text->heightForWidth(textWidth));
  text->setGeometry(textLeft, kTop, textWidth, textHeight);
  int buttonTop = kTop + textHeight + 2 * kMargin;
  int result = request.cancelResult;
  for (std::size_t i = 0; i < request.buttons.size(); ++i) {
    const AlertButton& b = request.buttons[i];
    auto* button = new QPushButton(Q(b.caption), &dialog);
    // With buttons 75 wide the left edges are 10, 95, 180 and so on.
    button->setGeometry(kMargin + int(i) * (request.buttonWidth + kMargin), buttonTop,
                        request.buttonWidth, kButtonHeight);
    button->setDefault(int(i) == request.defaultButton);
    // The dialog and the result are captured by reference, which holds because exec() below
    // returns before either goes out of scope; the button's data is copied.
    QObject::connect(button, &QPushButton::clicked, [&dialog, &result, b] {
      result = b.result;
      dialog.accept();
    });
  }
  dialog.setFixedSize(request.width, buttonTop + kButtonHeight + kMargin);
  // Closing the dialog without a button, as with Escape, ends it unaccepted and counts as the
  // cancel answer.
  return dialog.exec() == QDialog::Accepted ? result : request.cancelResult;
}

// The window system's file dialog set up for the request; the name filters it offers.
QStringList Preparar(QFileDialog& dialog, const FileDialogRequest& request) {
  // Qt's own dialog is made of child widgets, which FileDialogTexts searches for its texts.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  bool save = request.kind == FileDialogKind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet, whatever the options say; opening does so
  // unless ofFileMustExist is set. The folder kind replaces this mode just below.
  dialog.setFileMode(save || !(request.options & ofFileMustExist) ? QFileDialog::AnyFile
                                                                   : QFileDialog::ExistingFile);
  if (request.kind == FileDialogKind::Folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  }
  // The caller asks its own overwrite question unless it wants the dialog's.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.options & ofOverwritePrompt));
  QStringList filters = NameFilters(request.filter);
  dialog.setNameFilters(filters);
  // The request counts filters from 1, so 2 selects filters[1]; an index outside the list leaves
  // the dialog's own choice.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.fileName.empty()) dialog.selectFile(Q(request.fileName));
  return filters;
}

// The request's buttons added to the message box, in order; the one of the cancel answer is the
// escape button.
std::vector<QPushButton*> AddButtons(QMessageBox& box, const AlertRequest& request) {
  // Kept in the order of request.buttons, because Show finds the result of the clicked button by
  // its index. The box owns the buttons.
  std::vector<QPushButton*> buttons;
  for (const AlertButton& b : request.buttons) {
    QMessageBox::ButtonRole role = b.result == request.cancelResult ? QMessageBox::RejectRole
                                                                    : QMessageBox::AcceptRole;
    buttons.push_back(box.addButton(Q(b.caption), role));
    if (b.result == request.cancelResult) box.setEscapeButton(buttons.back());
  }
  // defaultButton must be a valid index: at() throws when it is out of range, which includes an
  // empty button list.
  box.setDefaultButton(buttons.at(std::size_t(request.defaultButton)));
  return buttons;
}

// The message boxes of the desktop program.
class QtAlertService : public AlertService {
 public:
  int Show(const AlertRequest& request) override {
    QWidget* owner = OwnerWidget(nullptr);
    // A positive width asks for the fixed layout; otherwise QMessageBox chooses its own size.
    if (request.width > 0) return ShowFixedLayout(request, owner);
    QMessageBox box(IconOf(request.kind), TitleOf(request), Q(request.text), QMessageBox::NoButton,
                    owner);
    std::vector<QPushButton*> buttons = AddButtons(box, request);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
      if (box.clickedButton() == buttons[i]) return request.buttons[i].result;
    // Reached when the box closed without one of these buttons being clicked.
    return request.cancelResult;
  }
};

// The file, colour and font dialogs of the desktop program.
class QtDialogService : public DialogService {
 public:
  FileDialogAnswer ShowFileDialog(const FileDialogRequest& request) override {
    QFileDialog dialog(OwnerWidget(request.owner), Q(request.title), Q(SlashPath(request.initialDir)));
    QStringList filters = Preparar(dialog, request);
    FileDialogAnswer answer;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return answer;
    answer.accepted = true;
    answer.fileName = dialog.selectedFiles().front().toStdString();
    // Back to counting from 1: the third filter has index 2 and gives 3. A filter that is not in
    // the list gives -1 + 1 = 0.
    answer.filterIndex = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return answer;
  }



  bool ShowColorDialog(TColor& color, HWND owner) override {
    QColor chosen = QColorDialog::getColor(bridge::ToQColor(color), OwnerWidget(owner));
    // Qt returns an invalid colour on cancel; the caller's colour then stays as it was.
    if (!chosen.isValid()) return false;
    color = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
  }

  bool ShowFontDialog(TFont& font, HWND owner) override {
    bool ok = false;
    QFont chosen = QFontDialog::getFont(&ok, bridge::ToQFont(font), OwnerWidget(owner));
    if (!ok) return false;
    font.SetName(chosen.family().toStdString());
    // A QFont holds its size in pixels or in points, and pixelSize() is -1 for the latter. A size
    // of 16 pixels is stored as height -16; a point size goes through SetSize.
    if (chosen.pixelSize() > 0) font.SetHeight(-chosen.pixelSize());
    else font.SetSize(int(chosen.pointSize()));
    // Built up from zero, so a style the user switched off is cleared from the font too.
    TFontStyles style = 0;
    if (chosen.bold()) style |= fsBold;
    if (chosen.italic()) style |= fsItalic;
    if (chosen.underline()) style |= fsUnderline;
    if (chosen.strikeOut()) style |= fsStrikeOut;
    font.SetStyle(style);
    return true;
  }
};

}  // namespace

// Takes the request by value so that it can add an OK button when there is none, which AddButtons
// needs for its default button.
TBitmap AlertPicture(AlertRequest request) {
  if (request.buttons.empty()) request.buttons.push_back({StandardButtonCaption(mrOk), mrOk});
  QMessageBox box(IconOf(request.kind), TitleOf(request), Q(request.text), QMessageBox::NoButton);
  AddButtons(box, request);
  // Shown off screen, the box lays itself out as on screen.
  box.setAttribute(Qt::WA_DontShowOnScreen);
  box.show();
  // Created after show(), when the box has its final size.
  QImage pixels(box.size(), QImage::Format_RGB32);
  {
    // The inner block ends the painter before the image it draws on is moved into the bitmap.
    QPainter painter(&pixels);
    box.render(&painter);
  }
  box.hide();
  TBitmap bitmap;
  bridge::ReplaceImage(bitmap, std::move(pixels));
  return bitmap;
}

DialogService& Dialogs() { return *current; }
// The service is not owned: it must outlive its use here. Null brings back the command-line
// service.
void SetDialogService(DialogService* service) {
  current = service ? service : &commandLineService;
}

// Reports the request on stderr and returns a default answer, which callers read as cancelled, so
// nothing waits for a user.
FileDialogAnswer CommandLineDialogService::ShowFileDialog(const FileDialogRequest& request) {
  std::fprintf(stderr, "[file dialog] %s: cancelled\n", request.title.c_str());
  return {};
}
bool CommandLineDialogService::ShowColorDialog(TColor&, HWND) {
  std::fprintf(stderr, "[colour dialog] cancelled\n");
  return false;
}
bool CommandLineDialogService::ShowFontDialog(TFont&, HWND) {
  std::fprintf(stderr, "[font dialog] cancelled\n");
  return false;
}

// Sets the dialog up as for showing but never runs it, then collects the window title and the
// texts of its labels, buttons, tool tips and column headers. Empty texts are left out; repeated
// ones are kept.
std::vector<std::string> FileDialogTexts(const FileDialogRequest& request) {
  bridge::EnsureGuiApplication();
  QFileDialog dialog(nullptr, Q(request.title), Q(SlashPath(request.initialDir)));
  Preparar(dialog, request);
  std::vector<std::string> texts;
  // As read: the "&" that marks a mnemonic is drawn as an underline, not as itself.
  const auto add = [&texts](QString text) {
    // A doubled "&" stands for a real one, so it is parked as character 1 while the single marks
    // are removed: "Cut && &Paste" becomes "Cut & Paste".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove('&').replace(QChar(1), '&');
    if (!text.isEmpty()) texts.push_back(text.toStdString());
  };
  add(dialog.windowTitle());
  for (const QLabel* label : dialog.findChildren<QLabel*>()) add(label->text());
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    add(button->text());
    add(button->toolTip());
  }
  // The titles of the file list's columns.
  for (const QHeaderView* header : dialog.findChildren<QHeaderView*>())
    if (const QAbstractItemModel* model = header->model())
      for (int c = 0; c < model->columnCount(); ++c) add(model->headerData(c, header->orientation()).toString());
  return texts;
}

void UseDesktopDialogs() {
  // Qt needs its application object before any widget is created.
  bridge::EnsureGuiApplication();
  // Static because the services are registered by address and have to live on after this function
  // returns; a second call registers the same two objects.
  static QtAlertService alerts;
  static QtDialogService dialogs;
  SetAlertService(&alerts);
  SetDialogService(&dialogs);
}

TOpenDialog::TOpenDialog(TComponent* owner) : TComponent(owner) {}

// FileName and FilterIndex serve as both input and output, and keep their values when the user
// cancels. The derived dialogs differ through kind_, which their constructors set.
bool TOpenDialog::Execute(HWND owner) {
  FileDialogRequest request;
  request.kind = kind_;
  request.title = Title;
  request.initialDir = InitialDir;
  request.defaultExt = DefaultExt;
  request.filter = Filter;
  request.filterIndex = FilterIndex;
  request.fileName = FileName;
  request.options = Options;
  request.owner = owner;
  FileDialogAnswer answer = Dialogs().ShowFileDialog(request);
  if (!answer.accepted) return false;
  FileName = answer.fileName;
  FilterIndex = answer.filterIndex;
  return true;
}

TFolderDialog::TFolderDialog(TComponent* owner) : TOpenDialog(owner) {
  kind_ = FileDialogKind::Folder;
}

TSaveDialog::TSaveDialog(TComponent* owner) : TOpenDialog(owner) { kind_ = FileDialogKind::Save; }

bool TSaveDialog::Execute(HWND owner) {
  if (!TOpenDialog::Execute(owner)) return false;
  std::string name = ExtractFileName(FileName);
  // Only the name itself is tested, so a dot in a folder's name does not count. "report" saved
  // under "*.txt" becomes "report.txt", while "report.old" stays as it is.
  if (!name.empty() && name.find('.') == std::string::npos)
    FileName += SaveDialogExtension(Filter, FilterIndex, DefaultExt);
  return true;
}

// Uses the first pattern of the chosen filter when it is a plain "*.ext", else defaultExt with a
// dot in front, or nothing if that is empty. For "Text|*.txt;*.log|All|*.*", index 1 gives ".txt",
// while index 2 falls back to defaultExt.
std::string SaveDialogExtension(const std::string& filter, int filterIndex,
                                const std::string& defaultExt) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(filter.substr(start, bar - start));
  parts.push_back(filter.substr(start));
  // Patterns sit at the odd positions: filter 1 at 1, filter 2 at 3. Index 0 wraps round to a huge
  // value, which the filterIndex >= 1 test below keeps from being used.
  std::size_t patternIndex = std::size_t(filterIndex) * 2 - 1;
  if (filterIndex >= 1 && patternIndex < parts.size()) {
    std::string pattern = parts[patternIndex].substr(0, parts[patternIndex].find(';'));
    // A bare "*." and patterns with a further wildcard, such as "*.*" or "*.tx?", name no single
    // extension and are passed over.
    if (pattern.rfind("*.", 0) == 0 && pattern.size() > 2 &&
        pattern.find_first_of("*?", 2) == std::string::npos)
      return pattern.substr(1);
  }
  return defaultExt.empty() ? std::string() : "." + defaultExt;
}

}  // namespace platform
