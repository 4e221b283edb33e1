#pragma once
// Records as text lines and back, driven by their type descriptions, so that a component can
// keep any of its records in a project block without a serializer per record; tag blocks; and
// copying published properties and event handlers between objects by name.
//
// Record text: "<Record>", then per field in declaration order its name and its value lines,
// then "</Record>". Integers in decimal, enumerations by name, numbers in invariant number
// text, sets as member names joined by ",", nested records as their own record text, the
// arrays TVetor, TVetorInt and TVetorStr as an "<EstruturaStr>" block of one line per element;
// other arrays write nothing after their name. A text's line breaks (CR LF, LF or CR) are written
// as U+2028 and read back as LF, so that a text (a string field, an element of a TVetorStr) stays
// one line; nothing else is escaped.

#include <string>
#include <string_view>
#include <vector>

#include "framework/Rtti.h"
#include "framework/tpMatrix.h"

class TMegaValue {
 public:
  // Raises ETypeNotFound when no type is registered under the qualified name.
  explicit TMegaValue(std::string_view pClasse);

  rtti::TValue Valor;
  std::string Classe;
  const rtti::TTypeInfo* Tipo = nullptr;
  std::vector<rtti::TFieldInfo> Fields;
  // Numbers written as the shortest text that reads back as the same value (TextoNumeroSalvo)
  // and read back with NaN kept (TextoToFloatSalvo), for text that must give back exactly what
  // was written, such as a saved optimiser state; otherwise as the invariant number text of 15
  // significant digits.
  bool NumerosExatos = false;

  // Valor := a copy of the record at pRecord (of type Tipo).
  void AdicionarDados(const void* pRecord);
  // Reads the record text starting on line pnLinha + 1 into the record at pRecord of type
  // pClasse; returns the index of the closing line (the last line when the text ends first).
  int ImportarRecord(void* pRecord, std::string_view pClasse, const TVetorStr& pTexto, int pnLinha);
  // The index of the line closing the record text of type pClasse that starts on line
  // pnLinha + 1, found by walking its fields as ImportarRecord does; -1 when the text ends first.
  int FechamentoRecord(std::string_view pClasse, const TVetorStr& pTexto, int pnLinha);
  // Reads an "<EstruturaStr>" block starting on line pnLinhaAtual + 1 into the array held in
  // Valor; returns the index of its closing line. An empty block leaves the array as it was.
  int ImportarTipoEstruturado(const TVetorStr& pDados, int pnLinhaAtual);
  void ImportarTipoTVetor(const TVetorStr& pDados);
  void ImportarTipoTVetorInt(const TVetorStr& pDados);
  void ImportarTipoTVetorStr(const TVetorStr& pDados);
  TVetorStr ExportarRecord(const void* pRecord, std::string_view pClasse);
  // The "<EstruturaStr>" text of a vector, matrix ("{" rows "}") or cube ("{{" matrices "}}").
  TVetorStr ExportarTipoVetor(const rtti::TValue& pValor, std::string_view pQualifiedName);

 private:
  int LerRecord(void* pRecord, std::string_view pClasse, const TVetorStr& pTexto, int pnLinha, bool& pFechado);

 public:

  // The record texts of every element, and a run of record texts read back one per element.
  template <class T>
  TVetorStr ExportarArray(const TArray<T>& pArray) {
    TVetorStr linhas;
    for (const T& elemento : pArray)
      for (const std::string& linha : ExportarRecord(&elemento, rtti::TypeInfo<T>()->NomeQualificado))
        linhas.Append(linha);
    return linhas;
  }
  template <class T>
  void ImportarArray(TArray<T>& pArray, const TVetorStr& pLinhas) {
    pArray = TArray<T>();
    for (int k = -1; k < pLinhas.High();) {
      pArray.Append(T{});
      k = ImportarRecord(&pArray.Last(), rtti::TypeInfo<T>()->NomeQualificado, pLinhas, k);
    }
  }
};

