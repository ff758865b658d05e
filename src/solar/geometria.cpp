/*
 * Computes sun-position quantities. The day angle gives declination and eccentricity, and these
 * with the latitude give the sunset hour angle and the zenith and incidence cosines. The
 * angle-taking CosZenital and CosIncidencia fill a DiaSolar and a HoraSolar on the spot and call
 * the precomputed overloads, so both forms use one formula. Loops over many hours can instead
 * build DiaSolar and SuperficieSolar once with DiaSolarDe or DiaSolarDoAno and SuperficieSolarDe.
 */
#include "solar/geometria.h"

#include <cmath>

namespace quorvant {

namespace {
constexpr int16_t kDiaTipico[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
}  // namespace

// The range check keeps other months from reading outside the table.
int16_t DiaTipicoMes(int m) { return (m >= 1 && m <= 12) ? kDiaTipico[m - 1] : int16_t{0}; }

// n = 1 gives 0; each later day adds 2π/365 (with π in single precision).
double AnguloDiario(int16_t n) { return kDoisPiSimples * (n - 1) / 365.0; }

double Declinacao(double gama) {
  return 0.006918 - 0.399912 * std::cos(gama) + 0.070257 * std::sin(gama) - 0.006758 * std::cos(2 * gama) +
         0.000907 * std::sin(2 * gama) - 0.002697 * std::cos(3 * gama) + 0.00148 * std::sin(3 * gama);
}

double FatorExcentricidade(double gama) {
  return 1.00011 + 0.034221 * std::cos(gama) + 0.00128 * std::sin(gama) + 0.000719 * std::cos(2 * gama) +
         0.000077 * std::sin(2 * gama);
}

// t = 12 gives 0, t = 13 gives 15° ≈ 0.2618 rad, and t = 6 gives -π/2.
double AnguloHorario(float t) { return (static_cast<double>(t) - 12.0) * 15.0 * kGrausParaRad; }

float AnguloPorDoSol(double delta, float phi) {
  // x is the cosine of the sunset hour angle, -tan φ · tan δ.
  const double x = -std::tan(static_cast<double>(phi)) * std::tan(delta);
  // At |x| near 1, a positive x means the sun never rises (0) and a negative x means it never sets
  // (π). The threshold keeps the square root below away from zero.
  if (std::fabs(x) > 0.999999999) return x > 0 ? 0.0f : static_cast<float>(kPiSimples);
  // π/2 - atan(x / √(1 - x²)) equals acos x; x = 0 (equator or equinox) gives π/2, a 12-hour day.
  return static_cast<float>(kMeioPiSimples - std::atan(x / std::sqrt(1 - x * x)));
}

double DuracaoDia(int16_t n, float phi) {
  // Twice the sunset angle in degrees at 15° per hour, e.g. π/2 gives 12 h.
  return 2.0 * AnguloPorDoSol(Declinacao(AnguloDiario(n)), phi) / kGrausParaRad / 15.0;
}

double CosZenital(double delta, float phi, double omega) {
  DiaSolar d;
  // φ is widened to double before sin and cos, as in DiaSolarDe, so both paths give the same
  // values.
  const double p = phi;
  d.senDelta = std::sin(delta);
  d.cosDelta = std::cos(delta);
  d.senPhi = std::sin(p);
  d.cosPhi = std::cos(p);
  return CosZenital(d, HoraSolarDe(omega));
}

double CosIncidencia(double delta, double omega, float phi, double beta, double gama) {
  DiaSolar d;
  const double p = phi;
  d.senDelta = std::sin(delta);
  d.cosDelta = std::cos(delta);
  d.senPhi = std::sin(p);
  d.cosPhi = std::cos(p);
  return CosIncidencia(d, SuperficieSolarDe(beta, gama), HoraSolarDe(omega));
}

DiaSolar DiaSolarDe(double delta, double e0, float phi) {
  DiaSolar d;
  d.delta = delta;
  d.phi = phi;
  d.e0 = e0;
  d.omegaS = AnguloPorDoSol(delta, phi);
  const double p = phi;
  d.senDelta = std::sin(delta);
  d.cosDelta = std::cos(delta);
  d.senPhi = std::sin(p);
  d.cosPhi = std::cos(p);
  return d;
}

DiaSolar DiaSolarDoAno(int16_t n, float phi) {
  const double gama = AnguloDiario(n);
  return DiaSolarDe(Declinacao(gama), FatorExcentricidade(gama), phi);
}

SuperficieSolar SuperficieSolarDe(double beta, double gama) {
  SuperficieSolar s;
  s.beta = beta;
  s.gama = gama;
  s.senBeta = std::sin(beta);
  s.cosBeta = std::cos(beta);
  s.senGama = std::sin(gama);
  s.cosGama = std::cos(gama);
  // Stored for callers that need the slope's size whatever the direction of the tilt.
  s.senBetaAbs = std::sin(std::fabs(beta));
  return s;
}

HoraSolar HoraSolarDe(double omega) { return {omega, std::sin(omega), std::cos(omega)}; }

double CosZenital(const DiaSolar& d, const HoraSolar& h) {
  return d.senDelta * d.senPhi + d.cosDelta * d.cosPhi * h.cosOmega;
}

double CosIncidencia(const DiaSolar& d, const SuperficieSolar& s, const HoraSolar& h) {
  const double sd = d.senDelta, cd = d.cosDelta, sp = d.senPhi, cp = d.cosPhi;
  const double sb = s.senBeta, cb = s.cosBeta, sg = s.senGama, cg = s.cosGama;
  const double sw = h.senOmega, cw = h.cosOmega;
  // With β = 0 (sb = 0, cb = 1) this reduces to sd·sp + cd·cp·cw, the zenith cosine.
  return sd * sp * cb - sd * cp * sb * cg + cd * cp * cb * cw + cd * sp * sb * cg * cw + cd * sb * sg * sw;
}

double RazaoFeixe(double delta, double omega, float phi, double beta, double gama) {
  return RazaoFeixe(CosIncidencia(delta, omega, phi, beta, gama), CosZenital(delta, phi, omega));
}

double RazaoFeixe(double a, double z) {
  // Near the horizon the ratio grows without bound, so it is cut to 0 at |cos z| ≤ 0.02.
  if (std::fabs(z) <= 0.02) return 0;
  // Sun behind the surface: no beam. Checked on its own because with the sun below
  // the horizon both cosines are negative and their ratio would come out positive.
  if (a < 0) return 0;
  const double r = a / z;
  // A remaining negative ratio (sun below the horizon, a ≥ 0) also gives 0.
  return r >= 0 ? r : 0;
}

double ArcoCosseno(double x) {
  // The closed form divides by zero at +-1; the limits there are 0 and pi, and
  // arguments pushed past +-1 by rounding are taken as +-1.
  if (x >= 1) return 0;
  if (x <= -1) return 4 * std::atan(1.0);
  // atan(-x / √(1 - x²)) + π/2 equals acos x, e.g. x = 0.5 gives -π/6 + π/2 = π/3.
  return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

double MassaAr(double thetaZ) {
  // The correction term takes the zenith in degrees; at zenith 0 the air mass comes out close to
  // 1.
  return 1.0 / (std::cos(thetaZ) + 0.15 * std::pow(93.885 - thetaZ / kGrausParaRad, -1.253));
}

float InterpolaLinear(float x1, float x2, float x, float y1, float y2) {
  // The arithmetic is done in double and rounded once, e.g. x1 = 0, x2 = 10, x = 2.5, y1 = 4, y2 =
  // 8 gives 5.
  const double r = (static_cast<double>(x) - x1) / (static_cast<double>(x2) - x1) * (static_cast<double>(y2) - y1) + y1;
  return static_cast<float>(r);
}

}  // namespace quorvant
