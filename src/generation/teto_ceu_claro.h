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

}  // namespace quorvant
