/*
 * Converts between solar time and clock time. One offset per day is computed from the equation of
 * time and the zone-meridian correction. The overlap rule then re-times an hourly series by
 * blending adjacent hours with the fractional part of the offset. SolNaHoraLocal integrates the
 * extraterrestrial irradiation analytically in hour angle over the part of a clock hour with the
 * sun up.
 */
#include "solar/hora_local.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "solar/geometria.h"

namespace quorvant {

namespace {

constexpr int kHorasDia = 24;
constexpr int kDiasAno = 365;

}  // namespace

double EquacaoDoTempoMin(int n) {
  // B is in radians here; day 1 gives B = 0.
  const double b = (n - 1) * 2.0 * std::numbers::pi / 365.0;
  return 229.2 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) - 0.014615 * std::cos(2 * b) -
                  0.04089 * std::sin(2 * b));
}

double MeridianoDoFusoGraus(double fusoHoras) { return -15.0 * fusoHoras; }

double SolarMenosLocalHoras(int n, double longitude, double fusoHoras) {
  // West-positive longitude: a site west of its zone meridian has solar time behind clock time,
  // e.g. 46.6° W in UTC-3 gives 4·(45 - 46.6) = -6.4 min plus E(n), then /60 for hours.
  return (4.0 * (MeridianoDoFusoGraus(fusoHoras) - longitude) + EquacaoDoTempoMin(n)) / 60.0;
}

std::vector<double> DeslocamentosPorDia(int numDias, double longitude, double fusoHoras) {
  std::vector<double> d(static_cast<size_t>(std::max(numDias, 0)));
  // k % 365 + 1 wraps so that series of several years reuse days 1..365.
  for (int k = 0; k < numDias; ++k) d[static_cast<size_t>(k)] = SolarMenosLocalHoras(k % kDiasAno + 1, longitude, fusoHoras);
  return d;
}

std::vector<double> AplicaSobreposicao(std::span<const double> serie, std::span<const double> deslocamentoPorDia) {
  const long long n = static_cast<long long>(serie.size());
  std::vector<double> saida(serie.size(), 0.0);
  // The double modulo maps indices before the start or past the end back into the series, e.g. n =
  // 8760, k = -1 gives 8759.
  auto em = [&](long long k) { return serie[static_cast<size_t>(((k % n) + n) % n)]; };
  for (long long j = 0; j < n; ++j) {
    // The offset of the output hour's day; the span must hold an entry for every day of the
    // series.
    const double delta = deslocamentoPorDia[static_cast<size_t>(j / kHorasDia)];
    // floor keeps f in [0, 1) for negative offsets too: Δ = -0.3 gives i = -1 and f = 0.7, so
    // out[j] = 0.3·serie[j-1] + 0.7·serie[j].
    const double inteiro = std::floor(delta);
    const double f = delta - inteiro;
    const long long k = j + static_cast<long long>(inteiro);
    saida[static_cast<size_t>(j)] = f == 0.0 ? em(k) : (1.0 - f) * em(k) + f * em(k + 1);
  }
  return saida;
}

std::vector<double> HoraSolarParaLocal(std::span<const double> serie, std::span<const double> solarMenosLocal) {
  return AplicaSobreposicao(serie, solarMenosLocal);
}

std::vector<double> HoraLocalParaSolar(std::span<const double> serie, std::span<const double> solarMenosLocal) {
  std::vector<double> oposto(solarMenosLocal.begin(), solarMenosLocal.end());
  // The output hours are now solar hours, so j / 24 picks the offset of the solar day.
  for (double& d : oposto) d = -d;
  return AplicaSobreposicao(serie, oposto);
}

SolNaHora SolNaHoraLocal(int n, int hora, double solarMenosLocal, double latitude) {
  const int16_t dia = static_cast<int16_t>(n);
  const double gama = AnguloDiario(dia);
  const double delta = Declinacao(gama);
  const double e0 = FatorExcentricidade(gama);
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  const double radPorHora = 15.0 * kGrausParaRad;

  SolNaHora sol;
  const double inicio = hora + solarMenosLocal;  // solar time of the hour's start
  sol.cosZenitalMeio = CosZenital(delta, phi, AnguloHorario(static_cast<float>(inicio + 0.5)));

  // The part of the hour with the sun up, in this solar day or the ones beside it.
  const double meioDia = AnguloPorDoSol(delta, phi) / radPorHora;  // half the day length, hours
  const double a = std::sin(phi) * std::sin(delta), b = std::cos(phi) * std::cos(delta);
  // A clock hour can reach into the solar day before or after (e.g. inicio = -0.4 for hour 0), so
  // the sun-up windows shifted by ±24 h are intersected as well.
  for (int m = -1; m <= 1; ++m) {
    const double t1 = std::max(inicio, 12.0 - meioDia + kHorasDia * m);
    const double t2 = std::min(inicio + 1.0, 12.0 + meioDia + kHorasDia * m);
    if (t2 <= t1) continue;
    const double w1 = (t1 - 12.0 - kHorasDia * m) * radPorHora, w2 = (t2 - 12.0 - kHorasDia * m) * radPorHora;
    sol.etrn += kConstanteSolar * e0 * (t2 - t1);
    // The integral of a + b·cos ω over [w1, w2] divided by rad per hour is the sum of cos z over
    // those hours; times the solar constant and E0 it gives Wh/m².
    sol.etrh += kConstanteSolar * e0 / radPorHora * (a * (w2 - w1) + b * (std::sin(w2) - std::sin(w1)));
  }
  sol.etrh = std::max(sol.etrh, 0.0);
  return sol;
}

}  // namespace quorvant
