// TManipulateGif: frames with display times on the platform's GIF image.
#include "charthost/ChartHost/clManipulateGif.h"

#include "framework/RttiRegistro.h"

namespace ChartHost {

TClass TManipulateGif::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TManipulateGif, TObject>("TManipulateGif").Montar();
  return &info;
}

TManipulateGif::TManipulateGif() : GIF(std::make_unique<platform::TGIFImage>()) {}

// Runs while GIF still exists, since the body of a destructor runs before the members are
// destroyed.
TManipulateGif::~TManipulateGif() { LiberarFrames(); }

void TManipulateGif::AddFrame(const platform::TBitmap& pFrame, int pDelay) {
  platform::TGIFFrame& frame = GIF->AddFrame(pFrame);
  // GIF owns the frame; this list only borrows its address for counting and for the first-frame
  // test below.
  Frames.push_back(&frame);
  platform::TGIFGraphicControlExtension& controle = frame.AddGraphicControl();
  controle.Delay = pDelay;
  GCExts.push_back(&controle);
  // True again for the first frame added after LiberarFrames, which gives the new animation its
  // own loop extension.
  if (Frames.size() == 1) {
    LoopExt = &frame.AddLoop();
    LoopExt->Loops = 0;
  }
}

void TManipulateGif::SaveToFile(const std::string& pFilename) {
  GIF->OptimizeColorMaps();
  GIF->SaveToFile(pFilename);
}

// The borrowed pointers go first, so none is left pointing at what GIF->Clear releases.
void TManipulateGif::LiberarFrames() {
  LoopExt = nullptr;
  GCExts.clear();
  Frames.clear();
  GIF->Clear();
}

}  // namespace ChartHost
