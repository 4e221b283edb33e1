#include "platform/Canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/LineSteps.h"
#include "platform/QtBridge.h"
#include "platform/WorkerPool.h"

namespace platform {

namespace {

QPainter::CompositionMode CompositionFor(TPenMode mode) {
  switch (mode) {
    case pmBlack: return QPainter::RasterOp_ClearDestination;
    case pmWhite: return QPainter::RasterOp_SetDestination;
    case pmNot: return QPainter::RasterOp_NotDestination;
    case pmNotCopy: return QPainter::RasterOp_NotSource;
    case pmMergePenNot: return QPainter::RasterOp_SourceOrNotDestination;
    case pmMaskPenNot: return QPainter::RasterOp_SourceAndNotDestination;
    case pmMergeNotPen: return QPainter::RasterOp_NotSourceOrDestination;
    case pmMaskNotPen: return QPainter::RasterOp_NotSourceAndDestination;
    case pmMerge: return QPainter::RasterOp_SourceOrDestination;
    case pmNotMerge: return QPainter::RasterOp_NotSourceAndNotDestination;
    case pmMask: return QPainter::RasterOp_SourceAndDestination;
    case pmNotMask: return QPainter::RasterOp_NotSourceOrNotDestination;
    case pmXor: return QPainter::RasterOp_SourceXorDestination;
    case pmNotXor: return QPainter::RasterOp_NotSourceXorDestination;
    default: return QPainter::CompositionMode_SourceOver;
  }
}

Qt::BrushStyle HatchFor(TBrushStyle style) {
  switch (style) {
    case bsHorizontal: return Qt::HorPattern;
    case bsVertical: return Qt::VerPattern;
    case bsFDiagonal: return Qt::FDiagPattern;  // running down to the right
    case bsBDiagonal: return Qt::BDiagPattern;  // running up to the right
    case bsCross: return Qt::CrossPattern;
    case bsDiagCross: return Qt::DiagCrossPattern;
    case bsClear: return Qt::NoBrush;
    default: return Qt::SolidPattern;
  }
}

QRgb ToRgb(TColor color) {
  TColor c = ColorToRGB(color);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// One pixel of a raster copy: the source combined with the destination.
QRgb Combine(QRgb s, QRgb d, TCopyMode mode) {
  switch (mode) {
    case cmSrcAnd: return 0xFF000000u | (s & d);
    case cmSrcPaint: return 0xFF000000u | (s | d);
    case cmSrcInvert: return 0xFF000000u | (s ^ d);
    case cmNotSrcCopy: return 0xFF000000u | ~s;
    case cmBlackness: return 0xFF000000u;
    case cmWhiteness: return 0xFFFFFFFFu;
    default: return s;
  }
}

// A pen pixel combined with the pixel below as the pen mode says.
QRgb Rop2(TPenMode mode, QRgb pen, QRgb below) {
  unsigned p = pen & 0xFFFFFFu, d = below & 0xFFFFFFu, r;
  switch (mode) {
    case pmBlack: r = 0; break;
    case pmWhite: r = 0xFFFFFFu; break;
    case pmNop: r = d; break;
    case pmNot: r = ~d; break;
    case pmNotCopy: r = ~p; break;
    case pmMergePenNot: r = p | ~d; break;
    case pmMaskPenNot: r = p & ~d; break;
    case pmMergeNotPen: r = ~p | d; break;
    case pmMaskNotPen: r = ~p & d; break;
    case pmMerge: r = p | d; break;
    case pmNotMerge: r = ~(p | d); break;
    case pmMask: r = p & d; break;
    case pmNotMask: r = ~(p & d); break;
    case pmXor: r = p ^ d; break;
    case pmNotXor: r = ~(p ^ d); break;
    default: r = p; break;
  }
  return 0xFF000000u | (r & 0xFFFFFFu);
}

// On and off runs of the one-pixel pen styles, in pixels.
std::vector<int> DashesOf(TPenStyle style) {
  switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

}  // namespace

struct TCanvas::Impl {
  TCanvas* owner = nullptr;
  QImage* image = nullptr;
  // Called before the surface is touched (see BindCanvas).
  void (*prepare)(void*) = nullptr;
  void* prepareContext = nullptr;
  QPainter painter;
  TPoint penPos;
  bool hasClip = false;
  TRect clip;
  int lockCount = 0;
  bool recording = false;
  std::vector<TCanvasCall> calls;
  TFont fontOfCache;
  QFont cachedFont;
  bool fontCached = false;
  QPen cachedPen;
  bool penCached = false;
  TColor penColor = 0;
  int penWidth = 0;
  TPenStyle penStyle = psSolid;
  QBrush cachedBrush;
  bool brushCached = false;
  TColor brushColor = 0;
  TBrushStyle brushStyle = bsSolid;

  void Prepare() const {
    if (prepare) prepare(prepareContext);
  }

  // Every use of the surface asks this (or Begin) first, so the owner's pending work (a resize,
  // a painting owed) is done here.
  bool HasSurface() const {
    Prepare();
    return image && !image->isNull();
  }

  TRect Bounds() const {
    return HasSurface() ? Rect(0, 0, image->width(), image->height()) : TRect{};
  }

  // The part of the surface drawing may touch.
  TRect DrawableRect() const {
    TRect r = Bounds();
    if (hasClip) IntersectRect(r, r, clip);
    return r;
  }

  QPainter& Begin() {
    if (!painter.isActive()) {
      Prepare();
      // The owner's owed painting may have drawn on this canvas and left its painter open.
      if (painter.isActive()) return painter;
      painter.begin(image);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, true);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      if (hasClip) painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    }
    return painter;
  }

  void End() {
    if (painter.isActive()) painter.end();
  }

  const QFont& Font() {
    if (!fontCached || !fontOfCache.SameAs(owner->Font)) {
      fontOfCache = owner->Font;
      cachedFont = bridge::ToQFont(owner->Font);
      fontCached = true;
    }
    return cachedFont;
  }

  // The Qt pen and brush of the canvas's pen and brush, rebuilt only when a value they depend on
  // changed: shapes of one colour drawn many times (a series' marks) then cost no Qt object each.
  const QPen& Pen() {
    const TPen& p = owner->Pen;
    if (!penCached || penColor != p.Color() || penWidth != p.Width() || penStyle != p.Style()) {
      penColor = p.Color();
      penWidth = p.Width();
      penStyle = p.Style();
      cachedPen = MakePen(p);
      penCached = true;
    }
    return cachedPen;
  }

  static QPen MakePen(const TPen& p) {
    if (p.Style() == psClear) return QPen(Qt::NoPen);
    QPen pen{QColor::fromRgb(ToRgb(p.Color()))};
    if (p.Width() <= 1) {
      // A cosmetic one-pixel pen with flat ends leaves a line's last pixel out.
      pen.setWidth(0);
      pen.setCapStyle(Qt::FlatCap);
      switch (p.Style()) {
        case psDash: pen.setDashPattern({18, 6}); break;
        case psDot: pen.setDashPattern({3, 3}); break;
        case psDashDot: pen.setDashPattern({9, 6, 3, 6}); break;
        case psDashDotDot: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
      }
    } else {
      // Wide pens are solid with round ends and joins whatever their style.
      pen.setWidth(p.Width());
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
  }

  const QBrush& Brush() {
    const TBrush& b = owner->Brush;
    if (!brushCached || brushColor != b.Color() || brushStyle != b.Style()) {
      brushColor = b.Color();
      brushStyle = b.Style();
      cachedBrush = b.Style() == bsClear ? QBrush(Qt::NoBrush)
                                         : QBrush(QColor::fromRgb(ToRgb(b.Color())), HatchFor(b.Style()));
      brushCached = true;
    }
    return cachedBrush;
  }

  // Pen and brush of a shape, with the pen mode.
  QPainter& ShapePainter(bool withBrush) {
    QPainter& p = Begin();
    p.setPen(Pen());
    if (withBrush) p.setBrush(Brush());
    else p.setBrush(Qt::NoBrush);
    p.setCompositionMode(CompositionFor(owner->Pen.Mode()));
    return p;
  }

  bool PenModeDrawsNothing() const { return owner->Pen.Mode() == pmNop; }

  // One-pixel pens are drawn here pixel by pixel, as the original platform draws them: the
  // last pixel of a line left out, the pen mode applied to each pixel, and the gaps of a styled
  // pen filled with the brush colour while the brush is solid.
  bool ThinPen() const { return owner->Pen.Width() <= 1 && owner->Pen.Style() != psClear; }

  // The image's pixels for writing them directly (the painter ended first).
  TPixelRows Pixels() {
    End();
    return {reinterpret_cast<std::uint32_t*>(image->bits()),
            image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb))};
  }

