// The canvas's pixel rules, on bitmaps.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Library.h"
#include "platform/LineSteps.h"
#include "platform/TextAdvances.h"
#include "platform/WorkerPool.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

// A white bitmap to draw on; the pixels that are not white afterwards are what was drawn.
class CanvasTest : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    bitmap.SetSize(40, 30);
  }
  TCanvas& canvas() { return *bitmap.Canvas(); }
  TColor At(int x, int y) { return canvas().Pixel(x, y); }
  // The drawn pixels as "x,y" texts in row order.
  std::vector<std::string> Drawn() {
    std::vector<std::string> points;
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (At(x, y) != clWhite) points.push_back(std::to_string(x) + "," + std::to_string(y));
    return points;
  }
  TRect DrawnBox() {
    TRect box{1000, 1000, -1, -1};
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x)
        if (At(x, y) != clWhite) {
          box.Left = std::min(box.Left, x);
          box.Top = std::min(box.Top, y);
          box.Right = std::max(box.Right, x + 1);
          box.Bottom = std::max(box.Bottom, y + 1);
        }
    return box;
  }
  TBitmap bitmap;
};

struct LineCase {
  TPoint from, to;
  std::vector<std::string> pixels;
};

TEST_F(CanvasTest, LineToLeavesTheEndPixelOut) {
  const LineCase cases[] = {
      {{2, 3}, {6, 3}, {"2,3", "3,3", "4,3", "5,3"}},
      {{4, 6}, {4, 2}, {"4,3", "4,4", "4,5", "4,6"}},
      {{1, 1}, {4, 4}, {"1,1", "2,2", "3,3"}},
      {{5, 5}, {5, 5}, {}},  // a line of length zero draws nothing
  };
  for (const LineCase& c : cases) {
    bitmap.Canvas()->Brush.SetColor(clWhite);
    canvas().FillRect(Rect(0, 0, 40, 30));
    canvas().Pen.SetColor(clBlack);
    canvas().MoveTo(c.from.X, c.from.Y);
    canvas().LineTo(c.to.X, c.to.Y);
    EXPECT_EQ(Drawn(), c.pixels) << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y;
    EXPECT_EQ(canvas().PenPos(), c.to);
  }
}

// A solid copying line inside the image is written straight into the pixels, drawn alone or as a
// polyline's side; a merging pen takes the pixel-by-pixel way. On black all leave the same pixels,
// for every slope of a fan of lines from the centre to each pixel of the border.
TEST_F(CanvasTest, DirectLinesHaveThePixelsOfThePixelByPixelWay) {
  auto fan = [&](TPenMode mode, bool polyline) {
    canvas().Pen.SetColor(clRed);
    canvas().Pen.SetMode(mode);
    std::vector<std::vector<std::string>> lines;
    auto line = [&](int x, int y) {
      canvas().Brush.SetColor(clBlack);
      canvas().FillRect(Rect(0, 0, 40, 30));
      if (polyline) {
        canvas().Polyline({{20, 15}, {x, y}});
      } else {
        canvas().MoveTo(20, 15);
        canvas().LineTo(x, y);
      }
      std::vector<std::string> red;
      for (int py = 0; py < 30; ++py)
        for (int px = 0; px < 40; ++px)
          if (At(px, py) == clRed) red.push_back(std::to_string(px) + "," + std::to_string(py));
      lines.push_back(red);
    };
    for (int x = 0; x < 40; ++x) line(x, 0), line(x, 29);
    for (int y = 1; y < 29; ++y) line(0, y), line(39, y);
    return lines;
  };
  const auto perPixel = fan(pmMerge, false);
  for (const bool polyline : {false, true}) {
    const auto direct = fan(pmCopy, polyline);
    ASSERT_EQ(direct.size(), perPixel.size());
    for (std::size_t i = 0; i < direct.size(); ++i) {
      EXPECT_FALSE(direct[i].empty()) << i;
      EXPECT_EQ(direct[i], perPixel[i]) << i << (polyline ? " polyline" : " line");
    }
  }
}

// A polyline's point repeated makes a side of length zero, which draws nothing (as a line of
// length zero does), under the direct way and the pixel-by-pixel one alike.
TEST_F(CanvasTest, PolylineSideOfLengthZeroDrawsNothing) {
  struct Case {
    std::vector<TPoint> points;
    std::vector<std::string> pixels;
  };
  const Case cases[] = {
      {{{2, 3}, {2, 3}, {6, 3}}, {"2,3", "3,3", "4,3", "5,3"}},
      {{{2, 3}, {6, 3}, {6, 3}}, {"2,3", "3,3", "4,3", "5,3"}},
      {{{5, 5}, {5, 5}}, {}},
  };
  for (const TPenMode mode : {pmCopy, pmMask}) {
    for (const Case& c : cases) {
      canvas().Brush.SetColor(clWhite);
      canvas().FillRect(Rect(0, 0, 40, 30));
      canvas().Pen.SetColor(clBlack);
      canvas().Pen.SetMode(mode);
      canvas().Polyline(c.points);
      EXPECT_EQ(Drawn(), c.pixels) << c.points.size() << " points, mode " << mode;
    }
  }
}

