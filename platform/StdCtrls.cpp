#include "platform/StdCtrls.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "platform/ControlImpl.h"
#include "platform/Forms.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QString& text) { return text.toStdString(); }

// Any line break becomes "\n", as the window system's text widgets keep them.
QString WithNewlines(const std::string& text) {
  QString q = Q(text);
  q.replace("\r\n", "\n");
  q.replace('\r', '\n');
  return q;
}

std::string WithCrLf(const QString& text) {
  QString q = text;
  q.replace('\n', "\r\n");
  return S(q);
}

// The caption as shown: "&" before a character marks it and is not shown; "&&" shows "&".
QString WithoutAccessKeys(const std::string& caption) {
  QString shown;
  QString q = Q(caption);
  for (qsizetype i = 0; i < q.size(); ++i) {
    if (q[i] == '&' && i + 1 < q.size()) ++i;
    shown += q[i];
  }
  return shown;
}

Qt::Alignment HorizontalAlignment(TAlignment alignment) {
  return alignment == taRightJustify ? Qt::AlignRight
         : alignment == taCenter     ? Qt::AlignHCenter
                                     : Qt::AlignLeft;
}

template <class W>
W* Widget(const TControl* control) {
  return static_cast<W*>(bridge::WidgetOf(control));
}

// The control's caption is the button's text.
void ShowCaptionOn(TControl& control, QAbstractButton* button) {
  TControl::Impl& impl = control.GetImpl();
  impl.readText = [&impl] { return impl.caption; };
  impl.writeText = [&impl, button](const std::string& value) {
    impl.caption = value;
    button->setText(Q(value));
  };
}

WidgetOptions NativeOptions(TColor color, bool nativeClick = false) {
  WidgetOptions options;
  options.color = color;
  options.nativeClick = nativeClick;
  return options;
}

}  // namespace

// --- TLabel -------------------------------------------------------------------------------

TLabel::TLabel(TComponent* owner) : TControl(owner) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  WidgetOptions options;
  options.windowed = false;
  options.consumesMouse = true;
  options.parentColor = true;
  AttachWidget(*this, label, options);
  GetImpl().readText = [this] { return caption_; };
  GetImpl().writeText = [this](const std::string& value) { ApplyCaption(value); };
  ApplyLook();
  SetBounds(0, 0, 3, 13);
  AdjustBounds();
}

void TLabel::ApplyCaption(const std::string& caption) {
  caption_ = caption;
  Widget<QLabel>(this)->setText(WithoutAccessKeys(caption));
  AdjustBounds();
}

void TLabel::ApplyLook() {
  auto* label = Widget<QLabel>(this);
  Qt::Alignment vertical = layout_ == tlCenter   ? Qt::AlignVCenter
                           : layout_ == tlBottom ? Qt::AlignBottom
                                                 : Qt::AlignTop;
  label->setAlignment(HorizontalAlignment(alignment_) | vertical);
  label->setWordWrap(wordWrap_);
  label->setAutoFillBackground(!transparent_);
}

void TLabel::AdjustBounds() {
  if (!autoSize_) return;
  auto* label = Widget<QLabel>(this);
  QFontMetrics metrics(label->font());
  QString text = label->text().isEmpty() ? QString(" ") : label->text();
  QRect box = wordWrap_ ? metrics.boundingRect(QRect(0, 0, std::max(Width(), 1), 100000),
                                               Qt::TextWordWrap, text)
                        : metrics.boundingRect(QRect(0, 0, 100000, 100000), 0, text);
  int width = wordWrap_ ? Width() : box.width();
  int left = alignment_ == taRightJustify && !wordWrap_ ? Left() + Width() - width : Left();
  SetBounds(left, Top(), width, box.height());
}

void TLabel::SetAutoSize(bool value) {
  autoSize_ = value;
  AdjustBounds();
}
void TLabel::SetWordWrap(bool value) {
  wordWrap_ = value;
  ApplyLook();
  AdjustBounds();
}
void TLabel::SetAlignment(TAlignment value) {
  alignment_ = value;
  ApplyLook();
}
void TLabel::SetLayout(TTextLayout value) {
  layout_ = value;
  ApplyLook();
}
void TLabel::SetTransparent(bool value) {
  transparent_ = value;
  ApplyLook();
}
void TLabel::FontChanged() { AdjustBounds(); }
void TLabel::ColorChanged() { ApplyLook(); }