  // A solid copying pen writes its colour straight into the pixels.
  bool SolidCopyPen() const { return DashesOf(owner->Pen.Style()).empty() && owner->Pen.Mode() == pmCopy; }
  QRgb OpaquePenColor() const { return 0xFF000000u | (ToRgb(owner->Pen.Color()) & 0xFFFFFFu); }

  // Only the part of the line inside the drawable area is walked, from the step where it enters,
  // so a line reaching far outside the image costs what its visible pixels cost, and no
  // difference of coordinates overflows.
  void ThinLine(TPoint a, TPoint b) {
    if (a == b) return;  // the end is left out, so nothing is drawn
    const TLineSteps line(a, b);
    const auto [first, last] = line.Within(DrawableRect());
    if (first >= last) return;
    const TPixelRows pixels = Pixels();
    if (SolidCopyPen()) {
      line.Fill(pixels, first, last, OpaquePenColor());
      return;
    }
    const TPen& pen = owner->Pen;
    const QRgb color = ToRgb(pen.Color());
    const bool fillGaps = owner->Brush.Style() == bsSolid;
    const QRgb gapColor = ToRgb(owner->Brush.Color());
    const std::vector<int> dashes = DashesOf(pen.Style());
    // The dash pattern runs from the line's first step, seen or not.
    std::size_t run = 0;
    int left = 0;
    if (!dashes.empty()) {
      int cycle = 0;
      for (int d : dashes) cycle += d;
      int into = static_cast<int>(first % cycle);
      while (into >= dashes[run]) into -= dashes[run++];
      left = dashes[run] - into;
    }
    for (TLineWalk walk(line, first); walk.Step() < last; walk.Next()) {
      const bool on = dashes.empty() || run % 2 == 0;
      if (on || fillGaps) {
        const TPoint p = walk.Pixel();
        QRgb& pixel = pixels.origin[p.Y * pixels.stride + p.X];
        pixel = Rop2(pen.Mode(), on ? color : gapColor, pixel);
      }
      if (!dashes.empty() && --left == 0) {
        run = (run + 1) % dashes.size();
        left = dashes[run];
      }
    }
  }

