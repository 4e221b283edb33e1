/*
 * Stores values whose type is known only at run time, finds type descriptions by name and answers
 * questions about class ancestry. A TTypeInfo carries the size and the functions that build, copy
 * and destroy a value, and TValue works on untyped memory through them alone. Each basic type gets
 * one lasting description from a TypeInfoOf overload, and some of these are handed to the
 * registry, which a mutex guards. Class queries walk from a class to its ancestors through Pai.
 */
#include "framework/Rtti.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "framework/RttiRegistro.h"
#include "framework/clRegional.h"

namespace rtti {

// Values.

TValue TValue::Make(const TTypeInfo* tipo, const void* origem) {
  // Vazio constructs the object first, so Copiar writes over a live value and not over raw memory.
  TValue v = Vazio(tipo);
  tipo->Copiar(v.dados_.get(), origem);
  return v;
}

TValue TValue::Vazio(const TTypeInfo* tipo) {
  TValue v;
  v.tipo_ = tipo;
  // A type of size zero still gets one byte.
  void* memoria = ::operator new(tipo->Tamanho < 1 ? 1 : tipo->Tamanho);
  tipo->Construir(memoria);
  // The deleter destroys the value before freeing its memory. It keeps the tipo pointer, so the
  // description must outlive the last owner of the storage.
  v.dados_ = std::shared_ptr<void>(memoria, [tipo](void* p) {
    tipo->Destruir(p);
    ::operator delete(p);
  });
  return v;
}

void TValue::CopiarPara(void* destino) const {
  // A TValue without a type or storage leaves destino as it was. Nothing here checks destino,
  // which must be of the value's own type.
  if (tipo_ && dados_) tipo_->Copiar(destino, dados_.get());
}

namespace {
// Widens the stored value of type S or U (its signed and unsigned forms) by the type's sign.
// The two branches convert apart: a conditional expression would bring both to their common
// type first, which for 32 bits is the unsigned one, so -5 would come out as 4294967291.
template <class S, class U>
long long Ordinal(bool comSinal, const void* valor) {
  // The byte 0xFB comes out as -5 when signed and as 251 when unsigned.
  if (comSinal) return static_cast<long long>(*static_cast<const S*>(valor));
  return static_cast<long long>(*static_cast<const U*>(valor));
}
}  // namespace

long long LerOrdinal(const TTypeInfo* tipo, const void* valor) {
  switch (tipo->Tamanho) {
    case 1: return Ordinal<std::int8_t, std::uint8_t>(tipo->ComSinal, valor);
    case 2: return Ordinal<std::int16_t, std::uint16_t>(tipo->ComSinal, valor);
    case 4: return Ordinal<std::int32_t, std::uint32_t>(tipo->ComSinal, valor);
    // Any other size is read as eight bytes, so a tipo that gets here must describe a value of
    // that size.
    default: {
      long long v;
      std::memcpy(&v, valor, sizeof v);
      return v;
    }
  }
}

// Stores the low bits of the ordinal without a range check: 300 in one byte becomes 44. The sign
// needs no case of its own, since -1 is stored as 255 and LerOrdinal reads it back as -1 for a
// signed type.
void GravarOrdinal(const TTypeInfo* tipo, void* valor, long long ordinal) {
  switch (tipo->Tamanho) {
    case 1: *static_cast<std::uint8_t*>(valor) = static_cast<std::uint8_t>(ordinal); break;
    case 2: *static_cast<std::uint16_t*>(valor) = static_cast<std::uint16_t>(ordinal); break;
    case 4: *static_cast<std::uint32_t*>(valor) = static_cast<std::uint32_t>(ordinal); break;
    default: std::memcpy(valor, &ordinal, sizeof ordinal); break;
  }
}

// The registry by qualified name.

namespace {
std::mutex registroMutex;
// A multimap, because several descriptions may carry the same qualified name. The transparent
// std::less<> lets ProcurarTipo search by string_view without building a string. Callers hold
// registroMutex while they use the reference.
std::multimap<std::string, const TTypeInfo*, std::less<>>& TiposPorNome() {
  // Never destroyed: libraries may unregister while the process exits.
  static auto* registro = new std::multimap<std::string, const TTypeInfo*, std::less<>>;
  return *registro;
}
}  // namespace

void RegistrarTipo(const TTypeInfo* tipo) {
  std::lock_guard lock(registroMutex);
  TiposPorNome().emplace(tipo->NomeQualificado, tipo);
}

void RemoverRegistroTipo(const TTypeInfo* tipo) {
  std::lock_guard lock(registroMutex);
  // Among the descriptions with this name only the one at the same address goes, and one entry a
  // call: a type registered twice has to be removed twice.
  auto [inicio, fim] = TiposPorNome().equal_range(tipo->NomeQualificado);
  for (auto it = inicio; it != fim; ++it) {
    if (it->second == tipo) {
      TiposPorNome().erase(it);
      return;
    }
  }
}

const TTypeInfo* ProcurarTipo(std::string_view nomeQualificado) {
  std::lock_guard lock(registroMutex);
  auto it = TiposPorNome().find(nomeQualificado);
  // When several descriptions share the name, any of them may be the answer. The pointer is used
  // after the lock is released, so it holds only while the description itself exists.
  return it != TiposPorNome().end() ? it->second : nullptr;
}

// Basic types.

namespace {

template <class T>
std::string TextoInteiro(const void* v) {
  // to_string promotes the one-byte types to int, so a Byte of 65 gives "65" and not "A".
  return std::to_string(*static_cast<const T*>(v));
}

template <class T>
TTypeInfo Inteiro(const char* nome, TTypeKind kind = TTypeKind::tkInteger) {
  TTypeInfo t = detalhe::Base<T>(nome, kind);
  // This flag decides how LerOrdinal widens the stored bytes.
  t.ComSinal = std::is_signed_v<T>;
  t.Texto = &TextoInteiro<T>;
  return t;
}

template <class T>
TTypeInfo Container(const char* nome) {
  return detalhe::Base<T>(nome, TTypeKind::tkDynArray);
}

}  // namespace

// The description is a static of the function, built on the first call, so it is ready even when
// another static's initialiser asks for it, and its address stays the same. The variadic parameter
// lets an initialiser contain commas.
#define ORV_TIPO(Tipo, ...)                         \
  const TTypeInfo* TypeInfoOf(Tag<Tipo>) {          \
    static const TTypeInfo tipo = __VA_ARGS__;      \
    return &tipo;                                   \
  }

// The lambda is called on the spot, so that the constant static is initialised with the finished
// record.
ORV_TIPO(bool, [] {
  TTypeInfo t = Enumeracao<bool>("System.Boolean", {"False", "True"});
  t.Texto = [](const void* v) { return std::string(*static_cast<const bool*>(v) ? "True" : "False"); };
  return t;
}())
ORV_TIPO(std::int8_t, Inteiro<std::int8_t>("System.ShortInt"))
ORV_TIPO(std::uint8_t, Inteiro<std::uint8_t>("System.Byte"))
ORV_TIPO(std::int16_t, Inteiro<std::int16_t>("System.SmallInt"))
ORV_TIPO(std::uint16_t, Inteiro<std::uint16_t>("System.Word"))
ORV_TIPO(std::int32_t, Inteiro<std::int32_t>("System.Integer"))
ORV_TIPO(std::uint32_t, Inteiro<std::uint32_t>("System.Cardinal"))
ORV_TIPO(std::int64_t, Inteiro<std::int64_t>("System.Int64", TTypeKind::tkInt64))
ORV_TIPO(char, [] {
  TTypeInfo t = detalhe::Base<char>("System.Char", TTypeKind::tkChar);
  t.Texto = [](const void* v) { return std::string(1, *static_cast<const char*>(v)); };
  return t;
}())
ORV_TIPO(float, [] {
  TTypeInfo t = detalhe::Base<float>("System.Single", TTypeKind::tkFloat);
  t.Texto = [](const void* v) { return FloatToTexto(*static_cast<const float*>(v)); };
  return t;
}())
ORV_TIPO(double, [] {
  TTypeInfo t = detalhe::Base<double>("System.Double", TTypeKind::tkFloat);
  t.Texto = [](const void* v) { return FloatToTexto(*static_cast<const double*>(v)); };
  return t;
}())
ORV_TIPO(std::string, [] {
  TTypeInfo t = detalhe::Base<std::string>("System.string", TTypeKind::tkString);
  t.Texto = [](const void* v) { return *static_cast<const std::string*>(v); };
  return t;
}())
ORV_TIPO(TVetor, Container<TVetor>("tpMatrix.TVetor"))
ORV_TIPO(TMatriz, Container<TMatriz>("tpMatrix.TMatriz"))
ORV_TIPO(TCubo, Container<TCubo>("tpMatrix.TCubo"))
ORV_TIPO(TVetorInt, Container<TVetorInt>("tpMatrix.TVetorInt"))
ORV_TIPO(TMatrizInt, Container<TMatrizInt>("tpMatrix.TMatrizInt"))
ORV_TIPO(TCuboInt, Container<TCuboInt>("tpMatrix.TCuboInt"))
ORV_TIPO(TVetorBool, Container<TVetorBool>("tpMatrix.TVetorBool"))
ORV_TIPO(TMatrizBool, Container<TMatrizBool>("tpMatrix.TMatrizBool"))
ORV_TIPO(TVetorStr, Container<TVetorStr>("tpMatrix.TVetorStr"))
ORV_TIPO(TMatrizStr, Container<TMatrizStr>("tpMatrix.TMatrizStr"))
ORV_TIPO(TCuboStr, Container<TCuboStr>("tpMatrix.TCuboStr"))
#undef ORV_TIPO

namespace {
// The value containers and Boolean are known by name in every process.
const TRegistroTipo kRegistrosBasicos[] = {
    TRegistroTipo(TypeInfo<TVetor>()),     TRegistroTipo(TypeInfo<TMatriz>()),
    TRegistroTipo(TypeInfo<TCubo>()),      TRegistroTipo(TypeInfo<TVetorInt>()),
    TRegistroTipo(TypeInfo<TMatrizInt>()), TRegistroTipo(TypeInfo<TCuboInt>()),
    TRegistroTipo(TypeInfo<TVetorBool>()), TRegistroTipo(TypeInfo<TMatrizBool>()),
    TRegistroTipo(TypeInfo<TVetorStr>()),  TRegistroTipo(TypeInfo<TMatrizStr>()),
    TRegistroTipo(TypeInfo<TCuboStr>()),   TRegistroTipo(TypeInfo<bool>())};
}  // namespace

}  // namespace rtti

