// TGIFImage: frames from bitmaps (indexed colour), the shared colour table, and the file.
#include "platform/GifImage.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/Paths.h"
#include "platform/QtBridge.h"

namespace platform {

namespace {

constexpr std::size_t kMaxColors = 256;

TColor ColorOf(QRgb rgb) { return TColor(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16)); }

// A small open-addressing map from a pixel's RGB to its index; gives up past 256 colours.
class ExactPalette {
 public:
  ExactPalette() { keys_.fill(kFree); }
  // The index of the colour, added when new; -1 once a 257th colour appears.
  int IndexOf(std::uint32_t rgb) {
    std::uint32_t s = (rgb * 2654435761u) >> 22;
    while (true) {
      if (keys_[s] == rgb) return values_[s];
      if (keys_[s] == kFree) break;
      s = (s + 1) & (kSlots - 1);
    }
    if (colors.size() == kMaxColors) return -1;
    keys_[s] = rgb;
    values_[s] = std::uint8_t(colors.size());
    colors.push_back(rgb);
    return values_[s];
  }
  std::vector<std::uint32_t> colors;

 private:
  static constexpr std::uint32_t kSlots = 1024;
  static constexpr std::uint32_t kFree = 0xFFFFFFFFu;  // RGB values keep the top byte 0
  std::array<std::uint32_t, kSlots> keys_{};
  std::array<std::uint8_t, kSlots> values_{};
};

// Every pixel's colour exactly; false when the picture has more than 256 colours.
bool IndexExact(const QImage& image, TGIFFrame& frame) {
  ExactPalette palette;
  std::uint8_t* out = frame.Pixels.data();
  for (int y = 0; y < frame.Height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    std::uint32_t last = 0xFFFFFFFFu;
    int lastIndex = 0;
    for (int x = 0; x < frame.Width; ++x) {
      const std::uint32_t rgb = row[x] & 0xFFFFFFu;
      if (rgb != last) {
        lastIndex = palette.IndexOf(rgb);
        if (lastIndex < 0) return false;
        last = rgb;
      }
      *out++ = std::uint8_t(lastIndex);
    }
  }
  frame.ColorMap.clear();
  for (std::uint32_t rgb : palette.colors) frame.ColorMap.push_back(ColorOf(rgb));
  return true;
}

std::uint32_t Key15(QRgb rgb) { return ((qRed(rgb) >> 3) << 10) | ((qGreen(rgb) >> 3) << 5) | (qBlue(rgb) >> 3); }

// More than 256 colours: the 256 most used colours at 5 bits a channel (charts are mostly flat
// areas, lines and text, whose anti-aliased edges are the rare colours), each entry the mean of
// the pixels that fell into it (a flat area keeps its exact colour), every pixel mapped to the
// nearest entry.
void IndexByPopularity(const QImage& image, TGIFFrame& frame) {
  struct Bin {
    std::uint32_t count = 0;
    std::uint64_t r = 0, g = 0, b = 0;
  };
  std::vector<Bin> bins(1u << 15);
  for (int y = 0; y < frame.Height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < frame.Width; ++x) {
      Bin& bin = bins[Key15(row[x])];
      ++bin.count;
      bin.r += qRed(row[x]);
      bin.g += qGreen(row[x]);
      bin.b += qBlue(row[x]);
    }
  }
  std::vector<std::uint32_t> keys;
  for (std::uint32_t k = 0; k < bins.size(); ++k)
    if (bins[k].count > 0) keys.push_back(k);
  const std::size_t n = std::min(keys.size(), kMaxColors);
  std::partial_sort(keys.begin(), keys.begin() + long(n), keys.end(),
                    [&](std::uint32_t a, std::uint32_t b) { return bins[a].count > bins[b].count; });
  keys.resize(n);
  frame.ColorMap.clear();
  for (std::uint32_t k : keys) {
    const Bin& bin = bins[k];
    const auto media = [&](std::uint64_t soma) { return TColor((soma + bin.count / 2) / bin.count); };
    frame.ColorMap.push_back(media(bin.r) | (media(bin.g) << 8) | (media(bin.b) << 16));
  }
  auto channel = [](std::uint32_t v5) { return int((v5 << 3) | (v5 >> 2)); };
  // The nearest palette entry of each 15-bit colour, found once.
  std::vector<std::int16_t> nearest(1u << 15, -1);
  auto lookup = [&](std::uint32_t key) {
    if (nearest[key] >= 0) return std::uint8_t(nearest[key]);
    const int r = channel(key >> 10), g = channel((key >> 5) & 31), b = channel(key & 31);
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < frame.ColorMap.size(); ++i) {
      const TColor c = frame.ColorMap[i];
      const int dr = int(c & 0xFF) - r, dg = int((c >> 8) & 0xFF) - g, db = int((c >> 16) & 0xFF) - b;
      const long d = long(dr) * dr + long(dg) * dg + long(db) * db;
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = int(i);
      }
    }
    nearest[key] = std::int16_t(best);
    return std::uint8_t(best);
  };
  // A chosen bin maps to its own entry; the others to the nearest.
  for (std::size_t i = 0; i < keys.size(); ++i) nearest[keys[i]] = std::int16_t(i);
  std::uint8_t* out = frame.Pixels.data();
  for (int y = 0; y < frame.Height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < frame.Width; ++x) *out++ = lookup(Key15(row[x]));
  }
}

