// Bitmaps: the painting a bitmap owes (what happens when it throws, and when every pixel is
// replaced before it ran), and pixels shared by an assignment.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Clipboard.h"
#include "platform/Paths.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

class BitmapTest : public testsupport::GuiTest {};

// A painting that sets its own pen, brush, font and clip, draws, and throws half-way. The use
// that brought it about gets the exception; the canvas is left with the state it had before, so
// the next drawing looks as it would have without the painting; and the painting is not tried
// again at later uses.
TEST_F(BitmapTest, APaintingThatThrowsLeavesTheCanvasAsItWasAndIsDropped) {
  struct Case {
    const char* use;
    std::function<void(TBitmap&)> action;
  };
  const Case cases[] = {
      {"a pixel read", [](TBitmap& b) { b.Canvas()->Pixel(0, 0); }},
      {"a rectangle drawn", [](TBitmap& b) { b.Canvas()->Rectangle(0, 25, 2, 27); }},
      {"a copy taken", [](TBitmap& b) { TBitmap copy(b); }},
      {"drawn elsewhere", [](TBitmap& b) { TBitmap(40, 30).Canvas()->Draw(0, 0, b); }},
      {"the painting run at once", [](TBitmap& b) { b.RunDeferredPaint(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.use);
    TBitmap b(40, 30);
    TCanvas& canvas = *b.Canvas();
    canvas.Pen.SetColor(clBlue);
    canvas.Brush.SetColor(clYellow);
    canvas.Font.SetName("Courier New");
    canvas.CopyMode = cmSrcInvert;
    canvas.MoveTo(0, 20);
    int paints = 0;
    b.DeferPaint([&] {
      ++paints;
      canvas.Pen.SetColor(clRed);
      canvas.Brush.SetColor(clGreen);
      canvas.Font.SetName("Arial");
      canvas.CopyMode = cmSrcCopy;
      canvas.SetClipRect(Rect(0, 0, 10, 10));
      canvas.MoveTo(0, 5);
      canvas.LineTo(40, 5);
      throw std::runtime_error("painting failed");
    });
    EXPECT_THROW(c.action(b), std::runtime_error);
    EXPECT_EQ(paints, 1);
    EXPECT_FALSE(b.PaintDeferred());
    EXPECT_EQ(canvas.Pen.Color(), clBlue);
    EXPECT_EQ(canvas.Brush.Color(), clYellow);
    EXPECT_EQ(canvas.Font.Name(), "Courier New");
    EXPECT_EQ(canvas.CopyMode, cmSrcInvert);
    EXPECT_EQ(canvas.PenPos(), Point(0, 20));
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 40, 30)) << "no clip, as before";
    // The next line is the caller's: its pen, its start point, and not cut at the painting's clip.
    canvas.LineTo(40, 20);
    EXPECT_EQ(canvas.Pixel(30, 20), clBlue);
    EXPECT_EQ(canvas.Pixel(5, 5), clRed) << "what the painting drew before it threw stays";
    EXPECT_EQ(canvas.Pixel(30, 5), clWhite) << "the painting's clip held while it drew";
    EXPECT_FALSE(b.RunDeferredPaint());
    TBitmap copy(b);
    EXPECT_EQ(paints, 1) << "a dropped painting is not run again";
  }
}

