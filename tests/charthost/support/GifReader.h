#pragma once
// Reads a GIF file with an outside decoder (Python's imaging library, Debian's python3-pil), as
// another program would: the logical screen, the loop count, each frame's display time, and each
// frame as it shows on screen written out as a PNG file for pixel checks.

#include <string>
#include <vector>

namespace testsupport {

struct GifLido {
  bool ok = false;      // the decoder read the file
  std::string erro;     // what the decoder said when it did not
  int largura = 0;
  int altura = 0;
  int loop = -1;        // -1: no looping extension
  std::vector<int> duracoes;      // milliseconds per frame
  std::vector<std::string> pngs;  // each frame as shown, RGB
};

// The frames' PNG files go to pastaPngs (created when missing).
GifLido LerGifExterno(const std::string& arquivo, const std::string& pastaPngs);

}  // namespace testsupport