// --- TEdit --------------------------------------------------------------------------------

namespace {
// The length of an edit without a limit.
constexpr int kSemLimite = std::numeric_limits<int>::max();

// A one-line edit takes from a pasted text its first line, up to the first line break or NUL, as
// the system's one-line edit does: the toolkit's edit would hold the whole text, line breaks and
// all, as one value (a node's name pasted from two lines became a value of two lines). Installed
// before the control's own event handling, so that handling still sees the paste keys first.
class ColagemDeUmaLinha : public QObject {
 public:
  explicit ColagemDeUmaLinha(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        Colar(QClipboard::Clipboard);
        return true;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
          return false;
        edit_->deselect();
        Colar(QClipboard::Selection);
        return true;
      case QEvent::ContextMenu:
        if (edit_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        MenuComColagem(static_cast<QContextMenuEvent*>(event));
        return true;
      default:
        return false;
    }
  }

 private:
  void Colar(QClipboard::Mode modo) {
    if (edit_->isReadOnly()) return;
    const QString texto = QGuiApplication::clipboard()->text(modo);
    qsizetype fim = texto.size();
    for (QChar c : {QChar('\r'), QChar('\n'), QChar(0)}) fim = std::min(fim, texto.indexOf(c) < 0 ? fim : texto.indexOf(c));
    if (fim == 0 && !edit_->hasSelectedText()) return;
    // A step of its own for Ctrl+Z, as the edit's own paste is: undone, it takes back the paste
    // alone, not what was typed just before it, and what is typed after it is a step apart.
    NovoPassoDesfazer();
    edit_->insert(texto.left(fim));
    NovoPassoDesfazer();
  }
  // The edit begins a new undo step where its caret moves (and where a selection is replaced): a
  // move away and back, which no one is told of, begins one where the caret stands.
  void NovoPassoDesfazer() {
    if (edit_->hasSelectedText()) return;
    const int onde = edit_->cursorPosition();
    const int aoLado = onde > 0 ? onde - 1 : onde + 1;
    if (aoLado > edit_->text().size()) return;
    const QSignalBlocker calado(edit_);
    edit_->setCursorPosition(aoLado);
    edit_->setCursorPosition(onde);
  }
  // The edit's own menu, shown as the edit shows it, its paste taking the first line.
  void MenuComColagem(QContextMenuEvent* e) {
    QMenu* menu = edit_->createStandardContextMenu();
    for (QAction* acao : menu->actions()) {
      if (acao->objectName() != "edit-paste") continue;
      QObject::disconnect(acao, &QAction::triggered, nullptr, nullptr);
      QObject::connect(acao, &QAction::triggered, this, [this] { Colar(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
  }

  QLineEdit* edit_;
};
}  // namespace

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  auto* edit = new QLineEdit;
  // A single-line edit keeps its line at the top however tall the control is, as the system's
  // edit control does; the caret then stands beside the text that an owner-drawn face paints
  // from the top.
  edit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // No limit of its own, as the system's edit without one: a text longer than the toolkit's
  // 32,767 characters would otherwise be cut when shown, and lost at the first key.
  edit->setMaxLength(kSemLimite);
  new ColagemDeUmaLinha(edit);
  AttachWidget(*this, edit, NativeOptions(clWindow));
  GetImpl().readText = [edit] { return S(edit->text()); };
  // A text given to the edit puts the caret before its first character, as the system's edit
  // does (the toolkit's puts it after the last): a text wider than the edit then shows its
  // beginning, and a caller that wants the caret at the end moves it there.
  GetImpl().writeText = [edit](const std::string& value) {
    edit->setText(Q(value));
    edit->setCursorPosition(0);
  };
  QObject::connect(edit, &QLineEdit::textChanged, [this] {
    if (OnChange) OnChange(this);
  });
  SetTabStop(true);
  SetBounds(0, 0, 121, 21);
}

bool TEdit::ReadOnly() const { return Widget<QLineEdit>(this)->isReadOnly(); }
void TEdit::SetReadOnly(bool value) { Widget<QLineEdit>(this)->setReadOnly(value); }
int TEdit::MaxLength() const {
  int length = Widget<QLineEdit>(this)->maxLength();
  return length >= kSemLimite ? 0 : length;
}
void TEdit::SetMaxLength(int value) {
  Widget<QLineEdit>(this)->setMaxLength(value <= 0 ? kSemLimite : value);
}
void TEdit::SetPasswordChar(char32_t value) {
  passwordChar_ = value;
  auto* edit = Widget<QLineEdit>(this);
  edit->setEchoMode(value ? QLineEdit::Password : QLineEdit::Normal);
  // The hidden text shows as a run of the password character itself, not the style's bullet.
  edit->setStyleSheet(value ? QString("QLineEdit { lineedit-password-character: %1; }").arg(uint(value))
                            : QString());
}
void TEdit::SetAlignment(TAlignment value) {
  alignment_ = value;
  Widget<QLineEdit>(this)->setAlignment(HorizontalAlignment(value) | Qt::AlignTop);
}
void TEdit::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  Widget<QLineEdit>(this)->setFrame(value != bsNone);
}
int TEdit::SelStart() const {
  auto* edit = Widget<QLineEdit>(this);
  return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}
void TEdit::SetSelStart(int value) {
  auto* edit = Widget<QLineEdit>(this);
  edit->deselect();
  edit->setCursorPosition(value);
}
int TEdit::SelLength() const { return int(Widget<QLineEdit>(this)->selectedText().size()); }
void TEdit::SetSelLength(int value) { Widget<QLineEdit>(this)->setSelection(SelStart(), value); }
std::string TEdit::SelText() const { return S(Widget<QLineEdit>(this)->selectedText()); }
void TEdit::SelectAll() { Widget<QLineEdit>(this)->selectAll(); }

// --- TMemo --------------------------------------------------------------------------------

// The memo's lines, read and written in its document. A final line break adds no line.
class TMemo::LineList : public TStrings {
 public:
  explicit LineList(QPlainTextEdit* edit) : edit_(edit) {}
  int Count() const override {
    QTextDocument* doc = edit_->document();
    int blocks = doc->blockCount();
    return doc->lastBlock().text().isEmpty() ? blocks - 1 : blocks;
  }
  std::string Get(int index) const override { return S(Block(index).text()); }
  void Put(int index, const std::string& value) override {
    QTextCursor cursor(Block(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(WithNewlines(value));
  }
  void Insert(int index, const std::string& value) override {
    QTextDocument* doc = edit_->document();
    if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds");
    if (index < doc->blockCount()) {
      QTextCursor(doc->findBlockByNumber(index)).insertText(WithNewlines(value) + "\n");
    } else {
      // The text has no final line break: the line goes after one. An empty line then needs a
      // break of its own, since an empty last block is read as a final line break, not a line.
      const QString linha = WithNewlines(value);
      QTextCursor cursor(doc);
      cursor.movePosition(QTextCursor::End);
      cursor.insertText("\n" + linha + (linha.isEmpty() ? "\n" : ""));
    }
  }
  void Delete(int index) override {
    QTextBlock block = Block(index);
    QTextCursor cursor(block);
    QTextBlock next = block.next();
    if (next.isValid()) {
      cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    } else {
      cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      if (block.previous().isValid()) {
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      }
    }
    cursor.removeSelectedText();
  }
  void Clear() override { edit_->clear(); }
  void SetText(const std::string& value) override { edit_->setPlainText(WithNewlines(value)); }

 private:
  QTextBlock Block(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
    return edit_->document()->findBlockByNumber(index);
  }
  QPlainTextEdit* edit_;
};

namespace {
// Positions of the original platform count a line break as two characters (CR LF).
int MemoPositionFromDocument(QPlainTextEdit* edit, int position) {
  return position + edit->document()->findBlock(position).blockNumber();
}
int DocumentPositionFromMemo(QPlainTextEdit* edit, int position) {
  for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next()) {
    int start = MemoPositionFromDocument(edit, b.position());
    int lineLength = b.length() - 1;
    if (position <= start + lineLength || !b.next().isValid())
      return b.position() + std::clamp(position - start, 0, lineLength);
  }
  return 0;
}
}  // namespace

TMemo::TMemo(TComponent* owner) : TWinControl(owner) {
  auto* edit = new QPlainTextEdit;
  AttachWidget(*this, edit, NativeOptions(clWindow));
  AttachInnerWidget(*this, edit->viewport());
  lines_ = std::make_unique<LineList>(edit);
  GetImpl().readText = [edit] { return WithCrLf(edit->toPlainText()); };
  GetImpl().writeText = [edit](const std::string& value) {
    edit->setPlainText(WithNewlines(value));
  };
  QObject::connect(edit, &QPlainTextEdit::textChanged, [this] {
    if (OnChange) OnChange(this);
  });
  edit->setTabChangesFocus(true);
  SetScrollBars(ssNone);
  SetTabStop(true);
  SetBounds(0, 0, 185, 89);
}

TMemo::~TMemo() = default;

TStrings* TMemo::Lines() const { return lines_.get(); }
bool TMemo::ReadOnly() const { return Widget<QPlainTextEdit>(this)->isReadOnly(); }
void TMemo::SetReadOnly(bool value) { Widget<QPlainTextEdit>(this)->setReadOnly(value); }
void TMemo::SetWordWrap(bool value) {
  wordWrap_ = value;
  Widget<QPlainTextEdit>(this)->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth
                                                      : QPlainTextEdit::NoWrap);
}
void TMemo::SetScrollBars(TScrollStyle value) {
  scrollBars_ = value;
  auto* edit = Widget<QPlainTextEdit>(this);
  bool vertical = value == ssVertical || value == ssBoth;
  bool horizontal = value == ssHorizontal || value == ssBoth;
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
void TMemo::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  Widget<QPlainTextEdit>(this)->setFrameShape(value == bsNone ? QFrame::NoFrame
                                                              : QFrame::StyledPanel);
}
void TMemo::SetWantTabs(bool value) {
  wantTabs_ = value;
  Widget<QPlainTextEdit>(this)->setTabChangesFocus(!value);
}
int TMemo::SelStart() const {
  auto* edit = Widget<QPlainTextEdit>(this);
  return MemoPositionFromDocument(edit, edit->textCursor().selectionStart());
}
void TMemo::SetSelStart(int value) {
  auto* edit = Widget<QPlainTextEdit>(this);
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(DocumentPositionFromMemo(edit, value));
  edit->setTextCursor(cursor);
}
int TMemo::SelLength() const {
  auto* edit = Widget<QPlainTextEdit>(this);
  QTextCursor cursor = edit->textCursor();
  return MemoPositionFromDocument(edit, cursor.selectionEnd()) -
         MemoPositionFromDocument(edit, cursor.selectionStart());
}
void TMemo::SetSelLength(int value) {
  auto* edit = Widget<QPlainTextEdit>(this);
  QTextCursor cursor = edit->textCursor();
  int start = SelStart();
  cursor.setPosition(DocumentPositionFromMemo(edit, start));
  cursor.setPosition(DocumentPositionFromMemo(edit, start + value), QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
}
TPoint TMemo::CaretPos() const {
  QTextCursor cursor = Widget<QPlainTextEdit>(this)->textCursor();
  return {cursor.positionInBlock(), cursor.blockNumber()};
}
void TMemo::SetCaretPos(TPoint value) {
  auto* edit = Widget<QPlainTextEdit>(this);
  QTextBlock block = edit->document()->findBlockByNumber(std::max(value.Y, 0));
  if (!block.isValid()) block = edit->document()->lastBlock();
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + std::clamp(value.X, 0, block.length() - 1));
  edit->setTextCursor(cursor);
}

// --- TComboBox ----------------------------------------------------------------------------

// The combo box's widget. Its open list (a popup window with a list view) costs more to make
// than the rest of the box, and a grid of many boxes opens few of them: the list is made when
// first needed, and what is to be done to it waits until then.
class ComboWidget : public QComboBox {
 public:
  explicit ComboWidget(TComboBox* control) : control_(control) {}
  void showPopup() override {
    if (control_->OnDropDown) control_->OnDropDown(control_);
    MakeList();
    QComboBox::showPopup();
  }
  void hidePopup() override {
    QComboBox::hidePopup();
    if (control_->OnCloseUp) control_->OnCloseUp(control_);
  }
  // The size hint follows the font, which the list has not heard of before it is made.
  QSize sizeHint() const override {
    const_cast<ComboWidget*>(this)->MakeList();
    return QComboBox::sizeHint();
  }
  QSize minimumSizeHint() const override {
    const_cast<ComboWidget*>(this)->MakeList();
    return QComboBox::minimumSizeHint();
  }

