#pragma once
// TChecaPropriedade: whether a record edited in the property editor holds a value that its index
// entry must mark as wrong. It looks only at the fields of the record at the end of the path, not
// into nested records: a number field whose text is no number, and a blank ID, font, parameter
// or scale field, are wrong; enumerations, sets and other strings never are.

#include <string>

#include "framework/tpMatrix.h"

namespace TraitBench {

class TChecaPropriedade {
 public:
  // pRecord: a record of the type with the qualified name pClasse. A path element that names no
  // record field, and a type name the registry does not know, answer false.
  bool ExisteErroPropriedade(const void* pRecord, const std::string& pClasse, const TVetorStr& pVetor) const;
};

}  // namespace TraitBench
