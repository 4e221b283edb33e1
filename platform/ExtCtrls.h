#pragma once
// The panel and the image: the two controls every component builds its surface from.

#include "platform/Bitmap.h"
#include "platform/Controls.h"

namespace platform {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A window in a colour with an optional 3-D bevel and a caption.
class TPanel : public TCustomControl {
 public:
  explicit TPanel(TComponent* owner);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut value);
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut value);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int value);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);

 protected:
  void Paint() override;

 private:
  TBevelCut bevelOuter_ = bvRaised;
  TBevelCut bevelInner_ = bvNone;
  int bevelWidth_ = 1;
  TBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
};

// Shows a picture. Its Canvas is the picture's bitmap (made the size of the image when the
// picture is empty); drawing on it shows at once.
class TImage : public TGraphicControl {
 public:
  explicit TImage(TComponent* owner);
  ~TImage() override;
  TPicture* Picture() { return &picture_; }
  TCanvas* Canvas();
  bool Stretch() const { return stretch_; }
  void SetStretch(bool value);
  bool Center() const { return center_; }
  void SetCenter(bool value);
  // Leaves out the pixels of the bitmap's transparent colour.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);

 protected:
  void Resize() override;

 private:
  void PictureChanged();
  // Tells the window system whether the picture covers every pixel of the image: what lies
  // under an image that does is then not painted at all.
  void UpdateOpacity();
  TPicture picture_;
  bool stretch_ = false;
  bool center_ = false;
  bool transparent_ = false;
  bool autoSize_ = false;
};

}  // namespace platform