  bool ListMade() const { return listMade_; }
  void WhenListMade(std::function<void(QComboBox&)> step) {
    if (listMade_) step(*this);
    else listSteps_.push_back(std::move(step));
  }
  // Makes the list now, gives it the font it missed and runs the steps that waited for it.
  void MakeList() {
    if (listMade_) return;
    listMade_ = true;
    view();
    if (fontChangeMissed_) {
      QEvent change(QEvent::FontChange);
      QComboBox::changeEvent(&change);
    }
    std::vector<std::function<void(QComboBox&)>> steps;
    steps.swap(listSteps_);
    for (auto& step : steps) step(*this);
  }

 protected:
  // The box's own answer to a new font gives the font to the list, making it; before the list
  // exists only the widget's part is needed, and the list takes the font when it is made.
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::FontChange && !listMade_) {
      fontChangeMissed_ = true;
      QWidget::changeEvent(event);
      return;
    }
    QComboBox::changeEvent(event);
  }

 private:
  TComboBox* control_;
  bool listMade_ = false;
  bool fontChangeMissed_ = false;
  std::vector<std::function<void(QComboBox&)>> listSteps_;
};

class TComboBox::ItemList : public TStrings {
 public:
  explicit ItemList(QComboBox* box) : box_(box) {}
  int Count() const override { return box_->count(); }
  std::string Get(int index) const override { return S(box_->itemText(Checked(index))); }
  void Put(int index, const std::string& value) override {
    box_->setItemText(Checked(index), Q(value));
  }
  void Insert(int index, const std::string& value) override {
    if (index < 0 || index > Count()) throw std::out_of_range("List index out of bounds");
    box_->insertItem(index, Q(value));
  }
  void Delete(int index) override { box_->removeItem(Checked(index)); }
  void Clear() override { box_->clear(); }

