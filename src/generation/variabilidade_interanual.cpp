/*
 * Draws per-year, per-month anomalies of the daily clearness index and of temperature from a
 * generator of their own, then applies the clearness anomalies to a multi-year daily series one
 * month at a time. AplicaAnomaliasKt reads the table SorteiaAnomaliasAnuais fills, as
 * kt[year][month − 1]. When there are fewer anomaly years than run years, it leaves the series
 * unchanged.
 */
#include "generation/variabilidade_interanual.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "core/calendario.h"
#include "core/conversao.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

AnomaliasAnuais SorteiaAnomaliasAnuais(int anos, uint64_t semente) {
  AnomaliasAnuais a;
  a.kt.assign(static_cast<size_t>(std::max(anos, 0)), {});
  a.temperatura.assign(a.kt.size(), {});
  if (anos < 2) return a;
  std::mt19937_64 motor(semente ^ 0x9e3779b97f4a7c15ull);
  std::normal_distribution<double> normal;
  // With the weights sqrt(rho) and sqrt(1 − rho), each standardised anomaly keeps unit variance
  // (0.18 + 0.82 = 1), and two months of one year correlate by 0.18.
  const double comum = std::sqrt(kCorrelacaoMesesDoAno), proprio = std::sqrt(1.0 - kCorrelacaoMesesDoAno);
  // The temperature's standard part takes 0.4 of the clearness part and sqrt(1 − 0.16) ≈ 0.917 of
  // its own. It keeps unit variance and correlates 0.4 with the clearness of the same month.
  const double propriaTemperatura = std::sqrt(1.0 - kTemperaturaPorKt * kTemperaturaPorKt);
  for (int y = 0; y < anos; ++y) {
    const double zKt = normal(motor), zTemp = normal(motor);
    for (int m = 0; m < 12; ++m) {
      const double ktPadrao = comum * zKt + proprio * normal(motor);
      const double tempPadrao = comum * zTemp + proprio * normal(motor);
      a.kt[y][m] = kDesvioKtMensalInteranual * ktPadrao;
      a.temperatura[y][m] =
          kDesvioTemperaturaInteranual * (kTemperaturaPorKt * ktPadrao + propriaTemperatura * tempPadrao);
    }
  }
  // A zero mean over the years for every month.
  for (int m = 0; m < 12; ++m) {
    double somaKt = 0, somaTemp = 0;
    for (int y = 0; y < anos; ++y) {
      somaKt += a.kt[y][m];
      somaTemp += a.temperatura[y][m];
    }
    for (int y = 0; y < anos; ++y) {
      a.kt[y][m] -= somaKt / anos;
      a.temperatura[y][m] -= somaTemp / anos;
    }
  }
  return a;
}

void AplicaAnomaliasKt(std::vector<int16_t>& ktDiario, int anos, const AnomaliasAnuais& anomalias,
                       const std::array<float, 13>& ktMin, const std::array<float, 13>& ktMax) {
  if (anos < 2 || anomalias.kt.size() < static_cast<size_t>(anos) ||
      ktDiario.size() < static_cast<size_t>(kDiasPorAno) * anos)
    return;
  auto inicio = [](int y, int m) { return static_cast<size_t>(y) * kDiasPorAno + static_cast<size_t>(DiaDoAno(1, m) - 1); };
  for (int m = 1; m <= 12; ++m) {
    const int dias = DiasNoMes(m);
    double antes = 0;
    std::vector<double> novo(static_cast<size_t>(anos) * dias);
    for (int y = 0; y < anos; ++y)
      for (int d = 0; d < dias; ++d) {
        const double k = ktDiario[inicio(y, m) + d];
        antes += k;
        // Example: a kt of 500 with an anomaly of +0.09 becomes 545, and then 540 if the month's
        // ktMax is 540.
        novo[static_cast<size_t>(y) * dias + d] = std::clamp(k * (1.0 + anomalias.kt[y][m - 1]),
                                                             static_cast<double>(ktMin[m]), static_cast<double>(ktMax[m]));
      }
    // The clamp and the rounding move the month's mean: a few passes of a rescale
    // (within the range again) bring it back.
    for (int passo = 0; passo < 4; ++passo) {
      double depois = 0;
      for (double k : novo) depois += k;
      if (depois <= 0) break;
      // Scaling by the ratio of the sums before and after restores the month's total, unless
      // clamping at the range's ends holds some days back. Repeating lets the unclamped days
      // absorb the rest, at most four times.
      const double fator = antes / depois;
      for (double& k : novo) k = std::clamp(k * fator, static_cast<double>(ktMin[m]), static_cast<double>(ktMax[m]));
    }
    for (int y = 0; y < anos; ++y)
      for (int d = 0; d < dias; ++d)
        ktDiario[inicio(y, m) + d] = static_cast<int16_t>(ArredondaPar(novo[static_cast<size_t>(y) * dias + d]));
  }
}

}  // namespace quorvant
