/*
 * Computes the clear-sky model given in the header. Precipitable water from temperature and
 * humidity feeds the Linke turbidity, and the turbidity, altitude and air mass give the clear-sky
 * index at one sun position. The daily and hourly functions average that index over time steps,
 * weighting each step by its zenith cosine. That weighted average equals clear-sky over
 * extraterrestrial irradiation, because the eccentricity and the solar constant cancel.
 */
#include "solar/ceu_claro.h"

#include <algorithm>
#include <cmath>

#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

constexpr double kAlturaEscala = 8434.5;  // m, standard atmosphere

// Negative altitudes count as sea level, so the ratio is never below 1, e.g. 843.45 m gives
// exp(0.1) ≈ 1.105.
double RazaoPressao(double altitudeM) { return std::exp(std::max(altitudeM, 0.0) / kAlturaEscala); }  // p0/p

// Kasten and Young (1989) relative air mass, pressure-corrected.
double MassaArAbsoluta(double cosZ, double altitudeM) {
  // Clamping keeps acos defined; the zenith is in degrees because the Kasten–Young term expects
  // degrees.
  const double zGraus = std::acos(std::clamp(cosZ, 0.0, 1.0)) * 180.0 / 3.14159265358979323846;
  const double relativa = 1.0 / (cosZ + 0.50572 * std::pow(96.07995 - zGraus, -1.6364));
  // Dividing by p0/p scales the relative air mass by p/p0.
  return relativa / RazaoPressao(altitudeM);
}

struct Dia {
  double delta, e0;
};
Dia DadosDia(int16_t n) {
  const double gama = AnguloDiario(n);
  return {Declinacao(gama), FatorExcentricidade(gama)};
}

}  // namespace

double AguaPrecipitavel(double temperaturaC, double umidadePct) {
  const double t = temperaturaC + 273.15;
  const double theta = t / 273.15;
  const double hv = 0.4976 + 1.5265 * theta + std::exp(13.6897 * theta - 14.9188 * theta * theta * theta);
  const double x = 100.0 / t;  // saturation vapour pressure, hPa (Gueymard 1993)
  const double es = std::exp(22.330 - 49.140 * x - 10.922 * x * x - 0.39015 * t / 100.0);
  const double rhov = 216.7 * (umidadePct / 100.0) * es / t;
  // The 0.2 cm floor keeps ln w in TurbidezLinke finite and bounded for very dry air.
  return std::max(0.1 * hv * rhov, 0.2);
}

double TurbidezLinke(double altitudeM, double aguaCm, double aerossol) {
  const double r = RazaoPressao(altitudeM);
  return 3.91 * std::exp(0.689 * r) * aerossol + 0.376 * std::log(aguaCm) + 2.0 + 0.54 * r - 0.5 * r * r +
         0.16 * r * r * r;
}

double IndiceCeuClaro(double cosZ, double altitudeM, double linke) {
  // The negated test also returns 0 for a NaN cosine.
  if (!(cosZ > 0)) return 0.0;
  const double h = altitudeM;
  const double a1 = 5.09e-5 * h + 0.868, a2 = 3.92e-5 * h + 0.0387;
  const double fh1 = std::exp(-h / 8000.0), fh2 = std::exp(-h / 1250.0);
  const double m = MassaArAbsoluta(cosZ, altitudeM);
  return a1 * std::exp(-a2 * m * (fh1 + fh2 * (linke - 1.0))) * std::exp(0.01 * std::pow(m, 1.8));
}

double KtDiarioCeuClaro(int16_t n, float latitude, double altitudeM, double linke) {
  const Dia d = DadosDia(n);
  double ceu = 0, extra = 0;
  // 240 steps of 0.1 h sample the midpoints 0.05 .. 23.95 h; steps with the sun down add to
  // neither sum.
  for (int passo = 0; passo < 240; ++passo) {
    const double t = (passo + 0.5) * 0.1;
    const double cz = CosZenital(d.delta, latitude, AnguloHorario(static_cast<float>(t)));
    if (cz <= 0) continue;
    ceu += IndiceCeuClaro(cz, altitudeM, linke) * cz;
    extra += cz;
  }
  // With no sun-up step (polar night) both sums stay 0 and the index is 0.
  return extra > 0 ? ceu / extra : 0.0;
}

double KtHorarioCeuClaro(int16_t n, int hora, float latitude, double altitudeM, double linke,
                         double* extraterrestre) {
  const Dia d = DadosDia(n);
  double ceu = 0, extra = 0;
  for (int passo = 0; passo < 12; ++passo) {
    const double t = hora + (passo + 0.5) / 12.0;
    const double cz = CosZenital(d.delta, latitude, AnguloHorario(static_cast<float>(t)));
    if (cz <= 0) continue;
    ceu += IndiceCeuClaro(cz, altitudeM, linke) * cz;
    extra += cz;
  }
  // The mean of cz over twelve 5-minute steps, times E0 and the solar constant, is the hour's
  // horizontal irradiation in Wh/m².
  if (extraterrestre) *extraterrestre = kConstanteSolar * d.e0 * extra / 12.0;
  return extra > 0 ? ceu / extra : 0.0;
}

}  // namespace quorvant
