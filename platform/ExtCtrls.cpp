/*
 * Paints a bevelled panel with a caption, and an image control that draws a bitmap plain, centred,
 * stretched or with one colour left out. The panel's setters store a value and invalidate, and
 * Paint reads the stored values afresh. The image hands its painting to callbacks held in its
 * Impl, while the bitmap's OnChange leads back to PictureChanged, which refits the control,
 * refreshes the opacity hint and requests a repaint. Those callbacks capture the image, so its
 * destructor has to unhook them.
 */
#include "platform/ExtCtrls.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/ControlImpl.h"
#include "platform/QtBridge.h"

namespace platform {

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut value) {
  bevelOuter_ = value;
  Invalidate();
}
void TPanel::SetBevelInner(TBevelCut value) {
  bevelInner_ = value;
  Invalidate();
}
void TPanel::SetBevelWidth(int value) {
  // Widths below 1 are raised to 1; a panel without a bevel is had through bvNone, not through a
  // width of 0.
  bevelWidth_ = value < 1 ? 1 : value;
  Invalidate();
}
void TPanel::SetBorderStyle(TBorderStyle value) {
  borderStyle_ = value;
  Invalidate();
}
void TPanel::SetAlignment(TAlignment value) {
  alignment_ = value;
  Invalidate();
}

// Works from the outside in: border, outer bevel, inner bevel, then the fill and the caption in
// what remains of r. A default 185 by 41 panel has one raised bevel of width 1, which leaves
// 1..184 by 1..40; a caption 13 high then starts at y = (1 + 40 - 13) / 2 = 14.
void TPanel::Paint() {
  TCanvas& canvas = *Canvas();
  TRect r = ClientRect();
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    TColor top = cut == bvLowered ? clBtnShadow : clBtnHighlight;
    TColor bottom = cut == bvLowered ? clBtnHighlight : clBtnShadow;
    // A bvSpace bevel takes up its width in the panel's own colour, so it reads as a gap.
    if (cut == bvSpace) top = bottom = Color();
    Frame3D(canvas, r, top, bottom, bevelWidth_);
  };
  if (borderStyle_ == bsSingle) Frame3D(canvas, r, clWindowFrame, clWindowFrame, 1);
  bevel(bevelOuter_);
  bevel(bevelInner_);
  canvas.Brush.SetColor(Color());
  canvas.FillRect(r);
  std::string caption = Caption();
  if (caption.empty()) return;
  canvas.Brush.SetStyle(bsClear);
  canvas.Font.Assign(Font);
  int h = canvas.TextHeight(caption), w = canvas.TextWidth(caption);
  int y = (r.Top + r.Bottom - h) / 2;
  int x = alignment_ == taLeftJustify    ? r.Left
          : alignment_ == taRightJustify ? r.Right - w
                                         : (r.Left + r.Right - w) / 2;
  canvas.TextRect(r, x, y, caption);
}

TImage::TImage(TComponent* owner) : TGraphicControl(owner) {
  Impl& impl = GetImpl();
  impl.paintMode = Impl::PaintMode::Custom;
  impl.surface.reset();
  impl.customPaint = [this](QPainter& painter) {
    const TBitmap& bitmap = *picture_.Bitmap();
    if (bitmap.Empty()) return;
    QImage image = bridge::ReadImage(bitmap);
    if (transparent_ || bitmap.Transparent) {
      // Key-coloured pixels become fully transparent, so what lies below shows through.
      QRgb key = bridge::ToQColor(bitmap.TransparentColor).rgb() & 0xFFFFFFu;
      image = image.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if ((line[x] & 0xFFFFFFu) == key) line[x] = 0;
      }
    }
    // Stretching wins over centring. Centred, a picture 45 wide in an image 105 wide starts at x =
    // 30; a larger picture gets a negative start and loses both edges equally.
    QRect target(0, 0, image.width(), image.height());
    if (stretch_) target = QRect(0, 0, Width(), Height());
    else if (center_) target.moveTo((Width() - image.width()) / 2, (Height() - image.height()) / 2);
    painter.drawImage(target, image);
  };
  // A picture whose painting is owed gets it before the image is first seen.
  impl.beforeShown = [this] { return picture_.Bitmap()->RunDeferredPaint(); };
  picture_.Bitmap()->OnChange = [this] { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

// The callbacks use picture_, which is destroyed before the base class that holds them, so they
// are cleared first.
TImage::~TImage() {
  GetImpl().customPaint = nullptr;
  GetImpl().beforeShown = nullptr;
  picture_.Bitmap()->DeferPaint(nullptr);
  picture_.Bitmap()->OnChange = nullptr;
}

TCanvas* TImage::Canvas() {
  TBitmap* bitmap = picture_.Bitmap();
  if (bitmap->Empty()) bitmap->SetSize(Width(), Height());
  return bitmap->Canvas();
}

void TImage::SetStretch(bool value) {
  stretch_ = value;
  UpdateOpacity();
  Invalidate();
}
void TImage::SetCenter(bool value) {
  center_ = value;
  UpdateOpacity();
  Invalidate();
}
void TImage::SetTransparent(bool value) {
  transparent_ = value;
  UpdateOpacity();
  Invalidate();
}

// Whether the picture covers the control depends on the control's size, so it is worked out again
// here.
void TImage::Resize() {
  UpdateOpacity();
  TGraphicControl::Resize();
}

// An opaque picture at least the image's size (or stretched over it) paints every pixel, so
// the parent's painting under it would never be seen: a base control's window, covered by its
// image, then neither sizes nor paints a surface of its own. The bitmap's size is known without
// settling a painting owed to it.
void TImage::UpdateOpacity() {
  QWidget* widget = GetImpl().widget;
  if (!widget) return;
  const TBitmap& bitmap = *picture_.Bitmap();
  const bool covers = !bitmap.Empty() && !transparent_ && !bitmap.Transparent &&
                      (stretch_ || (bitmap.Width() >= Width() && bitmap.Height() >= Height()));
  if (widget->testAttribute(Qt::WA_OpaquePaintEvent) != covers)
    widget->setAttribute(Qt::WA_OpaquePaintEvent, covers);
}
void TImage::SetAutoSize(bool value) {
  autoSize_ = value;
  PictureChanged();
}

// With AutoSize the control takes the bitmap's size, but an empty bitmap leaves the bounds alone.
// SetAutoSize calls this too, so that switching it on fits the control at once.
void TImage::PictureChanged() {
  const TBitmap& bitmap = *picture_.Bitmap();
  if (autoSize_ && !bitmap.Empty() &&
      (bitmap.Width() != Width() || bitmap.Height() != Height()))
    SetBounds(Left(), Top(), bitmap.Width(), bitmap.Height());
  UpdateOpacity();
  Impl& impl = GetImpl();
  // While a flush is pending, further changes to the bitmap request no new update, so a run of
  // drawing calls costs one.
  if (impl.flushPending || !impl.widget) return;
  impl.flushPending = true;
  impl.widget->update();
}

}  // namespace platform
