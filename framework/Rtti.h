#pragma once
// Run-time type information: what the program needs to read and write records, enumerations,
// sets and published properties by name.
//
// - TTypeInfo describes one type: its kind, its qualified name ("tpMatrix.TVetor"), the names
//   of an enumeration, the element of a set or array, the fields of a record, and how to make,
//   copy and destroy a value of it.
// - Record and enumeration types are registered by qualified name (GetTipoPorNome).
// - TClassInfo is a class reference: the class name, its parent, its basic constructor (every
//   field zero, no set-up code) and its published properties and events. Every class whose
//   objects are created by reference or whose properties are reached by name derives from
//   TObject and declares ORV_CLASSE.
// Registration helpers are in RttiRegistro.h.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/tpMatrix.h"

namespace rtti {

enum class TTypeKind : std::uint8_t {
  tkInteger,      // ordinal integers of at most 32 bits (colours included)
  tkEnumeration,  // enumerations and Boolean
  tkFloat,
  tkShortString,
  tkSet,
  tkRecord,
  tkDynArray,
  tkString,
  tkInt64,
  tkChar,
  tkClass,   // object references
  tkMethod,  // events
  tkOther
};

struct TTypeInfo;

struct TFieldInfo {
  std::string Nome;
  const TTypeInfo* Tipo = nullptr;
  std::size_t Deslocamento = 0;  // byte offset inside the record
};

struct TTypeInfo {
  std::string NomeQualificado;  // unit + "." + name; for other types a descriptive name
  std::string Nome;
  TTypeKind Kind = TTypeKind::tkOther;
  std::size_t Tamanho = 0;
  bool ComSinal = true;  // ordinals: signed storage

  // Enumerations: the names of the ordinals Minimo..Maximo in order.
  std::vector<std::string> Nomes;
  int Minimo = 0;
  int Maximo = -1;
  // Sets: the element enumeration. Dynamic arrays: the element type.
  const TTypeInfo* Elemento = nullptr;
  // Records: the fields in declaration order.
  std::vector<TFieldInfo> Campos;

  // Value operations on raw storage of Tamanho bytes.
  void (*Construir)(void* destino) = nullptr;
  void (*Copiar)(void* destino, const void* origem) = nullptr;
  void (*Destruir)(void* valor) = nullptr;
  // The default text of a value (decimal integers, general number text, the string itself).
  std::string (*Texto)(const void* valor) = nullptr;
};

// A generic value holder: a type and a value of it.
class TValue {
 public:
  TValue() = default;
  // A copy of the value at `origem`, of type `tipo`.
  static TValue Make(const TTypeInfo* tipo, const void* origem);
  // A default value of the type.
  static TValue Vazio(const TTypeInfo* tipo);

  const TTypeInfo* Tipo() const { return tipo_; }
  bool IsEmpty() const { return !dados_; }
  void* Dados() const { return dados_.get(); }
  // Copies the held value to `destino` (storage of the same type).
  void CopiarPara(void* destino) const;

 private:
  const TTypeInfo* tipo_ = nullptr;
  std::shared_ptr<void> dados_;
};

// Reading and writing ordinal values (integers, enumerations, sets, characters) of any size.
long long LerOrdinal(const TTypeInfo* tipo, const void* valor);
void GravarOrdinal(const TTypeInfo* tipo, void* valor, long long ordinal);

// The registry of record and enumeration types by qualified name, one per process.
void RegistrarTipo(const TTypeInfo* tipo);
void RemoverRegistroTipo(const TTypeInfo* tipo);
const TTypeInfo* ProcurarTipo(std::string_view nomeQualificado);

// Keeps a type registered by name while the library that declares it is loaded.
class TRegistroTipo {
 public:
  explicit TRegistroTipo(const TTypeInfo* tipo) : tipo_(tipo) { RegistrarTipo(tipo); }
  ~TRegistroTipo() { RemoverRegistroTipo(tipo_); }
  TRegistroTipo(const TRegistroTipo&) = delete;
  TRegistroTipo& operator=(const TRegistroTipo&) = delete;

