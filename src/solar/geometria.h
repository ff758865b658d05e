#pragma once
// Solar geometry: pure, allocation-free functions (the calendar is core/calendario.h).
//
// Units and conventions:
// - Angles are radians. Degrees become radians by multiplying by kGrausParaRad
//   (pi/180 rounded to single precision).
// - Day of the year n: 1 (1 January) .. 365, no leap years. Month m: 1 .. 12.
// - Solar time t: hours, single precision, 12.0 at solar noon.
// - Hour angle omega: negative before solar noon, positive after, 15 degrees per hour.
// - Latitude phi: radians, south negative, single precision.
// - Declination delta, hour angle omega, slope beta and surface azimuth gamma: double.
// - beta > 0 with gamma = 0 faces south; gamma grows toward the west. (-beta, gamma)
//   equals (beta, gamma + pi), so beta < 0 with gamma = 0 is tilted toward the north.
#include <cstdint>

#include "core/calendario.h"
#include "core/unidades.h"

namespace quorvant {

// Typical (recommended average) day of the year of month m (1..12); 0 for any other month.
int16_t DiaTipicoMes(int m);

// Day angle Gamma in radians of day of the year n: 2pi(single) * (n - 1) / 365.
double AnguloDiario(int16_t n);

// Declination in radians for day angle gama (radians).
double Declinacao(double gama);

// Eccentricity correction factor E0 (dimensionless) for day angle gama (radians).
double FatorExcentricidade(double gama);

// Hour angle in radians of solar time t (hours).
double AnguloHorario(float t);

// Sunset hour angle in radians for declination delta and latitude phi (radians),
// rounded to single precision. 0 when the sun does not rise, pi (single) when it
// does not set.
float AnguloPorDoSol(double delta, float phi);

// Day length in hours of day of the year n at latitude phi (radians).
double DuracaoDia(int16_t n, float phi);

// Cosine of the zenith angle for declination delta, latitude phi and hour angle omega
// (all radians).
double CosZenital(double delta, float phi, double omega);

// Cosine of the incidence angle on a surface of slope beta and azimuth gama
// (radians, signs as above), for declination delta, hour angle omega, latitude phi.
double CosIncidencia(double delta, double omega, float phi, double beta, double gama);

// Beam ratio Rb = cos(incidence) / cos(zenith); 0 when the sun is behind the surface
// (cos(incidence) < 0), below the horizon, or |cos(zenith)| <= 0.02. Angles in radians.
double RazaoFeixe(double delta, double omega, float phi, double beta, double gama);
// The same from the cosines of the incidence and zenith angles.
double RazaoFeixe(double cosIncidencia, double cosZenital);

// Arc cosine in radians (0..pi). Arguments at or beyond +1 give 0, at or beyond -1
// give pi (double), so cosines pushed past +-1 by rounding stay defined.
double ArcoCosseno(double x);

// Relative optical air mass (Kasten 1966) for zenith angle thetaZ in radians
// (meant for the sun above the horizon).
double MassaAr(double thetaZ);

// What stays the same over one day at one latitude, computed once for all its hours:
// declination delta and latitude phi (radians, precisions as above), their sines and
// cosines, the eccentricity factor e0 and the sunset hour angle AnguloPorDoSol(delta, phi).
struct DiaSolar {
  double delta = 0;
  float phi = 0;
  double e0 = 1;
  float omegaS = 0;
  double senDelta = 0, cosDelta = 1, senPhi = 0, cosPhi = 1;
};

// The day's constants from a declination and eccentricity factor as the caller holds them.
DiaSolar DiaSolarDe(double delta, double e0, float phi);
// The day's constants of day of the year n: declination and eccentricity in double
// precision from the day angle.
DiaSolar DiaSolarDoAno(int16_t n, float phi);

// A surface of slope beta and azimuth gama (radians, signs as above) with their sines
// and cosines, computed once per surface.
struct SuperficieSolar {
  double beta = 0, gama = 0;
  double senBeta = 0, cosBeta = 1, senGama = 0, cosGama = 1;
  double senBetaAbs = 0;  // sin(|beta|)
};
SuperficieSolar SuperficieSolarDe(double beta, double gama);

// An hour angle omega (radians) with its sine and cosine, computed once per sample.
struct HoraSolar {
  double omega = 0;
  double senOmega = 0, cosOmega = 1;
};
HoraSolar HoraSolarDe(double omega);

// CosZenital and CosIncidencia from the precomputed sines and cosines; the same values
// as the functions above for the same angles.
double CosZenital(const DiaSolar& dia, const HoraSolar& hora);
double CosIncidencia(const DiaSolar& dia, const SuperficieSolar& superficie, const HoraSolar& hora);

// Straight-line interpolation (x - x1) / (x2 - x1) * (y2 - y1) + y1, rounded to single.
float InterpolaLinear(float x1, float x2, float x, float y1, float y2);

}  // namespace quorvant
