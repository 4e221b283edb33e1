#include "platform/MemoWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/QtBridge.h"
#include "platform/StdCtrls.h"

namespace platform {

namespace {

QPlainTextEdit* Edit(const TMemo& memo) { return static_cast<QPlainTextEdit*>(bridge::WidgetOf(&memo)); }

// The hooks of one memo, kept as a child object of its widget.
class MemoHooks : public QObject {
 public:
  explicit MemoHooks(QPlainTextEdit* edit) : QObject(edit), edit_(edit), viewport_(edit->viewport()) {
    setObjectName(kName);
    viewport_->installEventFilter(this);
    auto notify = [this] {
      if (notice) bridge::Guarded([&] { notice(); });
    };
    QObject::connect(edit->verticalScrollBar(), &QScrollBar::valueChanged, this, notify);
    QObject::connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, notify);
  }

  static MemoHooks& Of(const TMemo& memo) {
    QPlainTextEdit* edit = Edit(memo);
    for (QObject* child : edit->children())
      if (child->objectName() == kName)
        if (auto* hooks = dynamic_cast<MemoHooks*>(child)) return *hooks;
    return *new MemoHooks(edit);
  }

  std::function<void(TCanvas&)> painter;
  std::function<void()> notice;
  bool cutPasteAllowed = true;

 protected:
  // The viewport kept from the start is compared, not asked of the edit: the edit's own
  // destructor deletes the viewport after the edit has stopped being a QPlainTextEdit, and the
  // viewport's last events still pass through here.
  bool eventFilter(QObject* object, QEvent* event) override {
    if (object != viewport_) return false;
    if (event->type() == QEvent::Paint && painter) {
      Paint();
      return true;
    }
    if (event->type() == QEvent::ContextMenu && !cutPasteAllowed) {
      ShowMenuWithoutCutAndPaste(static_cast<QContextMenuEvent*>(event));
      return true;
    }
    return false;
  }

 private:
  static constexpr const char* kName = "orvalis-memo-hooks";

  void Paint() {
    QWidget* viewport = edit_->viewport();
    int w = viewport->width(), h = viewport->height();
    if (w <= 0 || h <= 0) return;
    if (!buffer_ || buffer_->Width() != w || buffer_->Height() != h) buffer_ = std::make_unique<TBitmap>(w, h);
    bridge::Guarded([&] { painter(*buffer_->Canvas()); });
    QPainter p(viewport);
    p.drawImage(0, 0, bridge::ReadImage(*buffer_));
    InvertSelection(p);
    if (edit_->hasFocus() && edit_->cursorWidth() > 0 && !edit_->isReadOnly()) {
      QRect caret = edit_->cursorRect();
      p.fillRect(caret.x(), caret.y(), edit_->cursorWidth(), caret.height(), edit_->palette().text());
    }
  }

