#include "platform/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

#include "platform/Paths.h"
#include "platform/QtBridge.h"
#include "platform/Resources.h"

namespace platform {

namespace {

// Writes an image to a temporary file beside the target and renames it into place.
void WriteImageFile(const QImage& image, const std::string& path, const char* format,
                    int quality = -1) {
  QSaveFile file(QString::fromStdString(SlashPath(path)));
  if (!file.open(QIODevice::WriteOnly)) throw EGraphicError("cannot create " + path);
  QImageWriter writer(&file, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) {
    file.cancelWriting();
    throw EGraphicError("cannot write " + path + ": " + writer.errorString().toStdString());
  }
  if (!file.commit()) throw EGraphicError("cannot write " + path);
}

QImage Opaque(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

struct TBitmap::Impl {
  QImage image;
  TCanvas canvas;
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {
  bridge::BindCanvas(impl_->canvas, &impl_->image);
  impl_->canvas.OnChange = [this] { Changed(); };
}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { Assign(other); }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) Assign(other);
  return *this;
}

TBitmap::~TBitmap() { bridge::BindCanvas(impl_->canvas, nullptr); }

int TBitmap::Width() const { return impl_->image.width(); }
int TBitmap::Height() const { return impl_->image.height(); }
void TBitmap::SetWidth(int value) { SetSize(value, Height()); }
void TBitmap::SetHeight(int value) { SetSize(Width(), value); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  bridge::FlushCanvas(impl_->canvas);
  if (width == 0 || height == 0) {
    impl_->image = QImage();
  } else {
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    if (!impl_->image.isNull()) {
      int w = std::min(width, impl_->image.width()), h = std::min(height, impl_->image.height());
      for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(impl_->image.constScanLine(y)), w,
                    reinterpret_cast<QRgb*>(resized.scanLine(y)));
    }
    impl_->image = std::move(resized);
  }
  Changed();
}

TCanvas* TBitmap::Canvas() const { return &impl_->canvas; }

void TBitmap::Assign(const TGraphic& source) {
  const TBitmap& from = source.AsBitmap();
  if (&from == this) return;
  bridge::FlushCanvas(impl_->canvas);
  impl_->image = bridge::ReadImage(from).copy();
  pixelFormat_ = from.pixelFormat_;
  Transparent = from.Transparent;
  TransparentColor = from.TransparentColor;
  Changed();
}

void TBitmap::LoadFromFile(const std::string& path) {
  QImageReader reader(QString::fromStdString(NativePath(path)));
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull())
    throw EGraphicError("cannot read " + path + ": " + reader.errorString().toStdString());
  bridge::FlushCanvas(impl_->canvas);
  impl_->image = Opaque(loaded);
  Changed();
}

bool TBitmap::LoadFromBytes(const std::string& bytes) {
  QByteArray data(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull()) return false;
  bridge::FlushCanvas(impl_->canvas);
  impl_->image = Opaque(loaded);
  Changed();
  return true;
}

bool TBitmap::LoadFromResourceName(ModuleHandle module, const std::string& name) {
  auto bytes = FindResource(module, "bitmaps", name);
  return bytes && LoadFromBytes(std::string(*bytes));
}

void TBitmap::SaveToFile(const std::string& path) const {
  const QImage& image = bridge::ReadImage(*this);
  if (image.isNull()) throw EGraphicError("cannot write an empty bitmap to " + path);
  WriteImageFile(pixelFormat_ == pf32bit ? image.convertToFormat(QImage::Format_ARGB32) : image,
                 path, "bmp");
}

void TBitmap::Mask(TColor keyColor) {
  bridge::FlushCanvas(impl_->canvas);
  QRgb key = bridge::ToQColor(keyColor).rgb() & 0xFFFFFFu;
  for (int y = 0; y < impl_->image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(impl_->image.scanLine(y));
    for (int x = 0; x < impl_->image.width(); ++x)
      line[x] = (line[x] & 0xFFFFFFu) == key ? 0xFFFFFFFFu : 0xFF000000u;
  }
  pixelFormat_ = pf1bit;
  Changed();
}

void TPngImage::SaveToFile(const std::string& path) const {
  const QImage& image = bridge::ReadImage(bitmap_);
  if (image.isNull()) throw EGraphicError("cannot write an empty image to " + path);
  // Every pixel is written opaque: the bitmap's fourth byte is not an alpha value.
  QImage::Format format = PixelFormat == pf32bit ? QImage::Format_ARGB32 : QImage::Format_RGB888;
  WriteImageFile(image.convertToFormat(format), path, "png");
}

void TJPEGImage::SaveToFile(const std::string& path) const {
  const QImage& image = bridge::ReadImage(bitmap_);
  if (image.isNull()) throw EGraphicError("cannot write an empty image to " + path);
  WriteImageFile(image.convertToFormat(QImage::Format_RGB888), path, "jpeg",
                 std::clamp(CompressionQuality, 1, 100));
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

namespace bridge {

const QImage& ReadImage(const TBitmap& bitmap) {
  FlushCanvas(*bitmap.Canvas());
  return bitmap.GetImpl().image;
}

QImage& WriteImage(TBitmap& bitmap) {
  FlushCanvas(*bitmap.Canvas());
  return bitmap.GetImpl().image;
}

}  // namespace bridge

}  // namespace platform
