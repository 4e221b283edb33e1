#pragma once
// Reading and writing one field of a record through its type description, in the text forms the
// record editor shows and the record checks test: integers in decimal, enumerations by name (the
// first name for a value outside the type's range), numbers in invariant number text whatever
// the locale (FloatToTexto and TextoToFloat, "+INF" and "-INF" included), strings as they are and
// sets as their member names in brackets separated by commas.

#include <string>
#include <string_view>

#include "framework/Rtti.h"
#include "framework/tpMatrix.h"

namespace TraitBench {

// The field's value at pRecord as text; empty for kinds without a text form.
std::string LerCampoTexto(const void* pRecord, const rtti::TFieldInfo& pCampo);
// Writes the text into the field. An integer text that the strict integer parse rejects, an
// enumeration name the type lacks and a set text it cannot read leave the field as it was:
// answers false then.
bool GravarCampoTexto(void* pRecord, const rtti::TFieldInfo& pCampo, std::string_view pTexto);

// The record reached from the record at pRecord of type pTipo by the path of field names (each
// naming a record field, exact name, first match); null when an element names no field.
// pTipoFinal receives the reached record's type.
void* CaminharCampos(void* pRecord, const rtti::TTypeInfo* pTipo, const TVetorStr& pCaminho,
                     const rtti::TTypeInfo*& pTipoFinal);

}  // namespace TraitBench