// The steps of Bresenham's walk from a to b (b left out) whose pixels lie in r, each with its
// step's number, walked pixel by pixel in 64 bits: the reference for lines reaching far outside.
std::vector<std::pair<TPoint, long long>> WalkedInside(TPoint a, TPoint b, const TRect& r) {
  std::vector<std::pair<TPoint, long long>> pixels;
  const long long dx = std::llabs(static_cast<long long>(b.X) - a.X), sx = a.X < b.X ? 1 : -1;
  const long long dy = -std::llabs(static_cast<long long>(b.Y) - a.Y), sy = a.Y < b.Y ? 1 : -1;
  long long err = dx + dy, x = a.X, y = a.Y;
  for (long long step = 0; x != b.X || y != b.Y; ++step) {
    if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) pixels.push_back({{int(x), int(y)}, step});
    const long long e2 = 2 * err;
    if (e2 >= dy) err += dy, x += sx;
    if (e2 <= dx) err += dx, y += sy;
  }
  return pixels;
}

// A line is walked only where it lies in the drawable area, from the step where it enters: its
// pixels there, and a styled pen's dashes, are those of the pixel-by-pixel walk, for ends far off
// and at the ends of int's range, under the direct way (solid copy), the per-pixel way (a pen
// mode) and a dotted pen whose gaps take the brush colour, with and without a clip rectangle. Ends
// at the ends of int's range are beyond the walk; their lines' pixels are known from symmetry.
TEST_F(CanvasTest, LinesReachingFarOutsideHaveThePixelsOfTheWholeWalk) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // The step of pixel (x, y) on the line, or -1 off it (for the lines not walked).
  using Steps = std::function<long long(int x, int y)>;
  struct Case {
    TPoint a, b;
    Steps steps;  // empty: walk the line
  };
  const Case cases[] = {
      {{-3000000, -1000000}, {3000000, 1000017}, {}},
      {{13, -5000000}, {27, 5000000}, {}},
      {{20, 15}, {-4000000, 3000001}, {}},
      {{4000000, 2999999}, {-3999999, -2999990}, {}},
      {{-7, 40}, {45, -12}, {}},
      {{38, 1}, {2, 28}, {}},
      {{1000000, 5}, {1000100, 900}, {}},  // its box misses the image
      {{kMin, 10}, {kMax, 10}, [](int x, int y) { return y == 10 ? static_cast<long long>(x) - kMin : -1LL; }},
      {{5, kMax}, {5, kMin}, [](int x, int y) { return x == 5 ? static_cast<long long>(kMax) - y : -1LL; }},
      {{kMin, kMin}, {kMax, kMax}, [](int x, int y) { return x == y ? static_cast<long long>(x) - kMin : -1LL; }},
      {{kMin + 30, kMax}, {kMax, kMin + 30},
       [](int x, int y) { return x + y == 29 ? static_cast<long long>(x) - (kMin + 30) : -1LL; }},
      // Twice as long as high: y = (x + 1) / 2 once x's step 2^31 + x is reached.
      {{kMin, -(1 << 30)}, {kMax - 1, (1 << 30) - 1},
       [](int x, int y) { return y == (x + 1) / 2 ? static_cast<long long>(x) - kMin : -1LL; }},
      {{kMax, kMax}, {kMax - 5, kMin}, [](int, int) { return -1LL; }},
      {{kMin, kMin}, {kMin, kMax}, [](int, int) { return -1LL; }},
  };
  struct Pen {
    TPenMode mode;
    TPenStyle style;
    TBrushStyle brush;
  };
  for (const Pen pen : {Pen{pmCopy, psSolid, bsClear}, Pen{pmMask, psSolid, bsClear}, Pen{pmCopy, psDot, bsSolid}}) {
    for (const bool clipped : {false, true}) {
      const TRect area = clipped ? Rect(3, 2, 35, 27) : Rect(0, 0, 40, 30);
      for (const Case& c : cases) {
        canvas().RemoveClipRect();
        canvas().Brush.SetStyle(bsSolid);
        canvas().Brush.SetColor(clWhite);
        canvas().FillRect(Rect(0, 0, 40, 30));
        if (clipped) canvas().SetClipRect(area);
        canvas().Pen.SetColor(clRed);
        canvas().Pen.SetMode(pen.mode);
        canvas().Pen.SetStyle(pen.style);
        canvas().Brush.SetColor(clBlue);
        canvas().Brush.SetStyle(pen.brush);
        canvas().MoveTo(c.a.X, c.a.Y);
        canvas().LineTo(c.b.X, c.b.Y);
        std::vector<long long> expected(40 * 30, -1);
        if (c.steps) {
          for (int y = area.Top; y < area.Bottom; ++y)
            for (int x = area.Left; x < area.Right; ++x) expected[y * 40 + x] = c.steps(x, y);
        } else {
          for (const auto& [p, step] : WalkedInside(c.a, c.b, area)) expected[p.Y * 40 + p.X] = step;
        }
        canvas().RemoveClipRect();
        int differences = 0;
        for (int y = 0; y < 30; ++y)
          for (int x = 0; x < 40; ++x) {
            const long long step = expected[y * 40 + x];
            // A dotted pen's runs: 3 pixels on, 3 off, from the line's first step.
            const TColor want = step < 0 ? clWhite : pen.style == psDot && step % 6 >= 3 ? clBlue : clRed;
            if (At(x, y) != want && differences++ < 5)
              ADD_FAILURE() << "pixel " << x << "," << y << " of " << c.a.X << "," << c.a.Y << " to " << c.b.X << ","
                            << c.b.Y << " mode " << pen.mode << " style " << pen.style << (clipped ? " clipped" : "");
          }
      }
    }
  }
}

