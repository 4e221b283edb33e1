#pragma once
// The value containers in which every component passes numbers, flags and text lines, and the
// routines that clear, copy, fill, append, insert, remove, search, convert, sort, shuffle and
// hash them.
//
// Each container is a TArray handle (see TArray.h): copying a handle shares the block, an element
// written through one handle is seen through every handle of the block, and a change of length
// gives the changing handle a block of its own. An empty container is a null handle.
//
// Conventions of the routines:
// - The container a routine changes is its first parameter, a non-const reference. Every other
//   container of a routine that changes something is taken by value (a handle, so no element is
//   copied): the routine holds the source for the whole call, so one container may be passed
//   both as destination and as source.
// - "Copy" means a deep copy: new blocks at every level of nesting.
// - No routine throws or shows a message; look-ups return -1 or false. An index outside a
//   container leaves it unchanged where a routine removes or inserts, and a missing column reads
//   as an empty text (or as no value) where a routine reads a column of every row.
// - Numbers become text and text numbers through the invariant number text of clRegional.h.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/TArray.h"

using TVetor = TArray<double>;
using TMatriz = TArray<TVetor>;
using TCubo = TArray<TMatriz>;
using TVetorInt = TArray<std::int32_t>;
using TMatrizInt = TArray<TVetorInt>;
using TCuboInt = TArray<TMatrizInt>;
using TVetorBool = TArray<bool>;
using TMatrizBool = TArray<TVetorBool>;
using TVetorStr = TArray<std::string>;
using TMatrizStr = TArray<TVetorStr>;
using TCuboStr = TArray<TMatrizStr>;

// The qualified type name by which record text and the type registry know a container
// ("tpMatrix.TVetor", ...); empty for a type that has none. Other units give their own types a
// name by specialising this function next to the type.
template <class T>
constexpr std::string_view NomeTipo() { return {}; }
template <> constexpr std::string_view NomeTipo<TVetor>() { return "tpMatrix.TVetor"; }
template <> constexpr std::string_view NomeTipo<TMatriz>() { return "tpMatrix.TMatriz"; }
template <> constexpr std::string_view NomeTipo<TCubo>() { return "tpMatrix.TCubo"; }
template <> constexpr std::string_view NomeTipo<TVetorInt>() { return "tpMatrix.TVetorInt"; }
template <> constexpr std::string_view NomeTipo<TMatrizInt>() { return "tpMatrix.TMatrizInt"; }
template <> constexpr std::string_view NomeTipo<TCuboInt>() { return "tpMatrix.TCuboInt"; }
template <> constexpr std::string_view NomeTipo<TVetorBool>() { return "tpMatrix.TVetorBool"; }
template <> constexpr std::string_view NomeTipo<TMatrizBool>() { return "tpMatrix.TMatrizBool"; }
template <> constexpr std::string_view NomeTipo<TVetorStr>() { return "tpMatrix.TVetorStr"; }
template <> constexpr std::string_view NomeTipo<TMatrizStr>() { return "tpMatrix.TMatrizStr"; }
template <> constexpr std::string_view NomeTipo<TCuboStr>() { return "tpMatrix.TCuboStr"; }

// ---- Clearing: the length becomes 0 (the container's handle is released; rows that another
// handle still holds stay as they are).
void LimparVetor(TVetor& v);
void LimparVetorInt(TVetorInt& v);
void LimparVetorBool(TVetorBool& v);
void LimparVetorStr(TVetorStr& v);
void LimparMatriz(TMatriz& m);
void LimparMatrizStr(TMatrizStr& m);
void LimparCubo(TCubo& c);
void LimparCuboStr(TCuboStr& c);

