// Years that differ as real years do: anomalies shared by the months of a year, with a
// zero mean over the run, applied to the daily clearness without moving the run's mean.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "core/calendario.h"
#include "generation/parametros_geracao.h"
#include "generation/variabilidade_interanual.h"

using namespace quorvant;

TEST(VariabilidadeInteranual, AnomaliesAreSharedWithinAYearAndCentredOverTheRun) {
  EXPECT_EQ(SorteiaAnomaliasAnuais(1, 7).kt[0], (std::array<double, 12>{}));  // one year: as it is

  // Many years: zero mean per month, the monthly sd and the correlation of two months of
  // one year near the model's.
  const int anos = 4000;
  const AnomaliasAnuais a = SorteiaAnomaliasAnuais(anos, 7);
  ASSERT_EQ(a.kt.size(), static_cast<size_t>(anos));
  double somaJan = 0, somaJanJan = 0, somaJanJul = 0, somaTemp = 0, somaKtTemp = 0, somaTT = 0;
  for (int y = 0; y < anos; ++y) {
    somaJan += a.kt[y][0];
    somaJanJan += a.kt[y][0] * a.kt[y][0];
    somaJanJul += a.kt[y][0] * a.kt[y][6];
    somaTemp += a.temperatura[y][3];
    somaKtTemp += a.kt[y][3] * a.temperatura[y][3];
    somaTT += a.temperatura[y][3] * a.temperatura[y][3];
  }
  EXPECT_NEAR(somaJan, 0.0, 1e-9);
  EXPECT_NEAR(somaTemp, 0.0, 1e-9);
  const double desvio = std::sqrt(somaJanJan / anos);
  EXPECT_NEAR(desvio, kDesvioKtMensalInteranual, 0.005);
  EXPECT_NEAR(somaJanJul / somaJanJan, kCorrelacaoMesesDoAno, 0.05);
  EXPECT_NEAR(std::sqrt(somaTT / anos), kDesvioTemperaturaInteranual, 0.03);
  EXPECT_GT(somaKtTemp, 0);  // sunnier months are warmer

  // The same seed, the same anomalies.
  EXPECT_EQ(SorteiaAnomaliasAnuais(5, 11).kt, SorteiaAnomaliasAnuais(5, 11).kt);
}

TEST(VariabilidadeInteranual, ClearnessMovesByYearButTheRunsMonthlyMeanStays) {
  const int anos = 10;
  std::vector<int16_t> kt(static_cast<size_t>(kDiasPorAno) * anos);
  for (size_t i = 0; i < kt.size(); ++i) kt[i] = static_cast<int16_t>(400 + (i * 37) % 300);  // 400..699
  const std::vector<int16_t> antes = kt;
  std::array<float, 13> ktMin{}, ktMax{};
  ktMin.fill(100);
  ktMax.fill(780);
  const AnomaliasAnuais a = SorteiaAnomaliasAnuais(anos, 3);
  AplicaAnomaliasKt(kt, anos, a, ktMin, ktMax);
  for (int m = 1; m <= 12; ++m) {
    double somaAntes = 0, somaDepois = 0;
    std::vector<double> mediasAno;
    for (int y = 0; y < anos; ++y) {
      double soma = 0, somaOriginal = 0;
      for (int d = 1; d <= DiasNoMes(m); ++d) {
        const size_t i = static_cast<size_t>(y) * kDiasPorAno + DiaDoAno(d, m) - 1;
        ASSERT_GE(kt[i], 100);
        ASSERT_LE(kt[i], 780);
        soma += kt[i];
        somaOriginal += antes[i];
      }
      somaAntes += somaOriginal;
      somaDepois += soma;
      // Each year's month moves with its anomaly.
      EXPECT_NEAR(soma / somaOriginal - 1.0, a.kt[y][m - 1], 0.02) << m << "/" << y;
    }
    EXPECT_NEAR(somaDepois / somaAntes, 1.0, 0.002) << m;
  }
  // A one-year run is left alone.
  std::vector<int16_t> um(antes.begin(), antes.begin() + kDiasPorAno);
  const std::vector<int16_t> umAntes = um;
  AplicaAnomaliasKt(um, 1, SorteiaAnomaliasAnuais(1, 3), ktMin, ktMax);
  EXPECT_EQ(um, umAntes);
}