// Random lines of several colours over one another, crossing the bands' borders, lying on a
// border's row, steep and flat, partly or far outside the area: drawn in bands of rows by a pool's
// threads they leave the very pixels they leave drawn one polyline after another.
TEST(SolidPolylinesInBands, LeaveThePixelsOfThePolylinesDrawnInTurn) {
  constexpr int kWidth = 203, kHeight = 157, kStride = 211;
  const TRect area = Rect(4, 3, 197, 150);
  std::uint32_t seed = 2024;
  auto random = [&seed](int low, int high) {
    seed = seed * 1664525u + 1013904223u;
    return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
  };
  struct Batch {
    std::vector<TPoint> points;
    std::vector<int> counts;
    std::uint32_t colour;
  };
  std::vector<Batch> batches;
  for (const std::uint32_t colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF102030u}) {
    Batch b{{}, {}, colour};
    for (int j = 0; j < 300; ++j) {
      const int n = random(1, 9);
      for (int k = 0; k < n; ++k) b.points.push_back({random(-40, kWidth + 40), random(-40, kHeight + 40)});
      b.counts.push_back(n);
    }
    // Flat lines on every row and steep ones on every column near the area's edges, and far-off ends.
    for (int y = area.Top - 1; y <= area.Bottom; ++y) {
      b.points.insert(b.points.end(), {{random(-10, 50), y}, {random(100, 220), y}});
      b.counts.push_back(2);
    }
    b.points.insert(b.points.end(), {{-5000000, 3}, {5000000, 149}, {100, -7000000}, {101, 7000000}});
    b.counts.push_back(4);
    batches.push_back(b);
  }
  auto draw = [&](int bands, TWorkerPool* pool) {
    std::vector<std::uint32_t> image(kStride * kHeight, 0xFFFFFFFFu);
    const TPixelRows pixels{image.data(), kStride};
    for (const Batch& b : batches) {
      if (bands == 0) {
        std::size_t start = 0;
        for (const int n : b.counts) {
          DrawSolidPolyline(pixels, area, b.points.data() + start, static_cast<std::size_t>(n), b.colour);
          start += static_cast<std::size_t>(n);
        }
      } else {
        DrawSolidPolylines(pixels, area, b.points, b.counts, b.colour, bands, pool);
      }
    }
    return image;
  };
  const std::vector<std::uint32_t> inTurn = draw(0, nullptr);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kStride; ++x) {
      if (!area.Contains({x, y})) {
        ASSERT_EQ(inTurn[y * kStride + x], 0xFFFFFFFFu) << x << "," << y;
      }
    }
  TWorkerPool pool(4);
  for (const int bands : {1, 2, 3, 7, 16, 64, area.Height(), area.Height() + 10}) {
    EXPECT_TRUE(draw(bands, &pool) == inTurn) << bands << " bands";
  }
}

// The canvas draws a long batch in bands on the program's threads: the same pixels and the same
// recording as the batch's polylines drawn one by one, several pens after one another.
TEST_F(CanvasTest, PolylinesDrawAndRecordWhatTheirPolylinesDoOneByOne) {
  bitmap.SetSize(400, 300);
  std::uint32_t seed = 7;
  auto random = [&seed](int low, int high) {
    seed = seed * 1664525u + 1013904223u;
    return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
  };
  std::vector<TPoint> points;
  std::vector<int> counts;
  for (int j = 0; j < 2000; ++j) {
    for (int k = 0; k < 8; ++k) points.push_back({random(-20, 420), random(-20, 320)});
    counts.push_back(8);
  }
  const std::vector<TColor> colours = {clRed, clGreen, clNavy};
  auto draw = [&](bool batch) {
    canvas().Brush.SetColor(clWhite);
    canvas().FillRect(Rect(0, 0, 400, 300));
    canvas().ClearRecording();
    canvas().StartRecording();
    for (std::size_t c = 0; c < colours.size(); ++c) {
      canvas().Pen.SetColor(colours[c]);
      // Each pen draws a third of the polylines, overlapping the others'.
      const std::size_t from = c * points.size() / 4, to = from + points.size() / 2;
      std::vector<TPoint> part(points.begin() + static_cast<long>(from), points.begin() + static_cast<long>(to));
      std::vector<int> partCounts(part.size() / 8, 8);
      if (batch) {
        canvas().Polylines(part, partCounts);
      } else {
        for (std::size_t p = 0; p < part.size(); p += 8)
          canvas().Polyline(std::vector<TPoint>(part.begin() + static_cast<long>(p), part.begin() + static_cast<long>(p + 8)));
      }
    }
    canvas().StopRecording();
    std::vector<TColor> pixels;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) pixels.push_back(At(x, y));
    return std::pair{pixels, canvas().Recording()};
  };
  const auto [oneByOne, oneByOneCalls] = draw(false);
  const auto [batched, batchedCalls] = draw(true);
  EXPECT_TRUE(batched == oneByOne);
  ASSERT_EQ(batchedCalls.size(), oneByOneCalls.size());
  for (std::size_t i = 0; i < batchedCalls.size(); ++i) {
    EXPECT_EQ(batchedCalls[i].name, oneByOneCalls[i].name);
    EXPECT_EQ(batchedCalls[i].args, oneByOneCalls[i].args);
    EXPECT_EQ(batchedCalls[i].penColor, oneByOneCalls[i].penColor);
  }
}

