#include "generation/estatistica.h"

#include <cmath>

namespace quorvant {

namespace {

constexpr double kInicioTabela = -1.5;
constexpr double kFimTabela = 1.5;
constexpr double kPassoTabela = 0.015;
constexpr double kRaizPi = static_cast<double>(1.77245f);

}  // namespace

double Fatorial(int16_t n) {
  double f = 1.0;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

double FuncaoErro(double x) {
  double soma = 0.0;
  for (int n = 0; n <= 30; ++n) {
    const double sinal = (n % 2 == 0) ? 1.0 : -1.0;
    soma += sinal * std::pow(x, 2 * n + 1) / (Fatorial(static_cast<int16_t>(n)) * (2 * n + 1));
  }
  return soma * 2.0 / kRaizPi;
}

TabelaFuncaoErro MontaTabelaErro() {
  TabelaFuncaoErro tabela{};
  double x = kInicioTabela;
  size_t i = 0;
  while (x <= kFimTabela && i < tabela.size()) {
    tabela[i++] = static_cast<float>(FuncaoErro(x));
    x += kPassoTabela;
  }
  return tabela;
}

const TabelaFuncaoErro& TabelaErro() {
  static const TabelaFuncaoErro tabela = MontaTabelaErro();
  return tabela;
}

double InversaFuncaoErro(double y) {
  if (y == 0.0) return 0.0;
  const TabelaFuncaoErro& tabela = TabelaErro();
  double a = kInicioTabela;
  double melhorDistancia = 200.0;
  double melhor = a;
  for (float valor : tabela) {
    const double distancia = std::fabs(static_cast<double>(valor) - y);
    if (distancia < melhorDistancia) {
      melhorDistancia = distancia;
      melhor = a;
    }
    a += kPassoTabela;
  }
  return melhor;
}

double GeradorNormal::Proximo() {
  if (guardado_) {
    guardado_ = false;
    return proximo_;
  }
  // 1 - u lies in (0, 1], so the logarithm is finite.
  const double u1 = 1.0 - static_cast<double>(fonte_.Aleatorio());
  const double u2 = static_cast<double>(fonte_.Aleatorio());
  const double raio = std::sqrt(-2.0 * std::log(u1));
  const double angulo = 2.0 * 3.14159265358979323846 * u2;
  proximo_ = raio * std::sin(angulo);
  guardado_ = true;
  return raio * std::cos(angulo);
}

}  // namespace quorvant