// A call that replaces every pixel drops the painting owed instead of running it first: the
// pixels are the new ones, and the painting never runs, not even at a later use.
TEST_F(BitmapTest, ReplacingEveryPixelDropsThePaintingOwed) {
  testsupport::ScratchFolder folder;
  TBitmap source(7, 5);
  source.Canvas()->SetPixel(6, 4, clGreen);
  TPngImage png;
  png.Assign(source);
  const std::string pngPath = folder.Path() + "source.png";
  png.SaveToFile(pngPath);
  std::string pngBytes;
  ASSERT_TRUE(ReadFile(pngPath, pngBytes));

  struct Case {
    const char* replacement;
    std::function<void(TBitmap&)> action;
  };
  const Case cases[] = {
      {"assigned", [&](TBitmap& b) { b.Assign(source); }},
      {"copied by assignment", [&](TBitmap& b) { b = source; }},
      {"loaded from a file", [&](TBitmap& b) { b.LoadFromFile(pngPath); }},
      {"loaded from bytes", [&](TBitmap& b) { ASSERT_TRUE(b.LoadFromBytes(pngBytes)); }},
      {"pasted", [&](TBitmap& b) {
         Clipboard()->Assign(source);
         ASSERT_TRUE(Clipboard()->GetBitmap(b));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    TBitmap b(40, 30);
    b.SetSize(60, 50);  // a resize still pending is void as well
    int paints = 0;
    b.DeferPaint([&] {
      ++paints;
      b.Canvas()->Brush.SetColor(clRed);
      b.Canvas()->FillRect(Rect(0, 0, 60, 50));
    });
    c.action(b);
    EXPECT_FALSE(b.PaintDeferred());
    EXPECT_EQ(b.Width(), 7);
    EXPECT_EQ(b.Height(), 5);
    EXPECT_EQ(b.Canvas()->Pixel(0, 0), clWhite);
    EXPECT_EQ(b.Canvas()->Pixel(6, 4), clGreen);
    EXPECT_EQ(paints, 0);
  }

  // Bytes that are no image replace nothing: the painting stays owed and runs at the next use.
  TBitmap kept(40, 30);
  int paints = 0;
  kept.DeferPaint([&] {
    ++paints;
    kept.Canvas()->SetPixel(3, 4, clRed);
  });
  EXPECT_FALSE(kept.LoadFromBytes("not an image"));
  EXPECT_TRUE(kept.PaintDeferred());
  EXPECT_EQ(kept.Canvas()->Pixel(3, 4), clRed);
  EXPECT_EQ(paints, 1);
}

// An assigned bitmap shares its source's pixels until one of them is drawn on: drawing on
// either, directly or through its canvas, leaves the other as it was.
TEST_F(BitmapTest, AnAssignedBitmapIsIndependentOfItsSource) {
  struct Case {
    const char* drawnOn;
    bool onCopy;
  };
  for (const Case c : {Case{"the copy", true}, Case{"the source", false}}) {
    SCOPED_TRACE(c.drawnOn);
    TBitmap source(20, 10);
    source.Canvas()->SetPixel(1, 1, clGreen);
    TBitmap copy;
    copy.Assign(source);
    TBitmap& drawn = c.onCopy ? copy : source;
    TBitmap& other = c.onCopy ? source : copy;
    drawn.Canvas()->Brush.SetColor(clRed);
    drawn.Canvas()->FillRect(Rect(0, 0, 20, 10));
    drawn.Canvas()->Pen.SetColor(clBlue);
    drawn.Canvas()->MoveTo(0, 5);
    drawn.Canvas()->LineTo(20, 5);
    EXPECT_EQ(drawn.Canvas()->Pixel(1, 1), clRed);
    EXPECT_EQ(drawn.Canvas()->Pixel(10, 5), clBlue);
    EXPECT_EQ(other.Canvas()->Pixel(1, 1), clGreen);
    EXPECT_EQ(other.Canvas()->Pixel(10, 5), clWhite);
    EXPECT_EQ(other.Canvas()->Pixel(0, 0), clWhite);
  }
}

// A picture saved on a disk that fills up fails with the disk's reason, and a picture that was
// there keeps its bytes: a picture larger than the room left (the image writer's own text for it
// was "Unknown error"), and a small one on a full disk, whose bytes the file kept in its buffer
// until the end (that save said nothing, and put an empty file in the old picture's place).
TEST_F(BitmapTest, APictureThatDoesNotFitOnTheDiskFailsWithThatReasonAndKeepsTheOldOne) {
  testsupport::SmallDisk disk(64 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "mounting a small file system takes the administrator";
  // Noise, which no format compresses below the disk's size.
  TBitmap large(400, 400);
  unsigned state = 12345;
  for (int y = 0; y < large.Height(); ++y)
    for (int x = 0; x < large.Width(); ++x) {
      state = state * 1103515245u + 12345u;
      large.Canvas()->SetPixel(x, y, static_cast<TColor>(state >> 8 & 0xFFFFFF));
    }
  TBitmap small(8, 8);
  small.Canvas()->SetPixel(1, 1, clRed);
  const struct {
    const char* file;
    std::function<void(const TGraphic&, const std::string&)> save;
  } formats[] = {
      {"picture.bmp", [](const TGraphic& g, const std::string& f) { g.SaveToFile(f); }},
      {"picture.png", [](const TGraphic& g, const std::string& f) { TPngImage p; p.Assign(g); p.SaveToFile(f); }},
      {"picture.jpg", [](const TGraphic& g, const std::string& f) { TJPEGImage p; p.Assign(g); p.SaveToFile(f); }},
  };
  for (const auto& format : formats) {
    for (const bool full : {false, true}) {
      for (const bool replaced : {false, true}) {
        SCOPED_TRACE(std::string(format.file) + (full ? ", a small picture on a full disk" : ", a large picture") +
                     (replaced ? ", replacing one" : ", new"));
        for (const FolderEntry& entry : ListFolder(disk.Path())) DeleteFile(disk.Path() + entry.name);
        const std::string file = disk.Path() + format.file;
        std::string before;
        if (replaced) {
          format.save(small, file);
          ASSERT_TRUE(ReadFile(file, before));
        }
        if (full) disk.Fill(0);
        try {
          format.save(full ? small : large, file);
          ADD_FAILURE() << "the picture was taken as saved";
        } catch (const EGraphicError& error) {
          EXPECT_NE(std::string(error.what()).find("No space left on device"), std::string::npos) << error.what();
        }
        std::string after;
        EXPECT_EQ(ReadFile(file, after), replaced);
        EXPECT_EQ(after, before);
        for (const FolderEntry& entry : ListFolder(disk.Path()))
          EXPECT_TRUE(entry.name == format.file || entry.name.starts_with("fill-")) << entry.name << " was left";
      }
    }
  }
}

}  // namespace
