/*
 * Keeps one language state per library and turns text numbers into strings from that library's
 * table. DefinirIdioma fills the state, deriving the locale identifier and display name from the
 * language number; CarregarTextoIdioma then computes a string number from the stored module and
 * language. The accessors only read the state, which is all zero and empty until DefinirIdioma
 * runs.
 */
#include "bars/idioma/unitIdioma.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <string_view>

#include "framework/Utf8.h"
#include "platform/Resources.h"
#include "platform/ThisModule.h"

namespace {

constexpr int kMaxNome = 260;   // the buffer of the display name, in characters
constexpr int kMaxTexto = 259;  // the longest text, in characters

struct TEstado {
  int Idioma = 0;
  int Modulo = 0;
  int LCID = 0;
  std::string Nome;
};

TEstado& Estado() {
  static TEstado estado;
  return estado;
}

// The language the user reads messages in, as an ICU locale name: the first of LC_ALL,
// LC_MESSAGES and LANG that is set, without its encoding and modifier; "en" for C and POSIX.
std::string LocaleDoUsuario() {
  for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valor = std::getenv(variavel);
    if (!valor || !*valor) continue;
    std::string_view nome(valor);
    // "pt_BR.UTF-8" becomes "pt_BR"; a value such as ".UTF-8" leaves nothing and falls back to
    // "en".
    nome = nome.substr(0, nome.find_first_of(".@"));
    if (nome.empty() || nome == "C" || nome == "POSIX") return "en";
    return std::string(nome);
  }
  return "en";
}

}  // namespace

int GetLCIDIdioma(int nIdioma) {
  switch (nIdioma) {
    case 1:
      return 1046;
    case 2:
      return 1036;
    default:
      return 1033;
  }
}

std::string GetNomeIdioma(int nLCID) {
  UErrorCode status = U_ZERO_ERROR;
  char locale[ULOC_FULLNAME_CAPACITY] = {};
  uloc_getLocaleForLCID(static_cast<uint32_t>(nLCID), locale, sizeof locale, &status);
  if (U_FAILURE(status) || !*locale) return "";
  UChar nome[kMaxNome] = {};
  const int32_t tamanho = uloc_getDisplayName(locale, LocaleDoUsuario().c_str(), nome, kMaxNome, &status);
  // An overflow is tolerated because the buffer still holds the start of the name; at most 259
  // units are then used. The status must be reset before the conversion, since ICU functions do
  // nothing when handed a failure code.
  if (U_FAILURE(status) && status != U_BUFFER_OVERFLOW_ERROR) return "";
  const int32_t usados = tamanho < kMaxNome ? tamanho : kMaxNome - 1;
  char utf8[kMaxNome * 4] = {};
  int32_t bytes = 0;
  status = U_ZERO_ERROR;
  u_strToUTF8(utf8, sizeof utf8, &bytes, nome, usados, &status);
  if (U_FAILURE(status)) return "";
  return std::string(utf8, bytes);
}

void DefinirIdioma(int n, int nIdioma) {
  TEstado& e = Estado();
  e.Modulo = n;
  e.Idioma = nIdioma;
  // Before the first call LCIDIdioma gives 0, not the 1033 that GetLCIDIdioma returns for language
  // 0.
  e.LCID = GetLCIDIdioma(nIdioma);
  e.Nome = GetNomeIdioma(e.LCID);
}

std::string CarregarTextoIdioma(int nTexto) {
  const TEstado& e = Estado();
  // Text 12 of module 3 in language 2 is 12 + 30000 + 2000 = 32012. Text numbers must stay below
  // 1000, or they run into the next language's range.
  const int id = nTexto + 10000 * e.Modulo + 1000 * e.Idioma;
  std::string texto = PrimeirosCaracteres(platform::LoadResourceString(HInstance(), id).value_or(""), kMaxTexto);
  return texto.empty() ? "ERRO TRADUCAO" : texto;
}

int IdiomaAtual() { return Estado().Idioma; }
int ModuloIdioma() { return Estado().Modulo; }
int LCIDIdioma() { return Estado().LCID; }
const std::string& NomeIdioma() { return Estado().Nome; }