 private:
  int Checked(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("List index out of bounds");
    return index;
  }
  QComboBox* box_;
};

TComboBox::TComboBox(TComponent* owner) : TComboBox(owner, csDropDown) {}

TComboBox::TComboBox(TComponent* owner, TComboBoxStyle style) : TWinControl(owner) {
  auto* box = new ComboWidget(this);
  AttachWidget(*this, box, NativeOptions(clWindow));
  items_ = std::make_unique<ItemList>(box);
  GetImpl().readText = [box] { return S(box->currentText()); };
  GetImpl().writeText = [box](const std::string& value) {
    if (box->isEditable()) box->setEditText(Q(value));
    else box->setCurrentIndex(box->findText(Q(value), Qt::MatchFixedString));
  };
  QObject::connect(box, &QComboBox::activated, [this](int) { UserChose(); });
  box->setInsertPolicy(QComboBox::NoInsert);
  SetStyle(style);
  SetTabStop(true);
  SetBounds(0, 0, 145, 21);
}

TComboBox::~TComboBox() = default;

void bridge::WhenComboListMade(TComboBox& combo, std::function<void(QComboBox&)> step) {
  static_cast<ComboWidget*>(WidgetOf(&combo))->WhenListMade(std::move(step));
}

TStrings* TComboBox::Items() const { return items_.get(); }
int TComboBox::ItemIndex() const { return Widget<QComboBox>(this)->currentIndex(); }
void TComboBox::SetItemIndex(int value) {
  Widget<QComboBox>(this)->setCurrentIndex(value < Items()->Count() ? value : -1);
}

