#pragma once
// A value or a Portuguese error message for the user.
#include <optional>
#include <string>
#include <utility>

namespace quorvant {

template <class T>
class Resultado {
 public:
  static Resultado ok(T valor) {
    Resultado r;
    r.valor_ = std::move(valor);
    return r;
  }
  static Resultado falha(std::string mensagem) {
    Resultado r;
    r.erro_ = std::move(mensagem);
    return r;
  }
  explicit operator bool() const { return valor_.has_value(); }
  T& operator*() { return *valor_; }
  const T& operator*() const { return *valor_; }
  T* operator->() { return &*valor_; }
  const T* operator->() const { return &*valor_; }
  const std::string& erro() const { return erro_; }

 private:
  std::optional<T> valor_;
  std::string erro_;
};

// Success or failure without a value.
struct Nada {};
using Status = Resultado<Nada>;
inline Status Sucesso() { return Status::ok(Nada{}); }
inline Status Falha(std::string mensagem) { return Status::falha(std::move(mensagem)); }

}  // namespace quorvant
