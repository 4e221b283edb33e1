// Writing pictures by the extension of the file name, and the "save image as" question.
#include "framework/unitImagensFile.h"

#include <gtest/gtest.h>

#include "framework/unitJanelas.h"
#include "platform/ExtCtrls.h"
#include "platform/Paths.h"
#include "tests/support/AlertResponder.h"
#include "tests/support/DialogResponder.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace platform;

namespace {

// Returns the raw content in a std::string, which keeps zero bytes, so binary headers can be
// compared and indexed by offset.
std::string Bytes(const std::string& path) {
  std::string content;
  ReadFile(path, content);
  return content;
}

// Whether the first quantisation table of a JPEG file is all ones, as quality 100 makes it.
bool JpegQualityIsHighest(const std::string& jpeg) {
  // FF DB starts a quantisation table segment. Two length bytes and one byte for precision and
  // table number follow the marker, so the 64 entries begin at marker + 5. With the marker at 20
  // the file needs at least 89 bytes.
  std::size_t marker = jpeg.find("\xFF\xDB");
  if (marker == std::string::npos || marker + 5 + 64 > jpeg.size()) return false;
  for (int i = 0; i < 64; ++i)
    if (static_cast<unsigned char>(jpeg[marker + 5 + i]) != 1) return false;
  return true;
}

class ImagensFile : public testsupport::GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    picture.SetSize(8, 6);
    picture.Canvas()->Brush.SetColor(clRed);
    // The right edge of the rectangle is exclusive: columns 0 to 3 become red and 4 to 7 stay
    // white, which the pixel checks at x = 1 and x = 6 rely on.
    picture.Canvas()->FillRect(Rect(0, 0, 4, 6));
  }
  TBitmap picture;
  // File names are appended directly to Path(), so it has to end with a separator.
  testsupport::ScratchFolder folder;
};

TEST_F(ImagensFile, TheExtensionChoosesTheFormatWhateverItsLetterCase) {
  struct Case {
    std::string name;
    std::string magic;
  };
  // Each file is judged by its first bytes, not by its name. The hex escape in the PNG signature
  // ends at the P, which is not a hex digit.
  const Case cases[] = {{"a.bmp", "BM"},         {"b.PNG", "\x89PNG"}, {"c.png", "\x89PNG"},
                        {"d.jpg", "\xFF\xD8\xFF"}, {"e.Jpeg", "\xFF\xD8\xFF"}};
  for (const Case& c : cases) {
    std::string path = folder.Path() + c.name;
    EXPECT_TRUE(SalvarImagem(picture, path)) << c.name;
    EXPECT_EQ(Bytes(path).substr(0, c.magic.size()), c.magic) << c.name;
  }
  // PNG with 32 bits per pixel (colour type 6: red, green, blue and alpha); JPEG at quality 100.
  EXPECT_EQ(Bytes(folder.Path() + "c.png")[25], 6);
  EXPECT_TRUE(JpegQualityIsHighest(Bytes(folder.Path() + "d.jpg")));
  TBitmap read;
  read.LoadFromFile(folder.Path() + "b.PNG");
  EXPECT_EQ(read.Canvas()->Pixel(1, 1), clRed);
  EXPECT_EQ(read.Canvas()->Pixel(6, 1), clWhite);
}

TEST_F(ImagensFile, AnotherExtensionWritesNothing) {
  EXPECT_FALSE(SalvarImagem(picture, folder.Path() + "a.gif"));
  EXPECT_FALSE(SalvarImagem(picture, folder.Path() + "semextensao"));
  EXPECT_FALSE(FileExists(folder.Path() + "a.gif"));
}

TEST_F(ImagensFile, SavingAsAsksForTheNameThenWrites) {
  TPanel owner(nullptr);
  // The answer is queued before the call, because the question is asked and answered inside
  // SalvarImagemComo.
  testsupport::Dialogs().ExpectFile(folder.Path() + "grafico.png");
  EXPECT_EQ(SalvarImagemComo(picture, &owner), folder.Path() + "grafico.png");
  EXPECT_TRUE(FileExists(folder.Path() + "grafico.png"));
  const FileDialogRequest& r = testsupport::Dialogs().FileRequests().at(0);
  EXPECT_EQ(r.title, "Salvar imagem");
  EXPECT_EQ(r.initialDir, "");
  EXPECT_EQ(r.filterIndex, 3);
  EXPECT_EQ(r.owner, owner.Handle());
}

// Three ways to end without a file: the dialog is cancelled, the extension is not supported, or
// replacing an existing file is refused. All of them return an empty name.
TEST_F(ImagensFile, SavingAsGivesNoNameWhenNothingWasWritten) {
  testsupport::Dialogs().ExpectFileCancelled();
  EXPECT_EQ(SalvarImagemComo(picture, nullptr), "");
  testsupport::Dialogs().ExpectFile(folder.Path() + "grafico.gif");
  EXPECT_EQ(SalvarImagemComo(picture, nullptr), "");
  EXPECT_FALSE(FileExists(folder.Path() + "grafico.gif"));
  std::string existing = folder.Write("antigo.bmp", "old");
  testsupport::Dialogs().ExpectFile(existing);
  // Choosing a file that exists brings up a question; answering No must leave its old bytes
  // untouched.
  testsupport::Alerts().Expect(mrNo);
  EXPECT_EQ(SalvarImagemComo(picture, nullptr), "");
  EXPECT_EQ(Bytes(existing), "old");
  EXPECT_EQ(testsupport::Dialogs().FileRequests().at(0).owner, nullptr);
}

}  // namespace
