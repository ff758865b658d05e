#pragma once
// A value or a Portuguese error message for the user.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace quorvant {

// What an operation gives: its value, or the message saying why there is none. Check it
// (`if (r)`) before taking the value; taking the value of a failure is a programming
// error, stopped at once in every build.
template <class T>
class [[nodiscard]] Resultado {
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
  T& operator*() {
    Exige();
    return *valor_;
  }
  const T& operator*() const {
    Exige();
    return *valor_;
  }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }
  const std::string& erro() const { return erro_; }

 private:
  Resultado() = default;
  void Exige() const {
    if (valor_) return;
    std::fprintf(stderr, "Resultado: o valor de uma falha foi pedido (%s)\n", erro_.c_str());
    std::abort();
  }
  std::optional<T> valor_;
  std::string erro_;
};

// Success or failure without a value.
struct Nada {};
using Status = Resultado<Nada>;
inline Status Sucesso() { return Status::ok(Nada{}); }
inline Status Falha(std::string mensagem) { return Status::falha(std::move(mensagem)); }

}  // namespace quorvant
