#pragma once
// The memo's window as the controls built on a memo see it, beyond TMemo: the lines in view, the
// text area and its scroll positions, scrolling by lines and pixels, the scroll bars shown, and
// three hooks (a painter that replaces the memo's own painting of its text area, refusing text
// pasted through the context menu or dropped with the mouse, and a notice after every scroll).
//
// After UseEditControlLayout the memo lays its text out as the original edit control does: from
// the top-left corner of the text area, without a margin, every line MemoLineHeight pixels high.

#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace platform {

class TCanvas;
class TMemo;

// Lays the text out from the top-left corner of the text area, without a margin.
void UseEditControlLayout(TMemo& memo);

// The memo's lines, as Lines() gives them, read in one pass over the text.
std::vector<std::string> MemoLines(const TMemo& memo);
// The memo's client area without its frame and scroll bars, in the memo's client coordinates.
TRect MemoTextArea(const TMemo& memo);
// The distance between two lines of the memo's text, in pixels.
int MemoLineHeight(const TMemo& memo);
// The width of the widest line as the memo lays it out, in pixels.
int MemoTextWidth(const TMemo& memo);
// The first line in view (from 0).
int MemoFirstVisibleLine(const TMemo& memo);
// How far the text is scrolled to the left, in pixels.
int MemoHorizontalPosition(const TMemo& memo);
// Scrolls the view down by `lines` lines (up when negative); the view stops at the text's ends.
void MemoScrollLines(TMemo& memo, int lines);
// Scrolls the view to the right by `pixels` (left when negative).
void MemoScrollPixels(TMemo& memo, int pixels);
// Scrolls as little as brings the caret into view.
void MemoScrollCaret(TMemo& memo);
bool MemoShowsVerticalScrollBar(const TMemo& memo);
bool MemoShowsHorizontalScrollBar(const TMemo& memo);
// Hides or shows the caret.
void SetMemoCaretVisible(TMemo& memo, bool visible);

// The painter draws the whole text area on a canvas of its size; the memo then shows the caret
// (while it has the focus and the caret is visible) and the selection, inverted, over it. An
// empty painter gives the memo its own painting back.
void SetMemoPainter(TMemo& memo, std::function<void(TCanvas& canvas)> painter);
// False: the context menu offers no cut and no paste, and nothing can be dropped on the memo.
void SetMemoCutPasteAllowed(TMemo& memo, bool allowed);
// The memo paints no background: what lies behind it shows through its text area, also after
// scrolling or typing (the window system repaints what is behind before the text).
void SetMemoTransparent(TMemo& memo);
// Called after the view scrolled, whatever scrolled it.
void SetMemoScrollNotice(TMemo& memo, std::function<void()> notice);

// The width of a vertical scroll bar and the height of a horizontal one (also the width of a
// horizontal scroll bar's arrow button), in pixels.
int VerticalScrollBarWidth();
int HorizontalScrollBarHeight();

}  // namespace platform