void TComboBox::SetStyle(TComboBoxStyle value) {
  style_ = value;
  auto* box = Widget<QComboBox>(this);
  bool editable = value == csDropDown || value == csSimple;
  if (editable == box->isEditable()) return;
  // Qt makes the open list for any change of editability.
  static_cast<ComboWidget*>(box)->MakeList();
  box->setEditable(editable);
  if (editable) {
    AttachInnerWidget(*this, box->lineEdit());
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, [this] {
      if (OnChange) OnChange(this);
    });
  }
}

int TComboBox::DropDownCount() const { return Widget<QComboBox>(this)->maxVisibleItems(); }
void TComboBox::SetDropDownCount(int value) { Widget<QComboBox>(this)->setMaxVisibleItems(value); }
bool TComboBox::DroppedDown() const {
  auto* box = Widget<ComboWidget>(this);
  return box->ListMade() && box->view() && box->view()->isVisible();
}
void TComboBox::SetDroppedDown(bool value) {
  auto* box = Widget<QComboBox>(this);
  if (value) box->showPopup();
  else box->hidePopup();
}

void TComboBox::UserChose() {
  Click();
  if (OnSelect) OnSelect(this);
  else if (OnChange) OnChange(this);
}

// --- Check box, radio button, button ------------------------------------------------------