TEST_F(CanvasTest, RectangleLeavesRightAndBottomOut) {
  canvas().Pen.SetColor(clBlack);
  canvas().Brush.SetColor(clRed);
  canvas().Rectangle(2, 2, 6, 5);
  EXPECT_EQ(DrawnBox(), Rect(2, 2, 6, 5));
  EXPECT_EQ(At(2, 2), clBlack);
  EXPECT_EQ(At(5, 4), clBlack);
  EXPECT_EQ(At(3, 3), clRed);  // inside the frame, the brush
  EXPECT_EQ(At(4, 3), clRed);
  // Without a pen the filled area ends one pixel earlier on the right and at the bottom.
  canvas().Pen.SetStyle(psClear);
  canvas().Rectangle(10, 10, 14, 13);
  EXPECT_EQ(At(12, 11), clRed);
  EXPECT_EQ(At(13, 11), clWhite);
  EXPECT_EQ(At(12, 12), clWhite);
}

// Rectangles in one call leave the pixels and the recording of one Rectangle call each, for the
// pens and brushes written straight into the image and for those drawn one by one; with a clip
// rectangle too. The rectangles overlap, cross the image's and the clip's edges, lie outside,
// come with their corners swapped, and are one or two pixels wide, tall, or empty.
TEST_F(CanvasTest, RectanglesInOneCallMatchOneRectangleCallEach) {
  struct Traco {
    const char* nome;
    int largura;
    TPenStyle estilo;
    TPenMode modo;
    TBrushStyle pincel;
  };
  const Traco tracos[] = {
      {"solid pen, solid brush", 1, psSolid, pmCopy, bsSolid}, {"solid pen, clear brush", 1, psSolid, pmCopy, bsClear},
      {"hatched brush", 1, psSolid, pmCopy, bsDiagCross},       {"dotted pen", 1, psDot, pmCopy, bsSolid},
      {"wide pen", 3, psSolid, pmCopy, bsSolid},                 {"not-xor pen", 1, psSolid, pmNotXor, bsSolid},
  };
  const std::vector<TRect> retangulos = {
      Rect(2, 2, 9, 8),   Rect(6, 5, 14, 12),  Rect(-3, -2, 4, 5),   Rect(35, 25, 45, 33), Rect(50, 5, 60, 9),
      Rect(20, 12, 12, 4), Rect(22, 3, 23, 9), Rect(24, 3, 30, 4),   Rect(26, 6, 28, 8),   Rect(30, 10, 30, 16),
      Rect(31, 1, 32, 2), Rect(15, 14, 26, 27), Rect(16, 15, 20, 19), Rect(-5, 20, 45, 23),
  };
  auto desenhar = [&](const Traco& t, const TRect* recorte, bool deUmaVez) {
    TBitmap b;
    b.SetSize(40, 30);
    TCanvas& c = *b.Canvas();
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) c.SetPixel(x, y, RGB(x * 6, y * 8, 90));
    if (recorte) c.SetClipRect(*recorte);
    c.Pen.SetWidth(t.largura);
    c.Pen.SetStyle(t.estilo);
    c.Pen.SetMode(t.modo);
    c.Pen.SetColor(clNavy);
    c.Brush.SetStyle(t.pincel);
    c.Brush.SetColor(clYellow);
    c.StartRecording();
    if (deUmaVez) c.Rectangles(retangulos);
    else
      for (const TRect& r : retangulos) c.Rectangle(r);
    c.StopRecording();
    c.RemoveClipRect();
    std::vector<TColor> pixels;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x) pixels.push_back(c.Pixel(x, y));
    std::vector<std::string> chamadas;
    for (const TCanvasCall& k : c.Recording()) {
      std::string texto = k.name;
      for (int a : k.args) texto += " " + std::to_string(a);
      chamadas.push_back(texto + " pen " + std::to_string(k.penColor) + " brush " + std::to_string(k.brushStyle));
    }
    return std::make_pair(pixels, chamadas);
  };
  const TRect recorte = Rect(4, 3, 33, 24);
  for (const Traco& t : tracos)
    for (const TRect* r : {static_cast<const TRect*>(nullptr), &recorte}) {
      const auto umaAUma = desenhar(t, r, false);
      const auto deUmaVez = desenhar(t, r, true);
      EXPECT_EQ(deUmaVez.first, umaAUma.first) << t.nome << (r ? ", clipped" : "");
      EXPECT_EQ(deUmaVez.second, umaAUma.second) << t.nome << (r ? ", clipped" : "");
      EXPECT_EQ(umaAUma.second.size(), retangulos.size());
    }
}

TEST_F(CanvasTest, FillRectAndEllipseStayInsideTheirBox) {
  canvas().Brush.SetColor(clBlue);
  canvas().FillRect(Rect(3, 4, 9, 8));
  EXPECT_EQ(DrawnBox(), Rect(3, 4, 9, 8));
  canvas().Brush.SetColor(clWhite);
  canvas().FillRect(Rect(0, 0, 40, 30));
  canvas().Brush.SetColor(clBlue);
  canvas().Ellipse(10, 10, 20, 16);
  EXPECT_EQ(DrawnBox(), Rect(10, 10, 20, 16));
}

