#pragma once
// Events are method pointers: empty until the holder assigns a handler (usually a lambda that
// calls one of its methods). Copying an event copies the handler, so the copy calls the same
// target.

#include <functional>

template <class Assinatura>
class TEvento;

template <class R, class... Args>
class TEvento<R(Args...)> : public std::function<R(Args...)> {
 public:
  using Assinatura = R(Args...);
  using std::function<R(Args...)>::function;
  using std::function<R(Args...)>::operator=;
  bool Assigned() const { return static_cast<bool>(*this); }
};

// An event bundle is one list of rows X(type, name), in its contract order. Passing
// ORV_CAMPO_EVENTO as X declares the bundle's fields, f<name> of each row.
#define ORV_CAMPO_EVENTO(Tipo, Nome) Tipo f##Nome;
