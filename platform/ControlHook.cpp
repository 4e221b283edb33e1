/*
 * Lets a function see a control's events before its widget does. A HookFilter, found again by its
 * object name among the widget's children, turns Qt events and signals into THookMessage values
 * and calls the hook; the answer, or a use of PassOn, decides whether Qt still delivers the event.
 * Painting goes to an off-screen bitmap that is copied to the widget when the hook consumes it.
 * Owner-drawn combo box rows and the closing of the list reach the same hook through a row
 * delegate and a second event filter, which look the filter up each time.
 */
#include "platform/ControlHook.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <memory>

#include "platform/Bitmap.h"
#include "platform/ControlImpl.h"
#include "platform/QtBridge.h"
#include "platform/StdCtrls.h"

namespace platform {

namespace {

// Reaches QLineEdit::cursorRect, which Qt keeps protected: a pointer to the member taken in a
// derived class's scope has the base member's type and may be called on any QLineEdit.
struct LineEditAccess : QLineEdit {
  static QRect CursorRect(const QLineEdit* edit) {
    QRect (QLineEdit::*cursorRect)() const = &LineEditAccess::cursorRect;
    return (edit->*cursorRect)();
  }
};

// Qt reports the caret as a rectangle starting 5 pixels left of the caret line.
constexpr int kCaretRectOffset = 5;

int CaretX(const QLineEdit* edit) { return LineEditAccess::CursorRect(edit).x() + kCaretRectOffset; }

// Measures the displayed text, so an edit that masks its content is measured by the mask
// characters. A count beyond the length takes the whole text.
int PrefixWidth(const QLineEdit* edit, int characters) {
  return edit->fontMetrics().horizontalAdvance(edit->displayText().left(characters));
}

// Works back from the caret, whose place already includes margins and scrolling. With the caret at
// x 50 after four characters 28 pixels wide, index 2 with a prefix of 14 pixels lies at 50 - 28 +
// 14 = 36.
int CharacterX(const QLineEdit* edit, int index) {
  return CaretX(edit) - PrefixWidth(edit, edit->cursorPosition()) + PrefixWidth(edit, index);
}

// The hook of one control, kept as a child object of its widget (freed with it).
class HookFilter : public QObject {
 public:
  HookFilter(TControl& control, QWidget* widget) : QObject(widget), control_(&control), widget_(widget) {
    setObjectName(kName);
    // Qt runs the filter installed last first, so the hook comes ahead of filters the widget
    // already had.
    widget->installEventFilter(this);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      QObject::connect(edit, &QLineEdit::textChanged, this, [this] {
        Notify(hkTextChanged);
        Notify(hkContentChanged);
      });
      // The caret and the selection are drawn over the hook's face: show their moves.
      QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, qOverload<>(&QWidget::update));
      QObject::connect(edit, &QLineEdit::selectionChanged, edit, qOverload<>(&QWidget::update));
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      // Connected after the combo box's own handler, so the control has taken the pick first.
      QObject::connect(combo, &QComboBox::activated, this, [this](int) { Notify(hkContentChanged); });
      // Also emitted when the program changes the row, whereas activated comes from the user
      // alone; a row set by code therefore gives hkTextChanged without hkContentChanged.
      QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { Notify(hkTextChanged); });
    }
  }

  static HookFilter* Find(const TControl& control) {
    QWidget* widget = bridge::WidgetOf(&control);
    if (!widget) return nullptr;
    // Goes by name first and confirms with dynamic_cast, because the class has no Q_OBJECT macro
    // for qobject_cast to work with. Retired filters have lost the name and are passed over.
    for (QObject* child : widget->children())
      if (child->objectName() == kName)
        if (auto* filter = dynamic_cast<HookFilter*>(child)) return filter;
    return nullptr;
  }

  // Retires the filter: it never calls the hook again and goes away with the event loop.
  void Retire() {
    // Emptying the hook makes Live() false at once. Clearing the name lets a new filter be found
    // while this one still waits for deletion, which is deferred because the hook may be removing
    // itself from inside a call to this object.
    hook = nullptr;
    setObjectName(QString());
    widget_->removeEventFilter(this);
    deleteLater();
  }

  // Checked before each call, so signals and events that arrive while the control is being torn
  // down do not reach the hook.
  bool Live() const { return hook && !control_->GetImpl().destroying; }

  bool Call(THookMessage& message) {
    if (!Live()) return false;
    TControlHook keep = hook;  // the hook may remove itself while it runs
    bool consumed = false;
    bridge::Guarded([&] { consumed = keep(message); });
    return consumed;
  }

  void Notify(THookKind kind) {
    THookMessage message;
    message.Kind = kind;
    Call(message);
  }

  TControlHook hook;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    // An event sent by PassOn comes through this filter again; letting it by here takes it to the
    // widget instead of offering it to the hook a second time.
    if (object != widget_ || event == passing_ || !Live()) return false;
    switch (event->type()) {
      case QEvent::Resize: return Offer(hkSize, object, event);
      case QEvent::Paint: return Paint(object, event);
      case QEvent::KeyPress: return Key(object, static_cast<QKeyEvent*>(event));
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        std::shared_ptr<bool> passed;
        THookMessage message = Message(hkWheel, object, event, passed);
        // The vertical turn wins and the horizontal one stands in when there is none: (0, 120)
        // gives 120, (-120, 0) gives -120.
        message.WheelDelta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        return Finish(message, passed);
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        std::shared_ptr<bool> passed;
        THookMessage message = Message(hkMouseButton, object, event, passed);
        message.Button = mouse->button() == Qt::RightButton    ? mbRight
                         : mouse->button() == Qt::MiddleButton ? mbMiddle
                                                               : mbLeft;
        message.Released = event->type() == QEvent::MouseButtonRelease;
        message.DoubleClick = event->type() == QEvent::MouseButtonDblClick;
        message.Shift = bridge::ShiftFromQt(int(mouse->modifiers()), int(mouse->buttons()));
        message.X = mouse->position().toPoint().x();
        message.Y = mouse->position().toPoint().y();
        return Finish(message, passed);
      }
      case QEvent::EnabledChange: return Offer(hkEnabledChanged, object, event);
      case QEvent::FontChange: return Offer(hkFontChanged, object, event);
      case QEvent::Enter: return Offer(hkMouseEnter, object, event);
      case QEvent::Leave: return Offer(hkMouseLeave, object, event);
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        // Opening or closing a popup, such as a menu or the combo box's own list, moves the focus
        // for a moment. The hook is not told, and the control handles the event as usual.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
        return Offer(event->type() == QEvent::FocusIn ? hkFocusIn : hkFocusOut, object, event);
      }
      case QEvent::ToolTip: {
        std::shared_ptr<bool> passed;
        THookMessage message = Message(hkHintQuery, object, event, passed);
        bool consumed = Finish(message, passed);
        // Suppressing the hint has the same effect as consuming the event: the widget never gets
        // the tooltip request.
        return consumed || message.HintSuppressed;
      }
      default: return false;
    }
  }

 private:
  static constexpr const char* kName = "orvalis-control-hook";

  // A message whose PassOn sends the event to the control now, once; `passed` tells whether it
  // did (one flag per message, as hooks may cause nested events).
  THookMessage Message(THookKind kind, QObject* object, QEvent* event, std::shared_ptr<bool>& passed) {
    THookMessage message;
    message.Kind = kind;
    passed = std::make_shared<bool>(false);
    // Turns null if the widget is deleted, so a PassOn called after that does nothing.
    QPointer<QObject> target(object);
    message.PassOn = [this, target, event, flag = passed] {
      if (*flag || !target) return;
      *flag = true;
      // The earlier value is put back afterwards because events can nest: a PassOn within another
      // must leave the outer event marked as the one being passed.
      QEvent* before = passing_;
      passing_ = event;
      QApplication::sendEvent(target, event);
      passing_ = before;
    };
    return message;
  }

  bool Finish(THookMessage& message, const std::shared_ptr<bool>& passed) {
    bool consumed = Call(message);
    // An event already passed on has been handled by the widget, so it is reported as consumed
    // even when the hook returns false; otherwise Qt would deliver it twice.
    return consumed || *passed;
  }

  bool Offer(THookKind kind, QObject* object, QEvent* event) {
    std::shared_ptr<bool> passed;
    THookMessage message = Message(kind, object, event, passed);
    return Finish(message, passed);
  }

  bool Key(QObject* object, QKeyEvent* e) {
    std::uint16_t key = bridge::VirtualKeyFromQt(e->key(), int(e->modifiers()));
    // Qt reports Shift+Tab as Key_Backtab, so both keys count as Tab, and Shift tells them apart.
    // With Ctrl or Alt held the key goes out as hkKeyDown instead.
    bool tab = (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
               !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    std::shared_ptr<bool> passed;
    THookMessage message = Message(tab ? hkTabKey : hkKeyDown, object, e, passed);
    message.Key = tab ? std::uint16_t(VK_TAB) : key;
    message.Shift = bridge::ShiftFromQt(int(e->modifiers()), 0);
    // A key without a virtual key code has nothing to report, so it goes straight to the control.
    if (key == 0 && !tab) return false;
    // The hook may delete the control; this pointer then turns null and control_ is not touched
    // below.
    QPointer<QWidget> alive(widget_);
    bool consumed = Finish(message, passed);
    if (consumed || !alive || !message.NoCharacter) return consumed;
    // The key reaches the control's KeyDown but makes no character and presses no button.
    if (auto* win = dynamic_cast<TWinControl*>(control_)) {
      // Taken from the message, so a key the hook has replaced is the one KeyDown receives.
      std::uint16_t k = message.Key;
      bridge::Guarded([&] { TControlDispatcher::KeyDown(*win, k, message.Shift); });
    }
    // Stops the Qt event, which would otherwise go on to type the character.
    return true;
  }

  bool Paint(QObject* object, QEvent* event) {
    int w = widget_->width(), h = widget_->height();
    if (w <= 0 || h <= 0) return false;
    auto* edit = qobject_cast<QLineEdit*>(widget_);
    std::shared_ptr<bool> passed;
    THookMessage message = Message(hkPaint, object, event, passed);
    // An edit lays its text out (and scrolls it) while it paints: let it, then paint over it.
    if (edit) message.PassOn();
    message.PassOn = nullptr;
    // The surface is kept between paints and made anew when the size changes. It still holds the
    // previous picture, so the hook has to cover the whole face.
    if (!buffer_ || buffer_->Width() != w || buffer_->Height() != h) buffer_ = std::make_unique<TBitmap>(w, h);
    message.Canvas = buffer_->Canvas();
    // When the hook declines, an edit has already painted itself through PassOn, so its event is
    // finished; other widgets get the event and paint themselves.
    if (!Call(message)) return edit != nullptr;
    // Opened after the edit's own painting has ended, as Qt allows one active painter on a widget
    // at a time.
    QPainter painter(widget_);
    painter.drawImage(0, 0, bridge::ReadImage(*buffer_));
    if (edit) DrawCaretAndSelection(painter, edit);
    return true;
  }

  // The selection inverted, as the original edit control shows it, and the caret.
  static void DrawCaretAndSelection(QPainter& p, QLineEdit* edit) {
    QRect caret = LineEditAccess::CursorRect(edit);
    if (edit->hasSelectedText()) {
      int start = edit->selectionStart();
      int end = start + int(edit->selectedText().size());
      int x1 = CharacterX(edit, start), x2 = CharacterX(edit, end);
      // Difference with white inverts each channel of what the hook painted: (0, 120, 215) becomes
      // (255, 135, 40). The normal mode is restored for later drawing.
      p.setCompositionMode(QPainter::CompositionMode_Difference);
      p.fillRect(QRect(x1, caret.y(), x2 - x1, caret.height()), Qt::white);
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else if (edit->hasFocus() && !edit->isReadOnly()) {
      p.fillRect(caret.x() + kCaretRectOffset, caret.y(), 1, caret.height(), edit->palette().text());
    }
  }

  TControl* control_;
  QWidget* widget_;
  QEvent* passing_ = nullptr;
  std::unique_ptr<TBitmap> buffer_;
};

// Rows of an owner-drawn combo box: offered to the control's hook, drawn by the list otherwise.
class HookedRowDelegate : public QStyledItemDelegate {
 public:
  HookedRowDelegate(TControl& control, int rowHeight, QObject* parent)
      : QStyledItemDelegate(parent), control_(&control), rowHeight_(rowHeight) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Looked up for each row rather than stored, since the hook can be replaced or removed while
    // the delegate lives on.
    HookFilter* filter = HookFilter::Find(*control_);
    QRect r = option.rect;
    if (filter && filter->Live() && r.width() > 0 && r.height() > 0) {
      // The hook draws in row coordinates from (0, 0), and the picture is then placed at the row's
      // corner: a row at y 40 is drawn from y 0 and lands at 40.
      TBitmap row(r.width(), r.height());
      THookMessage message;
      message.Kind = hkDrawItem;
      message.Item = index.row();
      message.ItemState = (option.state & QStyle::State_Selected ? odSelected : 0u) |
                          (option.state & QStyle::State_HasFocus ? odFocus : 0u);
      message.Canvas = row.Canvas();
      message.ItemRect = Rect(0, 0, r.width(), r.height());
      if (filter->Call(message)) {
        painter->drawImage(r.topLeft(), bridge::ReadImage(row));
        return;
      }
    }
    QStyledItemDelegate::paint(painter, option, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The width still follows the content; the height is fixed whatever the font or text asks for.
    return {size.width(), rowHeight_};
  }

 private:
  TControl* control_;
  int rowHeight_;
};

// Watches the list view of a combo box and reports its hiding to the hook as hkCloseUp. It returns
// false throughout, so the view handles its events as usual.
class CloseUpNotice : public QObject {
 public:
  CloseUpNotice(TControl& control, QObject* parent) : QObject(parent), control_(&control) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide)
      if (HookFilter* filter = HookFilter::Find(*control_)) filter->Notify(hkCloseUp);
    return false;
  }

 private:
  TControl* control_;
};

}  // namespace