// A one-pixel solid pen draws an ellipse as the pixels whose centres lie inside it: a 4 x 4 mark
// loses its corners, the outline takes the pen colour, the inside the brush colour or, under a
// clear brush, stays as it was. Rows of the box from the top: '#' pen, 'o' brush, '.' untouched.
TEST_F(CanvasTest, SmallEllipsesAreRoundWithThePenAroundTheBrush) {
  struct Case {
    int size;
    TBrushStyle brush;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {4, bsSolid, {".##.", "#oo#", "#oo#", ".##."}},
      {6, bsClear, {".####.", "#....#", "#....#", "#....#", "#....#", ".####."}},
      {8, bsSolid, {"..####..", ".#oooo#.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", ".#oooo#.", "..####.."}},
  };
  for (const Case& c : cases) {
    canvas().Brush.SetStyle(bsSolid);
    canvas().Brush.SetColor(clWhite);
    canvas().FillRect(Rect(0, 0, 40, 30));
    canvas().Pen.SetColor(clRed);
    canvas().Brush.SetColor(clBlue);
    canvas().Brush.SetStyle(c.brush);
    canvas().Ellipse(10, 5, 10 + c.size, 5 + c.size);
    std::vector<std::string> rows;
    for (int y = 5; y < 5 + c.size; ++y) {
      std::string row;
      for (int x = 10; x < 10 + c.size; ++x) row += At(x, y) == clRed ? '#' : At(x, y) == clBlue ? 'o' : '.';
      rows.push_back(row);
    }
    EXPECT_EQ(rows, c.rows) << c.size;
    EXPECT_EQ(DrawnBox(), Rect(10, 5, 10 + c.size, 5 + c.size)) << c.size;
  }
}

TEST_F(CanvasTest, NotXorPenDrawnTwiceLeavesNothing) {
  canvas().Brush.SetColor(clYellow);
  canvas().FillRect(Rect(0, 0, 20, 30));
  canvas().Pen.SetMode(pmNotXor);
  canvas().Pen.SetColor(clBlack);
  canvas().MoveTo(0, 10);
  canvas().LineTo(40, 10);
  EXPECT_EQ(At(5, 10), clBlue);    // not (black xor yellow)
  EXPECT_EQ(At(30, 10), clBlack);  // not (black xor white)
  canvas().MoveTo(0, 10);
  canvas().LineTo(40, 10);
  EXPECT_EQ(At(5, 10), clYellow);
  EXPECT_EQ(At(30, 10), clWhite);
}

TEST_F(CanvasTest, HatchedBrushDrawsLinesAndLeavesTheGaps) {
  canvas().Brush.SetColor(clGray);
  canvas().Brush.SetStyle(bsHorizontal);
  canvas().FillRect(Rect(0, 0, 16, 16));
  int grayRows = 0;
  for (int y = 0; y < 16; ++y) {
    bool gray = At(3, y) == clGray;
    if (gray) ++grayRows;
    EXPECT_EQ(At(11, y), At(3, y)) << "whole rows";
  }
  EXPECT_EQ(grayRows, 2);  // one row in eight
  // A forward diagonal runs down to the right: a drawn pixel's lower right neighbour is drawn.
  canvas().Brush.SetStyle(bsFDiagonal);
  canvas().Brush.SetColor(clRed);
  canvas().FillRect(Rect(20, 0, 36, 16));
  for (int y = 0; y < 15; ++y)
    for (int x = 20; x < 35; ++x) {
      if (At(x, y) == clRed) {
        EXPECT_EQ(At(x + 1, y + 1), clRed) << x << "," << y;
      }
    }
}

TEST_F(CanvasTest, DottedPenGapsTakeTheBrushColourWhileTheBrushIsSolid) {
  canvas().Pen.SetStyle(psDot);
  canvas().Brush.SetColor(clYellow);
  canvas().MoveTo(0, 0);
  canvas().LineTo(12, 0);
  std::string row;
  for (int x = 0; x < 13; ++x) row += At(x, 0) == clBlack ? '#' : At(x, 0) == clYellow ? 'o' : '.';
  EXPECT_EQ(row, "###ooo###ooo.");
  canvas().Brush.SetStyle(bsClear);
  canvas().MoveTo(0, 2);
  canvas().LineTo(12, 2);
  row.clear();
  for (int x = 0; x < 13; ++x) row += At(x, 2) == clBlack ? '#' : '.';
  EXPECT_EQ(row, "###...###....");
}

TEST_F(CanvasTest, StretchingTakesTheNearestPixelAndMasksMarkTheKeyColour) {
  TBitmap small(2, 1);
  small.Canvas()->SetPixel(0, 0, clRed);
  small.Canvas()->SetPixel(1, 0, clBlue);
  canvas().StretchDraw(Rect(0, 0, 4, 2), small);
  EXPECT_EQ(At(1, 1), clRed);
  EXPECT_EQ(At(2, 0), clBlue);
  EXPECT_EQ(At(4, 0), clWhite);
  small.Mask(clBlue);
  EXPECT_EQ(small.Canvas()->Pixel(0, 0), clBlack);
  EXPECT_EQ(small.Canvas()->Pixel(1, 0), clWhite);
}

TEST_F(CanvasTest, ClippingKeepsDrawingInsideTheClipRectangle) {
  canvas().SetClipRect(Rect(5, 5, 10, 10));
  EXPECT_EQ(canvas().ClipRect(), Rect(5, 5, 10, 10));
  canvas().Brush.SetColor(clGreen);
  canvas().FillRect(Rect(0, 0, 40, 30));
  canvas().SetPixel(2, 2, clRed);
  EXPECT_EQ(canvas().Pixel(2, 2), -1);  // outside the clip rectangle
  canvas().RemoveClipRect();
  EXPECT_EQ(canvas().ClipRect(), Rect(0, 0, 40, 30));
  EXPECT_EQ(DrawnBox(), Rect(5, 5, 10, 10));
}