  // The selected part of every line in view, inverted as the original edit control shows it.
  void InvertSelection(QPainter& p) {
    QTextCursor selection = edit_->textCursor();
    if (!selection.hasSelection()) return;
    int start = selection.selectionStart(), end = selection.selectionEnd();
    QTextDocument* doc = edit_->document();
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
      int from = std::max(start, b.position());
      int to = std::min(end, b.position() + b.length() - 1);
      QTextCursor a(doc), z(doc);
      a.setPosition(from);
      z.setPosition(to);
      QRect ra = edit_->cursorRect(a), rz = edit_->cursorRect(z);
      if (ra.bottom() < 0) continue;
      if (ra.top() > edit_->viewport()->height()) break;
      p.fillRect(QRect(ra.x(), ra.y(), std::max(rz.x() - ra.x(), 0), ra.height()), Qt::white);
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  // The menu is a child of the edit, and its loop runs while the program goes on: when something
  // frees the memo meanwhile (a timer closing its window), the menu closes and is freed with it.
  // So it is only watched here, and freed here only when it outlived its loop. Nothing of the
  // hooks is used after the loop: they may be gone with the memo.
  void ShowMenuWithoutCutAndPaste(QContextMenuEvent* e) {
    const QPointer<QMenu> menu = edit_->createStandardContextMenu(e->pos());
    for (QAction* action : menu->actions())
      if (action->objectName() == "edit-cut" || action->objectName() == "edit-paste") menu->removeAction(action);
    menu->exec(e->globalPos());
    delete menu.data();
  }

  QPlainTextEdit* edit_;
  QWidget* viewport_;
  std::unique_ptr<TBitmap> buffer_;
};

}  // namespace

void SetMemoTransparent(TMemo& memo) {
  QPlainTextEdit* edit = Edit(memo);
  edit->setFrameShape(QFrame::NoFrame);
  edit->setAutoFillBackground(false);
  edit->setAttribute(Qt::WA_OpaquePaintEvent, false);
  QWidget* viewport = edit->viewport();
  viewport->setAutoFillBackground(false);
  viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
  // The viewport's own palette, so that a later colour of the memo does not fill it again.
  QPalette palette = viewport->palette();
  palette.setColor(QPalette::Base, Qt::transparent);
  palette.setColor(QPalette::Window, Qt::transparent);
  viewport->setPalette(palette);
  edit->setBackgroundVisible(false);
  viewport->update();
}

void UseEditControlLayout(TMemo& memo) { Edit(memo)->document()->setDocumentMargin(0); }

// A final empty line is no line, as in Lines().
std::vector<std::string> MemoLines(const TMemo& memo) {
  std::vector<std::string> linhas;
  QTextDocument* doc = Edit(memo)->document();
  linhas.reserve(std::size_t(doc->blockCount()));
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) linhas.push_back(b.text().toStdString());
  if (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
  return linhas;
}

TRect MemoTextArea(const TMemo& memo) {
  QPlainTextEdit* edit = Edit(memo);
  // A memo resized while its window is hidden lays out its text area only when it is shown; the
  // area is asked for before that (to know which lines are visible), so the pending resize is
  // handled now.
  if (edit->testAttribute(Qt::WA_PendingResizeEvent)) {
    QResizeEvent resize(edit->size(), QSize());
    QCoreApplication::sendEvent(edit, &resize);
    edit->setAttribute(Qt::WA_PendingResizeEvent, false);
  }
  QRect r = edit->viewport()->geometry();
  return Rect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height());
}

int MemoLineHeight(const TMemo& memo) {
  QPlainTextEdit* edit = Edit(memo);
  return edit->cursorRect(QTextCursor(edit->document()->firstBlock())).height();
}

int MemoTextWidth(const TMemo& memo) {
  return int(std::ceil(Edit(memo)->document()->documentLayout()->documentSize().width()));
}

int MemoFirstVisibleLine(const TMemo& memo) { return Edit(memo)->cursorForPosition(QPoint(0, 0)).blockNumber(); }

int MemoHorizontalPosition(const TMemo& memo) { return Edit(memo)->horizontalScrollBar()->value(); }

void MemoScrollLines(TMemo& memo, int lines) {
  QScrollBar* bar = Edit(memo)->verticalScrollBar();
  bar->setValue(bar->value() + lines);
}

void MemoScrollPixels(TMemo& memo, int pixels) {
  QScrollBar* bar = Edit(memo)->horizontalScrollBar();
  bar->setValue(bar->value() + pixels);
}

void MemoScrollCaret(TMemo& memo) { Edit(memo)->ensureCursorVisible(); }

bool MemoShowsVerticalScrollBar(const TMemo& memo) {
  return Edit(memo)->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

bool MemoShowsHorizontalScrollBar(const TMemo& memo) {
  return Edit(memo)->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
}

void SetMemoCaretVisible(TMemo& memo, bool visible) { Edit(memo)->setCursorWidth(visible ? 1 : 0); }

void SetMemoPainter(TMemo& memo, std::function<void(TCanvas&)> painter) {
  MemoHooks::Of(memo).painter = std::move(painter);
  Edit(memo)->viewport()->update();
}

void SetMemoCutPasteAllowed(TMemo& memo, bool allowed) {
  MemoHooks::Of(memo).cutPasteAllowed = allowed;
  Edit(memo)->setAcceptDrops(allowed);
  Edit(memo)->viewport()->setAcceptDrops(allowed);
}

void SetMemoScrollNotice(TMemo& memo, std::function<void()> notice) { MemoHooks::Of(memo).notice = std::move(notice); }

int VerticalScrollBarWidth() {
  bridge::EnsureGuiApplication();
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int HorizontalScrollBarHeight() { return VerticalScrollBarWidth(); }

}  // namespace platform