// ---- Deep copies: pDestino gets new blocks of the same shape and contents as pOrigem.
void CopiarVetor(TVetor& pDestino, TVetor pOrigem);
void CopiarVetorInt(TVetorInt& pDestino, TVetorInt pOrigem);
void CopiarVetorBool(TVetorBool& pDestino, TVetorBool pOrigem);
void CopiarVetorStr(TVetorStr& pDestino, TVetorStr pOrigem);
void CopiarMatriz(TMatriz& pDestino, TMatriz pOrigem);
void CopiarMatrizBool(TMatrizBool& pDestino, TMatrizBool pOrigem);
void CopiarMatrizStr(TMatrizStr& pDestino, TMatrizStr pOrigem);
void CopiarCubo(TCubo& pDestino, TCubo pOrigem);
void CopiarCuboStr(TCuboStr& pDestino, TCuboStr pOrigem);

// ---- Filling and sizing. Filling writes the elements in place (seen through every handle of
// the block); sizing first sets the length (a shared block is left to its other handles).
// A negative size counts as 0.
int PreencherVetor(TVetor& v, double pValor);  // returns the length
int PreencherVetorInt(TVetorInt& v, std::int32_t pValor);
int PreencherVetorBool(TVetorBool& v, bool pValor);
void PreencherMatrizStr(TMatrizStr& m, TVetorStr pLinha);  // every row := a copy of pLinha
int DimensionarVetor(TVetor& v, double pValor, int nTamanho);  // returns the new length
int DimensionarVetorInt(TVetorInt& v, std::int32_t pValor, int nTamanho);
int DimensionarVetorBool(TVetorBool& v, bool pValor, int nTamanho);
void DimensionarMatrizBool(TMatrizBool& m, bool pValor, int nLinhas, int nColunas);
void DimensionarMatrizStr(TMatrizStr& m, TVetorStr pLinha, int nLinhas);

// ---- Building a container from values (the previous contents are replaced).
void StrToVetorStr(TVetorStr& v, std::string pTexto);
void FloatToVetorStr(TVetorStr& v, double pValor);
void VetorToVetorStr(TVetorStr& v, TVetor pValores);
int ArrayToVetor(TVetor& v, std::initializer_list<double> pValores);  // returns the count
int ArrayToVetorInt(TVetorInt& v, std::initializer_list<std::int32_t> pValores);
void ArrayToVetorStr(TVetorStr& v, std::initializer_list<std::string_view> pTextos);
void VetorStrToVetor(TVetor& v, TVetorStr pTextos);
void VetorStrToVetorInt(TVetorInt& v, TVetorStr pTextos);
void VetorStrToVetorBool(TVetorBool& v, TVetorStr pTextos);
void MatrizStrToMatriz(TMatriz& m, TMatrizStr pTextos);
// The lines of a list in order (a plain list of lines until a string-list class exists).
void StringListToVetorStr(TVetorStr& v, const std::vector<std::string>& pLista);
// Element nColuna of every row, in row order; a row without that column gives "".
void GetColunaMatrizStr(TVetorStr& v, TMatrizStr m, int nColuna);
// The fields of pTexto split at the separator; a trailing separator adds no empty field and an
// empty text gives an empty vector ("a##b" gives "a", "", "b"; "a#" gives "a").
TVetorStr TextoToVetorStr(std::string_view pTexto, std::string_view pSeparador);

