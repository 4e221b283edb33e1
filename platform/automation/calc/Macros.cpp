// Application.Run: the macro is looked up among the Basic modules of the open workbooks
// (LibreOffice Basic, or VBA modules that LibreOffice runs in its compatibility mode) and run
// explicitly through the workbook's script provider. Workbooks stay opened with macros
// disabled, so nothing runs by itself on opening; only what is asked for by name runs.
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
  static const std::regex declaration(R"((?:^|\n)[ \t]*(?:(?:public|private|static)[ \t]+)*(?:sub|function)[ \t]+([A-Za-z_][A-Za-z0-9_]*))",
                                      std::regex::icase);
  for (const rtl::OUString& libraryName : names->getElementNames()) {
    if (!libraries->isLibraryLoaded(libraryName)) libraries->loadLibrary(libraryName);
    Reference<css::container::XNameAccess> modules(names->getByName(libraryName), UNO_QUERY);
    if (!modules.is()) continue;
    for (const rtl::OUString& moduleName : modules->getElementNames()) {
      rtl::OUString source;
      modules->getByName(moduleName) >>= source;
      std::string code = FromOU(source);
      std::string library = FromOU(libraryName), module = FromOU(moduleName);
      for (std::sregex_iterator it(code.begin(), code.end(), declaration), end; it != end; ++it) {
        std::string macro = (*it)[1];
        std::string address =
            "vnd.sun.star.script:" + library + "." + module + "." + macro + "?language=Basic&location=document";
        book.macros.emplace(LowerName(macro), address);  // the first module that has it wins
        book.macros.emplace(LowerName(module + "." + macro), address);
        book.macros[LowerName(library + "." + module + "." + macro)] = address;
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
    Reference<css::script::provider::XScriptProviderSupplier> supplier(book->document, UNO_QUERY_THROW);
    auto script = supplier->getScriptProvider()->getScript(ToOU(found->second));
    Sequence<sal_Int16> outIndex;
    Sequence<Any> out;
    return VariantFromAny(script->invoke(in, outIndex, out));
  }
  Refuse("Cannot run the macro '" + full + "'. The macro may not be available in this workbook.");
}

}  // namespace calcserver
