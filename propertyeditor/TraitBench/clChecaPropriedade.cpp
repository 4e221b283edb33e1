/*
 * Decides whether a direct field of one record holds a wrong value. ExisteErroPropriedade finds
 * the type by name, follows the path to the inner record and asks CampoErrado about its fields
 * until one is wrong. Values are judged by the text LerCampoTexto gives for them, not by their
 * bytes.
 */
#include "propertyeditor/TraitBench/clChecaPropriedade.h"

#include "framework/clPropriedades.h"
#include "framework/clRegional.h"
#include "propertyeditor/TraitBench/unitCamposRecord.h"

namespace TraitBench {

namespace {
using rtti::TTypeKind;

bool TextoObrigatorio(const std::string& pNomeTipo) {
  return pNomeTipo == "TFonte" || pNomeTipo == "TEspecial" || pNomeTipo == "TEscala" || pNomeTipo == "TId";
}

// Also true for an empty text, where the search finds nothing.
bool EmBranco(const std::string& pTexto) { return pTexto.find_first_not_of(" \t\r\n") == std::string::npos; }

bool CampoErrado(const void* pRecord, const rtti::TFieldInfo& pCampo) {
  const rtti::TTypeInfo* tipo = pCampo.Tipo;
  switch (tipo->Kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64: return !IsInteiro(LerCampoTexto(pRecord, pCampo));
    case TTypeKind::tkFloat: {
      // The invariant text; "+INF" and "-INF" are the texts of the infinities.
      const std::string texto = LerCampoTexto(pRecord, pCampo);
      return texto != "+INF" && texto != "-INF" && !IsNumero(texto);
    }
    case TTypeKind::tkShortString:
    case TTypeKind::tkString: return TextoObrigatorio(tipo->Nome) && EmBranco(LerCampoTexto(pRecord, pCampo));
    default: return false;
  }
}
}  // namespace

bool TChecaPropriedade::ExisteErroPropriedade(const void* pRecord, const std::string& pClasse,
                                              const TVetorStr& pVetor) const {
  const rtti::TTypeInfo* tipo = rtti::ProcurarTipo(pClasse);
  if (!tipo || !pRecord) return false;
  // tipo goes in as the outer type and comes back as the type of the record reached, whose fields
  // the loop then checks.
  const void* record = CaminharCampos(const_cast<void*>(pRecord), tipo, pVetor, tipo);
  if (!record) return false;
  for (const rtti::TFieldInfo& campo : tipo->Campos)
    if (CampoErrado(record, campo)) return true;
  return false;
}

}  // namespace TraitBench
