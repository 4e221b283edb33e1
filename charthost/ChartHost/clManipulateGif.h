#pragma once
// TManipulateGif: collects bitmaps as the frames of an animation, each with its own display
// time, and writes them as one GIF file that repeats forever. The caller sets Width, Height and
// Animate before the first frame; every AddFrame gives one image of the file.

#include <memory>
#include <string>
#include <vector>

#include "framework/clClasseBase.h"
#include "platform/GifImage.h"

namespace ChartHost {

class TManipulateGif : public TObject {
  ORV_CLASSE(TManipulateGif)
  TManipulateGif();
  ~TManipulateGif() override;

  // The bitmap as the next frame, shown for pDelay hundredths of a second; the first frame
  // carries the looping extension (loop count 0: forever).
  void AddFrame(const platform::TBitmap& pFrame, int pDelay);
  // One colour table when the colours allow it, then the file (written whole or not at all);
  // platform::EGraphicError when it cannot be written.
  void SaveToFile(const std::string& pFilename);
  // Forgets the frames and their extensions.
  void LiberarFrames();

  bool Animate() const { return GIF->Animate; }
  void SetAnimate(bool pValor) { GIF->Animate = pValor; }
  int Width() const { return GIF->Width(); }
  void SetWidth(int pValor) { GIF->SetWidth(pValor); }
  int Height() const { return GIF->Height(); }
  void SetHeight(int pValor) { GIF->SetHeight(pValor); }
  int FrameCount() const { return static_cast<int>(Frames.size()); }

 private:
  std::unique_ptr<platform::TGIFImage> GIF;
  platform::TGIFAppExtNSLoop* LoopExt = nullptr;                // on the first frame
  std::vector<platform::TGIFFrame*> Frames;                     // owned by GIF
  std::vector<platform::TGIFGraphicControlExtension*> GCExts;  // one per frame, owned by its frame
};

}  // namespace ChartHost
