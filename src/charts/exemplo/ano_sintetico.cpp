#include "ano_sintetico.h"

#include <cmath>
#include <cstdint>

#include "core/calendario.h"

namespace quorvant::exemplo {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

std::vector<double> IrradiacaoHorariaSintetica() {
  std::vector<double> valores(8760, 0.0);
  uint32_t semente = 12345;
  auto aleatorio = [&semente] {
    semente = semente * 1664525u + 1013904223u;
    return static_cast<double>(semente >> 8) / 16777216.0;
  };
  double nuvens = 0.8;
  for (int dia = 0; dia < 365; ++dia) {
    // Southern hemisphere: the longest day is near 21 December.
    const double estacao = std::cos(2 * kPi * (dia - 355) / 365.0);
    const double duracao = 12 + 1.4 * estacao;
    const double nascer = 12 - duracao / 2;
    const double pico = 880 + 170 * estacao;
    nuvens = 0.55 * nuvens + 0.45 * (0.35 + 0.65 * aleatorio());
    for (int hora = 0; hora < 24; ++hora) {
      const double t = hora + 0.5 - nascer;
      if (t <= 0 || t >= duracao) continue;
      const double sino = std::pow(std::sin(kPi * t / duracao), 1.4);
      const double passagem = 0.85 + 0.15 * aleatorio();
      valores[static_cast<size_t>(dia * 24 + hora)] = pico * sino * std::min(1.0, nuvens * passagem + 0.1);
    }
  }
  return valores;
}

std::array<float, 12> RadiacaoMensalSintetica(const std::vector<double>& horaria) {
  std::array<float, 12> mensal{};
  size_t hora = 0;
  for (int m = 1; m <= 12; ++m) {
    double soma = 0;
    for (int h = 0; h < DiasNoMes(m) * 24; ++h) soma += horaria[hora++];
    mensal[static_cast<size_t>(m - 1)] = static_cast<float>(soma / DiasNoMes(m) / 1000.0);
  }
  return mensal;
}

}  // namespace quorvant::exemplo
