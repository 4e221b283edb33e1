// The Application object: the workbooks, the active workbook and sheet, the display switches,
// macros and the end of the server.
#include <com/sun/star/sheet/XCalculatable.hpp>

#include "CalcObject.h"
#include "Objects.h"

namespace calcserver {

namespace {

// Answers member names by comparing them in turn, ignoring ASCII case. It keeps no state of its
// own: switches and workbooks live in the shared session. Calls arrive through CalcObject::Invoke,
// which turns LibreOffice exceptions into session failures.
class ApplicationObject : public CalcObject {
 public:
  using CalcObject::CalcObject;

 protected:
  Variant Member(std::string_view m, InvokeKind kind, const Arguments& args) override {
    // Writes leave here, so the names below serve property reads and method calls alike.
    if (kind == InvokeKind::Put) return Write(m, PutArguments(args).value);
    if (SameName(m, "Workbooks")) {
      Variant books = MakeWorkbooks(session_);
      // Workbooks(1) is shorthand for Workbooks.Item(1).
      return args.empty() ? books : books.Get("Item", args);
    }
    if (SameName(m, "ActiveWorkbook")) return MakeWorkbook(session_, ActiveBook());
    if (SameName(m, "ActiveSheet")) return MakeSheet(session_, ActiveSheet(ActiveBook()));
    if (SameName(m, "Sheets") || SameName(m, "Worksheets")) return MakeWorkbook(session_, ActiveBook()).Get(m, args);
    if (SameName(m, "Visible")) return Variant(session_->visible);
    if (SameName(m, "DisplayAlerts")) return Variant(session_->displayAlerts);
    if (SameName(m, "ScreenUpdating")) return Variant(session_->screenUpdating);
    if (SameName(m, "Name")) return Variant(kServerName);
    if (SameName(m, "Run")) {
      // The macro name must come first, either unnamed or named Macro. Run("Total", 5) passes
      // "Total" as the macro and 5 as its only argument.
      if (args.empty() || (!args.front().name.empty() && !SameName(args.front().name, "Macro")))
        Refuse("Run needs the name of the macro first");
      return RunMacro(*session_, args.front().value, Arguments(args.begin() + 1, args.end()));
    }
    if (SameName(m, "Calculate")) {
      // A document without the interface throws here, which ends the loop before the remaining
      // workbooks are calculated.
      for (const auto& book : session_->books)
        Reference<css::sheet::XCalculatable>(book->document, UNO_QUERY_THROW)->calculateAll();
      return Variant();
    }
    if (SameName(m, "Quit")) {
      session_->Quit();
      return Variant();
    }
    NoMember(m, "Application");
  }

 private:
  // The server runs headless: Visible and ScreenUpdating are kept and reported, nothing shows.
  // DisplayAlerts is kept too; the server never shows an alert either way.
  Variant Write(std::string_view m, const Variant& value) {
    // ToBool accepts numbers and True/False text; other text raises EVariantError and leaves the
    // switch unchanged.
    if (SameName(m, "Visible")) session_->visible = value.ToBool();
    else if (SameName(m, "DisplayAlerts")) session_->displayAlerts = value.ToBool();
    else if (SameName(m, "ScreenUpdating")) session_->screenUpdating = value.ToBool();
    else NoMember(m, "Application (property write)");
    return Variant();
  }

  // The last entry of the list counts as active, so its order matters. The empty check must come
  // first, because back() needs an element.
  std::shared_ptr<Book> ActiveBook() const {
    if (session_->books.empty()) Refuse("no workbook is open");
    return session_->books.back();
  }
};

}  // namespace

// CalcServer keeps only weak pointers, so the application lives only while someone holds it.
Variant MakeApplication(std::shared_ptr<Session> session) {
  return Variant(std::make_shared<ApplicationObject>(std::move(session)));
}

}  // namespace calcserver