void PutWord(std::string& out, int value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
}

// The colour table padded to 2^bits entries, bits = the code size the table needs (at least 1).
int TableBits(std::size_t colors) {
  int bits = 1;
  while ((std::size_t(1) << bits) < colors) ++bits;
  return bits;
}

void PutColorTable(std::string& out, const std::vector<TColor>& colors, int bits) {
  for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i) {
    const TColor c = i < colors.size() ? colors[i] : 0;
    out.push_back(char(c & 0xFF));
    out.push_back(char((c >> 8) & 0xFF));
    out.push_back(char((c >> 16) & 0xFF));
  }
}

}  // namespace

TGIFGraphicControlExtension& TGIFFrame::AddGraphicControl() {
  if (!GraphicControl) GraphicControl = std::make_unique<TGIFGraphicControlExtension>();
  return *GraphicControl;
}

TGIFAppExtNSLoop& TGIFFrame::AddLoop() {
  if (!Loop) Loop = std::make_unique<TGIFAppExtNSLoop>();
  return *Loop;
}

TGIFImage::TGIFImage() = default;
TGIFImage::~TGIFImage() = default;

void TGIFImage::Clear() {
  frames_.clear();
  globalColorMap_.clear();
}

TGIFFrame& TGIFImage::AddFrame(const TBitmap& bitmap) {
  auto frame = std::make_unique<TGIFFrame>();
  const QImage& source = bridge::ReadImage(bitmap);
  const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
  frame->Width = std::min(image.width(), width_ > 0 ? width_ : image.width());
  frame->Height = std::min(image.height(), height_ > 0 ? height_ : image.height());
  frame->Pixels.resize(std::size_t(frame->Width) * std::size_t(frame->Height));
  if (!IndexExact(image, *frame)) IndexByPopularity(image, *frame);
  frames_.push_back(std::move(frame));
  return *frames_.back();
}

void TGIFImage::OptimizeColorMaps() {
  if (!globalColorMap_.empty()) return;
  std::vector<TColor> global;
  std::unordered_map<TColor, std::uint8_t> position;
  std::vector<std::vector<std::uint8_t>> remaps;
  for (const auto& frame : frames_) {
    std::vector<std::uint8_t> remap;
    for (TColor c : frame->ColorMap) {
      auto [it, novo] = position.try_emplace(c, std::uint8_t(global.size()));
      if (novo) {
        if (global.size() == kMaxColors) return;  // too many: each frame keeps its own table
        global.push_back(c);
      }
      remap.push_back(it->second);
    }
    remaps.push_back(std::move(remap));
  }
  for (std::size_t f = 0; f < frames_.size(); ++f) {
    for (std::uint8_t& p : frames_[f]->Pixels) p = remaps[f][p];
    frames_[f]->ColorMap.clear();
  }
  globalColorMap_ = std::move(global);
}

std::string TGIFImage::Encode() const {
  std::string out = "GIF89a";
  PutWord(out, width_);
  PutWord(out, height_);
  const int globalBits = globalColorMap_.empty() ? 0 : TableBits(globalColorMap_.size());
  // Colour resolution 8 bits; a global table flagged with its size when there is one.
  out.push_back(char(0x70 | (globalBits > 0 ? 0x80 | (globalBits - 1) : 0)));
  out.push_back('\0');  // background colour index
  out.push_back('\0');  // square pixels
  if (globalBits > 0) PutColorTable(out, globalColorMap_, globalBits);
  for (const auto& frame : frames_) {
    if (frame->Loop) {
      out += "\x21\xFF\x0B" "NETSCAPE2.0" "\x03\x01";
      PutWord(out, frame->Loop->Loops);
      out.push_back('\0');
    }
    if (frame->GraphicControl) {
      out += "\x21\xF9\x04";
      out.push_back('\x04');  // disposal: leave the frame in place; no transparency
      PutWord(out, frame->GraphicControl->Delay);
      out.push_back('\0');  // transparent colour index (unused)
      out.push_back('\0');
    }
    out.push_back('\x2C');
    PutWord(out, frame->Left);
    PutWord(out, frame->Top);
    PutWord(out, frame->Width);
    PutWord(out, frame->Height);
    const bool local = !frame->ColorMap.empty();
    const std::size_t colors = local ? frame->ColorMap.size() : globalColorMap_.size();
    const int bits = TableBits(colors);
    out.push_back(char(local ? 0x80 | (bits - 1) : 0));
    if (local) PutColorTable(out, frame->ColorMap, bits);
    GifLzwEncode(frame->Pixels.data(), frame->Pixels.size(), GifMinCodeSize(std::size_t(1) << bits), out);
  }
  out.push_back('\x3B');
  return out;
}

void TGIFImage::SaveToFile(const std::string& path) const {
  if (!WriteFileAtomic(path, Encode())) throw EGraphicError("Cannot write the file " + path);
}

}  // namespace platform
