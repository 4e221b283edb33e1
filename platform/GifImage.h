#pragma once
// TGIFImage: an animated GIF (GIF89a) built frame by frame and written to a file. Each frame is a
// true-colour bitmap turned into indexed colour (its own exact colours when it has at most 256;
// otherwise the 256 most used colours at 5 bits a channel, each pixel mapped to the nearest), and
// may carry a graphic-control extension (its display time) and the looping application extension
// ("NETSCAPE2.0", loop count 0 = forever). Pixels are compressed with the format's LZW.
// OptimizeColorMaps puts every frame on one global colour table when their colours fit in 256.
// Frames are never merged or dropped: each added frame is one image in the file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Colors.h"

namespace platform {

// The display time of a frame, in hundredths of a second.
struct TGIFGraphicControlExtension {
  int Delay = 0;
};

// The looping application extension; Loops 0 repeats forever.
struct TGIFAppExtNSLoop {
  int Loops = 0;
};

class TGIFFrame {
 public:
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<TColor> ColorMap;        // the frame's own colours (empty: the global table)
  std::vector<std::uint8_t> Pixels;    // Width * Height colour indices, row by row
  std::unique_ptr<TGIFGraphicControlExtension> GraphicControl;
  std::unique_ptr<TGIFAppExtNSLoop> Loop;

  TGIFGraphicControlExtension& AddGraphicControl();
  TGIFAppExtNSLoop& AddLoop();
};

class TGIFImage {
 public:
  TGIFImage();
  ~TGIFImage();
  TGIFImage(const TGIFImage&) = delete;
  TGIFImage& operator=(const TGIFImage&) = delete;

  // The logical screen; frames added later are cut to it.
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int value) { width_ = value; }
  void SetHeight(int value) { height_ = value; }
  // The image animates when shown (a viewer's setting; the file always holds every frame).
  bool Animate = true;

  // The bitmap as the next frame at (0, 0), in indexed colour; returns it (owned by the image).
  TGIFFrame& AddFrame(const TBitmap& bitmap);
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  TGIFFrame& Frame(int n) { return *frames_[n]; }
  void Clear();

  // One global colour table for all frames when their colours together are at most 256.
  void OptimizeColorMaps();
  const std::vector<TColor>& GlobalColorMap() const { return globalColorMap_; }

  // The whole file as bytes.
  std::string Encode() const;
  // Written to a temporary file beside the target and renamed into place; EGraphicError when it
  // cannot be written (the target is then left as it was).
  void SaveToFile(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::unique_ptr<TGIFFrame>> frames_;
  std::vector<TColor> globalColorMap_;
};

// The LZW image data of a run of colour indices (each below 2^minCodeSize): the code-size byte,
// the data in sub-blocks of at most 255 bytes and the block terminator, appended to out.
void GifLzwEncode(const std::uint8_t* pixels, std::size_t count, int minCodeSize, std::string& out);
// The code size for a colour table of n entries: at least 2 bits.
int GifMinCodeSize(std::size_t colors);

}  // namespace platform