  // The sides of a polyline under a one-pixel pen. Under a solid copying pen what every side
  // shares (the drawable area, the image's rows, the colour) is found once: a chart draws tens of
  // thousands of polylines per paint.
  void ThinPolyline(const TPoint* points, std::size_t count) {
    if (SolidCopyPen()) {
      DrawSolidPolyline(Pixels(), DrawableRect(), points, count, OpaquePenColor());
      return;
    }
    for (std::size_t i = 1; i < count; ++i) ThinLine(points[i - 1], points[i]);
  }

  // An ellipse under a solid one-pixel copying pen, drawn pixel by pixel as the original
  // platform draws it: the pixels whose centres lie inside the ellipse inscribed in the box
  // (right and bottom exclusive), those with a side neighbour outside in the pen colour, the
  // others in the solid brush colour (or left as they are under a clear brush). A small circle
  // is then round (a 4 x 4 mark loses its corners) and its colours exact. False (nothing drawn)
  // for other pens, pen modes and brushes, which the painter draws.
  bool ThinEllipse(int x1, int y1, int x2, int y2) {
    const TPen& pen = owner->Pen;
    const TBrushStyle brushStyle = owner->Brush.Style();
    if (!ThinPen() || pen.Style() != psSolid || pen.Mode() != pmCopy ||
        (brushStyle != bsSolid && brushStyle != bsClear))
      return false;
    End();
    const int h = y2 - y1;
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, rx = (x2 - x1) / 2.0, ry = h / 2.0;
    // The span [left, right) of each row, and an empty span above and below the box; a mark's
    // rows stay on the stack (a series paints a hundred thousand marks).
    using Span = std::pair<int, int>;
    std::array<Span, 66> local{};
    std::vector<Span> heap;
    if (h + 2 > int(local.size())) heap.assign(static_cast<std::size_t>(h) + 2, Span{0, 0});
    Span* const spans = heap.empty() ? local.data() : heap.data();
    for (int i = 0; i < h; ++i) {
      const double dy = (y1 + i + 0.5 - cy) / ry;
      const double meia = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
      // Pixel x is inside when |x + 0.5 - cx| <= meia.
      const int left = int(std::ceil(cx - meia - 0.5)), right = int(std::floor(cx + meia - 0.5)) + 1;
      if (left < right) spans[i + 1] = {left, right};
    }
    const QRgb penColor = 0xFF000000u | (ToRgb(pen.Color()) & 0xFFFFFFu);
    const QRgb brushColor = 0xFF000000u | (ToRgb(owner->Brush.Color()) & 0xFFFFFFu);
    const bool fill = brushStyle == bsSolid;
    const TRect area = DrawableRect();
    auto inside = [](const Span& s, int x) { return s.first <= x && x < s.second; };
    for (int i = 0; i < h; ++i) {
      const int y = y1 + i;
      if (y < area.Top || y >= area.Bottom) continue;
      const Span &above = spans[i], &row = spans[i + 1], &below = spans[i + 2];
      QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
      for (int x = std::max(row.first, area.Left); x < std::min(row.second, area.Right); ++x) {
        const bool edge = x == row.first || x == row.second - 1 || !inside(above, x) || !inside(below, x);
        if (edge) line[x] = penColor;
        else if (fill) line[x] = brushColor;
      }
    }
    return true;
  }

  // Fills the rectangle with the solid brush pixel by pixel, as the painter does with the copy pen
  // mode; false (nothing drawn) for another brush or pen mode, which the painter draws.
  bool FillSolid(const TRect& r) {
    if (owner->Brush.Style() != bsSolid || owner->Pen.Mode() != pmCopy) return false;
    End();
    TRect area;
    if (!IntersectRect(area, r, DrawableRect())) return true;
    const QRgb color = ToRgb(owner->Brush.Color());
    for (int y = area.Top; y < area.Bottom; ++y) {
      QRgb* line = reinterpret_cast<QRgb*>(image->scanLine(y));
      std::fill(line + area.Left, line + area.Right, color);
    }
    return true;
  }

  void Record(const char* name, std::initializer_list<int> args, const std::string& text = {}) {
    if (!recording) return;
    // A painting the owner owes is recorded before the call that brings it about.
    Prepare();
    TCanvasCall call;
    call.name = name;
    call.args.assign(args.begin(), args.end());
    call.text = text;
    call.penColor = owner->Pen.Color();
    call.penWidth = owner->Pen.Width();
    call.penStyle = owner->Pen.Style();
    call.penMode = owner->Pen.Mode();
    call.brushColor = owner->Brush.Color();
    call.brushStyle = owner->Brush.Style();
    calls.push_back(std::move(call));
  }

