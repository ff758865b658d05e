#include "generation/temperatura_clima.h"

#include <algorithm>
#include <cmath>

#include "generation/temperaturas_persistentes.h"

namespace quorvant {

namespace {

constexpr double kUmidadePadrao = 70.0;

}  // namespace

ClimaTemperatura ClimaTemperaturaDoLocal(double latitudeGraus, const MensaisSimples& tmin, const MensaisSimples& tmax,
                                         const std::array<double, 12>& urel) {
  double somaU = 0, somaA = 0, somaDesvio = 0;
  for (size_t m = 0; m < 12; ++m) {
    somaU += urel[m] > 0 ? std::min(urel[m], 100.0) : kUmidadePadrao;
    somaA += static_cast<double>(tmax[m]) - tmin[m];
    somaDesvio += DesvioDiario(tmin[m], tmax[m]);
  }
  const double ur = somaU / 12, amplitude = somaA / 12, lat = std::fabs(latitudeGraus);
  ClimaTemperatura c;
  const double lag1 = std::clamp(0.742 - 0.00587 * ur + 0.0154 * lat, 0.25, 0.85);
  c.persistencia = std::min(lag1 + kPerdaPersistencia, 0.95);
  const double desvio = std::clamp(0.163 + 0.1015 * lat, 0.6, 4.5);
  c.escalaDesvio = somaDesvio > 0 ? desvio / (somaDesvio / 12) : 1.0;
  c.horaMaxima = std::clamp(14.48 - 0.0233 * ur + 0.136 * amplitude, 12.0, 16.0);
  return c;
}

void DeslocaMaxima(std::array<double, 24>& temp, int sr, double horaMaxima) {
  // The day's own maximum, refined by a parabola through the largest hour and its neighbours.
  int c = sr;
  for (int t = std::max(sr, 0); t < 24; ++t)
    if (temp[t] > temp[c]) c = t;
  double t0 = c + 0.5;
  if (c > 0 && c < 23) {
    const double a = temp[c - 1], b = temp[c], d = temp[c + 1];
    const double den = a - 2 * b + d;
    if (den < 0) t0 += 0.5 * (a - d) / den;
  }
  const double inicio = std::max(sr, 0) + 0.5;
  const double fim = std::min(t0 + 6.0, 22.5);
  const double t1 = std::clamp(horaMaxima, inicio + 1.0, fim - 1.0);
  if (!(t0 > inicio + 0.5 && t0 < fim - 0.5) || std::fabs(t1 - t0) < 0.05) return;
  // The old time of a new time, and the old course at any time (straight between hours).
  auto antigo = [&](double tau) {
    return tau <= t1 ? inicio + (tau - inicio) * (t0 - inicio) / (t1 - inicio) : t0 + (tau - t1) * (fim - t0) / (fim - t1);
  };
  const std::array<double, 24> original = temp;
  auto curso = [&](double x) {
    const double p = std::clamp(x - 0.5, 0.0, 23.0);
    const int i = std::min(static_cast<int>(std::floor(p)), 22);
    const double w = p - i;
    return original[i] * (1 - w) + original[i + 1] * w;
  };
  double antes = 0, depois = 0, pesos = 0;
  std::array<double, 24> peso{};
  for (int t = 0; t < 24; ++t) {
    const double tau = t + 0.5;
    antes += original[t];
    if (tau <= inicio || tau >= fim) {
      depois += original[t];
      continue;
    }
    temp[t] = curso(antigo(tau));
    depois += temp[t];
    peso[t] = tau <= t1 ? (tau - inicio) / (t1 - inicio) : (fim - tau) / (fim - t1);
    pesos += peso[t];
  }
  if (pesos > 0)
    for (int t = 0; t < 24; ++t) temp[t] += (antes - depois) * peso[t] / pesos;
}

}  // namespace quorvant
