// Cell formats: horizontal alignment, and the Font and Interior objects of a range. Colours
// are BGR integers, underline styles the automation's codes (none -4142, single 2,
// double -4119).
#include "Formatting.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>

#include "CalcObject.h"
#include "CellValues.h"
#include "Objects.h"

namespace calcserver {

namespace {

using namespace css::table;

struct AlignmentPair {
  CellHoriJustify calc;
  int code;
};
constexpr AlignmentPair kAlignments[] = {
    {CellHoriJustify_STANDARD, 1},   {CellHoriJustify_LEFT, -4131},  {CellHoriJustify_CENTER, -4108},
    {CellHoriJustify_RIGHT, -4152},  {CellHoriJustify_BLOCK, -4130}, {CellHoriJustify_REPEAT, 5},
    {CellHoriJustify_CENTER, 7},     // centre across selection
    {CellHoriJustify_BLOCK, -4117},  // distributed
};

constexpr int kUnderlineNone = -4142, kUnderlineSingle = 2, kUnderlineDouble = -4119;
constexpr int kNoFill = 16777215;  // white: what a cell without fill reports

class FontObject : public CalcObject {
 public:
  FontObject(std::shared_ptr<Session> session, CellBlock block) : CalcObject(std::move(session)), block_(std::move(block)) {}

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    auto props = block_.Properties();
    if (kind == InvokeKind::Put) {
      Variant v = PutArguments(args).value;
      if (SameName(m, "Name")) props->setPropertyValue("CharFontName", Any(ToOU(v.ToString())));
      else if (SameName(m, "Size")) props->setPropertyValue("CharHeight", Any(static_cast<float>(v.ToDouble())));
      else if (SameName(m, "Bold"))
        props->setPropertyValue("CharWeight", Any(v.ToBool() ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL));
      else if (SameName(m, "Italic"))
        props->setPropertyValue("CharPosture", Any(v.ToBool() ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE));
      else if (SameName(m, "Underline")) props->setPropertyValue("CharUnderline", Any(UnderlineFromCode(v)));
      else if (SameName(m, "Color")) props->setPropertyValue("CharColor", Any(RgbFromBgr(v.ToInt())));
      else NoMember(m, "Font (property write)");
      return Variant();
    }
    if (SameName(m, "Name")) {
      rtl::OUString name;
      props->getPropertyValue("CharFontName") >>= name;
      return Variant(FromOU(name));
    }
    if (SameName(m, "Size")) {
      float size = 0;
      props->getPropertyValue("CharHeight") >>= size;
      return Variant(static_cast<double>(size));
    }
    if (SameName(m, "Bold")) {
      float weight = 0;
      props->getPropertyValue("CharWeight") >>= weight;
      return Variant(weight > css::awt::FontWeight::NORMAL);
    }
    if (SameName(m, "Italic")) {
      css::awt::FontSlant slant = css::awt::FontSlant_NONE;
      props->getPropertyValue("CharPosture") >>= slant;
      return Variant(slant == css::awt::FontSlant_ITALIC || slant == css::awt::FontSlant_OBLIQUE);
    }
    if (SameName(m, "Underline")) {
      sal_Int16 style = 0;
      props->getPropertyValue("CharUnderline") >>= style;
      return Variant(style == css::awt::FontUnderline::NONE     ? kUnderlineNone
                     : style == css::awt::FontUnderline::DOUBLE ? kUnderlineDouble
                                                                : kUnderlineSingle);
    }
    if (SameName(m, "Color")) {
      sal_Int32 color = -1;
      props->getPropertyValue("CharColor") >>= color;
      return Variant(color < 0 ? 0 : BgrFromRgb(color));  // automatic colour shows black
    }
    NoMember(m, "Font");
  }

 private:
  static sal_Int16 UnderlineFromCode(const Variant& v) {
    if (v.Type() == automation::VarType::Boolean)
      return v.ToBool() ? css::awt::FontUnderline::SINGLE : css::awt::FontUnderline::NONE;
    int code = v.ToInt();
    if (code == kUnderlineNone) return css::awt::FontUnderline::NONE;
    if (code == kUnderlineDouble || code == 5) return css::awt::FontUnderline::DOUBLE;  // 5: double accounting
    return css::awt::FontUnderline::SINGLE;
  }

  CellBlock block_;
};

class InteriorObject : public CalcObject {
 public:
  InteriorObject(std::shared_ptr<Session> session, CellBlock block)
      : CalcObject(std::move(session)), block_(std::move(block)) {}

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (!SameName(m, "Color")) NoMember(m, "Interior");
    auto props = block_.Properties();
    if (kind == InvokeKind::Put) {
      props->setPropertyValue("CellBackColor", Any(RgbFromBgr(PutArguments(args).value.ToInt())));
      return Variant();
    }
    sal_Int32 color = -1;
    props->getPropertyValue("CellBackColor") >>= color;
    return Variant(color < 0 ? kNoFill : BgrFromRgb(color));
  }

 private:
  CellBlock block_;
};

}  // namespace

int ReadAlignment(const CellBlock& block) {
  CellHoriJustify justify = CellHoriJustify_STANDARD;
  block.Properties()->getPropertyValue("HoriJustify") >>= justify;
  for (const AlignmentPair& a : kAlignments)
    if (a.calc == justify) return a.code;
  return 1;
}

void WriteAlignment(const CellBlock& block, int code) {
  for (const AlignmentPair& a : kAlignments)
    if (a.code == code) {
      block.Properties()->setPropertyValue("HoriJustify", Any(a.calc));
      return;
    }
  Refuse("unknown horizontal alignment " + std::to_string(code));
}

Variant MakeFont(std::shared_ptr<Session> session, CellBlock block) {
  return Variant(std::make_shared<FontObject>(std::move(session), std::move(block)));
}

Variant MakeInterior(std::shared_ptr<Session> session, CellBlock block) {
  return Variant(std::make_shared<InteriorObject>(std::move(session), std::move(block)));
}

}  // namespace calcserver