// Typed forms of the record text.
template <class R>
TVetorStr ExportarRecord(const R& pRecord) {
  return TMegaValue(rtti::TypeInfo<R>()->NomeQualificado).ExportarRecord(&pRecord, rtti::TypeInfo<R>()->NomeQualificado);
}
template <class R>
int ImportarRecord(R& pRecord, const TVetorStr& pTexto, int pnLinha) {
  const std::string& nome = rtti::TypeInfo<R>()->NomeQualificado;
  return TMegaValue(nome).ImportarRecord(&pRecord, nome, pTexto, pnLinha);
}

// Tag blocks: "<tag>", the lines, "</tag>".
TVetorStr EnvolverTag(TVetorStr pLinhas, std::string_view pTag);
// pLinhas without its first and last line.
TVetorStr RemoverTagExterna(const TVetorStr& pLinhas);
// The same, in the block itself when this handle is its only one (a block handed over with
// std::move): a run history's block of millions of lines is not copied to drop two of them.
TVetorStr RemoverTagExterna(TVetorStr&& pLinhas);
// The leading tag block of pLinhas: to the balancing closing tag when the first line opens the
// tag, just the first line when it does not, every line when the closing tag never comes.
TVetorStr GetBlocoTag(const TVetorStr& pLinhas, std::string_view pTag);
TVetorStr GetAposBlocoTag(const TVetorStr& pLinhas, std::string_view pTag);

// Type descriptions and enumeration names.
const rtti::TTypeInfo* GetTipoPorNome(std::string_view pNomeQualificado);  // raises ETypeNotFound
std::string GetNomeQualificado(const rtti::TTypeInfo* pTipo);
std::string GetNomeTipo(const rtti::TTypeInfo* pTipo);
// The name of the value's ordinal; an ordinal outside the range gives the lowest value's name.
std::string TValueToNomeEnum(const rtti::TValue& pValor);
// The name of an ordinal; empty outside the range.
std::string OrdinalToNomeEnum(const rtti::TTypeInfo* pTipo, int nValor);
// The ordinal of a name; -1 for a name the type does not have.
int NomeEnumToOrdinal(const rtti::TTypeInfo* pTipo, std::string_view pNome);
TVetorStr GetNomesEnum(const rtti::TTypeInfo* pTipo);
TVetorStr GetNomesEnumConjunto(const rtti::TTypeInfo* pTipoConjunto);
int GetIndiceCampoRtti(std::string_view pNome, const std::vector<rtti::TFieldInfo>& pCampos);
// Sets the string field pCampo of the record; a field the type lacks, or that is no string
// field, changes nothing.
void SetCampoRecord(void* pRecord, std::string_view pClasse, std::string_view pCampo, std::string_view pValor);

// Lists of typed values.
void AdicionarTValue(std::vector<rtti::TValue>& v, const void* pDado, const rtti::TTypeInfo* pTipo);
// Moves element nIndice to the end by exchanges with each following element, then drops it.
void RemoverTValue(std::vector<rtti::TValue>& v, int nIndice);

// A value as text (enumerations and sets by name, numbers in invariant number text) and back;
// the reading raises EConvertError for a text the type cannot take.
std::string ValorToTexto(const rtti::TValue& pValor);
rtti::TValue TextoToValor(const rtti::TTypeInfo* pTipo, std::string_view pTexto);

// Copying published properties by name: nothing happens unless both objects publish the name
// with the same kind. Object references and event handlers are shared (the same object, the
// same handler); other values go through their text.
void CopiarPropriedade(const TObject& pOrigem, TObject& pDestino, std::string_view pNome);
// Every event ("On..." property) that both objects publish.
void CopiarEventos(const TObject& pOrigem, TObject& pDestino);
// As CopiarPropriedade, for value properties only (no objects, no events).
void CopiarValorPropriedade(const TObject& pOrigem, TObject& pDestino, std::string_view pNome);
void CopiarPropriedadesPublicadas(const TObject& pOrigem, TObject& pDestino);