 private:
  const TTypeInfo* tipo_;
};

template <class T>
struct Tag {};

// The type descriptions of the basic types and of the value containers.
const TTypeInfo* TypeInfoOf(Tag<bool>);
const TTypeInfo* TypeInfoOf(Tag<std::int8_t>);
const TTypeInfo* TypeInfoOf(Tag<std::uint8_t>);
const TTypeInfo* TypeInfoOf(Tag<std::int16_t>);
const TTypeInfo* TypeInfoOf(Tag<std::uint16_t>);
const TTypeInfo* TypeInfoOf(Tag<std::int32_t>);
const TTypeInfo* TypeInfoOf(Tag<std::uint32_t>);
const TTypeInfo* TypeInfoOf(Tag<std::int64_t>);
const TTypeInfo* TypeInfoOf(Tag<char>);
const TTypeInfo* TypeInfoOf(Tag<float>);
const TTypeInfo* TypeInfoOf(Tag<double>);
const TTypeInfo* TypeInfoOf(Tag<std::string>);
const TTypeInfo* TypeInfoOf(Tag<TVetor>);
const TTypeInfo* TypeInfoOf(Tag<TMatriz>);
const TTypeInfo* TypeInfoOf(Tag<TCubo>);
const TTypeInfo* TypeInfoOf(Tag<TVetorInt>);
const TTypeInfo* TypeInfoOf(Tag<TMatrizInt>);
const TTypeInfo* TypeInfoOf(Tag<TCuboInt>);
const TTypeInfo* TypeInfoOf(Tag<TVetorBool>);
const TTypeInfo* TypeInfoOf(Tag<TMatrizBool>);
const TTypeInfo* TypeInfoOf(Tag<TVetorStr>);
const TTypeInfo* TypeInfoOf(Tag<TMatrizStr>);
const TTypeInfo* TypeInfoOf(Tag<TCuboStr>);

// The description of T, found by argument-dependent lookup next to T's declaration.
template <class T>
const TTypeInfo* TypeInfo() {
  return TypeInfoOf(Tag<T>{});
}

}  // namespace rtti

// "Type %s is not found".
class ETypeNotFound : public Exception {
 public:
  using Exception::Exception;
};

class TObject;
struct TClassInfo;
// A class reference.
using TClass = const TClassInfo*;

// One published property or event of a class, reached through type-erased accessors.
struct TPropInfo {
  std::string Nome;
  const rtti::TTypeInfo* Tipo = nullptr;
  std::function<rtti::TValue(const TObject&)> Ler;
  std::function<void(TObject&, const rtti::TValue&)> Gravar;
  rtti::TTypeKind Kind() const { return Tipo->Kind; }
};

// The next number of TClassInfo::Serie (safe from any thread).
std::uint64_t NovaSerieClasse();

struct TClassInfo {
  std::string Nome;
  TClass Pai = nullptr;
  TObject* (*Construtor)() = nullptr;  // the basic constructor: every field zero
  std::vector<TPropInfo> Propriedades;  // published by this class (the parent's are not repeated)
  // A number no other class description of the process was given: a library unloaded and
  // loaded again may put a new description at the address of an old one, and what was worked
  // out once for a class (the events CopiarEventos copies) must not be taken for the new one.
  std::uint64_t Serie = NovaSerieClasse();

  // A new object made with the basic constructor; null for a class that has none.
  TObject* Create() const { return Construtor ? Construtor() : nullptr; }
  // The published property of that name, the class's own before its parents'.
  const TPropInfo* Propriedade(std::string_view nome) const;
  // Every published property, the root class's first.
  std::vector<const TPropInfo*> TodasPropriedades() const;
  bool InheritsFrom(TClass outra) const;
};

// The root of every class reached by name or created by reference.
class TObject {
 public:
  virtual ~TObject() = default;
  static TClass ClassInfo();
  virtual TClass ClassType() const { return ClassInfo(); }
  std::string ClassName() const { return ClassType()->Nome; }
};

// Declares a class's reference and its ClassType; define Classe::ClassInfo() in the class's
// source file with rtti::Classe<>() (RttiRegistro.h). Leaves the access at public.
#define ORV_CLASSE(Classe)                              \
 public:                                                \
  static TClass ClassInfo();                            \
  TClass ClassType() const override { return ClassInfo(); }
