#pragma once
// Registering types and classes with the run-time type information (see Rtti.h). Included by
// the source files that describe their records, enumerations, sets and published properties:
//
//   const rtti::TTypeInfo* TypeInfoOf(rtti::Tag<TEixo>) {
//     static const rtti::TTypeInfo tipo = rtti::Registro<TEixo>("tpGrafico.TEixo")
//         .Campo("Titulo", &TEixo::Titulo).Campo("Cor", &TEixo::Cor).Montar();
//     return &tipo;
//   }
//   static const rtti::TRegistroTipo registroEixo(TypeInfoOf(rtti::Tag<TEixo>{}));
//
//   TClass TGrade::ClassInfo() {
//     static const TClassInfo info = rtti::Classe<TGrade, TControleBase>("TGrade")
//         .Publicar("OnClick", &TGrade::OnClick).Montar();
//     return &info;
//   }

#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/Conjunto.h"
#include "framework/Evento.h"
#include "framework/Rtti.h"

namespace rtti {

namespace detalhe {
template <class T>
void Construir(void* p) {
  new (p) T();
}
template <class T>
void Copiar(void* destino, const void* origem) {
  *static_cast<T*>(destino) = *static_cast<const T*>(origem);
}
template <class T>
void Destruir(void* p) {
  static_cast<T*>(p)->~T();
}
template <class T>
TTypeInfo Base(std::string nomeQualificado, TTypeKind kind) {
  TTypeInfo t;
  t.NomeQualificado = std::move(nomeQualificado);
  std::size_t ponto = t.NomeQualificado.rfind('.');
  t.Nome = ponto == std::string::npos ? t.NomeQualificado : t.NomeQualificado.substr(ponto + 1);
  t.Kind = kind;
  t.Tamanho = sizeof(T);
  t.Construir = &Construir<T>;
  t.Copiar = &Copiar<T>;
  t.Destruir = &Destruir<T>;
  return t;
}
}  // namespace detalhe

// An enumeration whose ordinals Minimo, Minimo + 1, ... carry the names given.
template <class E>
TTypeInfo Enumeracao(std::string nomeQualificado, std::vector<std::string> nomes, int minimo = 0) {
  TTypeInfo t = detalhe::Base<E>(std::move(nomeQualificado), TTypeKind::tkEnumeration);
  t.ComSinal = false;
  t.Minimo = minimo;
  t.Maximo = minimo + static_cast<int>(nomes.size()) - 1;
  t.Nomes = std::move(nomes);
  return t;
}

// A record with its fields in declaration order.
template <class R>
class Registro {
 public:
  explicit Registro(std::string nomeQualificado)
      : tipo_(detalhe::Base<R>(std::move(nomeQualificado), TTypeKind::tkRecord)), amostra_(new R()) {}

  template <class M>
  Registro& Campo(std::string nome, M R::*membro) {
    auto inicio = reinterpret_cast<const char*>(amostra_.get());
    auto campo = reinterpret_cast<const char*>(&(amostra_.get()->*membro));
    tipo_.Campos.push_back({std::move(nome), TypeInfo<M>(), static_cast<std::size_t>(campo - inicio)});
    return *this;
  }
  // A field of an alias of M that has a description of its own (a colour, an ID), so that
  // editors can tell it apart by its type name; `tipo` has M's layout.
  template <class M>
  Registro& Campo(std::string nome, M R::*membro, const TTypeInfo* tipo) {
    Campo(std::move(nome), membro);
    tipo_.Campos.back().Tipo = tipo;
    return *this;
  }
  TTypeInfo Montar() { return std::move(tipo_); }

