/*
 * Gives a glass cover's transmittance for a cosine of incidence, divided by a fixed
 * normal-incidence value. It combines the Fresnel reflection of both polarizations at the
 * refracted angle with absorption along the slanted path.
 */
#include "generation/modificador_incidencia.h"

#include <cmath>

#include "solar/geometria.h"

namespace quorvant {

namespace {
constexpr double kInversoIndiceRefracao = 0.6553079849286962;
constexpr double kReflexaoNormal = -0.20823436980288088;  // (1 - n) / (1 + n)
constexpr double kAbsorcao = 0.024 * 4;                    // extinction coefficient times thickness
constexpr double kTransmitanciaNormal = 0.8321;
}  // namespace

float ModificadorIncidencia(double c) {
  // A grazing cosine of 0 returns 0 at once, before any angle is formed.
  if (c == 0.0) return 0.0f;
  const float theta = static_cast<float>(std::fabs(ArcoCosseno(c)));
  double rPerp;
  double rPar;
  float thetaR = 0.0f;
  // At exactly normal incidence both Fresnel ratios would be 0/0, so both reflectances take the
  // normal-incidence value instead.
  if (theta != 0.0f) {
    const double s = std::sin(static_cast<double>(theta)) * kInversoIndiceRefracao;
    // atan(s / sqrt(1 - s²)) is the arcsine of s, the refracted angle.
    thetaR = static_cast<float>(std::atan(s / std::sqrt(1.0 - s * s)));
    const double dif = static_cast<float>(thetaR - theta);
    const double soma = static_cast<float>(thetaR + theta);
    const double senoDif = std::sin(dif), senoSoma = std::sin(soma);
    const double tanDif = std::tan(dif), tanSoma = std::tan(soma);
    rPerp = (senoDif * senoDif) / (senoSoma * senoSoma);
    rPar = (tanDif * tanDif) / (tanSoma * tanSoma);
  } else {
    rPerp = rPar = kReflexaoNormal * kReflexaoNormal;
  }
  // Absorption follows the refracted path, so at normal incidence (thetaR stays 0) the path is
  // just the thickness term.
  const float absorcao = static_cast<float>(std::exp(-kAbsorcao / std::cos(static_cast<double>(thetaR))));
  const float reflexao = static_cast<float>(0.5 * ((1.0 - rPar) / (1.0 + rPar) + (1.0 - rPerp) / (1.0 + rPerp)));
  const double tau = static_cast<double>(absorcao) * reflexao / kTransmitanciaNormal;
  return static_cast<float>(std::fabs(tau));
}

}  // namespace quorvant
