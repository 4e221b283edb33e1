/*
 * Finds a Basic function of the office by name and runs it. Each lookup is remembered in the
 * workbook's map, a failed one included: an empty reference is stored, so a missing function is
 * asked for only once.
 */
#include "ServerScripts.h"

#include <com/sun/star/script/provider/XScriptProvider.hpp>
#include <com/sun/star/script/provider/XScriptProviderSupplier.hpp>

namespace calcserver {

Reference<css::script::provider::XScript> ServerScript(Book& book, const std::string& function) {
  auto known = book.serverScripts.find(function);
  if (known != book.serverScripts.end()) return known->second;
  Reference<css::script::provider::XScript> script;
  try {
    Reference<css::script::provider::XScriptProviderSupplier> supplier(book.document, UNO_QUERY_THROW);
    script = supplier->getScriptProvider()->getScript(
        ToOU("vnd.sun.star.script:Standard.ServerHelpers." + function + "?language=Basic&location=application"));
  } catch (const css::uno::RuntimeException&) {
    throw;  // the office itself failed: reported as such
  } catch (const css::uno::Exception&) {
    // A profile without the function: the caller does the work itself.
  }
  book.serverScripts[function] = script;
  return script;
}

Any RunServerScript(const Reference<css::script::provider::XScript>& script, const Sequence<Any>& arguments) {
  Sequence<sal_Int16> outIndex;
  Sequence<Any> out;
  return script->invoke(arguments, outIndex, out);
}

}  // namespace calcserver
