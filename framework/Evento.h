#pragma once
// Events are method pointers: empty until the holder assigns a handler (usually a lambda that
// calls one of its methods). Copying an event copies the handler, so the copy calls the same
// target; copying an empty event gives an empty event.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

template <class Assinatura>
class TEvento;

template <class R, class... Args>
class TEvento<R(Args...)> : public std::function<R(Args...)> {
 public:
  using Assinatura = R(Args...);
  using std::function<R(Args...)>::function;

  // Any callable but an event, a std::function included, becomes the handler. Events are left to
  // the copy and move assignment: for a non-const event on the right an unconstrained template
  // would win over the copy and store the event itself as the handler, so an empty event would
  // turn into one that is assigned and throws when called.
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TEvento>)
  TEvento& operator=(F&& pHandler) {
    std::function<R(Args...)>::operator=(std::forward<F>(pHandler));
    return *this;
  }
  TEvento& operator=(std::nullptr_t) {
    std::function<R(Args...)>::operator=(nullptr);
    return *this;
  }

  bool Assigned() const { return static_cast<bool>(*this); }
};

// Binds pDestino to the handler that pOrigem holds when pDestino fires (not when bound), so a
// forwarder set up before its source gets handlers still reaches them. While pOrigem is empty
// the call does nothing and answers R() (no value, 0, false or an empty record).
template <class R, class... Args>
void RepassarEvento(TEvento<R(Args...)>& pDestino, const TEvento<R(Args...)>& pOrigem) {
  pDestino = [&pOrigem](Args... pArgs) -> R {
    if (pOrigem.Assigned()) return pOrigem(std::forward<Args>(pArgs)...);
    return R();
  };
}

// An event bundle is one list of rows X(type, name), in its contract order. Passing
// ORV_CAMPO_EVENTO as X declares the bundle's fields, f<name> of each row.
#define ORV_CAMPO_EVENTO(Tipo, Nome) Tipo f##Nome;
