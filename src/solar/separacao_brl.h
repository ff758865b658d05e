#pragma once
// Direct/diffuse separation of hourly global irradiance by the BRL model (Ridley,
// Boland and Lauret 2010, "Modelling of diffuse solar fraction with multiple
// predictors", Renewable Energy 35): a logistic function of the hourly clearness index,
// the apparent solar time, the solar altitude, the daily clearness index and the
// persistence of the clearness index over the neighbouring hours. It takes only global
// irradiance and the sun's geometry, so it serves measured global (a station file) and
// the generated hours alike.
//
// A day is given as its hours in time order, each with its global and extraterrestrial
// irradiance on the horizontal and its geometry at the hour's middle. An hour with no
// extraterrestrial irradiance is night; the first and last daylight hours are the
// sunrise and sunset hours of the persistence term.
#include <cstdint>
#include <span>
#include <vector>

#include "solar/radiacao.h"

namespace quorvant {

// Published coefficients: d = 1 / (1 + exp(b0 + b1 kt + b2 AST + b3 alpha + b4 Kt + b5 psi)),
// and a low-sun term of ours, b6 · max(0, 1 − alpha/15°) · max(0, 1 − |kt − 0.5| / 0.25):
// below 15° of solar altitude, at middling clearness, the published model puts too much of
// the global in the diffuse. On the measured hours of SONDA Cachoeira Paulista 2017 (solar
// altitude 3–15°, kt 0.4–0.6: 242 hours) the measured fraction is 0.449 and the published
// model's 0.566; with b6 = 1.8 it is 0.438 (0.833 against 0.849 measured at kt 0.2–0.4,
// 0.291 against 0.319 at kt 0.6–0.8), and the generated years of tools/avalia_clima.py
// (whose hours are not the measured ones) come nearest the measured 0.449. b6 = 0 is the
// published model.
struct CoeficientesBrl {
  double b0 = -5.38, b1 = 6.63, b2 = 0.006, b3 = -0.007, b4 = 1.75, b5 = 1.31;
  double b6 = 0;
};
inline constexpr double kSolBaixoBrl = 1.8;  // b6 of the low-sun option

// One hour of a day to be separated.
struct HoraSeparacao {
  double global = 0;          // global horizontal irradiance, W/m2 (an hour's mean)
  double extraterrestre = 0;  // extraterrestrial irradiance on the horizontal, W/m2; 0 at night
  double horaSolar = 12;      // apparent solar time at the hour's middle, hours (0..24)
  double cosZenital = 0;      // cosine of the zenith angle at the hour's middle
};

// The separation of one hour.
struct SeparacaoHora {
  bool dia = false;          // the hour has extraterrestrial irradiance
  double kt = 0;             // hourly clearness index (0 when the global is not positive)
  double persistencia = 0;   // psi: mean kt of the neighbouring daylight hours
  double variabilidade = 0;  // mean |change of kt| to the neighbouring daylight hours
  double logito = 0;         // b0 + b1 kt + ... : the fraction is 1 / (1 + exp(logito))
  double fracao = 1;         // diffuse fraction of the global, 0..1 (1 at night)
};

// Diffuse fraction for one hour's predictors: kt hourly clearness, horaSolar apparent
// solar time (hours), altitudeGraus solar altitude (degrees), KtDiario daily clearness,
// persistencia psi.
double FracaoDifusaBrl(double kt, double horaSolar, double altitudeGraus, double KtDiario, double persistencia,
                       const CoeficientesBrl& c = {});

// Separates a day (its hours in time order, usually 24). The daily clearness is the sum
// of the global over the sum of the extraterrestrial irradiance of the daylight hours.
std::vector<SeparacaoHora> SeparaDiaBrl(std::span<const HoraSeparacao> dia, const CoeficientesBrl& c = {});

// Separates a day of 24 hourly global values (W/m2, hour j covering solar time j..j+1) of
// day of the year n at latitude phi (radians): each hour's geometry at mid-hour, its
// extraterrestrial irradiance as IrradianciaExtraterrestre gives it (0 near or below the
// horizon: such hours are night). For measured global put on solar hours.
std::vector<SeparacaoHora> SeparaDiaBrlSolar(std::span<const double, 24> global, int16_t n, float phi,
                                             const CoeficientesBrl& c = {});

// The spread of the logit of measured diffuse fractions about the model, as a function
// of the hour's variability (mean |change of kt| to its neighbours): small on steady
// hours (clear or overcast), large on broken-cloud hours.
double DesvioLogitoBrl(double variabilidade);

// A diffuse fraction drawn around the model for the hour: the logit moved by
// z * DesvioLogitoBrl(variabilidade), with z a standard normal deviate, and centred so
// that the fraction's mean over z stays the model's. Night hours keep fraction 1.
double FracaoDifusaBrlVariavel(const SeparacaoHora& hora, double z);


}  // namespace quorvant
