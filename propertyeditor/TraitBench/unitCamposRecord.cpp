/*
 * Turns the fields of a record into text and back, guided only by the type description. A field is
 * found by adding its offset to the record's address, and the kind of its type decides whether it
 * has a text form. For a nested field, CaminharCampos first gives the inner record and its type,
 * whose fields the other two functions can then handle. Nothing is kept between calls, and the
 * memory stays the caller's, which must pass a record that really has the described type.
 */
#include "propertyeditor/TraitBench/unitCamposRecord.h"

#include "framework/Exceptions.h"
#include "framework/clPropriedades.h"
#include "framework/clRegional.h"

namespace TraitBench {

namespace {
using rtti::TTypeKind;

void* EnderecoCampo(void* pRecord, const rtti::TFieldInfo& pCampo) {
  // The offset counts bytes, hence the cast to char: a record at address 1000 and an offset of 8
  // give 1008.
  return static_cast<char*>(pRecord) + pCampo.Deslocamento;
}
const void* EnderecoCampo(const void* pRecord, const rtti::TFieldInfo& pCampo) {
  return static_cast<const char*>(pRecord) + pCampo.Deslocamento;
}

// The set text without the brackets the editor shows around it.
std::string_view SemColchetes(std::string_view pTexto) {
  // The length test keeps a lone "[" or "]" from being cut. Just one pair goes: "[a,b]" becomes
  // "a,b" and "[]" becomes empty, while "[a" stays whole.
  if (pTexto.size() >= 2 && pTexto.front() == '[' && pTexto.back() == ']') return pTexto.substr(1, pTexto.size() - 2);
  return pTexto;
}
}  // namespace

std::string LerCampoTexto(const void* pRecord, const rtti::TFieldInfo& pCampo) {
  const rtti::TTypeInfo* tipo = pCampo.Tipo;
  const rtti::TValue valor = rtti::TValue::Make(tipo, EnderecoCampo(pRecord, pCampo));
  switch (tipo->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkShortString:
    case TTypeKind::tkString: return ValorToTexto(valor);
    case TTypeKind::tkSet: return "[" + ValorToTexto(valor) + "]";
    default: return {};
  }
}

bool GravarCampoTexto(void* pRecord, const rtti::TFieldInfo& pCampo, std::string_view pTexto) {
  const rtti::TTypeInfo* tipo = pCampo.Tipo;
  switch (tipo->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
      if (!IsInteiro(pTexto)) return false;
      break;
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkFloat:
    case TTypeKind::tkShortString:
    case TTypeKind::tkString: break;
    case TTypeKind::tkSet: pTexto = SemColchetes(pTexto); break;
    default: return false;
  }
  // The text is converted in full before CopiarPara touches the record, so a failed conversion
  // leaves the old value. Errors other than EConvertError go on to the caller.
  try {
    TextoToValor(tipo, pTexto).CopiarPara(EnderecoCampo(pRecord, pCampo));
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

void* CaminharCampos(void* pRecord, const rtti::TTypeInfo* pTipo, const TVetorStr& pCaminho,
                     const rtti::TTypeInfo*& pTipoFinal) {
  // An empty path skips the loop and answers the starting record with its own type.
  for (const std::string& nome : pCaminho) {
    const int n = GetIndiceCampoRtti(nome, pTipo->Campos);
    // The index must be tested first, since -1 would read outside Campos. A field that exists but
    // is no record also ends the walk.
    if (n < 0 || pTipo->Campos[n].Tipo->Kind != TTypeKind::tkRecord) return nullptr;
    pRecord = EnderecoCampo(pRecord, pTipo->Campos[n]);
    pTipo = pTipo->Campos[n].Tipo;
  }
  // Set only when the whole path was walked; after a null answer it still holds what the caller
  // put there.
  pTipoFinal = pTipo;
  return pRecord;
}

}  // namespace TraitBench