TCheckBox::TCheckBox(TComponent* owner) : TWinControl(owner) {
  auto* box = new QCheckBox;
  AttachWidget(*this, box, NativeOptions(clBtnFace, true));
  GetImpl().parentColor = true;
  ShowCaptionOn(*this, box);
  QObject::connect(box, &QCheckBox::stateChanged, [this](int) { TControlDispatcher::Click(*this); });
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

bool TCheckBox::Checked() const { return Widget<QCheckBox>(this)->checkState() == Qt::Checked; }
void TCheckBox::SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
TCheckBoxState TCheckBox::State() const {
  switch (Widget<QCheckBox>(this)->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
  }
}
void TCheckBox::SetState(TCheckBoxState value) {
  Widget<QCheckBox>(this)->setCheckState(value == cbChecked  ? Qt::Checked
                                         : value == cbGrayed ? Qt::PartiallyChecked
                                                             : Qt::Unchecked);
}
bool TCheckBox::AllowGrayed() const { return Widget<QCheckBox>(this)->isTristate(); }
void TCheckBox::SetAllowGrayed(bool value) { Widget<QCheckBox>(this)->setTristate(value); }

TRadioButton::TRadioButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new QRadioButton;
  AttachWidget(*this, button, NativeOptions(clBtnFace, true));
  GetImpl().parentColor = true;
  ShowCaptionOn(*this, button);
  QObject::connect(button, &QRadioButton::toggled, [this](bool on) {
    if (on) TControlDispatcher::Click(*this);
  });
  SetTabStop(true);
  SetBounds(0, 0, 113, 17);
}

bool TRadioButton::Checked() const { return Widget<QRadioButton>(this)->isChecked(); }
void TRadioButton::SetChecked(bool value) {
  auto* button = Widget<QRadioButton>(this);
  if (value) {
    button->setChecked(true);
  } else {
    // Unchecking one radio button of a group is allowed to the program, as on the original.
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(true);
  }
}

// The button's widget: drawn by the window system, or by the button's DrawItem when it is
// owner-drawn.
class ButtonWidget : public QPushButton {
 public:
  explicit ButtonWidget(TButton* owner) : owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!owner_->ownerDraw_) {
      QPushButton::paintEvent(event);
      return;
    }
    if (owner_->GetImpl().destroying || width() <= 0 || height() <= 0) return;
    if (!owner_->surface_) owner_->surface_ = std::make_unique<TBitmap>();
    TBitmap& surface = *owner_->surface_;
    surface.SetSize(width(), height());
    TCanvas& canvas = *surface.Canvas();
    canvas.Font.Assign(owner_->Font);
    canvas.Brush.SetColor(owner_->Color());
    canvas.Brush.SetStyle(bsSolid);
    canvas.Pen.SetColor(clBlack);
    canvas.Pen.SetStyle(psSolid);
    canvas.Pen.SetWidth(1);
    const TOwnerDrawState state{isDown(), hasFocus(), !isEnabled()};
    bridge::Guarded([&] { owner_->DrawItem(canvas, state); });
    QPainter painter(this);
    painter.drawImage(0, 0, bridge::ReadImage(surface));
  }

 private:
  TButton* owner_;
};

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  auto* button = new ButtonWidget(this);
  button->setAutoDefault(false);
  AttachWidget(*this, button, NativeOptions(clBtnFace, true));
  ShowCaptionOn(*this, button);
  QObject::connect(button, &QPushButton::clicked, [this] { TControlDispatcher::Click(*this); });
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool value) {
  default_ = value;
  Widget<QPushButton>(this)->setDefault(value);
}

TButton::~TButton() = default;

void TButton::SetOwnerDraw(bool value) {
  if (ownerDraw_ == value) return;
  ownerDraw_ = value;
  Invalidate();
}