TEST_F(CanvasTest, TextOutDrawsAtTheCellCornerAndMovesThePen) {
  bitmap.SetSize(200, 100);
  canvas().Font.SetName("Arial");
  canvas().Font.SetSize(14);
  canvas().Brush.SetStyle(bsClear);
  int w = canvas().TextWidth("Hello"), h = canvas().TextHeight("Hello");
  canvas().TextOut(20, 30, "Hello");
  TRect box = DrawnBox();
  EXPECT_GE(box.Left, 20);
  EXPECT_LE(box.Right, 20 + w);
  EXPECT_GE(box.Top, 30);
  EXPECT_LE(box.Bottom, 30 + h);
  EXPECT_EQ(canvas().PenPos(), Point(20 + w, 30));
  // With a solid brush the whole text cell is filled first.
  canvas().Brush.SetColor(clAqua);
  canvas().TextOut(20, 60, "Hello");
  EXPECT_EQ(At(20, 60), clAqua);
  EXPECT_EQ(At(20 + w - 1, 60 + h - 1), clAqua);
  EXPECT_EQ(At(20 + w, 60), clWhite);
}

TEST_F(CanvasTest, RotatedTextTurnsAboutItsCorner) {
  bitmap.SetSize(200, 200);
  canvas().Font.SetName("Arial");
  canvas().Font.SetSize(14);
  canvas().Brush.SetStyle(bsClear);
  int w = canvas().TextWidth("Rotated"), h = canvas().TextHeight("Rotated");
  canvas().Font.SetOrientation(900);  // reads upwards
  canvas().TextOut(100, 150, "Rotated");
  TRect box = DrawnBox();
  EXPECT_GE(box.Left, 100);
  EXPECT_LE(box.Right, 100 + h);
  EXPECT_LE(box.Bottom, 150);
  EXPECT_GE(box.Top, 150 - w);
  EXPECT_GT(box.Height(), box.Width());
}

TEST_F(CanvasTest, AlphaBlendMixesWithAConstantOpacity) {
  TBitmap veil(10, 10);
  veil.Canvas()->Brush.SetColor(clBlack);
  veil.Canvas()->FillRect(Rect(0, 0, 10, 10));
  canvas().Brush.SetColor(RGB(200, 100, 0));
  canvas().FillRect(Rect(0, 0, 40, 30));
  // Opacity 178 of black over (200, 100, 0): each channel keeps 77/255 of itself.
  canvas().Draw(5, 5, veil, 178);
  EXPECT_EQ(At(5, 5), RGB(60, 30, 0));
  EXPECT_EQ(At(14, 14), RGB(60, 30, 0));
  EXPECT_EQ(At(15, 15), RGB(200, 100, 0));
  AlphaBlend(canvas(), Rect(20, 0, 30, 10), *veil.Canvas(), Rect(0, 0, 10, 10), 255);
  EXPECT_EQ(At(20, 0), clBlack);
}

TEST_F(CanvasTest, TransparentBlitLeavesTheKeyColourOut) {
  const TColor key = 0x7D00FF;
  TBitmap sprite(4, 4);
  sprite.Canvas()->Brush.SetColor(key);
  sprite.Canvas()->FillRect(Rect(0, 0, 4, 4));
  sprite.Canvas()->SetPixel(1, 1, clBlue);
  TransparentBlt(canvas(), Rect(10, 10, 14, 14), *sprite.Canvas(), Rect(0, 0, 4, 4), key);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"11,11"});
  // A bitmap marked transparent draws the same way.
  sprite.Transparent = true;
  sprite.TransparentColor = key;
  canvas().Draw(20, 20, sprite);
  EXPECT_EQ(At(21, 21), clBlue);
  EXPECT_EQ(At(20, 20), clWhite);
}

TEST_F(CanvasTest, RasterCopiesCombinePixels) {
  TBitmap source(2, 1);
  source.Canvas()->SetPixel(0, 0, 0x0000FF);
  source.Canvas()->SetPixel(1, 0, 0x00FF00);
  canvas().SetPixel(0, 0, 0x00FF00);
  canvas().SetPixel(1, 0, 0x00FF00);
  BitBlt(canvas(), 0, 0, 2, 1, *source.Canvas(), 0, 0, cmSrcAnd);
  EXPECT_EQ(At(0, 0), 0x000000);
  EXPECT_EQ(At(1, 0), 0x00FF00);
  BitBlt(canvas(), 0, 0, 2, 1, *source.Canvas(), 0, 0, cmSrcPaint);
  EXPECT_EQ(At(0, 0), 0x0000FF);
}

TEST_F(CanvasTest, GradientRunsFromTheFirstColourToTheLast) {
  canvas().GradientFill(Rect(0, 0, 11, 2), clBlack, clWhite, gdHorizontal);
  EXPECT_EQ(At(0, 0), clBlack);
  EXPECT_EQ(At(10, 1), clWhite);
  EXPECT_EQ(At(5, 0), RGB(128, 128, 128));  // 127.5 rounds half to even
  canvas().GradientFill(Rect(0, 5, 2, 8), clRed, clBlue, gdVertical);
  EXPECT_EQ(At(0, 5), clRed);
  EXPECT_EQ(At(1, 7), clBlue);
}

