#pragma once
// The sun's position from the published formulas, coded here apart from the program:
// declination and eccentricity by Spencer (1971), equation of time and the solar-time
// correction by Duffie & Beckman (eqs. 1.5.2, 1.5.3). Longitudes west positive.
#include <cmath>

namespace sol_teste {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

inline double Declinacao(int n) {
  const double g = 2 * kPi * (n - 1) / 365.0;
  return 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
         0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
}

inline double EquacaoDoTempoMin(int n) {
  const double b = (n - 1) * 360.0 / 365.0 * kRad;
  return 229.2 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) - 0.014615 * std::cos(2 * b) -
                  0.04089 * std::sin(2 * b));
}

// Solar time minus clock time, hours.
inline double SolarMenosRelogio(int n, double longitudeOeste, int fuso) {
  return (4.0 * (-15.0 * fuso - longitudeOeste) + EquacaoDoTempoMin(n)) / 60.0;
}

// cos of the zenith angle at clock time `relogio` (hours) of day n.
inline double CosZenital(int n, double relogio, double latitude, double longitudeOeste, int fuso) {
  const double solar = relogio + SolarMenosRelogio(n, longitudeOeste, fuso);
  const double w = (solar - 12.0) * 15.0 * kRad, d = Declinacao(n), f = latitude * kRad;
  return std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(w);
}

}  // namespace sol_teste
