/*
 * Converts monthly mean daily horizontal radiation into mean daily radiation on a tilted surface.
 * CalculaValoresRadIncl signs the tilt and azimuth from the latitude's sign, converts degrees to
 * radians and runs each month's typical day through RadiacaoInclinadaMensal. That function walks
 * the day in one-third-hour steps, splits the daily value into hourly irradiance by the
 * Collares-Pereira and Rabl ratio, and passes each sample through the hourly tilted-surface model
 * of radiacao.cpp. The tilted sum is then divided by the samples' summed share of the day.
 */
#include "solar/inclinada_mensal.h"

#include <cmath>

#include "core/estado_vetorial.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

double InclinacaoComSinal(double inclinacaoRad, float latitude) {
  // Example: tilt 0.5 rad at latitude -23 gives a slope of -0.5.
  if (latitude < 0) return -inclinacaoRad;
  if (latitude > 0) return inclinacaoRad;
  // On the equator every tilt becomes a slope of 0, a horizontal surface.
  return 0;
}

// Latitude 0 leaves the azimuth as given, the same as south of the equator.
double AzimuteComSinal(double azimuteRad, float latitude) { return latitude > 0 ? -azimuteRad : azimuteRad; }

float RadiacaoInclinadaMensal(int16_t n, float phi, double h, double beta, double gama, double rho) {
  const double delta = Declinacao(AnguloDiario(n));
  const double omegaS = AnguloPorDoSol(delta, phi);
  // Hourly-to-daily global ratio of Collares-Pereira and Rabl.
  const double a = 0.409 + 0.5016 * std::sin(omegaS - kPiTercoSimples);
  const double b = 0.6609 - 0.4767 * std::sin(omegaS - kPiTercoSimples);
  // For omegaS = 0 (no sunrise) this is 0, which is why x is forced to 0 below.
  const double denominador = std::sin(omegaS) - omegaS * std::cos(omegaS);

  const double duracao = DuracaoDia(n, phi);
  float t = static_cast<float>(12.0 - duracao / 2);
  // The 0.05 past the bound lets a sample that rounds onto sunset in single precision still be
  // taken.
  const float fim = static_cast<float>(12.0 + duracao / 2 + 0.05);
  LadoInclinada lado;
  const DiaSolar dia = DiaSolarDoAno(n, phi);
  const SuperficieSolar superficie = SuperficieSolarDe(beta, gama);
  double soma = 0;
  // The samples' share of the day: their fractions of the daily global, summed like the
  // tilted values. It falls a little short of 1 (0.99 to 1), and the tilted sum is
  // divided by it, so a horizontal surface keeps its daily value.
  double fracaoDia = 0;
  while (t <= fim) {
    const double omega = AnguloHorario(t);
    const double x = omegaS == 0 ? 0.0 : (std::cos(omega) - std::cos(omegaS)) / denominador;
    const double rt = (a + b * std::cos(omega)) * x * kPiSimples / 24;
    const bool sol = omegaS > std::fabs(omega);
    if (sol && rt > 0) fracaoDia += rt;
    // h is kWh/m2 per day, so h times the hourly ratio times 1000 is W/m2. Example: h = 5 and rt =
    // 0.1 give 500 W/m2.
    const double irr = sol ? h * rt * 1000 : 0;
    const double inclinada =
        irr > 0 ? RadiacaoInclinadaHoraria(dia, superficie, HoraSolarDe(omega), irr, rho, lado) : 0;
    soma += inclinada / 1000;
    t = static_cast<float>(t + kUmTercoSimples);
  }
  // With no sunlit sample (polar night, or h with no positive ratio) the result is 0 rather than a
  // division by zero.
  if (fracaoDia <= 0) return 0.0f;
  return static_cast<float>(soma / fracaoDia);
}

float RadiacaoInclinadaMes(int m, double beta, double gama, double h, float phi, double albedo) {
  return RadiacaoInclinadaMensal(DiaTipicoMes(m), phi, h, beta, gama, albedo);
}

std::array<float, 12> CalculaValoresRadIncl(const std::array<float, 12>& horizontal, double inclinacaoGraus,
                                            double azimuteGraus, double albedo, float latitude) {
  LimpaEstadoVetorial();
  std::array<float, 12> valores{};
  const double beta = InclinacaoComSinal(inclinacaoGraus * kGrausParaRad, latitude);
  const double gama = AzimuteComSinal(azimuteGraus * kGrausParaRad, latitude);
  // Rounded to single because RadiacaoInclinadaMensal takes the latitude as float.
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  for (int mes = 1; mes <= 12; ++mes)
    valores[mes - 1] = RadiacaoInclinadaMes(mes, beta, gama, horizontal[mes - 1], phi, albedo);
  return valores;
}

}  // namespace quorvant