 private:
  TTypeInfo tipo_;
  std::unique_ptr<R> amostra_;
};

// The published properties and events of class C, whose parent class is P.
template <class C, class P>
class Classe {
 public:
  explicit Classe(std::string nome) {
    info_.Nome = std::move(nome);
    info_.Pai = P::ClassInfo();
    // Abstract classes (contracts) have no basic constructor to offer.
    if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
      info_.Construtor = []() -> TObject* { return new C(); };
  }
  // A field published as a property (a field of C or of one of its bases).
  template <class M, class B>
    requires std::is_base_of_v<B, C>
  Classe& Publicar(std::string nome, M B::*membro) {
    TPropInfo p;
    p.Nome = std::move(nome);
    p.Tipo = TypeInfo<M>();
    p.Ler = [membro, tipo = p.Tipo](const TObject& o) {
      return TValue::Make(tipo, &(static_cast<const C&>(o).*membro));
    };
    p.Gravar = [membro](TObject& o, const TValue& v) { v.CopiarPara(&(static_cast<C&>(o).*membro)); };
    info_.Propriedades.push_back(std::move(p));
    return *this;
  }
  // A property with a reader and a writer method.
  template <class M, class A>
  Classe& Publicar(std::string nome, M (C::*ler)() const, void (C::*gravar)(A)) {
    TPropInfo p;
    p.Nome = std::move(nome);
    p.Tipo = TypeInfo<std::decay_t<M>>();
    p.Ler = [ler, tipo = p.Tipo](const TObject& o) {
      std::decay_t<M> valor = (static_cast<const C&>(o).*ler)();
      return TValue::Make(tipo, &valor);
    };
    p.Gravar = [gravar](TObject& o, const TValue& v) {
      std::decay_t<M> valor{};
      v.CopiarPara(&valor);
      (static_cast<C&>(o).*gravar)(valor);
    };
    info_.Propriedades.push_back(std::move(p));
    return *this;
  }
  TClassInfo Montar() { return std::move(info_); }

 private:
  TClassInfo info_;
};

// Sets, events, arrays and object references describe themselves, each library with its own
// description (hidden), made and destroyed by that library's own code. Shared between libraries,
// the one description would be made by whichever library asked first and destroyed when that
// library was unloaded, while the libraries that stay went on reading it.
template <class E>
[[gnu::visibility("hidden")]] const TTypeInfo* TypeInfoOf(Tag<TConjunto<E>>) {
  static const TTypeInfo tipo = [] {
    const TTypeInfo* elemento = TypeInfo<E>();
    TTypeInfo t = detalhe::Base<TConjunto<E>>("set of " + elemento->NomeQualificado, TTypeKind::tkSet);
    t.ComSinal = false;
    t.Elemento = elemento;
    return t;
  }();
  return &tipo;
}

template <class Assinatura>
[[gnu::visibility("hidden")]] const TTypeInfo* TypeInfoOf(Tag<TEvento<Assinatura>>) {
  // Events of one signature are of one kind in every library: the name carries the signature.
  static const TTypeInfo tipo =
      detalhe::Base<TEvento<Assinatura>>(std::string("event ") + typeid(Assinatura).name(), TTypeKind::tkMethod);
  return &tipo;
}

// Arrays of other elements than the value containers' are known only as arrays.
template <class E>
[[gnu::visibility("hidden")]] const TTypeInfo* TypeInfoOf(Tag<TArray<E>>) {
  static const TTypeInfo tipo =
      detalhe::Base<TArray<E>>(std::string("array of ") + typeid(E).name(), TTypeKind::tkDynArray);
  return &tipo;
}

template <class C>
[[gnu::visibility("hidden")]] const TTypeInfo* TypeInfoOf(Tag<C*>) {
  static const TTypeInfo tipo = detalhe::Base<C*>("object", TTypeKind::tkClass);
  return &tipo;
}

}  // namespace rtti

// Passed as X to an event bundle's list (see framework/Evento.h): publishes the field f<name> of
// class C as the property "<name>" on the rtti::Classe named classe.
#define ORV_PUBLICAR_EVENTO(Tipo, Nome) classe.Publicar(#Nome, &C::f##Nome);