void TButton::DrawItem(TCanvas&, const TOwnerDrawState&) {}

void TButton::Click() {
  if (modalResult_ != 0)
    if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
  TWinControl::Click();
}

// --- TScrollBar ---------------------------------------------------------------------------

TScrollBar::TScrollBar(TComponent* owner) : TWinControl(owner) {
  auto* bar = new QScrollBar(Qt::Horizontal);
  AttachWidget(*this, bar, NativeOptions(clScrollBar));
  QObject::connect(bar, &QScrollBar::valueChanged, [this](int) {
    if (OnChange) OnChange(this);
  });
  QObject::connect(bar, &QScrollBar::actionTriggered, [this, bar](int action) {
    if (!OnScroll) return;
    TScrollCode code = scTrack;
    switch (action) {
      case QAbstractSlider::SliderSingleStepAdd: code = scLineDown; break;
      case QAbstractSlider::SliderSingleStepSub: code = scLineUp; break;
      case QAbstractSlider::SliderPageStepAdd: code = scPageDown; break;
      case QAbstractSlider::SliderPageStepSub: code = scPageUp; break;
      case QAbstractSlider::SliderToMinimum: code = scTop; break;
      case QAbstractSlider::SliderToMaximum: code = scBottom; break;
      default: break;
    }
    int position = bar->sliderPosition();
    OnScroll(this, code, position);
    bar->setSliderPosition(position);
  });
  bar->setSingleStep(1);
  bar->setPageStep(1);
  ApplyRange();
  SetBounds(0, 0, 121, 17);
}

void TScrollBar::SetKind(TScrollBarKind value) {
  kind_ = value;
  Widget<QScrollBar>(this)->setOrientation(value == sbHorizontal ? Qt::Horizontal : Qt::Vertical);
}
int TScrollBar::Position() const { return Widget<QScrollBar>(this)->value(); }
void TScrollBar::SetPageSize(int value) {
  pageSize_ = std::max(value, 0);
  ApplyRange();
}
void TScrollBar::SetParams(int position, int min, int max) {
  min_ = min;
  max_ = std::max(max, min);
  ApplyRange();
  Widget<QScrollBar>(this)->setValue(position);
}
int TScrollBar::SmallChange() const { return Widget<QScrollBar>(this)->singleStep(); }
void TScrollBar::SetSmallChange(int value) { Widget<QScrollBar>(this)->setSingleStep(value); }
int TScrollBar::LargeChange() const { return Widget<QScrollBar>(this)->pageStep(); }
void TScrollBar::SetLargeChange(int value) {
  if (pageSize_ == 0) Widget<QScrollBar>(this)->setPageStep(value);
}

bool TScrollBar::ScrollByKey(std::uint16_t key) {
  int last = Widget<QScrollBar>(this)->maximum();
  switch (key) {
    case VK_LEFT: case VK_UP: SetPosition(Position() - SmallChange()); return true;
    case VK_RIGHT: case VK_DOWN: SetPosition(Position() + SmallChange()); return true;
    case VK_PRIOR: SetPosition(Position() - LargeChange()); return true;
    case VK_NEXT: SetPosition(Position() + LargeChange()); return true;
    case VK_HOME: SetPosition(min_); return true;
    case VK_END: SetPosition(last); return true;
    default: return false;
  }
}

void TScrollBar::KeyDown(std::uint16_t& key, TShiftState shift) {
  TWinControl::KeyDown(key, shift);
  if (key != 0 && ScrollByKey(key)) key = 0;
}

void TScrollBar::ApplyRange() {
  auto* bar = Widget<QScrollBar>(this);
  int last = pageSize_ > 0 ? std::max(min_, max_ - pageSize_ + 1) : max_;
  bar->setRange(min_, last);
  if (pageSize_ > 0) bar->setPageStep(pageSize_);
}

TTextEntryKind TextEntryKindOf(const TControl* control) {
  if (dynamic_cast<const TEdit*>(control)) return TTextEntryKind::Edit;
  if (dynamic_cast<const TMemo*>(control)) return TTextEntryKind::Memo;
  if (dynamic_cast<const TComboBox*>(control)) return TTextEntryKind::ComboBox;
  return TTextEntryKind::None;
}

}  // namespace platform
