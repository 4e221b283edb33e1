#pragma once
// A drawing surface with the pixel rules of the components' original platform:
// - MoveTo/LineTo leave the end pixel out; a line of length zero draws nothing.
// - Rectangle, Ellipse, RoundRect and FillRect take right and bottom as exclusive edges.
// - Pen.Mode combines pen and brush pixels with the pixels below (pmCopy, pmNotXor, ...).
// - Hatched brushes draw their lines in the brush colour and leave the gaps untouched.
// - Text is drawn at its top-left cell corner in Font.Color, over a box in Brush.Color unless
//   the brush is clear; Font.Orientation turns it about that corner.
// - Coordinates with halves (alpha, gradients, stretching) round halves to even.
// Every drawing call can also be recorded, so tests check geometry without reading pixels.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GraphicsObjects.h"
#include "platform/Types.h"

namespace platform {

class TGraphic;

// How CopyRect and BitBlt combine source and destination pixels.
enum TCopyMode { cmSrcCopy, cmSrcAnd, cmSrcPaint, cmSrcInvert, cmNotSrcCopy, cmBlackness, cmWhiteness };

enum TGradientDirection { gdHorizontal, gdVertical };

// One recorded drawing call: the operation's name, its integer arguments in call order, its text
// (if any), and the pen and brush in force.
struct TCanvasCall {
  std::string name;
  std::vector<int> args;
  std::string text;
  TColor penColor = clBlack;
  int penWidth = 1;
  TPenStyle penStyle = psSolid;
  TPenMode penMode = pmCopy;
  TColor brushColor = clWhite;
  TBrushStyle brushStyle = bsSolid;
};

struct TTextMetric {
  int tmHeight = 0;  // ascent + descent
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
};

class TCanvas {
 public:
  TCanvas();
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TCopyMode CopyMode = cmSrcCopy;
  // Raised after every call that changed pixels (a control uses it to show the change).
  std::function<void()> OnChange;

  TPoint PenPos() const;
  void SetPenPos(TPoint p);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(const std::vector<TPoint>& points);
  // Polylines drawn with the pen as Polyline draws each in turn (and recorded so): `points` holds
  // them one after another, counts[j] points for polyline j. A long batch of solid one-pixel
  // lines under the copy mode is drawn by several threads, each within its own band of rows,
  // with the same pixels.
  void Polylines(const std::vector<TPoint>& points, const std::vector<int>& counts);
  void Polygon(const std::vector<TPoint>& points);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Many rectangles with the current pen and brush, in order: the pixels and the recording of one
  // Rectangle call each (a series' square marks), without a call's set-up per rectangle.
  void Rectangles(const std::vector<TRect>& rects);
  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Ellipse(int x1, int y1, int x2, int y2);
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  // The arc of the ellipse in the box (x1, y1, x2, y2) counter-clockwise from the ray towards
  // (x3, y3) to the ray towards (x4, y4); Pie closes it to the centre and fills it.
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Fills the rectangle with colours running from `from` to `to` (across columns for
  // gdHorizontal, rows for gdVertical); each channel of column i of n is
  // from + (to - from) * i / (n - 1), rounded half to even.
  void GradientFill(const TRect& r, TColor from, TColor to, TGradientDirection direction);

  void TextOut(int x, int y, const std::string& text);
  // Text clipped to the rectangle, whose box is filled first unless the brush is clear.
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text);
  int TextHeight(const std::string& text);
  TSize TextExtent(const std::string& text);
  TTextMetric GetTextMetrics();

  // A pixel's colour ($00BBGGRR), or -1 outside the surface or the clip rectangle.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);

  void Draw(int x, int y, const TGraphic& graphic);
  // Draws with a constant opacity (0 leaves the canvas, 255 copies).
  void Draw(int x, int y, const TGraphic& graphic, std::uint8_t opacity);
  // Scales the graphic into the rectangle, taking the nearest source pixel.
  void StretchDraw(const TRect& r, const TGraphic& graphic);
  void CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect);

  // The clip rectangle, or the whole surface when none is set.
  TRect ClipRect() const;
  void SetClipRect(const TRect& r);
  void RemoveClipRect();

  // Marks the canvas as in use by one drawer; kept for the components that lock around drawing.
  void Lock();
  void Unlock();
  int LockCount() const;

  // Recording: while on, every drawing call is also kept (the drawing still happens).
  void StartRecording();
  void StopRecording();
  void ClearRecording();
  const std::vector<TCanvasCall>& Recording() const;

  // The surface's size; 0 x 0 for a canvas without one (which draws nothing but records).
  int SurfaceWidth() const;
  int SurfaceHeight() const;

  struct Impl;
  Impl& GetImpl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// Copies the w x h block at (sx, sy) of the source to (x, y) of the destination, combining the
// pixels as the copy mode says.
void BitBlt(TCanvas& dest, int x, int y, int w, int h, TCanvas& source, int sx, int sy,
            TCopyMode mode);
// Blends the source rectangle over the destination rectangle with a constant opacity:
// d = (s * a + d * (255 - a)) / 255 per channel, rounded to nearest; the sizes must agree.
void AlphaBlend(TCanvas& dest, const TRect& destRect, TCanvas& source, const TRect& sourceRect,
                std::uint8_t alpha);
// Copies the source rectangle into the destination rectangle (scaled to the nearest pixel),
// leaving out the source pixels of the key colour.
void TransparentBlt(TCanvas& dest, const TRect& destRect, TCanvas& source,
                    const TRect& sourceRect, TColor keyColor);

enum TScrollArrow { saLeft, saRight, saUp, saDown };
// The filled triangle of a scroll-bar arrow button centred in the rectangle, in the pen colour.
void DrawScrollArrow(TCanvas& canvas, const TRect& r, TScrollArrow direction);

}  // namespace platform
