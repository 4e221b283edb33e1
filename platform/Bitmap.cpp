#include "platform/Bitmap.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include "platform/Paths.h"
#include "platform/QtBridge.h"
#include "platform/Resources.h"

namespace platform {

namespace {

// Encodes the image in memory and writes the file with WriteFileAtomic, as every other file of
// the program is written: a temporary file beside the target, every write checked, synced and
// renamed into place. Qt's QSaveFile renamed a file whose last buffered bytes the disk had
// refused into place and answered success: a small picture saved on a full disk replaced the
// old one with an empty file.
void WriteImageFile(const QImage& image, const std::string& path, const char* format,
                    int quality = -1) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (quality >= 0) writer.setQuality(quality);
  if (!writer.write(image)) throw EGraphicError("cannot write " + path + ": " + writer.errorString().toStdString());
  if (!WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
    throw EGraphicError("cannot write " + path + ": " + std::strerror(errno));
}

QImage Opaque(const QImage& image) {
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// A resize is only noted; the pixels take the new size when they are first used (drawn on, read
// or shown). A control laid out several times before it paints so allocates and fills its pixels
// once. What the pixels hold is the same as if every resize had been made at once: the part
// every size since the last use has covered keeps its colour, the rest is white.
struct TBitmap::Impl {
  QImage image;
  TCanvas canvas;
  bool resizePending = false;
  int width = 0, height = 0;            // the size asked for
  int keptWidth = 0, keptHeight = 0;    // the top-left part of the old pixels that stays

  std::function<void()> deferredPaint;  // the painting owed (see DeferPaint)

  // The painting owed runs once, before anything else touches the pixels; it may come in the
  // middle of a drawing call on this canvas, whose pen, brush, font, pen position and clip it keeps.
  // It is taken off before it runs: a painting that throws is dropped, not tried again at every
  // later use, and its exception goes to whoever used the pixels.
  bool RunDeferredPaint() {
    if (!deferredPaint) return false;
    std::function<void()> paint = std::move(deferredPaint);
    deferredPaint = nullptr;
    bridge::KeepingDrawingState(canvas, paint);
    return true;
  }
  // Every pixel is replaced: what was owed would be painted only to be thrown away, so it is
  // dropped, and a pending resize is void.
  void Replace(QImage pixels) {
    deferredPaint = nullptr;
    bridge::FlushCanvas(canvas);
    resizePending = false;
    image = std::move(pixels);
  }

  void ApplyResize() {
    if (!resizePending) return;
    resizePending = false;
    if (width == 0 || height == 0) {
      image = QImage();
      return;
    }
    if (width == image.width() && height == image.height() && keptWidth == width && keptHeight == height)
      return;
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(Qt::white);
    for (int y = 0; y < keptHeight; ++y)
      std::copy_n(reinterpret_cast<const QRgb*>(image.constScanLine(y)), keptWidth,
                  reinterpret_cast<QRgb*>(resized.scanLine(y)));
    image = std::move(resized);
  }
  // Brings the pixels up to date for direct use: the painting owed, the drawing in progress
  // and the pending resize are all done.
  QImage& Settle() {
    RunDeferredPaint();
    bridge::FlushCanvas(canvas);
    ApplyResize();
    return image;
  }
  static void Prepare(void* impl) {
    Impl& d = *static_cast<Impl*>(impl);
    d.RunDeferredPaint();
    d.ApplyResize();
  }
};

TBitmap::TBitmap() : impl_(std::make_unique<Impl>()) {
  bridge::BindCanvas(impl_->canvas, &impl_->image, &Impl::Prepare, impl_.get());
  impl_->canvas.OnChange = [this] { Changed(); };
}

TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::TBitmap(const TBitmap& other) : TBitmap() { Assign(other); }

TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) Assign(other);
  return *this;
}

TBitmap::~TBitmap() { bridge::BindCanvas(impl_->canvas, nullptr); }

int TBitmap::Width() const { return impl_->resizePending ? impl_->width : impl_->image.width(); }
int TBitmap::Height() const { return impl_->resizePending ? impl_->height : impl_->image.height(); }
void TBitmap::SetWidth(int value) { SetSize(value, Height()); }
void TBitmap::SetHeight(int value) { SetSize(Width(), value); }

void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) return;
  bridge::FlushCanvas(impl_->canvas);
  Impl& d = *impl_;
  if (!d.resizePending) {
    d.resizePending = true;
    d.keptWidth = d.image.width();
    d.keptHeight = d.image.height();
  }
  d.width = width;
  d.height = height;
  d.keptWidth = std::min(d.keptWidth, width);
  d.keptHeight = std::min(d.keptHeight, height);
  Changed();
}

TCanvas* TBitmap::Canvas() const { return &impl_->canvas; }

void TBitmap::DeferPaint(std::function<void()> paint) { impl_->deferredPaint = std::move(paint); }
bool TBitmap::PaintDeferred() const { return bool(impl_->deferredPaint); }
bool TBitmap::RunDeferredPaint() { return impl_->RunDeferredPaint(); }

void TBitmap::Assign(const TGraphic& source) {
  const TBitmap& from = source.AsBitmap();
  if (&from == this) return;
  // The pixels are shared until either bitmap is drawn on (every write detaches a copy), so an
  // Assign that is read only, or whose source is repainted before it is written, copies nothing.
  impl_->Replace(bridge::ReadImage(from));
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
  impl_->Replace(Opaque(loaded));
  Changed();
}

bool TBitmap::LoadFromBytes(const std::string& bytes) {
  QByteArray data(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  QImage loaded = reader.read();
  if (loaded.isNull()) return false;
  impl_->Replace(Opaque(loaded));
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
  impl_->Settle();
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
  return bitmap.GetImpl().Settle();
}

QImage& WriteImage(TBitmap& bitmap) {
  return bitmap.GetImpl().Settle();
}

void ReplaceImage(TBitmap& bitmap, QImage pixels) {
  bitmap.GetImpl().Replace(std::move(pixels));
  CanvasChanged(*bitmap.Canvas());
}

}  // namespace bridge

}  // namespace platform
