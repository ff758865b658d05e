#pragma once
// Years that differ as real years do: monthly anomalies of the daily clearness index and
// of the temperature, shared in part by the months of one year, applied to a multi-year
// run. Each month's anomalies have a zero mean over the run's years, so the mean over the
// years still honours the monthly inputs; a one-year run is left as it is.
//
// The model: for year y and month m,
//   a(y, m) = sd · (sqrt(rho) · z(y) + sqrt(1 - rho) · e(y, m)),  z, e ~ N(0, 1),
// a share rho of the variance common to the year's months. rho = 0.18 gives the ratio
// of the annual sd to the sd with independent months measured in southern Brazil
// (0.224 / 0.129: 1 + 11·rho = 3.0); the monthly sd of the clearness, 9 %, brings the
// annual CV of the global irradiation to about 5 % together with what the daily chain
// already gives (about 2.4 %), the middle of the 4-6 % usual for measured years. The
// temperature's anomaly (sd 0.6 °C) follows the clearness anomaly in part (sunnier
// months are warmer) and has its own year-shared part.
#include <array>
#include <cstdint>
#include <vector>

#include "generation/sequencia_kt_diaria.h"

namespace quorvant {

inline constexpr double kDesvioKtMensalInteranual = 0.09;
inline constexpr double kCorrelacaoMesesDoAno = 0.18;
inline constexpr double kDesvioTemperaturaInteranual = 0.6;  // °C
inline constexpr double kTemperaturaPorKt = 0.4;             // share of the clearness anomaly

struct AnomaliasAnuais {
  std::vector<std::array<double, 12>> kt;           // [year][month]: relative change of the daily clearness
  std::vector<std::array<double, 12>> temperatura;  // [year][month]: °C added to the month's inputs
};

// The anomalies of `anos` years, from their own generator seeded by `semente` (the run's
// stream of draws stays as without them). Zero for one year.
AnomaliasAnuais SorteiaAnomaliasAnuais(int anos, uint64_t semente);

// Multiplies each year's daily clearness of month m by (1 + kt[y][m]), within the
// month's matrix range [ktMin, ktMax] (thousandths), then rescales each month over the
// years so that its mean over the run is the one before.
void AplicaAnomaliasKt(std::vector<int16_t>& ktDiario, int anos, const AnomaliasAnuais& anomalias,
                       const std::array<float, 13>& ktMin, const std::array<float, 13>& ktMax);

}  // namespace quorvant