// ---- Appending. Rows appended to a matrix and matrices appended to a cube are deep copies.
// The three plain one-element appends are inline: callers append in loops of a million.
inline void AdicionarFloatToVetor(TVetor& v, double pValor) { v.Append(pValor); }
void AdicionarStrToVetor(TVetor& v, std::string_view pTexto);  // TextoToFloat
void AdicionarBoolToVetor(TVetor& v, bool pValor);  // 1 or 0
void AdicionarVetorToVetor(TVetor& v, TVetor pValores);
inline void AdicionarIntToVetorInt(TVetorInt& v, std::int32_t pValor) { v.Append(pValor); }
void AdicionarStrToVetorInt(TVetorInt& v, std::string_view pTexto);  // TextoToInt
void AdicionarUnicoVetorInt(TVetorInt& v, std::int32_t pValor);  // only when not yet present
void AdicionarStrToVetorBool(TVetorBool& v, std::string_view pTexto);  // TextoToBool
inline void AdicionarStrToVetorStr(TVetorStr& v, std::string pTexto) { v.Append(std::move(pTexto)); }
void AdicionarFloatToVetorStr(TVetorStr& v, double pValor);
void AdicionarBoolToVetorStr(TVetorStr& v, bool pValor);  // "True" or "False"
void AdicionarVetorStrToVetorStr(TVetorStr& v, TVetorStr pOutro);
void AdicionarVetorToVetorStr(TVetorStr& v, TVetor pValores);
void AdicionarVetorIntToVetorStr(TVetorStr& v, TVetorInt pValores);  // as doubles
void AdicionarVetorToMatriz(TMatriz& m, TVetor pLinha);
void AdicionarMatrizToMatriz(TMatriz& m, TMatriz pOutra);
void AdicionarMatrizToCubo(TCubo& c, TMatriz pMatriz);
void AdicionarCuboToCubo(TCubo& c, TCubo pOutro);
void AdicionarVetorStrToMatrizStr(TMatrizStr& m, TVetorStr pLinha);
void AdicionarMatrizStrToMatrizStr(TMatrizStr& m, TMatrizStr pOutra);
void AdicionarVetorToMatrizStr(TMatrizStr& m, TVetor pValores);  // one row of number texts
void AdicionarVetorIntToMatrizStr(TMatrizStr& m, TVetorInt pValores);  // one row of IntToTexto
void AdicionarMatrizStrToCuboStr(TCuboStr& c, TMatrizStr pMatriz);
void AdicionarCuboStrToCuboStr(TCuboStr& c, TCuboStr pOutro);

// ---- Inserting and removing. Each leaves the container in a block of its own, also when the
// index lies outside it and the contents stay as they were.
// nIndice > High(v) appends; a negative nIndice changes nothing.
void InserirStrVetorStr(TVetorStr& v, std::string pTexto, int nIndice);
void InserirMatrizStrToCuboStr(TCuboStr& c, TMatrizStr pMatriz, int nIndice);  // a deep copy
void RemoverElementoVetor(TVetor& v, int nIndice);
void RemoverElementoVetorInt(TVetorInt& v, int nIndice);
void RemoverElementoVetorStr(TVetorStr& v, int nIndice);
void RemoverElementoMatrizStr(TMatrizStr& m, int nIndice);  // the other rows are copied
void RemoverElementoCuboStr(TCuboStr& c, int nIndice);  // the other matrices are deep-copied
void RemoverValorVetorInt(TVetorInt& v, std::int32_t pValor);  // every equal element
void SubtrairVetorStr(TVetorStr& v, TVetorStr pRemover);  // keeps what pRemover lacks

// ---- Searching and testing. Strings compare exactly (case-sensitive); the first match is the
// one with the lowest index.
int GetIndiceNoVetorStr(std::string_view pTexto, const TVetorStr& v);
bool ExisteNoVetorStr(std::string_view pTexto, const TVetorStr& v);
int GetIndiceVetorInt(std::int32_t pValor, const TVetorInt& v);
bool ExisteNoVetorInt(std::int32_t pValor, const TVetorInt& v);
int IndiceVetorBool(bool pValor, const TVetorBool& v);
bool ExisteValorVetorBool(bool pValor, const TVetorBool& v);
// A row without column nColuna never matches.
int GetIndiceNaColunaMatrizStr(std::string_view pTexto, const TMatrizStr& m, int nColuna);
bool ExisteNaColunaMatrizStr(std::string_view pTexto, const TMatrizStr& m, int nColuna);
// The first element that occurs in pTexto as a substring; an empty element never occurs.
int GetIndiceContidoNoTexto(const TVetorStr& v, std::string_view pTexto);
bool ExisteContidoNoTexto(const TVetorStr& v, std::string_view pTexto);
std::int32_t MinVetorInt(const TVetorInt& v);  // 2147483647 for an empty vector
std::int32_t MaxVetorInt(const TVetorInt& v);  // -2147483647 for an empty vector
int ContarElementosMatrizStr(const TMatrizStr& m);
bool IsIndiceValidoVetor(int nIndice, const TVetor& v);
bool IsIndiceValidoVetorStr(int nIndice, const TVetorStr& v);
bool IsVetorStrVazio(const TVetorStr& v);
// Every element is blank once blanks and control characters are trimmed (true when empty).
bool IsVetorStrEmBranco(const TVetorStr& v);
bool CompararVetorStr(const TVetorStr& a, const TVetorStr& b);
// Both infinite (whatever the signs), or |a - b| < 1e-8; a NaN equals nothing.
bool IsValorIgual(double a, double b);
bool IsVetorIgual(const TVetor& a, const TVetor& b);
// 64-bit FNV-1a over the IEEE 754 bytes of every value, least significant byte first.
std::uint64_t HashVetor(const TVetor& v);