  void RecordPoints(const char* name, const TPoint* points, std::size_t count) {
    if (!recording) return;
    Record(name, {});
    for (std::size_t i = 0; i < count; ++i) {
      calls.back().args.push_back(points[i].X);
      calls.back().args.push_back(points[i].Y);
    }
  }
  void RecordPoints(const char* name, const std::vector<TPoint>& points) {
    RecordPoints(name, points.data(), points.size());
  }

  // A polyline drawn with the pen, the surface known to be there.
  void DrawPolyline(const TPoint* points, std::size_t count) {
    if (count < 2) return;
    if (ThinPen()) {
      ThinPolyline(points, count);
    } else {
      QPolygon polygon;
      for (std::size_t i = 0; i < count; ++i) polygon << QPoint(points[i].X, points[i].Y);
      ShapePainter(false).drawPolyline(polygon);
    }
  }

  void Changed() {
    if (owner->OnChange) owner->OnChange();
  }

  // Draws the source pixels onto this surface pixel by pixel, each combined by `combine`,
  // within the drawable area. The source rectangle is the size of the destination rectangle.
  template <class F>
  void Blend(const TRect& dest, const QImage& source, TPoint sourceOrigin, F combine) {
    if (!HasSurface()) return;
    End();
    TRect area;
    if (!IntersectRect(area, dest, DrawableRect())) return;
    // The columns and rows that have a source pixel, found once rather than per pixel.
    const int offsetX = sourceOrigin.X - dest.Left;
    const int xFrom = std::max(area.Left, -offsetX), xTo = std::min(area.Right, source.width() - offsetX);
    const int yFrom = std::max(area.Top, dest.Top - sourceOrigin.Y);
    const int yTo = std::min(area.Bottom, dest.Top - sourceOrigin.Y + source.height());
    for (int y = yFrom; y < yTo; ++y) {
      auto* d = reinterpret_cast<QRgb*>(image->scanLine(y));
      auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(sourceOrigin.Y + (y - dest.Top)));
      for (int x = xFrom; x < xTo; ++x) combine(s[x + offsetX], d[x]);
    }
  }
};

TCanvas::TCanvas() : impl_(std::make_unique<Impl>()) { impl_->owner = this; }
TCanvas::~TCanvas() { impl_->End(); }

TPoint TCanvas::PenPos() const { return impl_->penPos; }
void TCanvas::SetPenPos(TPoint p) { impl_->penPos = p; }

void TCanvas::MoveTo(int x, int y) {
  impl_->Record("MoveTo", {x, y});
  impl_->penPos = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  impl_->Record("LineTo", {x, y});
  TPoint from = impl_->penPos;
  impl_->penPos = {x, y};
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing() || from == TPoint{x, y}) return;
  if (impl_->ThinPen()) impl_->ThinLine(from, {x, y});
  else impl_->ShapePainter(false).drawLine(from.X, from.Y, x, y);
  impl_->Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  impl_->RecordPoints("Polyline", points);
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing() || points.size() < 2) return;
  impl_->DrawPolyline(points.data(), points.size());
  impl_->Changed();
}

namespace {
// A batch of one-pixel solid lines is cut into row bands for the workers once it has at least
// this many pixels: below it waking the workers costs more than it saves.
constexpr std::int64_t kBatchPixelsForBands = 100000;

// Each polyline of a batch as its first point and point count; counts past the points' end are
// cut short.
template <class F> void ForEachPolyline(const std::vector<TPoint>& points, const std::vector<int>& counts, F f) {
  std::size_t start = 0;
  for (const int n : counts) {
    const std::size_t size = std::min(static_cast<std::size_t>(std::max(n, 0)), points.size() - start);
    f(points.data() + start, size);
    start += size;
  }
}

// The pixels of the batch's sides, each at most the area's width and height together.
std::int64_t BatchPixels(const std::vector<TPoint>& points, const std::vector<int>& counts, const TRect& area) {
  const std::int64_t most = std::int64_t(area.Width()) + area.Height();
  std::int64_t pixels = 0;
  ForEachPolyline(points, counts, [&](const TPoint* p, std::size_t size) {
    for (std::size_t i = 1; i < size; ++i) {
      const std::int64_t dx = std::abs(std::int64_t(p[i].X) - p[i - 1].X);
      const std::int64_t dy = std::abs(std::int64_t(p[i].Y) - p[i - 1].Y);
      pixels += std::min(std::max(dx, dy), most);
    }
  });
  return pixels;
}
}  // namespace

