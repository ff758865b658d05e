/*
 * Computes extraterrestrial irradiance, the diffuse fraction of hourly global irradiance (Erbs),
 * anisotropic-sky diffuse on a tilt (simplified Perez) and the hourly tilted-surface total.
 * RadiacaoInclinadaHoraria drives the rest. It skips hours near or below the horizon, finds the
 * zenith and incidence angles, and uses the extraterrestrial irradiance for the clearness index.
 * It then splits the global into diffuse and beam, and adds Perez diffuse, beam scaled by the beam
 * ratio, and ground reflection. Its side results go into the caller's LadoInclinada. The
 * time-and-angle overloads rebuild the day, surface and hour constants on every call.
 */
#include "solar/radiacao.h"

#include <algorithm>
#include <cmath>

#include "solar/geometria.h"

namespace quorvant {

float IrradianciaExtraterrestre(double delta, double omega, double e0, float phi, bool porHora) {
  // The 0.05 rad margin before sunset matches the one in RadiacaoInclinadaHoraria, so both treat
  // the same hours as dark.
  if (std::fabs(omega) + 0.05 > std::fabs(static_cast<double>(AnguloPorDoSol(delta, phi)))) return 0;
  const double k = porHora ? 0.9972 : 1.0;
  const double p = phi;
  const double g =
      kConstanteSolar * e0 * (std::sin(p) * std::sin(delta) + std::cos(p) * std::cos(delta) * std::cos(omega) * k);
  // A negative value (sun geometrically below the horizon) is clipped to 0.
  return g > 0 ? static_cast<float>(g) : 0.0f;
}

float IrradianciaExtraterrestre(const DiaSolar& d, const HoraSolar& h, bool porHora) {
  if (std::fabs(h.omega) + 0.05 > std::fabs(static_cast<double>(d.omegaS))) return 0;
  const double k = porHora ? 0.9972 : 1.0;
  const double g = kConstanteSolar * d.e0 * (d.senPhi * d.senDelta + d.cosPhi * d.cosDelta * h.cosOmega * k);
  return g > 0 ? static_cast<float>(g) : 0.0f;
}

double IrradiacaoExtraterrestreDiaria(int16_t n, double delta, double e0, float phi) {
  const double duracao = DuracaoDia(n, phi);
  // The day's sines, cosines and sunset angle once, not at every step.
  const DiaSolar dia = DiaSolarDe(delta, e0, phi);
  // Time and bound are held in single precision, as the step count depends on it.
  float t = static_cast<float>(12.0 - duracao / 2);
  const float fim = static_cast<float>(12.0 + duracao / 2 + 0.05);
  double soma = 0;
  while (t <= fim) {
    soma += IrradianciaExtraterrestre(dia, HoraSolarDe(AnguloHorario(t)), false);
    t = static_cast<float>(t + kUmTercoSimples);
  }
  // Each sample stands for a third of an hour, so the sum of W/m2 over 3 is Wh/m2. Example: 36
  // samples of 500 W/m2 give 6000 Wh/m2.
  return soma / 3;
}

double FracaoDifusa(double kT) {
  double f;
  if (kT < 0) {
    f = 0;
  } else if (kT <= 0.22) {
    f = 1 - 0.09 * kT;
  } else if (kT <= 0.8) {
    // This polynomial gives about 0.1653 at kT = 0.8, meeting the constant 0.165 used above it.
    f = 0.9511 - 0.1604 * kT + 4.388 * kT * kT - 16.638 * kT * kT * kT + 12.336 * kT * kT * kT * kT;
  } else {
    f = 0.165;
  }
  return static_cast<float>(f);
}

namespace {

// One clearness bin: its upper bound of epsilon and the F1 (f11..f13) and F2 (f21..f23)
// coefficients.
struct LinhaPerez {
  double epsMax, f11, f12, f13, f21, f22, f23;
};

// Sky-clearness bins of the simplified Perez model; the last row has no upper bound.
constexpr LinhaPerez kPerez[8] = {
    {1.056, -0.042, 0.550, -0.044, -0.120, 0.138, -0.034},  {1.253, 0.261, 0.559, -0.243, -0.019, 0.083, -0.081},
    {1.586, 0.481, 0.460, -0.354, 0.077, 0.006, -0.116},    {2.134, 0.825, 0.187, -0.532, 0.172, -0.050, -0.151},
    {3.230, 1.102, -0.299, -0.586, 0.350, -0.398, -0.171},  {5.980, 1.226, -0.451, -0.617, 0.444, -0.949, -0.073},
    {10.080, 1.367, -0.838, -0.655, 0.431, -1.750, 0.094},  {0, 0.978, -0.812, -0.393, 0.335, -2.160, 0.186},
};

// Returns the first row whose bound is at least eps. Example: eps 1.2 falls in the second row
// (1.056 < 1.2 <= 1.253), and anything above 10.08 falls in the last row.
const LinhaPerez& LinhaPorClareza(double eps) {
  for (int k = 0; k < 7; ++k)
    if (kPerez[k].epsMax >= eps) return kPerez[k];
  return kPerez[7];
}

}  // namespace

namespace {

// The simplified Perez model with cos(thetaZ), cos(beta) and sin(|beta|) given.
double Perez(double thetaZ, double cosZ, double cosBeta, double senBetaAbs, double id, double ibn, double i0n,
             double theta) {
  if (id == 0) return 0;
  const double m = 1.0 / (cosZ + 0.15 * std::pow(93.885 - thetaZ / kGrausParaRad, -1.253));  // MassaAr(thetaZ)
  // This would divide by zero without the id == 0 return above. eps is 1 with no beam and grows
  // with it.
  const double eps = (id + ibn) / id;
  const LinhaPerez& c = LinhaPorClareza(eps);
  const double brilho = id * m / i0n;
  double f1 = c.f11 + c.f12 * brilho + c.f13 * thetaZ;
  // F1 is floored at 0; F2 may stay negative.
  if (f1 < 0) f1 = 0;
  const double f2 = c.f21 + c.f22 * brilho + c.f23 * thetaZ;
  // The incidence angle is capped at pi/2 (single) by a single-precision comparison.
  double thetaLim = theta;
  // An incidence past pi/2 (sun behind the surface) gives a = cos(pi/2), so no circumsolar term.
  if (static_cast<float>(theta) > static_cast<float>(kMeioPiSimples)) thetaLim = kMeioPiSimples;
  if (thetaLim < 0) thetaLim = 0;
  const double a = std::cos(thetaLim);
  // The denominator is floored at cos 85 degrees so a/b stays bounded with the sun near the
  // horizon.
  const double bMin = std::cos(85 * kGrausParaRad);
  double b = cosZ;
  if (b < bMin) b = bMin;
  const double isotropico = (1 + cosBeta) / 2;
  const double d = id * ((1 - f1) * isotropico + f1 * a / b + f2 * senBetaAbs);
  // A negative anisotropic result falls back to the isotropic sky diffuse.
  if (d < 0) return id * isotropico;
  return d;
}

}  // namespace

double DifusaPerez(double thetaZ, double beta, double id, double ibn, double i0n, double theta) {
  return Perez(thetaZ, std::cos(thetaZ), std::cos(beta), std::sin(std::fabs(beta)), id, ibn, i0n, theta);
}

double RadiacaoInclinadaHoraria(const DiaSolar& dia, const SuperficieSolar& sup, const HoraSolar& hora, double i,
                                double rho, LadoInclinada& lado, const double* fracaoDada) {
  // Hours within 0.05 rad of sunset or beyond get zero components; the Ultima* fields keep their
  // old values.
  if (std::fabs(static_cast<double>(dia.omegaS)) <= std::fabs(hora.omega) + 0.05) {
    lado.ComponentesInclinada = {0, 0, 0};
    return 0;
  }
  const double cz = CosZenital(dia, hora);
  const double thetaZ = ArcoCosseno(cz);
  // The incidence is evaluated once and serves both the angle and the beam ratio.
  const double cosTheta = CosIncidencia(dia, sup, hora);
  const double theta = ArcoCosseno(cosTheta);
  const double i0 = IrradianciaExtraterrestre(dia, hora, true);
  const double i0n = kConstanteSolar * dia.e0;
  // This returns before lado is written, so all its fields keep what the caller left there.
  if (i0 == 0) return 0;

  // A given fraction is clamped to 0..1. Otherwise the clearness index is i / i0: i = 500 and i0 =
  // 1000 give kT 0.5.
  const double id = fracaoDada ? i * std::clamp(*fracaoDada, 0.0, 1.0) : i * FracaoDifusa(i / i0);
  const double ib = i - id;
  // cz is positive here (the hour lies inside the sunrise/sunset margin), so the beam
  // normal value is finite; a very large one only selects the clearest Perez row.
  const double ibn = ib / cz;
  lado.UltimaExtraterrestre = i0;
  lado.UltimaDireta = ib;
  lado.UltimaDifusa = id;

  // A horizontal surface returns the global unchanged, split into beam and diffuse with no ground
  // term.
  if (sup.beta == 0) {
    lado.ComponentesInclinada = {i - id, id, 0};
    return i;
  }
  const double dt = Perez(thetaZ, std::cos(thetaZ), sup.cosBeta, sup.senBetaAbs, id, ibn, i0n, theta);
  const double bt = (i - id) * RazaoFeixe(cosTheta, cz);
  // Isotropic ground reflection. Example: i = 600, rho 0.2 and a 30 degree slope give 0.5 x 600 x
  // 0.2 x 0.134, about 8.0 W/m2.
  const double rt = 0.5 * i * rho * (1 - sup.cosBeta);
  lado.ComponentesInclinada = {bt, dt, rt};
  const double total = bt + dt + rt;
  // Totals under 5 W/m2 count as nothing, and their components are zeroed to match.
  if (total < 5) {
    lado.ComponentesInclinada = {0, 0, 0};
    return 0;
  }
  return total;
}

double RadiacaoInclinadaHoraria(float t, double i, int16_t n, float phi, double beta, double gama, double rho,
                                LadoInclinada& lado) {
  return RadiacaoInclinadaHoraria(DiaSolarDoAno(n, phi), SuperficieSolarDe(beta, gama), HoraSolarDe(AnguloHorario(t)),
                                  i, rho, lado);
}

double RadiacaoInclinadaHorariaComFracao(float t, double i, double fracaoDifusa, int16_t n, float phi, double beta,
                                         double gama, double rho, LadoInclinada& lado) {
  // The fraction is passed by address, which makes the shared implementation skip FracaoDifusa.
  return RadiacaoInclinadaHoraria(DiaSolarDoAno(n, phi), SuperficieSolarDe(beta, gama), HoraSolarDe(AnguloHorario(t)),
                                  i, rho, lado, &fracaoDifusa);
}

}  // namespace quorvant