TEST_F(CanvasTest, RecordingKeepsTheCallsWithPenAndBrush) {
  TCanvas bare;  // no surface: nothing is drawn, everything is recorded
  bare.StartRecording();
  bare.Pen.SetColor(clRed);
  bare.MoveTo(1, 2);
  bare.LineTo(3, 4);
  bare.Brush.SetStyle(bsClear);
  bare.Rectangle(0, 0, 5, 5);
  bare.TextOut(7, 8, "t");
  bare.StopRecording();
  bare.LineTo(9, 9);
  const auto& calls = bare.Recording();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[1].name, "LineTo");
  EXPECT_EQ(calls[1].args, (std::vector<int>{3, 4}));
  EXPECT_EQ(calls[1].penColor, clRed);
  EXPECT_EQ(calls[2].name, "Rectangle");
  EXPECT_EQ(calls[2].brushStyle, bsClear);
  EXPECT_EQ(calls[3].text, "t");
}

TEST_F(CanvasTest, WindowsFontNamesMeasureLikeTheirInstalledStandIns) {
  auto width = [&](const char* name) {
    canvas().Font.SetName(name);
    canvas().Font.SetSize(10);
    return canvas().TextWidth("The quick brown fox");
  };
  EXPECT_EQ(width("Arial"), width("Liberation Sans"));
  EXPECT_EQ(width("Courier New"), width("Liberation Mono"));
  EXPECT_EQ(width("Segoe UI"), width("Liberation Sans"));
  EXPECT_EQ(width("Tahoma"), width("Liberation Sans"));
  EXPECT_EQ(width("Verdana"), width("DejaVu Sans"));
  EXPECT_NE(width("Arial"), width("Verdana"));
}

// The rounded sum of the characters' advances bounds the measured width from above, and closely:
// only kerned pairs ("AV", "To", and "11" in the Arial stand-in) come closer.
TEST_F(CanvasTest, AsciiAdvancesAddUpToTheTextWidth) {
  for (const char* name : {"Segoe UI", "Verdana", "Courier New"}) {
    canvas().Font.SetName(name);
    canvas().Font.SetSize(9);
    const std::array<double, 95> advances = AsciiAdvances(canvas().Font);
    for (const std::string text : {"12345.678", "-0.5", "nome 4711", "True", "AV To Wa", "W"}) {
      double sum = 0;
      for (char c : text) sum += advances[static_cast<std::size_t>(c - 32)];
      const int width = canvas().TextWidth(text);
      const int bound = static_cast<int>(std::floor(sum + 0.5));
      EXPECT_LE(width, bound) << name << " " << text;
      if (text.find_first_of("AVTW") == std::string::npos) {
        EXPECT_GE(width, bound - 1) << name << " " << text;
      }
    }
  }
}

TEST_F(CanvasTest, FontSizeAndHeightConvertAtNinetySixPixelsPerInch) {
  TFont font;
  EXPECT_EQ(font.Size(), 8);
  EXPECT_EQ(font.Height(), -11);
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
  font.SetHeight(-16);
  EXPECT_EQ(font.Size(), 12);
  // A brush given a colour stops being clear.
  TBrush brush;
  brush.SetStyle(bsClear);
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Style(), bsSolid);
}

TEST_F(CanvasTest, SystemColoursComeFromTheLayersTable) {
  EXPECT_EQ(ColorToRGB(clBtnFace), 0xF0F0F0);
  EXPECT_EQ(ColorToRGB(clWindowText), clBlack);
  EXPECT_EQ(ColorToRGB(clRed), clRed);
  canvas().Brush.SetColor(clBtnShadow);
  canvas().FillRect(Rect(0, 0, 1, 1));
  EXPECT_EQ(At(0, 0), 0xA0A0A0);
}

// --- Bitmaps and image files --------------------------------------------------------------

TEST_F(CanvasTest, ImageFilesKeepTheirPixels) {
  testsupport::ScratchFolder folder;
  canvas().Brush.SetColor(RGB(10, 200, 30));
  canvas().FillRect(Rect(0, 0, 20, 30));
  struct Writer {
    std::string name;
    std::function<void(const std::string&)> save;
    bool exact;
  };
  TPngImage png;
  png.Assign(bitmap);
  TJPEGImage jpeg;
  jpeg.Assign(bitmap);
  jpeg.CompressionQuality = 100;
  const Writer writers[] = {
      {"a.bmp", [&](const std::string& p) { bitmap.SaveToFile(p); }, true},
      {"a.png", [&](const std::string& p) { png.SaveToFile(p); }, true},
      {"a.jpg", [&](const std::string& p) { jpeg.SaveToFile(p); }, false},
  };
  for (const Writer& w : writers) {
    std::string path = folder.Path() + w.name;
    w.save(path);
    TBitmap read;
    read.LoadFromFile(path);
    ASSERT_EQ(read.Width(), 40) << w.name;
    TColor c = read.Canvas()->Pixel(5, 5);
    if (w.exact) {
      EXPECT_EQ(c, RGB(10, 200, 30)) << w.name;
      EXPECT_EQ(read.Canvas()->Pixel(30, 5), clWhite) << w.name;
    } else {
      EXPECT_NEAR(GetGValue(c), 200, 3) << w.name;
    }
  }
  EXPECT_THROW(bitmap.LoadFromFile(folder.Path() + "missing.png"), EGraphicError);
}