// Classes.

std::uint64_t NovaSerieClasse() {
  // Relaxed order is enough, since the numbers only have to differ and order no other data.
  // Counting starts at 1.
  static std::atomic<std::uint64_t> proxima{1};
  return proxima.fetch_add(1, std::memory_order_relaxed);
}

// The nearest class is searched first, so a property declared again in a descendant hides the
// ancestor's. The result points into the class's own list, and null means that no class in the
// chain has the name.
const TPropInfo* TClassInfo::Propriedade(std::string_view nome) const {
  for (TClass c = this; c; c = c->Pai)
    for (const TPropInfo& p : c->Propriedades)
      if (p.Nome == nome) return &p;
  return nullptr;
}

std::vector<const TPropInfo*> TClassInfo::TodasPropriedades() const {
  std::vector<const TPropInfo*> todas;
  // Ancestors come first, and a property declared again is listed twice: A, B in the parent and B,
  // C in the child give A, B, B, C.
  if (Pai) todas = Pai->TodasPropriedades();
  for (const TPropInfo& p : Propriedades) todas.push_back(&p);
  return todas;
}

// A class counts as inheriting from itself. Equal names match as well as equal addresses, so two
// descriptions of one class agree; outra must not be null, as its name is read.
bool TClassInfo::InheritsFrom(TClass outra) const {
  for (TClass c = this; c; c = c->Pai)
    if (c == outra || c->Nome == outra->Nome) return true;
  return false;
}

TClass TObject::ClassInfo() {
  static const TClassInfo info = [] {
    TClassInfo i;
    i.Nome = "TObject";
    i.Construtor = []() { return new TObject(); };
    return i;
  }();
  return &info;
}
