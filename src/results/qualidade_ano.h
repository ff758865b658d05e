#pragma once
// Statistics that tell whether the hours of a climate year look like real weather:
// monthly means against the site's inputs, the distribution and persistence of daily
// clearness, the persistence of the hourly clearness around its day, the diffuse
// fraction by clearness, the temperature's steps and diurnal range, and the hours that
// break a physical bound. The command line's "avaliar" and the results window's
// quality view show these, and nothing else computes them.
//
// Definitions (records grouped into days of 24 hours in file order):
// - daily clearness Kd = day's GLO / day's ETRH (days with ETRH > 0);
// - hourly clearness kt = GLO / ETRH of an hour with ETRH >= kEtrhMinimoHorario;
// - hourly residual = kt - Kd of its day; its lag-1 autocorrelation pairs consecutive
//   such hours of the same day (Pearson, pooled over all days);
// - daily lag-1 autocorrelations pair consecutive days of the series, on the departures
//   of each day's value from the mean of the kJanelaSazonal days centred on it, so the
//   seasonal course does not count as persistence;
// - diurnal range = the day's largest minus its smallest hourly temperature.
#include <array>
#include <optional>
#include <vector>

#include "core/resultado.h"
#include "results/anos_p50_p90.h"
#include "results/registros_clima.h"

namespace quorvant {

// Hours below this extraterrestrial irradiation (Wh/m²), where the sun is within a
// few degrees of the horizon, take no part in the hourly clearness statistics.
inline constexpr double kEtrhMinimoHorario = 100.0;
// Hourly temperature swings counted as suspicious, °C.
inline constexpr double kPassoTemperaturaGrande = 8.0;
inline constexpr double kOscilacaoTemperatura = 4.0;
// Days of the centred running mean that stands for the seasonal course.
inline constexpr int kJanelaSazonal = 31;
// Daily clearness histogram: bins of 0.05 from 0 to 1 (values above 1 in the last).
inline constexpr int kClassesKtDiario = 20;
inline constexpr double kLarguraClasseKt = 0.05;
// Days counted as very clear.
inline constexpr double kKtDiarioClaro = 0.7;

// The site's monthly inputs, months 1..12 at index 0..11. Any of them may be absent.
struct EntradasMensais {
  std::optional<std::array<double, 12>> radiacao;  // kWh/m² per day
  std::optional<std::array<double, 12>> tmax, tmed, tmin;  // °C
};

struct MesQualidade {
  double glo = 0;         // mean daily GLO, kWh/m² per day
  double tmed = 0;        // mean of the hourly temperatures, °C
  double tmax = 0;        // mean of the daily maxima, °C
  double tmin = 0;        // mean of the daily minima, °C
  double amplitude = 0;   // mean diurnal range, °C
  double desvioDiario = 0;  // standard deviation of the daily means within the month (mean over the years), °C
};

// Diffuse fraction of one hourly clearness band.
struct FaixaDifusa {
  double ktMin = 0, ktMax = 0;
  long horas = 0;
  double fracaoMedia = 0;  // mean DIF / GLO
};

// Where an hour lies: year (1..), month, day, hour.
struct InstanteAno {
  int ano = 0, mes = 0, dia = 0, hora = 0;
};

struct QualidadeAno {
  int anos = 0;
  long dias = 0;
  std::array<MesQualidade, 12> meses{};

  // Daily clearness.
  std::array<long, kClassesKtDiario> histogramaKt{};  // days per bin
  double ktMedio = 0, ktDesvio = 0;
  double ktP99 = 0;          // 99th percentile of the daily clearness (interpolated)
  long diasAcima07 = 0;      // days with daily clearness above kKtDiarioClaro
  double maiorGlo = 0;       // largest hourly GLO, Wh/m²

  // Persistence.
  double autocorrelacaoKtDiario = 0;    // daily clearness
  double autocorrelacaoTempDiaria = 0;  // daily mean temperature
  double autocorrelacaoResiduoHorario = 0;
  double desvioResiduoHorario = 0;  // standard deviation of the hourly residual

  std::vector<FaixaDifusa> difusaPorFaixa;

  // Temperature course.
  double maiorPasso = 0;  // largest |T(h+1) - T(h)|, °C, across midnight too
  InstanteAno instanteMaiorPasso;  // the hour the step ends at
  long passosGrandes = 0;          // steps above kPassoTemperaturaGrande
  long diasComOscilacao = 0;       // days with two consecutive opposite steps above kOscilacaoTemperatura
  double maiorPassoMeiaNoite = 0;  // largest |T(0 h) - T(23 h of the day before)|
  double amplitudeMedia = 0;       // mean diurnal range over all days

  // Hours that break a physical bound.
  long gloAcimaEtrh = 0;    // GLO > ETRH
  long ktAcimaDeUm = 0;     // ETRH > 0 and GLO / ETRH > 1
  long difAcimaGlo = 0;     // DIF > GLO
  long somaComponentes = 0;  // |DIR + DIF - GLO| > 0.5 Wh/m²
  // On the surface: TiltDIR above the day's extraterrestrial normal irradiance, or
  // TiltRad above GLO plus it (0.5 Wh/m² allowed for the file's whole numbers).
  long inclinadaAcimaDoSol = 0;
  std::optional<long> tempForaLimites;  // hours outside the day bounds (needs TMax, TMin and the latitude)

  // Each year's totals, and their P50 and P90.
  TotaisAnuais totaisAnuais;
};

// Statistics of every year in `registros`. Monthly figures pool the years. Refuses,
// with a message, anything but whole years (a positive multiple of 8760 hours, the
// same in every series).
Resultado<QualidadeAno> AvaliaAno(const RegistrosClima& registros, const EntradasMensais& entradas = {});

}  // namespace quorvant