void InstallControlHook(TControl& control, TControlHook hook) {
  // The old hook goes before the new one is looked at, so installing an empty function amounts to
  // removal, and a control has at most one findable filter.
  RemoveControlHook(control);
  if (!hook) return;
  QWidget* widget = bridge::WidgetOf(&control);
  if (!widget) return;
  // Not kept here: the widget is its parent and owns it.
  auto* filter = new HookFilter(control, widget);
  filter->hook = std::move(hook);
}

void RemoveControlHook(TControl& control) {
  if (HookFilter* filter = HookFilter::Find(control)) filter->Retire();
}

bool HasControlHook(const TControl& control) { return HookFilter::Find(control) != nullptr; }

void SetEditMargins(TEdit& edit, int left, int right) {
  auto* line = static_cast<QLineEdit*>(bridge::WidgetOf(&edit));
  // Read first so that the top and bottom margins stay as they are.
  QMargins margins = line->textMargins();
  line->setTextMargins(left, margins.top(), right, margins.bottom());
  line->update();
}

int EditCharacterX(const TEdit& edit, int index) {
  return CharacterX(static_cast<const QLineEdit*>(bridge::WidgetOf(&edit)), index);
}

void SetComboOwnerDrawRows(TComboBox& combo, int rowHeight) {
  bridge::WhenComboListMade(combo, [&combo, rowHeight](QComboBox& box) {
    // setItemDelegate does not take ownership, so the box is made the parent to free the delegate.
    // The notice likewise belongs to the view it watches.
    box.setItemDelegate(new HookedRowDelegate(combo, rowHeight, &box));
    box.view()->installEventFilter(new CloseUpNotice(combo, box.view()));
  });
  combo.SetItemHeight(rowHeight);
}

}  // namespace platform
