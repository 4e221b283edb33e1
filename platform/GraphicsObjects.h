#pragma once
// The pen, brush and font of a canvas or a control. Each holds plain values; a canvas reads them
// at every drawing call, and a control that owns one is told of changes through OnChange.
// Assigning one to another copies the values (never the OnChange handler) and raises the
// target's OnChange.

#include <functional>
#include <string>

#include "platform/Colors.h"

namespace platform {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// How pen and brush pixels combine with the pixels below (the raster operations of the
// original platform, in its order): pmCopy paints, pmNotXor draws lines that a second drawing
// removes again.
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot, pmMergeNotPen,
  pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
// Brush styles in the order of the original platform's codes (0 solid, 1 clear, 2-7 hatches).
enum TBrushStyle {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};

using TFontStyles = unsigned;
enum : TFontStyles { fsBold = 1u << 0, fsItalic = 1u << 1, fsUnderline = 1u << 2, fsStrikeOut = 1u << 3 };

// The pixels per inch that point sizes are converted with.
constexpr int kPixelsPerInch = 96;

class TGraphicsObject {
 public:
  std::function<void()> OnChange;

 protected:
  TGraphicsObject() = default;
  TGraphicsObject(const TGraphicsObject&) {}
  TGraphicsObject& operator=(const TGraphicsObject&) { return *this; }
  ~TGraphicsObject() = default;
  void Changed() {
    if (OnChange) OnChange();
  }
  // Stores a new value and raises OnChange, unless the value is the same.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
};

class TPen : public TGraphicsObject {
 public:
  TPen() = default;
  TPen(const TPen& other) : TGraphicsObject(other) { CopyValues(other); }
  TPen& operator=(const TPen& other) { return Assign(other); }
  TPen& Assign(const TPen& other);

  TColor Color() const { return color_; }
  void SetColor(TColor value);
  int Width() const { return width_; }
  void SetWidth(int value);
  TPenStyle Style() const { return style_; }
  void SetStyle(TPenStyle value);
  TPenMode Mode() const { return mode_; }
  void SetMode(TPenMode value);

 private:
  void CopyValues(const TPen& other);
  TColor color_ = clBlack;
  int width_ = 1;
  TPenStyle style_ = psSolid;
  TPenMode mode_ = pmCopy;
};

class TBrush : public TGraphicsObject {
 public:
  TBrush() = default;
  TBrush(const TBrush& other) : TGraphicsObject(other) { CopyValues(other); }
  TBrush& operator=(const TBrush& other) { return Assign(other); }
  TBrush& Assign(const TBrush& other);

  TColor Color() const { return color_; }
  // Like the original platform, choosing a colour makes a clear brush solid.
  void SetColor(TColor value);
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle value);

 private:
  void CopyValues(const TBrush& other);
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

// A font by family name, size and style. The size is kept as a pixel height as the original
// platform keeps it: negative for the character height (the em size), positive for the cell
// height; Size in points is Height converted at 96 pixels per inch.
class TFont : public TGraphicsObject {
 public:
  TFont() = default;
  TFont(const TFont& other) : TGraphicsObject(other) { CopyValues(other); }
  TFont& operator=(const TFont& other) { return Assign(other); }
  TFont& Assign(const TFont& other);
  bool SameAs(const TFont& other) const;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& value);
  int Size() const;
  void SetSize(int points);
  int Height() const { return height_; }
  void SetHeight(int pixels);
  TColor Color() const { return color_; }
  void SetColor(TColor value);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles value);
  // Angle of the text's base line in tenths of a degree, counter-clockwise.
  int Orientation() const { return orientation_; }
  void SetOrientation(int tenthsOfDegree);

 private:
  void CopyValues(const TFont& other);
  std::string name_ = "Tahoma";
  int height_ = -11;  // 8 points
  TColor color_ = clWindowText;
  TFontStyles style_ = 0;
  int orientation_ = 0;
};

// a * b / c rounded to the nearest integer, halves away from zero (as point sizes are converted).
int MulDiv(int a, int b, int c);

}  // namespace platform
