// The animated GIF writer: the file's blocks byte by byte, the pictures and times as an outside
// decoder (python3-pil) reads them back, the LZW size of flat pictures, the table reset of long
// LZW runs, pictures of more than 256 colours, and a file that cannot be written.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <unistd.h>

#include "platform/GifImage.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"
#include "tests/charthost/support/GifReader.h"
#include "tests/support/GuiTestSupport.h"

using namespace platform;

namespace {

// Hits may overlap, because the search resumes one byte after each match: "aa" is found twice in
// "aaa".
int Ocorrencias(const std::string& texto, const std::string& parte) {
  int n = 0;
  for (auto p = texto.find(parte); p != std::string::npos; p = texto.find(parte, p + 1)) ++n;
  return n;
}

// Colours go top left, top right, bottom left, bottom right. For 40 x 30, q = 3 fills from (20,
// 15) to (40, 30). Sizes should be even: a width of 5 halves to 2, and column 4 would stay
// unpainted.
TBitmap Quadrantes(int largura, int altura, const TColor cores[4]) {
  TBitmap bitmap(largura, altura);
  TCanvas& c = *bitmap.Canvas();
  c.Brush.SetStyle(bsSolid);
  for (int q = 0; q < 4; ++q) {
    c.Brush.SetColor(cores[q]);
    const int x = (q % 2) * largura / 2, y = (q / 2) * altura / 2;
    c.FillRect(Rect(x, y, x + largura / 2, y + altura / 2));
  }
  return bitmap;
}

class GifImage : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    // Process number plus test name gives each test its own folder, so test processes running side
    // by side cannot overwrite each other's anim.gif.
    pasta = PrivateTempFolder() + "/gif-" + std::to_string(getpid()) + "-" +
            testing::UnitTest::GetInstance()->current_test_info()->name();
    ForceDirectories(pasta);
  }
  void TearDown() override {
    RemoveTree(pasta);
    GuiTest::TearDown();
  }
  // Frames added as the chart container adds them: a display time each, the loop on the first.
  std::string Gravar(TGIFImage& gif, const std::vector<const TBitmap*>& frames, int atraso) {
    for (const TBitmap* b : frames) {
      TGIFFrame& frame = gif.AddFrame(*b);
      frame.AddGraphicControl().Delay = atraso;
      // The count is 1 only just after the first frame is added, so the file gets a single loop
      // block. Loops = 0 means repeat without end.
      if (gif.FrameCount() == 1) frame.AddLoop().Loops = 0;
    }
    // Runs once all frames are in, since a table shared by the frames has to cover the colours of
    // the whole set.
    gif.OptimizeColorMaps();
    const std::string arquivo = pasta + "/anim.gif";
    gif.SaveToFile(arquivo);
    return arquivo;
  }
  // Every pixel of the decoded frame equals the source (exact colours).
  void ExpectIguais(const std::string& png, const TBitmap& fonte) {
    TBitmap lido;
    lido.LoadFromFile(png);
    // A size mismatch ends this helper before the loop could read outside the smaller picture. The
    // calling test itself goes on.
    ASSERT_EQ(lido.Width(), fonte.Width());
    ASSERT_EQ(lido.Height(), fonte.Height());
    // Differences are summed so that a wrong picture gives one failure, not one per pixel.
    int diferentes = 0;
    for (int y = 0; y < fonte.Height(); ++y)
      for (int x = 0; x < fonte.Width(); ++x)
        diferentes += lido.Canvas()->Pixel(x, y) != fonte.Canvas()->Pixel(x, y);
    EXPECT_EQ(diferentes, 0) << png;
  }
  std::string pasta;
};

TEST_F(GifImage, FramesKeepTheirTimesAndLoopForever) {
  const TColor a[4] = {clRed, clGreen, clBlue, clYellow};
  const TColor b[4] = {clBlack, clWhite, clFuchsia, clAqua};
  const TBitmap f1 = Quadrantes(40, 30, a), f2 = Quadrantes(40, 30, b);
  TGIFImage gif;
  gif.SetWidth(40);
  gif.SetHeight(30);
  const std::string arquivo = Gravar(gif, {&f1, &f2, &f1}, 150);

  std::string bytes;
  ASSERT_TRUE(ReadFile(arquivo, bytes));
  EXPECT_EQ(bytes.substr(0, 6), "GIF89a");
  // Sizes are 16-bit, low byte first: 0x28 is 40 and 0x1E is 30. The explicit length keeps the
  // zero bytes, at which a plain literal would be cut short.
  EXPECT_EQ(bytes.substr(6, 4), std::string("\x28\x00\x1E\x00", 4)) << "logical screen 40 x 30";
  // The 19 bytes are 3 of introducer, 11 of name and 5 of data, where the two zeros after 03 01
  // are the loop count.
  EXPECT_EQ(Ocorrencias(bytes, std::string("\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01\x00\x00\x00", 19)), 1);
  // The delay is also low byte first: 0x96 is 150.
  EXPECT_EQ(Ocorrencias(bytes, std::string("\x21\xF9\x04\x04\x96\x00", 6)), 3) << "150 hundredths before each image";
  EXPECT_EQ(bytes.back(), '\x3B');
  EXPECT_FALSE(gif.GlobalColorMap().empty()) << "8 colours in all share one table";

  const testsupport::GifLido lido = testsupport::LerGifExterno(arquivo, pasta);
  // Stops here on a failed read, as the lines below index the decoded pictures.
  ASSERT_TRUE(lido.ok) << lido.erro;
  EXPECT_EQ(lido.largura, 40);
  EXPECT_EQ(lido.altura, 30);
  EXPECT_EQ(lido.loop, 0);
  // The reader reports milliseconds, so 150 hundredths come back as 1500.
  EXPECT_EQ(lido.duracoes, (std::vector<int>{1500, 1500, 1500})) << "identical frames are never merged";
  ExpectIguais(lido.pngs[0], f1);
  ExpectIguais(lido.pngs[1], f2);
  ExpectIguais(lido.pngs[2], f1);
}

