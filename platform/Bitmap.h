#pragma once
// Images: TBitmap (pixels with a canvas, read from BMP, PNG or JPEG, written as BMP), the PNG
// and JPEG writers, and the picture a TImage shows. Files are written to a temporary file beside
// the target and renamed into place. Failures to read or write throw EGraphicError.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Canvas.h"
#include "platform/Colors.h"
#include "platform/Library.h"

namespace platform {

class EGraphicError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TBitmap;

// Anything that can be drawn on a canvas and written to a file.
class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  virtual void LoadFromFile(const std::string& path) = 0;
  virtual void SaveToFile(const std::string& path) const = 0;
  // The pixels as a bitmap (what drawing the graphic on a canvas shows).
  virtual const TBitmap& AsBitmap() const = 0;
  std::function<void()> OnChange;

 protected:
  void Changed() {
    if (OnChange) OnChange();
  }
};

class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int width, int height);
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  void SetWidth(int value);
  void SetHeight(int value);
  // New pixels are white; pixels inside the old and new size keep their colour.
  void SetSize(int width, int height);
  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat value) { pixelFormat_ = value; }
  TCanvas* Canvas() const;
  // Painting owed to the bitmap: it runs once, just before the pixels are next used (drawn on,
  // read, copied, shown, recorded on or replaced), and never if nothing uses them. A control
  // laid out while out of sight owes its picture so, instead of painting it at every size the
  // layout passes through. A later call replaces what is owed; an empty function withdraws it.
  void DeferPaint(std::function<void()> paint);
  bool PaintDeferred() const;
  // Runs the painting owed now, if any; true when there was one.
  bool RunDeferredPaint();

  // Copies the pixels (and transparency settings) of another graphic.
  void Assign(const TGraphic& source);
  // Reads BMP, PNG or JPEG (told by content, not by name).
  void LoadFromFile(const std::string& path) override;
  // Always written as BMP, as a bitmap writes itself.
  void SaveToFile(const std::string& path) const override;
  // The bitmap resource of a loaded module by name, letter case ignored; false when missing.
  bool LoadFromResourceName(ModuleHandle module, const std::string& name);
  // Reads an image from bytes in memory (BMP, PNG or JPEG); false when they are not an image.
  bool LoadFromBytes(const std::string& bytes);
  const TBitmap& AsBitmap() const override { return *this; }

  // Drawing with Transparent on leaves out the pixels of TransparentColor.
  bool Transparent = false;
  TColor TransparentColor = clWhite;
  // Turns the bitmap into a black and white mask: pixels of the key colour white, others black.
  void Mask(TColor keyColor);

  struct Impl;
  Impl& GetImpl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  TPixelFormat pixelFormat_ = pfDevice;
};

// An image file format over a bitmap: the pixels are the bitmap's, the format is the file's.
class TBitmapImage : public TGraphic {
 public:
  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  void Assign(const TGraphic& source) { bitmap_.Assign(source); }
  void LoadFromFile(const std::string& path) override { bitmap_.LoadFromFile(path); }
  const TBitmap& AsBitmap() const override { return bitmap_; }

 protected:
  TBitmap bitmap_;
};

// A PNG image; 32 bits per pixel are written with every pixel opaque.
class TPngImage : public TBitmapImage {
 public:
  void SaveToFile(const std::string& path) const override;
  TPixelFormat PixelFormat = pf32bit;
};

// A JPEG image.
class TJPEGImage : public TBitmapImage {
 public:
  void SaveToFile(const std::string& path) const override;
  int CompressionQuality = 90;  // 1 to 100
};

// What a TImage shows: a bitmap, created empty.
class TPicture {
 public:
  TPicture();
  ~TPicture();
  TBitmap* Bitmap() { return &bitmap_; }
  void Assign(const TGraphic& source) { bitmap_.Assign(source); }
  void LoadFromFile(const std::string& path) { bitmap_.LoadFromFile(path); }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }

 private:
  TBitmap bitmap_;
};

}  // namespace platform
