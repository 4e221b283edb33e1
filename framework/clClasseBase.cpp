/*
 * Looks texts up by number in a string table, working the number out from the language and, in one
 * of the two layouts, the module. SetaIdioma and ConfiguraIdioma set the state that each later
 * look-up reads afresh. The look-ups all end in GetTextoRecurso, which reads the loaded library
 * or, without one, the program itself.
 */
#include "framework/clClasseBase.h"

#include <dlfcn.h>

#include "framework/RttiRegistro.h"
#include "framework/Utf8.h"
#include "framework/unitSistema.h"
#include "framework/unitStrings.h"
#include "platform/Alerts.h"
#include "platform/Resources.h"

namespace {

// The longest text a look-up returns, in characters (the original's 260-character buffer).
constexpr std::size_t kMaxTexto = 259;

// The module whose string table is read while no text library is loaded: the program's own.
platform::ModuleHandle ProgramModule() {
  // dlopen with a null name gives a handle to the main program; being static, it is opened once,
  // at the first look-up that needs it.
  static const platform::ModuleHandle program = platform::ModuleOfLibrary(::dlopen(nullptr, RTLD_NOW));
  return program;
}

}  // namespace

TClass TClasseBase::ClassInfo() {
  static const TClassInfo info = rtti::Classe<TClasseBase, TObject>("TClasseBase").Montar();
  return &info;
}

TClasseBase::TClasseBase() {
  nModulo = 0;
  SetaIdioma(1);
}

TClasseBase::~TClasseBase() {
  if (hIdioma) platform::FreeLibrary(hIdioma);
}

void TClasseBase::SetaIdioma(int nIdioma) { Idioma = nIdioma; }

void TClasseBase::ConfiguraIdioma(const std::string& pDLLTraducao) {
  if (hIdioma) {
    platform::FreeLibrary(hIdioma);
    // Cleared at once: an exception in the steps below would otherwise leave a freed handle for
    // the destructor to free again.
    hIdioma = nullptr;
  }
  std::string caminho = ResolverCaminho(pDLLTraducao);
  hIdioma = platform::LoadLibrary(caminho);
  if (!hIdioma) platform::ShowMessage(caminho + " não foi lida corretamente");
}

void TClasseBase::ConfiguraIdioma(const std::string& pDLLTraducao, int pnModulo) {
  ConfiguraIdioma(pDLLTraducao);
  // Set even when the load has failed; GetTextoIdioma then looks for the new module's numbers in
  // the program's own table.
  nModulo = pnModulo;
}

std::string TClasseBase::GetTextoIdioma(int nTexto) const {
  // Module 2, language 3, text 15 give 2315. An nTexto of 100 or more would run into the next
  // language's numbers.
  return GetTextoRecurso(nModulo * 1000 + Idioma * 100 + nTexto);
}

std::string TClasseBase::GetTextoPorIdioma(int nTexto) const {
  return GetTextoRecurso(Idioma * 1000 + nTexto);
}

std::string TClasseBase::GetTextoRecurso(int nID) const {
  platform::ModuleHandle modulo = hIdioma ? platform::ModuleOfLibrary(hIdioma) : ProgramModule();
  std::string texto = PrimeirosCaracteres(platform::LoadResourceString(modulo, nID).value_or(""),
                                          kMaxTexto);
  return texto.empty() ? "ERRO TRADUCAO" : texto;
}

std::string TClasseBase::GetCampoTextoRecurso(int nID, int nCampo) const {
  return ExtrairCampo(GetTextoRecurso(nID), ",", nCampo);
}

void TClasseBase::AlertarErroProgramacao(const std::string& pMensagem) const {
  platform::AlertRequest request;
  request.caption = "Erro de Programação";
  request.text = "Erro de Programação: " + pMensagem;
  request.kind = platform::AlertKind::Warning;
  platform::ShowAlert(request);
}