TEST_F(GifImage, OneFrameIsAValidAnimation) {
  const TColor a[4] = {clRed, clGreen, clBlue, clYellow};
  const TBitmap f = Quadrantes(10, 10, a);
  TGIFImage gif;
  gif.SetWidth(10);
  gif.SetHeight(10);
  const testsupport::GifLido lido = testsupport::LerGifExterno(Gravar(gif, {&f}, 7), pasta);
  ASSERT_TRUE(lido.ok) << lido.erro;
  EXPECT_EQ(lido.duracoes, std::vector<int>{70});
  EXPECT_EQ(lido.loop, 0);
}

TEST_F(GifImage, FlatColoursCompressWell) {
  const TColor a[4] = {clRed, clGreen, clBlue, clYellow};
  const TBitmap f = Quadrantes(400, 300, a);
  TGIFImage gif;
  gif.SetWidth(400);
  gif.SetHeight(300);
  const std::string arquivo = Gravar(gif, {&f}, 150);
  // The limit is 6000 bytes for 120000 pixels, a twentieth of one byte per pixel.
  EXPECT_LT(FileSize(arquivo), 400 * 300 / 20);
}

TEST_F(GifImage, LongRunsOfNoiseResetTheCodeTableAndDecodeExactly) {
  // 256 colours at random: the code table fills many times over.
  TBitmap ruido(300, 200);
  // A fixed seed gives the same noise on every run.
  std::mt19937 gerador(7);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x) {
      const unsigned k = gerador() % 256;
      // Blue is k itself, so different k never share a colour and the picture stays within 256.
      // For k = 10: red 370 % 256 = 114, green 110, blue 10.
      ruido.Canvas()->SetPixel(x, y, TColor((k * 37) % 256 | ((k * 11) % 256) << 8 | (k % 256) << 16));
    }
  TGIFImage gif;
  gif.SetWidth(300);
  gif.SetHeight(200);
  const testsupport::GifLido lido = testsupport::LerGifExterno(Gravar(gif, {&ruido}, 10), pasta);
  ASSERT_TRUE(lido.ok) << lido.erro;
  ExpectIguais(lido.pngs[0], ruido);
}

TEST_F(GifImage, MoreThan256ColoursKeepTheCommonOnes) {
  TBitmap degrade(256, 64);
  TCanvas& c = *degrade.Canvas();
  c.Brush.SetColor(TColor(0x336699));
  c.FillRect(Rect(0, 0, 256, 64));
  // Red is x and green is y * 32, so each of these colours covers one pixel, while the flat colour
  // keeps 56 rows of 256, or 14336 pixels.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 256; ++x) c.SetPixel(x, y, TColor(x | (y * 32) << 8));  // 2048 rare colours
  TGIFImage gif;
  gif.SetWidth(256);
  gif.SetHeight(64);
  const testsupport::GifLido lido = testsupport::LerGifExterno(Gravar(gif, {&degrade}, 10), pasta);
  ASSERT_TRUE(lido.ok) << lido.erro;
  TBitmap lido0;
  lido0.LoadFromFile(lido.pngs[0]);
  EXPECT_EQ(lido0.Canvas()->Pixel(100, 40), TColor(0x336699)) << "the flat area keeps its exact colour";
  const TColor raro = lido0.Canvas()->Pixel(200, 3);
  // The source pixel (200, 3) has red 200. Only red is compared, and 160 to 240 passes.
  EXPECT_NEAR(int(raro & 0xFF), 200, 40) << "a rare colour maps to a near one";
}

TEST_F(GifImage, AFileThatCannotBeWrittenThrowsAndLeavesNothing) {
  const TColor a[4] = {clRed, clGreen, clBlue, clYellow};
  const TBitmap f = Quadrantes(10, 10, a);
  TGIFImage gif;
  gif.AddFrame(f);
  // The test never creates missing-folder, so the file cannot be opened, and saving must neither
  // create the folder nor fail silently.
  EXPECT_THROW(gif.SaveToFile(pasta + "/missing-folder/anim.gif"), EGraphicError);
  EXPECT_FALSE(FileExists(pasta + "/missing-folder/anim.gif"));
}

}  // namespace