void TCanvas::Polylines(const std::vector<TPoint>& points, const std::vector<int>& counts) {
  ForEachPolyline(points, counts,
                  [this](const TPoint* p, std::size_t size) { impl_->RecordPoints("Polyline", p, size); });
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing()) return;
  const TRect area = impl_->DrawableRect();
  TWorkerPool& pool = TWorkerPool::Shared();
  // One band per thread: more bands measured slower, each band going over the batch's sides once.
  if (pool.Threads() > 1 && impl_->ThinPen() && impl_->SolidCopyPen() &&
      BatchPixels(points, counts, area) >= kBatchPixelsForBands) {
    DrawSolidPolylines(impl_->Pixels(), area, points, counts, impl_->OpaquePenColor(),
                       pool.Threads(), &pool);
  } else {
    ForEachPolyline(points, counts, [this](const TPoint* p, std::size_t size) { impl_->DrawPolyline(p, size); });
  }
  impl_->Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  impl_->RecordPoints("Polygon", points);
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing() || points.size() < 2) return;
  QPolygon polygon;
  for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
  impl_->ShapePainter(true).drawPolygon(polygon, Qt::OddEvenFill);
  impl_->Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  impl_->Record("Rectangle", {x1, y1, x2, y2});
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const QBrush& brush = impl_->Brush();
  bool hasPen = Pen.Style() != psClear;
  // A one-pixel frame is drawn pixel by pixel, and its solid fill too, so that a run of small
  // rectangles (a series' square marks) never restarts the painter.
  if (!hasPen) {
    QPainter& p = impl_->ShapePainter(false);
    // Without a pen the filled area ends one pixel earlier on the right and at the bottom.
    if (brush.style() != Qt::NoBrush) p.fillRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), brush);
  } else {
    bool thin = impl_->ThinPen();
    int inset = thin ? 1 : 0;
    if (brush.style() != Qt::NoBrush && x2 - x1 > 2 * inset && y2 - y1 > 2 * inset) {
      const TRect inner = Rect(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
      if (!thin || !impl_->FillSolid(inner))
        impl_->ShapePainter(false).fillRect(QRect(inner.Left, inner.Top, inner.Width(), inner.Height()), brush);
    }
    if (!thin) {
      if (x2 > x1 && y2 > y1) impl_->ShapePainter(false).drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    } else if (x2 - x1 == 1 || y2 - y1 == 1) {
      // A frame one pixel thick: each pixel once.
      impl_->ThinLine({x1, y1}, {x2 - 1 + (x2 - x1 == 1 ? 0 : 1), y2 - 1 + (x2 - x1 == 1 ? 1 : 0)});
    } else if (x2 > x1 && y2 > y1) {
      // Around the frame, each side leaving out its last pixel, which starts the next side.
      TPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
      for (int i = 0; i < 4; ++i) impl_->ThinLine(corners[i], corners[i + 1]);
    }
  }
  impl_->Changed();
}

void TCanvas::FillRect(const TRect& r) {
  impl_->Record("FillRect", {r.Left, r.Top, r.Right, r.Bottom});
  if (!impl_->HasSurface() || Brush.Style() == bsClear || r.IsEmpty()) return;
  QPainter& p = impl_->Begin();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), impl_->Brush());
  impl_->Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  impl_->Record("FrameRect", {r.Left, r.Top, r.Right, r.Bottom});
  if (!impl_->HasSurface() || Brush.Style() == bsClear || r.IsEmpty()) return;
  QPainter& p = impl_->Begin();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QBrush& brush = impl_->Brush();
  int w = r.Width(), h = r.Height();
  p.fillRect(QRect(r.Left, r.Top, w, 1), brush);
  p.fillRect(QRect(r.Left, r.Bottom - 1, w, 1), brush);
  p.fillRect(QRect(r.Left, r.Top, 1, h), brush);
  p.fillRect(QRect(r.Right - 1, r.Top, 1, h), brush);
  impl_->Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  impl_->Record("Ellipse", {x1, y1, x2, y2});
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing() || x2 == x1 || y2 == y1) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (!impl_->ThinEllipse(x1, y1, x2, y2))
    impl_->ShapePainter(true).drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
  impl_->Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  impl_->Record("RoundRect", {x1, y1, x2, y2, cornerWidth, cornerHeight});
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing() || x2 == x1 || y2 == y1) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  impl_->ShapePainter(true).drawRoundedRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1),
                                            cornerWidth / 2.0, cornerHeight / 2.0);
  impl_->Changed();
}

namespace {
// Start and span (in 1/16 degree, counter-clockwise) of an arc given by two rays from the centre
// of its box; equal rays give the full ellipse.
std::pair<int, int> ArcAngles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double start = std::atan2(cy - y3, x3 - cx) * 180 / std::numbers::pi;
  double end = std::atan2(cy - y4, x4 - cx) * 180 / std::numbers::pi;
  double span = end - start;
  while (span <= 0) span += 360;
  return {int(std::nearbyint(start * 16)), int(std::nearbyint(span * 16))};
}
}  // namespace

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  impl_->Record("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing()) return;
  auto [start, span] = ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4);
  impl_->ShapePainter(false).drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), start, span);
  impl_->Changed();
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  impl_->Record("Pie", {x1, y1, x2, y2, x3, y3, x4, y4});
  if (!impl_->HasSurface() || impl_->PenModeDrawsNothing()) return;
  auto [start, span] = ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4);
  impl_->ShapePainter(true).drawPie(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), start, span);
  impl_->Changed();
}

