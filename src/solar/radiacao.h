#pragma once
// Daily and hourly radiation models: extraterrestrial radiation, diffuse fraction,
// anisotropic-sky diffuse on a tilted surface and the hourly tilted-surface total.
// Irradiance in W/m2; an hourly irradiation in Wh/m2 is the same number.
// Angles in radians, signs and precisions as in solar/geometria.h.
#include <array>
#include <cstdint>

#include "solar/geometria.h"

namespace quorvant {

inline constexpr double kConstanteSolar = 1367.0;  // W/m2

// Extraterrestrial irradiance on the horizontal (W/m2), rounded to single precision,
// or 0 when the sun is below or within 0.05 rad of the horizon. delta declination,
// omega hour angle (radians), e0 eccentricity factor, phi latitude (radians);
// porHora applies the 0.9972 hourly factor to the cos(omega) term.
float IrradianciaExtraterrestre(double delta, double omega, double e0, float phi, bool porHora);

// The same with the day's constants (DiaSolarDe(delta, e0, phi)) and the hour angle's.
float IrradianciaExtraterrestre(const DiaSolar& dia, const HoraSolar& hora, bool porHora);

// Daily extraterrestrial irradiation on the horizontal (Wh/m2) of day of the year n,
// summed in one-third-hour steps. delta and e0 are that day's declination (radians)
// and eccentricity factor; phi latitude (radians).
double IrradiacaoExtraterrestreDiaria(int16_t n, double delta, double e0, float phi);

// Diffuse fraction of the hourly global irradiance for the hourly clearness index kT
// (Erbs, Klein and Duffie); a single-precision value returned as double.
double FracaoDifusa(double kT);

// Diffuse irradiance on the tilted surface (W/m2), Perez et al. 1987 simplified model.
// thetaZ zenith angle, beta slope, theta incidence angle (radians); id diffuse
// horizontal, ibn beam normal, i0n extraterrestrial normal irradiance (W/m2).
double DifusaPerez(double thetaZ, double beta, double id, double ibn, double i0n, double theta);

// Side results of RadiacaoInclinadaHoraria, owned by the caller.
struct LadoInclinada {
  // Irradiance on the tilted surface of the last call, W/m2:
  // [0] beam, [1] diffuse, [2] ground-reflected.
  std::array<double, 3> ComponentesInclinada{};
  // Written only when the sun is up (and the extraterrestrial value non-zero), W/m2:
  double UltimaExtraterrestre = 0;  // extraterrestrial irradiance on the horizontal
  double UltimaDireta = 0;          // beam irradiance on the horizontal
  double UltimaDifusa = 0;          // diffuse irradiance on the horizontal
};

// Total irradiance on a fixed tilted surface (W/m2) from the hourly global horizontal
// irradiance. t solar time (hours), i global horizontal (W/m2), n day of the year,
// phi latitude (radians), beta slope and gama azimuth (radians), rho ground albedo
// (fraction). Fills `lado`; when the extraterrestrial irradiance is 0 the fields of
// `lado` keep what the caller put there.
double RadiacaoInclinadaHoraria(float t, double i, int16_t n, float phi, double beta, double gama, double rho,
                                LadoInclinada& lado);

// RadiacaoInclinadaHoraria with what is constant over the day and the surface computed
// once: `dia` is DiaSolarDoAno(n, phi), `superficie` SuperficieSolarDe(beta, gama) and
// `hora` HoraSolarDe(AnguloHorario(t)); then the result is exactly that of the call
// above. With `fracaoDifusa` the hour's diffuse fraction is given, as in
// RadiacaoInclinadaHorariaComFracao.
double RadiacaoInclinadaHoraria(const DiaSolar& dia, const SuperficieSolar& superficie, const HoraSolar& hora,
                                double i, double rho, LadoInclinada& lado, const double* fracaoDifusa = nullptr);

// The same with the hour's diffuse fraction given (a separation model's) instead of the
// program's own split; otherwise exactly RadiacaoInclinadaHoraria.
double RadiacaoInclinadaHorariaComFracao(float t, double i, double fracaoDifusa, int16_t n, float phi, double beta,
                                         double gama, double rho, LadoInclinada& lado);

}  // namespace quorvant