// ---- Text forms of matrices and cubes: per row a line "{", one line per element, a line "}";
// per matrix of a cube a line "{{" before and "}}" after its rows. Writers replace the lines
// of v; nothing is escaped.
void MatrizToVetorStr(TVetorStr& v, TMatriz pMatriz);
void CuboToVetorStr(TVetorStr& v, TCubo pCubo);
// The lines of CuboToVetorStr's text of a cube, and that text appended to v's lines (for a
// caller that writes several texts into one list sized once).
int LinhasDoCubo(const TCubo& pCubo);
void AcrescentarCubo(TVetorStr& v, const TCubo& pCubo);
void VetorStrToMatriz(TMatriz& m, TVetorStr pLinhas);
void VetorStrToCubo(TCubo& c, TVetorStr pLinhas);
// The cube of lines pInicio to pFim - 1 of a text, read as VetorStrToCubo reads a whole text.
void LinhasToCubo(TCubo& c, const TVetorStr& pLinhas, int pInicio, int pFim);
void MatrizStrToVetorStr(TVetorStr& v, TMatrizStr pMatriz);
void CuboStrToVetorStr(TVetorStr& v, TCuboStr pCubo);
void VetorStrToMatrizStr(TMatrizStr& m, TVetorStr pLinhas);
void VetorStrToCuboStr(TCuboStr& c, TVetorStr pLinhas);
// The readers of string matrices start at line nInicio and return the index of the line after
// what they read. Text that ends before its closing line is read up to its end, and the index
// returned is then the line count: no line is read twice and none past the end.
int ImportarVetorStrDe(TVetorStr& v, TVetorStr pLinhas, int nInicio);
int ImportarMatrizStrDe(TMatrizStr& m, TVetorStr pLinhas, int nInicio);
int ImportarCuboStrDe(TCuboStr& c, TVetorStr pLinhas, int nInicio);

// ---- Ordering, shuffling and duplicates.
// pDestino := pOrigem with its rows stably sorted by column nColuna, in a new block. Equal values
// keep their order; a NaN (or a row without the column) compares neither greater nor smaller,
// and the rows are then ordered by exchanging neighbours until no pair is out of order.
// Into another container the rows are copies (the source is left as it was); a container sorted
// into itself keeps its rows and only their order changes (no row is copied, so a row that
// another container shares stays shared).
void OrdenarMatriz(TMatriz& pDestino, TMatriz pOrigem, int nColuna, bool pCrescente);
// Longest strings first (length in characters); equal lengths keep their order.
void OrdenarVetorStrPorTamanho(TVetorStr& v);
// Fisher-Yates over the rows with the process-wide generator (Random.h); rows exchange handles.
void EmbaralharMatriz(TMatriz& m);
// pRepetida[i] := row i equals the first earlier row with the same HashVetor.
void MarcarLinhasRepetidas(TVetorBool& pRepetida, TMatriz pMatriz);

// Exchanges two values of the same type; for containers only the handles move, never elements.
template <class T>
void TrocarMemoria(T& A, T& B) noexcept {
  using std::swap;
  swap(A, B);
}
