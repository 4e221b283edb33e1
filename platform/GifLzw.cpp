// The GIF variant of LZW: variable code width from minCodeSize + 1 up to 12 bits, a clear code
// when the table is full, codes packed least significant bit first into 255-byte sub-blocks.
// The string table is an open-addressing hash of (prefix code, next index) pairs.
#include <array>
#include <cstring>

#include "platform/GifImage.h"

namespace platform {

namespace {

constexpr int kMaxCode = 4095;
constexpr std::uint32_t kHashSize = 8192;  // a power of two above 4096 entries

class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  void Put(int code, int bits) {
    acc_ |= std::uint64_t(code) << nbits_;
    nbits_ += bits;
    while (nbits_ >= 8) {
      Byte(std::uint8_t(acc_));
      acc_ >>= 8;
      nbits_ -= 8;
    }
  }
  void Finish() {
    if (nbits_ > 0) Byte(std::uint8_t(acc_));
    if (fill_ > 0) FlushBlock();
    out_.push_back('\0');
  }

 private:
  void Byte(std::uint8_t b) {
    block_[fill_++] = b;
    if (fill_ == 255) FlushBlock();
  }
  void FlushBlock() {
    out_.push_back(char(fill_));
    out_.append(reinterpret_cast<const char*>(block_.data()), fill_);
    fill_ = 0;
  }
  std::string& out_;
  std::uint64_t acc_ = 0;
  int nbits_ = 0;
  std::array<std::uint8_t, 255> block_{};
  int fill_ = 0;
};

// Keys are (prefix << 8 | index) + 1, so 0 marks a free slot.
struct Table {
  std::array<std::uint32_t, kHashSize> keys{};
  std::array<std::uint16_t, kHashSize> codes{};
  void Clear() { keys.fill(0); }
  static std::uint32_t Slot(std::uint32_t key) { return (key * 2654435761u) >> 19; }
  int Find(std::uint32_t key) const {
    for (std::uint32_t s = Slot(key);; s = (s + 1) & (kHashSize - 1)) {
      if (keys[s] == key) return codes[s];
      if (keys[s] == 0) return -1;
    }
  }
  void Insert(std::uint32_t key, int code) {
    std::uint32_t s = Slot(key);
    while (keys[s] != 0) s = (s + 1) & (kHashSize - 1);
    keys[s] = key;
    codes[s] = std::uint16_t(code);
  }
};

}  // namespace

int GifMinCodeSize(std::size_t colors) {
  int bits = 2;
  while ((std::size_t(1) << bits) < colors) ++bits;
  return bits;
}

void GifLzwEncode(const std::uint8_t* pixels, std::size_t count, int minCodeSize, std::string& out) {
  out.push_back(char(minCodeSize));
  BitWriter writer(out);
  const int clearCode = 1 << minCodeSize;
  const int eofCode = clearCode + 1;
  int bits = minCodeSize + 1;
  int limit = 1 << bits;
  int next = eofCode + 1;
  auto table = std::make_unique<Table>();
  // A code is written with the current width; the width grows once the next free code no
  // longer fits it, which is when a decoder, one entry behind, grows too.
  auto output = [&](int code) {
    writer.Put(code, bits);
    if (next >= limit && bits < 12) limit = 1 << ++bits;
  };
  output(clearCode);
  if (count > 0) {
    int current = pixels[0];
    for (std::size_t i = 1; i < count; ++i) {
      const std::uint32_t key = ((std::uint32_t(current) << 8) | pixels[i]) + 1;
      const int found = table->Find(key);
      if (found >= 0) {
        current = found;
        continue;
      }
      output(current);
      current = pixels[i];
      if (next >= kMaxCode) {
        output(clearCode);
        table->Clear();
        next = eofCode + 1;
        bits = minCodeSize + 1;
        limit = 1 << bits;
      } else {
        table->Insert(key, next++);
      }
    }
    output(current);
  }
  output(eofCode);
  writer.Finish();
}

}  // namespace platform
