// Cell formats: horizontal alignment, and the Font and Interior objects of a range. Colours
// are BGR integers, underline styles the automation's codes (none -4142, single 2,
// double -4119). A property read on a block whose cells differ in it gives Null, as the
// automation model says: a reader can then learn the look of a whole block in a few calls and
// split only the parts that differ.
#include "Formatting.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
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

// A property of every cell of the block; false when the cells differ in it. A single cell is
// read at once; a larger block first asks whether the property has one value all over it.
bool ReadCommon(const CellBlock& block, const char* name, Any& value) {
  auto props = block.Properties();
  if (block.Rows() > 1 || block.Cols() > 1) {
    Reference<css::beans::XPropertyState> state(props, UNO_QUERY_THROW);
    if (state->getPropertyState(rtl::OUString::createFromAscii(name)) == css::beans::PropertyState_AMBIGUOUS_VALUE)
      return false;
  }
  value = props->getPropertyValue(rtl::OUString::createFromAscii(name));
  return true;
}

class FontObject : public CalcObject {
 public:
  FontObject(std::shared_ptr<Session> session, CellBlock block) : CalcObject(std::move(session)), block_(std::move(block)) {}

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    if (kind == InvokeKind::Put) {
      auto props = block_.Properties();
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
    const char* calcName = CalcName(m);
    if (calcName == nullptr) NoMember(m, "Font");
    Any value;
    if (!ReadCommon(block_, calcName, value)) return Variant::Null();
    if (SameName(m, "Name")) {
      rtl::OUString name;
      value >>= name;
      return Variant(FromOU(name));
    }
    if (SameName(m, "Size")) {
      float size = 0;
      value >>= size;
      return Variant(static_cast<double>(size));
    }
    if (SameName(m, "Bold")) {
      float weight = 0;
      value >>= weight;
      return Variant(weight > css::awt::FontWeight::NORMAL);
    }
    if (SameName(m, "Italic")) {
      css::awt::FontSlant slant = css::awt::FontSlant_NONE;
      value >>= slant;
      return Variant(slant == css::awt::FontSlant_ITALIC || slant == css::awt::FontSlant_OBLIQUE);
    }
    if (SameName(m, "Underline")) {
      sal_Int16 style = 0;
      value >>= style;
      return Variant(style == css::awt::FontUnderline::NONE     ? kUnderlineNone
                     : style == css::awt::FontUnderline::DOUBLE ? kUnderlineDouble
                                                                : kUnderlineSingle);
    }
    sal_Int32 color = -1;
    value >>= color;
    return Variant(color < 0 ? 0 : BgrFromRgb(color));  // automatic colour shows black
  }

 private:
  // The cell property behind each readable member of the object.
  static constexpr std::pair<const char*, const char*> kMembers[] = {
      {"Name", "CharFontName"},     {"Size", "CharHeight"}, {"Bold", "CharWeight"},
      {"Italic", "CharPosture"}, {"Underline", "CharUnderline"}, {"Color", "CharColor"}};
  // nullptr for a name that is not a readable member.
  static const char* CalcName(std::string_view m) {
    for (const auto& [member, calc] : kMembers)
      if (SameName(m, member)) return calc;
    return nullptr;
  }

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
    if (kind == InvokeKind::Put) {
      block_.Properties()->setPropertyValue("CellBackColor", Any(RgbFromBgr(PutArguments(args).value.ToInt())));
      return Variant();
    }
    Any value;
    if (!ReadCommon(block_, "CellBackColor", value)) return Variant::Null();
    sal_Int32 color = -1;
    value >>= color;
    return Variant(color < 0 ? kNoFill : BgrFromRgb(color));
  }

 private:
  CellBlock block_;
};

}  // namespace

Variant ReadAlignment(const CellBlock& block) {
  Any value;
  if (!ReadCommon(block, "HoriJustify", value)) return Variant::Null();
  CellHoriJustify justify = CellHoriJustify_STANDARD;
  value >>= justify;
  for (const AlignmentPair& a : kAlignments)
    if (a.calc == justify) return Variant(a.code);
  return Variant(1);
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
