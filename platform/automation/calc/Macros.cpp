// Application.Run: the macro is looked up among the Basic modules of the open workbooks
// (LibreOffice Basic, or VBA modules that LibreOffice runs in its compatibility mode) and run
// explicitly through the workbook's script provider. Workbooks stay opened with macros
// disabled, so nothing runs by itself on opening; only what is asked for by name runs.
//
// A Basic macro that stops on a run-time error (a division by zero, an object that is not
// there) does not make the script provider's call fail: the error goes to Basic's own error
// box, which a headless office dismisses, and the call returns as if the macro had finished.
// So the macro is called from a small Function put for that call into the macro's own library:
// its error handler catches the error, and Run fails with Basic's message, as the spreadsheet
// application's Run does.
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/script/XLibraryContainer.hpp>
#include <com/sun/star/script/provider/XScript.hpp>
#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>

#include <regex>

#include "Book.h"
#include "CalcObject.h"
#include "CellValues.h"
#include "Objects.h"

namespace calcserver {

namespace {

// Every Sub and Function of every Basic module of the workbook, under "macro",
// "module.macro" and "library.module.macro" (lower case), once per workbook.
void ListMacros(Book& book) {
  if (book.macrosListed) return;
  book.macrosListed = true;
  Reference<css::beans::XPropertySet> props(book.document, UNO_QUERY_THROW);
  Reference<css::script::XLibraryContainer> libraries(props->getPropertyValue("BasicLibraries"), UNO_QUERY_THROW);
  Reference<css::container::XNameAccess> names(libraries, UNO_QUERY_THROW);
  static const std::regex declaration(R"((?:^|\n)[ \t]*(?:(?:public|private|static)[ \t]+)*(sub|function)[ \t]+([A-Za-z_][A-Za-z0-9_]*))",
                                      std::regex::icase);
  static const std::regex vbaSupport(R"((?:^|\n)[ \t]*option[ \t]+vbasupport[ \t]+1)", std::regex::icase);
  for (const rtl::OUString& libraryName : names->getElementNames()) {
    if (!libraries->isLibraryLoaded(libraryName)) libraries->loadLibrary(libraryName);
    Reference<css::container::XNameAccess> modules(names->getByName(libraryName), UNO_QUERY);
    if (!modules.is()) continue;
    for (const rtl::OUString& moduleName : modules->getElementNames()) {
      rtl::OUString source;
      modules->getByName(moduleName) >>= source;
      std::string code = FromOU(source);
      std::string library = FromOU(libraryName), module = FromOU(moduleName);
      const bool vba = std::regex_search(code, vbaSupport);
      for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
        std::string macro = (*it)[2];
        const MacroPlace place{library, module, macro, LowerName((*it)[1].str()) == "function", vba};
        book.macros.emplace(LowerName(macro), place);  // the first module that has it wins
        book.macros.emplace(LowerName(module + "." + macro), place);
        book.macros[LowerName(library + "." + module + "." + macro)] = place;
      }
    }
  }
}

// "Macro", "Module.Macro", "Book.xlsm!Macro" or "'My book.xlsm'!Module.Macro".
void SplitMacroName(const std::string& full, std::string& workbook, std::string& macro) {
  std::size_t bang = full.rfind('!');
  workbook = bang == std::string::npos ? std::string() : full.substr(0, bang);
  macro = bang == std::string::npos ? full : full.substr(bang + 1);
  if (workbook.size() >= 2 && workbook.front() == '\'' && workbook.back() == '\'')
    workbook = workbook.substr(1, workbook.size() - 2);
}

// The module and the Function that call a macro under an error handler.
const char* const kCallerModule = "OrvalisRunChecked";
const char* const kCaller = "OrvalisRunChecked";

std::string ScriptAddress(const std::string& library, const std::string& module, const std::string& macro) {
  return "vnd.sun.star.script:" + library + "." + module + "." + macro + "?language=Basic&location=document";
}

// Basic code of the caller for a macro taking `count` arguments: it answers Array(0, the value)
// (Array(0) for a Sub) when the macro finishes, Array(Basic's error number, its message) when
// the macro stops on an error. A macro that ends Basic itself ("End") leaves the answer empty.
std::string CallerSource(const MacroPlace& place, std::size_t count) {
  std::string parameters;
  for (std::size_t i = 1; i <= count; ++i) parameters += (i > 1 ? ", a" : "a") + std::to_string(i);
  const std::string target = place.module + "." + place.macro;
  // A caller of the other mode than its macro crashes the office when the macro raises an error
  // through VBA's Err.Raise: the caller runs in the macro's mode.
  std::string code = place.vba ? "Option VBASupport 1\n" : "";
  code += std::string("Function ") + kCaller + "(" + parameters + ")\n  On Error GoTo Failed\n";
  if (place.function)
    code += std::string("  ") + kCaller + " = Array(0, " + target + "(" + parameters + "))\n";
  else
    code += "  " + target + (parameters.empty() ? "" : " " + parameters) + "\n  " + kCaller + " = Array(0)\n";
  code += std::string("  Exit Function\nFailed:\n  ") + kCaller +
          (place.vba ? " = Array(Err.Number, Err.Description)\n" : " = Array(Err, Error$)\n") + "End Function\n";
  return code;
}

Any Invoke(Book& book, const std::string& address, const Sequence<Any>& in) {
  Reference<css::script::provider::XScriptProviderSupplier> supplier(book.document, UNO_QUERY_THROW);
  auto script = supplier->getScriptProvider()->getScript(ToOU(address));
  Sequence<sal_Int16> outIndex;
  Sequence<Any> out;
  return script->invoke(in, outIndex, out);
}

// Runs the macro through the caller; the macro's own value, or a refusal with Basic's message.
Any InvokeChecked(Book& book, const MacroPlace& place, const std::string& full, const Sequence<Any>& in) {
  Reference<css::beans::XPropertySet> props(book.document, UNO_QUERY_THROW);
  Reference<css::container::XNameAccess> libraries(props->getPropertyValue("BasicLibraries"), UNO_QUERY_THROW);
  Reference<css::container::XNameContainer> modules(libraries->getByName(ToOU(place.library)), UNO_QUERY_THROW);
  try {
    modules->insertByName(ToOU(kCallerModule), Any(ToOU(CallerSource(place, static_cast<std::size_t>(in.getLength())))));
  } catch (const css::uno::RuntimeException&) {
    throw;  // the office itself failed: reported as such
  } catch (const css::uno::Exception&) {
    // A library that takes no module (read-only): the macro runs as it is, unchecked.
    return Invoke(book, ScriptAddress(place.library, place.module, place.macro), in);
  }
  // The caller goes again whatever happened. A macro that closed its own workbook took it along,
  // and the office would crash on a removal from the closed workbook's library.
  Reference<css::frame::XModel> model(book.document, UNO_QUERY_THROW);
  auto removeCaller = [&] {
    try {
      model->getURL();  // refused once the workbook is closed
    } catch (const css::lang::DisposedException&) {
      return;
    }
    modules->removeByName(ToOU(kCallerModule));
  };
  Any answer;
  try {
    answer = Invoke(book, ScriptAddress(place.library, kCallerModule, kCaller), in);
  } catch (...) {
    removeCaller();
    throw;
  }
  removeCaller();
  Sequence<Any> parts;
  if (!(answer >>= parts) || parts.getLength() == 0) return Any();
  sal_Int32 error = 0;
  parts[0] >>= error;
  if (error != 0) {
    rtl::OUString message;
    if (parts.getLength() > 1) parts[1] >>= message;
    // Basic's message of a failed office call runs over several lines: the log takes one.
    std::string text = FromOU(message);
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    Refuse("The macro '" + full + "' failed: " + text + " (Basic error " + std::to_string(error) + ")");
  }
  return parts.getLength() > 1 ? parts[1] : Any();
}

}  // namespace

Variant RunMacro(Session& session, const Variant& name, const Arguments& args) {
  std::string full = name.ToString(), workbook, macro;
  SplitMacroName(full, workbook, macro);
  for (const auto& book : session.books) {
    if (!workbook.empty() && !SameName(workbook, book->name)) continue;
    ListMacros(*book);
    auto found = book->macros.find(LowerName(macro));
    if (found == book->macros.end()) continue;
    Sequence<Any> in(static_cast<sal_Int32>(args.size()));
    for (std::size_t i = 0; i < args.size(); ++i) in.getArray()[i] = AnyFromVariant(args[i].value);
    return VariantFromAny(InvokeChecked(*book, found->second, full, in));
  }
  Refuse("Cannot run the macro '" + full + "'. The macro may not be available in this workbook.");
}

}  // namespace calcserver