void TCanvas::GradientFill(const TRect& r, TColor from, TColor to, TGradientDirection direction) {
  impl_->Record("GradientFill", {r.Left, r.Top, r.Right, r.Bottom, from, to, int(direction)});
  if (!impl_->HasSurface() || r.IsEmpty()) return;
  QPainter& p = impl_->Begin();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  TColor a = ColorToRGB(from), b = ColorToRGB(to);
  int n = direction == gdHorizontal ? r.Width() : r.Height();
  for (int i = 0; i < n; ++i) {
    auto channel = [&](int ca, int cb) {
      return n == 1 ? ca : int(std::nearbyint(ca + double(cb - ca) * i / (n - 1)));
    };
    QColor c(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
    if (direction == gdHorizontal) p.fillRect(QRect(r.Left + i, r.Top, 1, r.Height()), c);
    else p.fillRect(QRect(r.Left, r.Top + i, r.Width(), 1), c);
  }
  impl_->Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  impl_->Record("TextOut", {x, y}, text);
  int width = TextWidth(text);
  impl_->penPos = {x + width, y};
  if (!impl_->HasSurface() || text.empty()) return;
  QPainter& p = impl_->Begin();
  const QFont& font = impl_->Font();
  QFontMetrics metrics(font);
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.translate(x, y);
  if (Font.Orientation() != 0) p.rotate(-Font.Orientation() / 10.0);
  if (Brush.Style() != bsClear)
    p.fillRect(QRect(0, 0, width, metrics.height()), QColor::fromRgb(ToRgb(Brush.Color())));
  p.setFont(font);
  p.setPen(QColor::fromRgb(ToRgb(Font.Color())));
  p.drawText(0, metrics.ascent(), QString::fromStdString(text));
  p.restore();
  impl_->Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  impl_->Record("TextRect", {r.Left, r.Top, r.Right, r.Bottom, x, y}, text);
  if (!impl_->HasSurface()) return;
  QPainter& p = impl_->Begin();
  const QFont& font = impl_->Font();
  QFontMetrics metrics(font);
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QRect box(r.Left, r.Top, r.Width(), r.Height());
  p.setClipRect(box, Qt::IntersectClip);
  if (Brush.Style() != bsClear) p.fillRect(box, QColor::fromRgb(ToRgb(Brush.Color())));
  p.setFont(font);
  p.setPen(QColor::fromRgb(ToRgb(Font.Color())));
  p.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
  p.restore();
  impl_->Changed();
}

int TCanvas::TextWidth(const std::string& text) { return TextExtent(text).cx; }
int TCanvas::TextHeight(const std::string& text) { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(const std::string& text) {
  bridge::EnsureGuiApplication();
  QFontMetrics metrics(impl_->Font());
  return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

TTextMetric TCanvas::GetTextMetrics() {
  bridge::EnsureGuiApplication();
  const QFont& font = impl_->Font();
  QFontMetrics metrics(font);
  TTextMetric m;
  m.tmAscent = metrics.ascent();
  m.tmDescent = metrics.descent();
  m.tmHeight = metrics.height();
  m.tmInternalLeading = std::max(0, metrics.height() - font.pixelSize());
  m.tmExternalLeading = std::max(0, metrics.leading());
  m.tmAveCharWidth = metrics.averageCharWidth();
  return m;
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!impl_->DrawableRect().Contains({x, y})) return -1;
  impl_->End();
  return bridge::FromQRgb(impl_->image->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  impl_->Record("SetPixel", {x, y, color});
  if (!impl_->DrawableRect().Contains({x, y})) return;
  impl_->End();
  reinterpret_cast<QRgb*>(impl_->image->scanLine(y))[x] = ToRgb(color);
  impl_->Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
  impl_->Record("Draw", {x, y, graphic.Width(), graphic.Height()});
  const TBitmap& bitmap = graphic.AsBitmap();
  if (!impl_->HasSurface() || bitmap.Empty()) return;
  const QImage& source = bridge::ReadImage(bitmap);
  TRect dest = Bounds(x, y, source.width(), source.height());
  if (bitmap.Transparent) {
    QRgb key = ToRgb(bitmap.TransparentColor) & 0xFFFFFFu;
    impl_->Blend(dest, source, {0, 0}, [key](QRgb s, QRgb& d) {
      if ((s & 0xFFFFFFu) != key) d = 0xFF000000u | s;
    });
  } else {
    impl_->Blend(dest, source, {0, 0}, [](QRgb s, QRgb& d) { d = 0xFF000000u | s; });
  }
  impl_->Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic, std::uint8_t opacity) {
  impl_->Record("DrawOpacity", {x, y, graphic.Width(), graphic.Height(), opacity});
  const TBitmap& bitmap = graphic.AsBitmap();
  AlphaBlend(*this, Bounds(x, y, bitmap.Width(), bitmap.Height()), *bitmap.Canvas(),
             Bounds(0, 0, bitmap.Width(), bitmap.Height()), opacity);
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
  impl_->Record("StretchDraw", {r.Left, r.Top, r.Right, r.Bottom});
  const TBitmap& bitmap = graphic.AsBitmap();
  if (!impl_->HasSurface() || bitmap.Empty() || r.IsEmpty()) return;
  QImage scaled = bridge::ReadImage(bitmap).scaled(r.Width(), r.Height(), Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation);
  impl_->Blend(r, scaled, {0, 0}, [](QRgb s, QRgb& d) { d = 0xFF000000u | s; });
  impl_->Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& source, const TRect& sourceRect) {
  impl_->Record("CopyRect", {dest.Left, dest.Top, dest.Right, dest.Bottom, sourceRect.Left,
                             sourceRect.Top, sourceRect.Right, sourceRect.Bottom});
  if (!impl_->HasSurface() || !source.impl_->HasSurface() || dest.IsEmpty() ||
      sourceRect.IsEmpty())
    return;
  source.impl_->End();
  QImage part = source.impl_->image->copy(sourceRect.Left, sourceRect.Top, sourceRect.Width(),
                                          sourceRect.Height());
  if (part.width() != dest.Width() || part.height() != dest.Height())
    part = part.scaled(dest.Width(), dest.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  TCopyMode mode = CopyMode;
  impl_->Blend(dest, part, {0, 0}, [mode](QRgb s, QRgb& d) { d = Combine(s, d, mode); });
  impl_->Changed();
}

TRect TCanvas::ClipRect() const { return impl_->hasClip ? impl_->clip : impl_->Bounds(); }

void TCanvas::SetClipRect(const TRect& r) {
  impl_->Record("SetClipRect", {r.Left, r.Top, r.Right, r.Bottom});
  impl_->End();
  impl_->hasClip = true;
  impl_->clip = r;
}

void TCanvas::RemoveClipRect() {
  impl_->Record("RemoveClipRect", {});
  impl_->End();
  impl_->hasClip = false;
}

void TCanvas::Lock() { ++impl_->lockCount; }
void TCanvas::Unlock() {
  if (impl_->lockCount > 0) --impl_->lockCount;
}
int TCanvas::LockCount() const { return impl_->lockCount; }

// What the canvas's owner owes (a painting) is done before the recording starts, stops, is
// cleared or read, so the recording holds what it would hold had the painting been done at once.
void TCanvas::StartRecording() {
  impl_->Prepare();
  impl_->recording = true;
}
void TCanvas::StopRecording() {
  impl_->Prepare();
  impl_->recording = false;
}
void TCanvas::ClearRecording() {
  impl_->Prepare();
  impl_->calls.clear();
}
const std::vector<TCanvasCall>& TCanvas::Recording() const {
  impl_->Prepare();
  return impl_->calls;
}

int TCanvas::SurfaceWidth() const { return impl_->HasSurface() ? impl_->image->width() : 0; }
int TCanvas::SurfaceHeight() const { return impl_->HasSurface() ? impl_->image->height() : 0; }

// Rectangles in one call. Under a solid one-pixel copying pen and a solid or clear brush, the
// pixels Rectangle leaves are the frame's, in the pen colour, and inside them the brush's: its
// four frame sides cover the border rows and columns, and its fill the rest. Those are written
// here straight into the image's rows, clipped to the drawable area found once. Any other pen or
// brush draws rectangle by rectangle.
void TCanvas::Rectangles(const std::vector<TRect>& rects) {
  Impl& impl = *impl_;
  const bool direct = impl.HasSurface() && Pen.Width() <= 1 && Pen.Style() == psSolid && Pen.Mode() == pmCopy &&
                      (Brush.Style() == bsSolid || Brush.Style() == bsClear);
  if (!direct) {
    for (const TRect& r : rects) Rectangle(r);
    return;
  }
  const TRect area = impl.DrawableRect();
  const TPixelRows pixels = impl.Pixels();
  const QRgb pen = impl.OpaquePenColor();
  const QRgb brush = ToRgb(Brush.Color());
  const bool fill = Brush.Style() == bsSolid;
  for (const TRect& asked : rects) {
    impl.Record("Rectangle", {asked.Left, asked.Top, asked.Right, asked.Bottom});
    const TRect r = Rect(std::min(asked.Left, asked.Right), std::min(asked.Top, asked.Bottom),
                         std::max(asked.Left, asked.Right), std::max(asked.Top, asked.Bottom));
    TRect c;
    if (!IntersectRect(c, r, area)) continue;
    const int innerLeft = std::max(c.Left, r.Left + 1), innerRight = std::min(c.Right, r.Right - 1);
    for (int y = c.Top; y < c.Bottom; ++y) {
      QRgb* const line = pixels.origin + y * pixels.stride;
      if (y == r.Top || y == r.Bottom - 1) {
        std::fill(line + c.Left, line + c.Right, pen);
        continue;
      }
      if (c.Left == r.Left) line[r.Left] = pen;
      if (c.Right == r.Right) line[r.Right - 1] = pen;
      if (fill && innerLeft < innerRight) std::fill(line + innerLeft, line + innerRight, brush);
    }
  }
  if (!rects.empty()) impl.Changed();
}

void BitBlt(TCanvas& dest, int x, int y, int w, int h, TCanvas& source, int sx, int sy,
            TCopyMode mode) {
  TCopyMode saved = dest.CopyMode;
  dest.CopyMode = mode;
  dest.CopyRect(Bounds(x, y, w, h), source, Bounds(sx, sy, w, h));
  dest.CopyMode = saved;
}

void AlphaBlend(TCanvas& dest, const TRect& destRect, TCanvas& source, const TRect& sourceRect,
                std::uint8_t alpha) {
  TCanvas::Impl& d = dest.GetImpl();
  TCanvas::Impl& s = source.GetImpl();
  d.Record("AlphaBlend", {destRect.Left, destRect.Top, destRect.Right, destRect.Bottom, alpha});
  if (!d.HasSurface() || !s.HasSurface()) return;
  s.End();
  const int a = alpha;
  d.Blend(destRect, *s.image, sourceRect.TopLeft(), [a](QRgb sp, QRgb& dp) {
    auto mix = [a](int sc, int dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
    dp = qRgb(mix(qRed(sp), qRed(dp)), mix(qGreen(sp), qGreen(dp)), mix(qBlue(sp), qBlue(dp)));
  });
  d.Changed();
}

void TransparentBlt(TCanvas& dest, const TRect& destRect, TCanvas& source,
                    const TRect& sourceRect, TColor keyColor) {
  TCanvas::Impl& d = dest.GetImpl();
  TCanvas::Impl& s = source.GetImpl();
  d.Record("TransparentBlt", {destRect.Left, destRect.Top, destRect.Right, destRect.Bottom,
                              keyColor});
  if (!d.HasSurface() || !s.HasSurface() || destRect.IsEmpty() || sourceRect.IsEmpty()) return;
  s.End();
  QImage part = s.image->copy(sourceRect.Left, sourceRect.Top, sourceRect.Width(),
                              sourceRect.Height());
  if (part.width() != destRect.Width() || part.height() != destRect.Height())
    part = part.scaled(destRect.Width(), destRect.Height(), Qt::IgnoreAspectRatio,
                       Qt::FastTransformation);
  QRgb key = ToRgb(keyColor) & 0xFFFFFFu;
  d.Blend(destRect, part, {0, 0}, [key](QRgb sp, QRgb& dp) {
    if ((sp & 0xFFFFFFu) != key) dp = 0xFF000000u | sp;
  });
  d.Changed();
}

void DrawScrollArrow(TCanvas& canvas, const TRect& r, TScrollArrow direction) {
  int size = std::max(2, std::min(r.Width(), r.Height()) / 4);
  int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  std::vector<TPoint> points;
  switch (direction) {
    case saUp: points = {{cx, cy - size / 2}, {cx - size, cy + size / 2}, {cx + size, cy + size / 2}}; break;
    case saDown: points = {{cx, cy + size / 2}, {cx - size, cy - size / 2}, {cx + size, cy - size / 2}}; break;
    case saLeft: points = {{cx - size / 2, cy}, {cx + size / 2, cy - size}, {cx + size / 2, cy + size}}; break;
    case saRight: points = {{cx + size / 2, cy}, {cx - size / 2, cy - size}, {cx - size / 2, cy + size}}; break;
  }
  TBrush savedBrush = canvas.Brush;
  canvas.Brush.SetColor(canvas.Pen.Color());
  canvas.Brush.SetStyle(bsSolid);
  canvas.Polygon(points);
  canvas.Brush = savedBrush;
}

namespace bridge {

void BindCanvas(TCanvas& canvas, QImage* surface, void (*prepare)(void*), void* context) {
  TCanvas::Impl& impl = canvas.GetImpl();
  impl.End();
  impl.image = surface;
  impl.prepare = prepare;
  impl.prepareContext = context;
}

void FlushCanvas(TCanvas& canvas) { canvas.GetImpl().End(); }

void KeepingDrawingState(TCanvas& canvas, const std::function<void()>& action) {
  // The state is given back on every way out, a throw included: the drawing that follows must
  // not take over the pen or clip of an action that failed half-way.
  struct Restore {
    TCanvas& canvas;
    TCanvas::Impl& impl = canvas.GetImpl();
    const TPen pen = canvas.Pen;
    const TBrush brush = canvas.Brush;
    const TFont font = canvas.Font;
    const TCopyMode copyMode = canvas.CopyMode;
    const TPoint penPos = impl.penPos;
    const bool hasClip = impl.hasClip;
    const TRect clip = impl.clip;
    ~Restore() {
      canvas.Pen = pen;
      canvas.Brush = brush;
      canvas.Font = font;
      canvas.CopyMode = copyMode;
      impl.penPos = penPos;
      if (impl.hasClip != hasClip || (hasClip && !(impl.clip == clip))) {
        impl.End();
        impl.hasClip = hasClip;
        impl.clip = clip;
      }
    }
  } restore{canvas};
  action();
}

QImage* CanvasSurface(TCanvas& canvas) {
  TCanvas::Impl& impl = canvas.GetImpl();
  impl.End();
  return impl.HasSurface() ? impl.image : nullptr;
}

void CanvasChanged(TCanvas& canvas) { canvas.GetImpl().Changed(); }

}  // namespace bridge

}  // namespace platform
