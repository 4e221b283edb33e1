#pragma once
// The pixels of a one-pixel line as the canvas draws it, for any int ends: one pixel per step
// along the line's longer direction, the end left out, and before step i, c(i) = floor((2 i minor
// + major) / (2 major)) steps taken along the shorter one, the count of Bresenham's walk (minor
// and major: the line's extents along the shorter and the longer direction). A line is found
// where it crosses a rectangle from that formula, so clipping never moves a pixel and a line far
// outside the image costs no walk; polylines of one solid colour can be drawn by several threads
// at once, each writing only its own band of rows.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Types.h"

namespace platform {

class TWorkerPool;

// A 32-bit pixel image's memory: pixel (x, y) is origin[y * stride + x].
struct TPixelRows {
  std::uint32_t* origin = nullptr;
  std::ptrdiff_t stride = 0;
};

// The steps of the line from a to b, b left out.
class TLineSteps {
 public:
  TLineSteps(TPoint a, TPoint b);

  // The line's pixels, one per step; 0 when a == b.
  std::int64_t Steps() const { return major_; }
  // The steps [first, last) whose pixels lie in r; first >= last when none does (a line crosses
  // a rectangle at most once).
  std::pair<std::int64_t, std::int64_t> Within(const TRect& r) const;
  // The pixel of step i (0 <= i < Steps()).
  TPoint PixelAt(std::int64_t i) const;
  // Writes the colour into the pixels of steps [first, last), all of which must lie in the image.
  void Fill(TPixelRows pixels, std::int64_t first, std::int64_t last, std::uint32_t colour) const;

 private:
  friend class TLineWalk;
  // Steps taken along the shorter direction before step i.
  std::int64_t CountAt(std::int64_t i) const;
  // The first step before which k steps along the shorter direction were taken (Steps() if none).
  std::int64_t FirstWithCount(std::int64_t k) const;

  TPoint a_;
  bool xMajor_ = true;
  std::int64_t major_ = 0, minor_ = 0;
  int majorSign_ = 1, minorSign_ = 1;
  // For lines under kFixedPointSteps pixels long: ceil(minor 2^32 / major); the count before step
  // i is then (i increment + 2^31) >> 32, equal to c(i), found without waiting for step i - 1.
  std::int64_t increment_ = 0;
};

// The line's pixels one by one from a step on, for drawing that reads each pixel (pen modes,
// styled pens) or lines too long for the fixed-point count; the count kept as an exact remainder.
class TLineWalk {
 public:
  TLineWalk(const TLineSteps& line, std::int64_t first);
  std::int64_t Step() const { return step_; }
  TPoint Pixel() const;
  void Next();

 private:
  bool xMajor_;
  std::int64_t step_, majorAt_, minorAt_, remainder_, twiceMajor_, twiceMinor_;
  int majorSign_, minorSign_;
};

// Lines shorter than this many pixels along their longer direction find their shorter-direction
// count from a 32.32 fixed-point sum (exact while under 46,341).
constexpr std::int64_t kFixedPointSteps = 46000;

// A polyline's sides in one colour, clipped to `area` (which must lie in the image).
void DrawSolidPolyline(TPixelRows pixels, const TRect& area, const TPoint* points, std::size_t count,
                       std::uint32_t colour);
// Polylines one after another in `points` (counts[j] points in polyline j), in one colour, clipped
// to `area`: the area's rows are cut into `bands` bands run as jobs of the pool (on the calling
// thread alone without one), each drawing every polyline in order within its own rows. Every
// pixel then gets the writes it gets from DrawSolidPolyline on each polyline in turn.
void DrawSolidPolylines(TPixelRows pixels, const TRect& area, const std::vector<TPoint>& points,
                        const std::vector<int>& counts, std::uint32_t colour, int bands, TWorkerPool* pool);

}  // namespace platform
