#include "platform/LineSteps.h"

#include <algorithm>
#include <functional>

#include "platform/WorkerPool.h"

namespace platform {

namespace {

// Products of a step and an extent reach 2^65, beyond 64 bits.
__extension__ typedef unsigned __int128 Wide;

constexpr std::int64_t kHalf = std::int64_t(1) << 31, kOne = std::int64_t(1) << 32;

// The steps i (0 <= i < steps) whose coordinate start + sign i lies in [low, high).
std::pair<std::int64_t, std::int64_t> StepsBetween(std::int64_t start, int sign, std::int64_t low,
                                                   std::int64_t high) {
  return sign > 0 ? std::pair{low - start, high - start} : std::pair{start - high + 1, start - low + 1};
}

}  // namespace

TLineSteps::TLineSteps(TPoint a, TPoint b) : a_(a) {
  const std::int64_t dx = std::int64_t(b.X) - a.X, dy = std::int64_t(b.Y) - a.Y;
  const std::int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  xMajor_ = ax >= ay;
  major_ = xMajor_ ? ax : ay;
  minor_ = xMajor_ ? ay : ax;
  majorSign_ = (xMajor_ ? dx : dy) > 0 ? 1 : -1;
  minorSign_ = (xMajor_ ? dy : dx) > 0 ? 1 : -1;
  if (major_ > 0 && major_ < kFixedPointSteps) increment_ = ((minor_ << 32) + major_ - 1) / major_;
}

std::int64_t TLineSteps::CountAt(std::int64_t i) const {
  if (major_ < kFixedPointSteps) return (i * increment_ + kHalf) >> 32;
  return static_cast<std::int64_t>((Wide(2 * i) * Wide(minor_) + Wide(major_)) / Wide(2 * major_));
}

std::int64_t TLineSteps::FirstWithCount(std::int64_t k) const {
  if (k <= 0) return 0;
  if (k > minor_) return major_;  // the count never passes minor
  std::int64_t first;
  if (major_ < kFixedPointSteps) {
    // (i increment + 2^31) >> 32 >= k  <=>  i increment >= k 2^32 - 2^31.
    first = (k * kOne - kHalf + increment_ - 1) / increment_;
  } else {
    // 2 i minor + major >= 2 k major  <=>  i >= (2k - 1) major / (2 minor).
    const Wide top = Wide(2 * k - 1) * Wide(major_), bottom = Wide(2 * minor_);
    first = static_cast<std::int64_t>((top + bottom - 1) / bottom);
  }
  return std::min(first, major_);
}

std::pair<std::int64_t, std::int64_t> TLineSteps::Within(const TRect& r) const {
  if (major_ == 0 || r.IsEmpty()) return {0, 0};
  const std::int64_t endMajor = (xMajor_ ? a_.X : a_.Y) + std::int64_t(majorSign_) * major_;
  const std::int64_t endMinor = (xMajor_ ? a_.Y : a_.X) + std::int64_t(minorSign_) * minor_;
  const std::int64_t startMajor = xMajor_ ? a_.X : a_.Y, startMinor = xMajor_ ? a_.Y : a_.X;
  const std::int64_t lowMajor = xMajor_ ? r.Left : r.Top, highMajor = xMajor_ ? r.Right : r.Bottom;
  const std::int64_t lowMinor = xMajor_ ? r.Top : r.Left, highMinor = xMajor_ ? r.Bottom : r.Right;
  // Both ends inside: so is every pixel.
  if (lowMajor <= std::min(startMajor, endMajor) && std::max(startMajor, endMajor) < highMajor &&
      lowMinor <= std::min(startMinor, endMinor) && std::max(startMinor, endMinor) < highMinor)
    return {0, major_};
  // The line's box misses the rectangle.
  if (std::max(startMajor, endMajor) < lowMajor || std::min(startMajor, endMajor) >= highMajor ||
      std::max(startMinor, endMinor) < lowMinor || std::min(startMinor, endMinor) >= highMinor)
    return {0, 0};
  auto [first, last] = StepsBetween(startMajor, majorSign_, lowMajor, highMajor);
  const auto [fromCount, toCount] = StepsBetween(startMinor, minorSign_, lowMinor, highMinor);
  first = std::max({first, std::int64_t(0), FirstWithCount(fromCount)});
  last = std::min({last, major_, FirstWithCount(toCount)});
  return {first, std::max(first, last)};
}

TPoint TLineSteps::PixelAt(std::int64_t i) const {
  const std::int64_t alongMajor = (xMajor_ ? a_.X : a_.Y) + majorSign_ * i;
  const std::int64_t alongMinor = (xMajor_ ? a_.Y : a_.X) + minorSign_ * CountAt(i);
  return xMajor_ ? TPoint{int(alongMajor), int(alongMinor)} : TPoint{int(alongMinor), int(alongMajor)};
}

// Under kFixedPointSteps the shorter-direction offset of each pixel is read off a 32.32 sum that
// grows by the increment per step, so no step waits for the last one's decision. Going the
// negative way the sum runs down from 2^32 - 1 - 2^31, whose arithmetic shift is minus the count,
// so one loop serves both ways. The sum at `first` is taken as start + first * step, the value
// the loop reaches from step 0, and its whole part is moved into the first pixel's address.
void TLineSteps::Fill(TPixelRows pixels, std::int64_t first, std::int64_t last, std::uint32_t colour) const {
  if (first >= last) return;
  if (major_ >= kFixedPointSteps) {
    for (TLineWalk walk(*this, first); walk.Step() < last; walk.Next()) {
      const TPoint p = walk.Pixel();
      pixels.origin[p.Y * pixels.stride + p.X] = colour;
    }
    return;
  }
  const TPoint p = PixelAt(first);
  std::uint32_t* pixel = pixels.origin + p.Y * pixels.stride + p.X;
  const std::int64_t step = minorSign_ > 0 ? increment_ : -increment_;
  std::int64_t sum = (minorSign_ > 0 ? kHalf : kOne - 1 - kHalf) + first * step;
  sum &= kOne - 1;
  const int n = static_cast<int>(last - first);
  const std::ptrdiff_t line = pixels.stride;
  if (xMajor_) {
    for (int i = 0; i < n; ++i, sum += step, pixel += majorSign_) pixel[(sum >> 32) * line] = colour;
  } else {
    const std::ptrdiff_t down = majorSign_ * line;
#pragma GCC unroll 4
    for (int i = 0; i < n; ++i, sum += step, pixel += down) pixel[sum >> 32] = colour;
  }
}

TLineWalk::TLineWalk(const TLineSteps& line, std::int64_t first)
    : xMajor_(line.xMajor_),
      step_(first),
      majorAt_((line.xMajor_ ? line.a_.X : line.a_.Y) + line.majorSign_ * first),
      twiceMajor_(2 * line.major_),
      twiceMinor_(2 * line.minor_),
      majorSign_(line.majorSign_),
      minorSign_(line.minorSign_) {
  const Wide top = Wide(2 * first) * Wide(line.minor_) + Wide(line.major_);
  minorAt_ = (line.xMajor_ ? line.a_.Y : line.a_.X) +
             line.minorSign_ * static_cast<std::int64_t>(top / Wide(twiceMajor_));
  remainder_ = static_cast<std::int64_t>(top % Wide(twiceMajor_));
}

TPoint TLineWalk::Pixel() const {
  return xMajor_ ? TPoint{int(majorAt_), int(minorAt_)} : TPoint{int(minorAt_), int(majorAt_)};
}

void TLineWalk::Next() {
  ++step_;
  majorAt_ += majorSign_;
  remainder_ += twiceMinor_;
  if (remainder_ >= twiceMajor_) {
    remainder_ -= twiceMajor_;
    minorAt_ += minorSign_;
  }
}

void DrawSolidPolyline(TPixelRows pixels, const TRect& area, const TPoint* points, std::size_t count,
                       std::uint32_t colour) {
  for (std::size_t i = 1; i < count; ++i) {
    const TPoint a = points[i - 1], b = points[i];
    if (std::max(a.Y, b.Y) < area.Top || std::min(a.Y, b.Y) >= area.Bottom) continue;
    const TLineSteps line(a, b);
    const auto [first, last] = line.Within(area);
    line.Fill(pixels, first, last, colour);
  }
}

namespace {

// The bands of an area's rows: band j runs from Top(j) to Top(j + 1).
struct TBands {
  TRect area;
  int count;
  int Top(int j) const { return area.Top + static_cast<int>(std::int64_t(area.Height()) * j / count); }
  TRect Rows(int j) const { return {area.Left, Top(j), area.Right, Top(j + 1)}; }
  // The band of row y (inside the area).
  int Of(int y) const {
    int j = static_cast<int>(std::int64_t(y - area.Top) * count / area.Height());
    while (j + 1 < count && Top(j + 1) <= y) ++j;
    while (Top(j) > y) --j;
    return j;
  }
};

// A run of polylines' sides that may reach the area, and for each band the ones that reach its
// rows, in the polylines' order.
struct TChunk {
  std::vector<TLineSteps> lines;
  std::vector<std::vector<std::uint32_t>> inBand;
};

}  // namespace

// Two rounds of jobs: the polylines are cut into chunks whose sides are measured once and sorted
// into the bands they reach; then each band draws its sides chunk after chunk, so in the batch's
// order, within its own rows.
void DrawSolidPolylines(TPixelRows pixels, const TRect& area, const std::vector<TPoint>& points,
                        const std::vector<int>& counts, std::uint32_t colour, int bands, TWorkerPool* pool) {
  if (area.IsEmpty() || counts.empty()) return;
  const TBands cut{area, std::clamp(bands, 1, area.Height())};
  auto run = [pool](int jobs, const std::function<void(int)>& job) {
    if (pool) pool->Run(jobs, job);
    else
      for (int j = 0; j < jobs; ++j) job(j);
  };
  // Where each polyline starts in the points.
  std::vector<std::size_t> starts(counts.size() + 1, 0);
  for (std::size_t j = 0; j < counts.size(); ++j)
    starts[j + 1] = starts[j] + std::min(static_cast<std::size_t>(std::max(counts[j], 0)), points.size() - starts[j]);
  const int chunks = static_cast<int>(std::min<std::size_t>(counts.size(), pool ? std::size_t(pool->Threads()) * 2 : 1));
  std::vector<TChunk> chunk(static_cast<std::size_t>(chunks));
  run(chunks, [&](int c) {
    TChunk& mine = chunk[static_cast<std::size_t>(c)];
    mine.inBand.resize(static_cast<std::size_t>(cut.count));
    const std::size_t from = counts.size() * static_cast<std::size_t>(c) / static_cast<std::size_t>(chunks);
    const std::size_t to = counts.size() * static_cast<std::size_t>(c + 1) / static_cast<std::size_t>(chunks);
    mine.lines.reserve(starts[to] - starts[from]);
    for (std::size_t polyline = from; polyline < to; ++polyline) {
      for (std::size_t k = starts[polyline] + 1; k < starts[polyline + 1]; ++k) {
        const TPoint a = points[k - 1], b = points[k];
        const int top = std::max(std::min(a.Y, b.Y), area.Top), bottom = std::min(std::max(a.Y, b.Y), area.Bottom - 1);
        if (top > bottom || std::max(a.X, b.X) < area.Left || std::min(a.X, b.X) >= area.Right || a == b) continue;
        const auto index = static_cast<std::uint32_t>(mine.lines.size());
        mine.lines.emplace_back(a, b);
        for (int j = cut.Of(top), last = cut.Of(bottom); j <= last; ++j)
          mine.inBand[static_cast<std::size_t>(j)].push_back(index);
      }
    }
  });
  run(cut.count, [&](int j) {
    const TRect rows = cut.Rows(j);
    for (const TChunk& c : chunk) {
      for (const std::uint32_t index : c.inBand[static_cast<std::size_t>(j)]) {
        const TLineSteps& line = c.lines[index];
        const auto [first, last] = line.Within(rows);
        line.Fill(pixels, first, last, colour);
      }
    }
  });
}

}  // namespace platform
