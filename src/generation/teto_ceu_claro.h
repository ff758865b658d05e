#pragma once
// The clear-sky ceiling of the daily model option (`--modelo-diario ceu-claro`): the
// site's clear sky (solar/ceu_claro.h), month by month, bounds the daily clearness
// index the Markov chain draws, and every hour's clearness index.
//
// - Daily: the month's ceiling is the clear-sky daily clearness index of the month's
//   typical day. The chain's matrix range [KtMin, KtMax] is rescaled so that KtMax lands
//   on it (KtMin by the same factor), and the states split the new range in ten equal
//   widths, as the chain does (generation/sequencia_kt_diaria.h).
// - Hourly: no hour's index exceeds the clear-sky index of that hour times
//   (1 + kMargemRealceNuvens), the cloud-enhancement margin, nor 1 (the extraterrestrial
//   irradiation). What a bound takes from an hour goes to the day's other hours in
//   proportion to their room below their own bounds, so the day keeps its total.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "generation/sequencia_kt_diaria.h"

namespace quorvant {

// Cloud enhancement allowed above the clear sky, hourly: measured hours exceed 1.1 × a
// clear-sky model in under 0.1 % of daylight hours, and with 2.5 % the largest generated
// hour of the shared INMET stations' inputs lands within 8 % of the largest measured one
// at all of them but Curitiba 2024 (whose largest hour stays below this clear sky).
inline constexpr double kMargemRealceNuvens = 0.025;
// Relative humidity (%) taken for a month whose humidity is not known.
inline constexpr double kUmidadePadraoCeuClaro = 70.0;
// The ceiling stays at least this factor above the month's mean clearness, so the
// month can still reach its input.
inline constexpr double kFolgaTetoMedia = 1.08;

struct CeuClaroLocal {
  double altitudeM = 0;
  std::array<double, 12> linke{};  // Linke turbidity of months 1..12 at index 0..11
};

// The site's clear sky: altitude in metres (NaN or negative: sea level), the months'
// mean temperatures (°C) and relative humidities (%; 0 or less: not known).
CeuClaroLocal CeuClaroDoLocal(double altitudeM, const MensaisSimples& tmed, const std::array<double, 12>& urel);

// Ceiling of each month's daily clearness index, thousandths, months 1..12 (index 0 unused).
std::array<float, 13> TetoKtDiario(const CeuClaroLocal& ceu, float latitude);

// Bounds the hourly indices (thousandths, 24 a day, days running on through the years)
// as above; latitude in radians.
void LimitaKtHorario(std::vector<int16_t>& ktHorario, float latitude, const CeuClaroLocal& ceu);

// ---- The daily model of the site's climate (`--modelo-diario clima`).
//
// The limits of each month's daily clearness index come from the month's mean index
// Kt, relative humidity UR (fraction) and precipitable water w (cm, from the month's
// temperature and humidity), by relations fitted to the largest and smallest daily index
// of the months of the INMET 2024 stations whose pyranometer and hygrometer pass the
// checks (75 stations, 844 months; tools/ajusta_clima.py):
//   largest  = 0.267 + 0.600 Kt − 0.115 ln w + 0.350 UR   (rmse 0.055)
//   smallest = −0.111 + 0.927 Kt + 0.152 ln w − 0.450 UR  (rmse 0.100)
// Humid tropical air (w 4–5 cm) puts the largest near 0.66 and keeps the days above 0.70
// away; a dry semi-arid month keeps a floor near 0.35. The ceiling is at most the clear
// sky's and at least kFolgaTetoMedia above the month's mean; the floor at most
// kFolgaPisoMedia of the mean.
inline constexpr double kMargemTetoClima = 0.045;  // added to the fitted largest index (a month's sample largest lies below its law's bound)
inline constexpr double kMargemPisoClima = 0.06;  // taken from the fitted smallest index (its rmse is 0.10)
inline constexpr double kFolgaPisoMedia = 0.85;

struct LimitesKtClima {
  std::array<float, 13> teto{};  // thousandths, months 1..12 (index 0 unused)
  std::array<float, 13> piso{};
};
// radiacao: the months' mean daily irradiation (kWh/m²); tmed °C; urel % (0 or less: not
// known, kUmidadePadraoCeuClaro); latitude in radians.
LimitesKtClima LimitesKtDiarioClima(const CeuClaroLocal& ceu, float latitude, const MensaisSimples& radiacao,
                                    const MensaisSimples& tmed, const std::array<double, 12>& urel);

// Hourly bounds of the climate model: as LimitaKtHorario, with a cloud-enhancement margin
// that grows as the day's clearness falls (kMargemRealceNuvens on a clear day of Kt
// kKtDiaClaro or more, up to kMargemRealceNuvens + kRealceMaximoClima at Kt kKtDiaNublado
// or less: bright cloud edges come with broken skies, not with clear ones), and a floor:
// an hour with the sun up all through it keeps at least kKtHorarioMinimo of its
// extraterrestrial irradiation and 2 Wh/m² (the darkest measured hours: the median
// station's 0.1 % quantile of the hourly index with the sun above 15° is 0.014), the rest
// of the day giving what it takes.
inline constexpr double kRealceMaximoClima = 0.12;
inline constexpr double kKtDiaClaro = 0.70, kKtDiaNublado = 0.45;
inline constexpr double kKtHorarioMinimo = 0.01;
void LimitaKtHorarioClima(std::vector<int16_t>& ktHorario, float latitude, const CeuClaroLocal& ceu);

}  // namespace quorvant