TEST_F(CanvasTest, BitmapResourcesAreFoundIgnoringLetterCase) {
  LibraryHandle library = LoadLibrary("Testes/SampleTexts.dll");
  ASSERT_NE(library, nullptr);
  TBitmap dot;
  EXPECT_TRUE(dot.LoadFromResourceName(ModuleOfLibrary(library), "DOT"));
  EXPECT_GT(dot.Width(), 0);
  EXPECT_FALSE(dot.LoadFromResourceName(ModuleOfLibrary(library), "Nothing"));
  FreeLibrary(library);
}

TEST_F(CanvasTest, ResizingKeepsThePixelsThatStayAndWhitensTheNew) {
  canvas().SetPixel(1, 1, clRed);
  bitmap.SetSize(60, 40);
  EXPECT_EQ(At(1, 1), clRed);
  EXPECT_EQ(At(50, 35), clWhite);
  TBitmap copy = bitmap;
  copy.Canvas()->SetPixel(1, 1, clBlue);
  EXPECT_EQ(At(1, 1), clRed);  // a copy has pixels of its own
}

// Resizes with no drawing or reading between them leave what resizing each time would: the part
// every size covered keeps its colour, the rest is white.
TEST_F(CanvasTest, ResizesInARowKeepOnlyWhatEverySizeCovered) {
  struct Case {
    std::vector<TPoint> sizes;
    TPoint red, white;  // a pixel that keeps its colour, and one whitened on the way
  };
  const Case cases[] = {
      {{{20, 30}, {40, 30}}, {10, 5}, {30, 5}},
      {{{60, 10}, {60, 40}}, {10, 5}, {10, 20}},
      {{{0, 0}, {40, 30}}, {-1, -1}, {10, 5}},
      {{{50, 50}, {45, 35}, {40, 30}}, {39, 29}, {-1, -1}},
  };
  for (const Case& c : cases) {
    bitmap.SetSize(40, 30);
    canvas().Brush.SetColor(clRed);
    canvas().FillRect(Rect(0, 0, 40, 30));
    for (const TPoint& size : c.sizes) bitmap.SetSize(size.X, size.Y);
    const TPoint last = c.sizes.back();
    EXPECT_EQ(bitmap.Width(), last.X);
    EXPECT_EQ(bitmap.Height(), last.Y);
    if (c.red.X >= 0) {
      EXPECT_EQ(At(c.red.X, c.red.Y), clRed) << c.sizes.size();
    }
    if (c.white.X >= 0) {
      EXPECT_EQ(At(c.white.X, c.white.Y), clWhite) << c.sizes.size();
    }
    EXPECT_EQ(canvas().SurfaceWidth(), last.X);
  }
}

// Painting owed to a bitmap runs once, before the first use of its pixels, whatever the use;
// the drawing call that brings it about keeps its own pen, brush and pen position, and draws
// over what was owed.
TEST_F(CanvasTest, PaintingOwedRunsOnceBeforeThePixelsAreFirstUsed) {
  struct Case {
    const char* use;
    std::function<void(TBitmap&)> action;
  };
  const Case cases[] = {
      {"a pixel read", [](TBitmap& b) { b.Canvas()->Pixel(0, 0); }},
      {"a line drawn", [](TBitmap& b) {
         b.Canvas()->Pen.SetColor(clBlue);
         b.Canvas()->MoveTo(0, 20);
         b.Canvas()->LineTo(40, 20);
       }},
      {"a copy taken", [](TBitmap& b) { TBitmap copy(b); }},
      {"drawn elsewhere", [](TBitmap& b) { TBitmap(40, 30).Canvas()->Draw(0, 0, b); }},
      {"its recording read", [](TBitmap& b) { b.Canvas()->Recording(); }},
      {"a new size asked for", [](TBitmap& b) { b.SetSize(50, 30); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    TBitmap b(40, 30);
    int paints = 0;
    b.DeferPaint([&] {
      ++paints;
      b.Canvas()->Pen.SetColor(clRed);
      b.Canvas()->MoveTo(0, 5);
      b.Canvas()->LineTo(40, 5);
    });
    c.action(b);
    const bool asksForPixels = std::string(c.use) != "a new size asked for";
    EXPECT_EQ(paints, asksForPixels ? 1 : 0);
    EXPECT_EQ(b.Canvas()->Pixel(10, 5), clRed);
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(b.PaintDeferred());
    if (std::string(c.use) == "a line drawn") {
      EXPECT_EQ(b.Canvas()->Pixel(10, 20), clBlue) << "the call's own pen and start point";
      EXPECT_EQ(b.Canvas()->Pen.Color(), clBlue);
    }
  }
  TBitmap withdrawn(40, 30);
  withdrawn.DeferPaint([&] { withdrawn.Canvas()->Pixel(0, 0); FAIL() << "withdrawn painting ran"; });
  withdrawn.DeferPaint(nullptr);
  EXPECT_FALSE(withdrawn.RunDeferredPaint()) << "nothing owed, nothing run";
  EXPECT_EQ(withdrawn.Canvas()->Pixel(10, 5), clWhite);
  TBitmap owed(40, 30);
  owed.DeferPaint([&] { owed.Canvas()->SetPixel(3, 4, clRed); });
  EXPECT_TRUE(owed.RunDeferredPaint());
  EXPECT_FALSE(owed.RunDeferredPaint()) << "the painting owed runs once";
  EXPECT_EQ(owed.Canvas()->Pixel(3, 4), clRed);
}

}  // namespace
