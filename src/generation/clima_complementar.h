#pragma once
// The hourly values a complete weather file needs besides radiation and dry bulb: dew
// point and relative humidity, wind speed and direction, station pressure, total and
// opaque sky cover, horizontal infrared, precipitable water and rain. They are built
// from a year's hourly temperature and clearness and the site's monthly normals, by the
// published methods named below (see docs/clima_complementar.md). Pure functions: the
// same hours, normals and seed give the same values, so a saved year exports the same
// file later.
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/normais_mensais.h"

namespace quorvant {

// The monthly values a year was made with, beyond its own hourly series: the site's
// normals and its monthly relative humidity (NaN where not known).
struct NormaisDoAno {
  NormaisMensais normais;
  NormaisMensais::Mensal umidadePct = NormaisMensais::Vazio();  // monthly mean relative humidity, %

  bool Vazia() const;
  bool operator==(const NormaisDoAno& outro) const;  // NaN equals NaN
};

// One clock hour of the year, in order: whole days of 24 hours, 365 days per year.
struct HoraEntradaClima {
  int mes = 1;             // 1..12
  double temperatura = 0;  // dry bulb, °C
  double glo = 0;          // global horizontal, Wh/m²
  double etrh = 0;         // extraterrestrial horizontal, Wh/m²
};

struct HoraClimaComplementar {
  double orvalhoC = 0;              // dew point, °C, never above the dry bulb
  double umidadePct = 0;            // relative humidity, %, 0..100
  double pressaoPa = 0;             // station pressure, Pa
  double ventoMs = 0;               // wind speed at 10 m, m/s, 0..40
  double direcaoGraus = 0;          // wind direction, degrees from north clockwise (0 when calm)
  int coberturaTotal = 0;           // total sky cover, tenths, 0..10
  int coberturaOpaca = 0;           // opaque sky cover, tenths, 0..total
  double infravermelhoWhm2 = 0;     // horizontal infrared radiation from the sky, Wh/m²
  double aguaPrecipitavelMm = 0;    // precipitable water, mm
  double precipitacaoMm = 0;        // liquid precipitation in the hour, mm; NaN: no rain normal
};

// Stated fallbacks where a normal is missing.
inline constexpr double kVentoMedioPadraoMs = 2.0;          // mean of the INMET 1991-2020 wind normals, rounded
inline constexpr double kDirecaoVentoPadraoGraus = 90.0;    // east: the trade winds over most of Brazil
inline constexpr double kPressaoNivelMarPadraoHpa = 1013.25;  // standard atmosphere
inline constexpr double kAlbedoPadrao = 0.2;

// Saturation vapour pressure over water, hPa (Magnus, WMO Guide No. 8: 6.112 hPa, 17.62,
// 243.12 °C), and its inverse: the dew point of a vapour pressure.
double PressaoSaturacaoHpa(double temperaturaC);
double OrvalhoDaPressaoVapor(double pressaoVaporHpa);
// Relative humidity (%) of air at `temperaturaC` with dew point `orvalhoC`, at most 100.
double UmidadeDoOrvalho(double temperaturaC, double orvalhoC);
// Station pressure (hPa) from the sea-level pressure and the altitude by the standard
// atmosphere (ICAO): p = p0 (1 − 2.25577e-5 z)^5.25588.
double PressaoNaEstacaoHpa(double nivelMarHpa, double altitudeM);
// Sky emissivity of Clark & Allen (1978) as the EnergyPlus Engineering Reference gives
// it: (0.787 + 0.764 ln(Tdp/273)) (1 + 0.0224 N − 0.0035 N² + 0.00028 N³), Tdp in K,
// N the opaque sky cover in tenths; the horizontal infrared is ε σ Tdb⁴ (Tdb in K).
double EmissividadeCeu(double orvalhoC, double coberturaOpaca);
double InfravermelhoHorizontal(double temperaturaC, double orvalhoC, double coberturaOpaca);
// Total sky cover (tenths, not rounded) of an hour of clearness index `kt`, by inverting
// Kasten & Czeplak (1980), G/Gclear = 1 − 0.75 (N/8)^3.4, with Gclear = 0.75 ETRH.
double CoberturaDoKt(double kt);

// Where the hours are: the latitude (degrees, south negative) sets the day-to-day
// pressure spread, and the time zone of the hours (hours from UTC, −3 for Brasília)
// places the synoptic hours 12, 18 and 24 UTC of the humidity normals on the hours' own
// clock. NaN: not known (the spread of mid-latitudes' 2 hPa, and no synoptic fit).
struct LocalClima {
  double latitudeGraus = std::numeric_limits<double>::quiet_NaN();
  double fusoHoras = std::numeric_limits<double>::quiet_NaN();
};

// The wind of a site from its mean speed (m/s), by relations fitted to the INMET hourly
// files (docs/clima_complementar.md): the hourly Weibull shape, and the Gaussian
// variable's weights of its day-to-day part, hourly part and daily cycle (squares adding
// to 1), the hourly part's lag-1 coefficient and the local hour of the cycle's peak.
struct ParametrosVento {
  double forma = 2.0;
  double pesoDiario = 0, pesoHorario = 0, pesoCiclo = 0;
  double phiHorario = 0.75;
  double horaPico = 11.5;
  double calmas = 0;  // share of the hours below 0.5 m/s
};
ParametrosVento ParametrosVentoDoLocal(double ventoMedioMs);

// Standard deviation (hPa) of the day-to-day pressure anomalies at a latitude (degrees),
// fitted to the INMET 2024 stations: 1.14 − 0.0497 |φ| + 0.00455 φ² (1.0 hPa at the
// equator, 2.4 at 20° S, 3.8 at 30° S).
double DesvioPressaoDiaria(double latitudeGraus);

// A seed for the hours that depends on their temperature and global (FNV-1a), mixed
// with the generation's seed when known.
uint64_t SementeClima(std::span<const HoraEntradaClima> horas, uint64_t sementeGeracao);

// The hourly values of `horas` (one or more years, local standard time of `local`). The
// humidity follows the synoptic-hour normals when the month has all three and the time
// zone is known, else the dew point (or humidity) normal; wind speed, pressure,
// cloudiness and rain follow the normals of each month of each year. The monthly values
// change along straight lines between the months' middles, so nothing jumps at a month
// or year join; see docs/clima_complementar.md.
std::vector<HoraClimaComplementar> ClimaComplementar(std::span<const HoraEntradaClima> horas,
                                                     const NormaisDoAno& normais, uint64_t semente,
                                                     const LocalClima& local = {});

// Ground temperatures (°C) at 0.5, 2 and 4 m for each month, from the twelve monthly
// mean air temperatures, by Kusuda & Achenbach (1965) as the EnergyPlus weather
// converter applies it (soil diffusivity 0.055741 m²/day, the surface's phase at the
// coldest month).
inline constexpr std::array<double, 3> kProfundidadesSoloM = {0.5, 2.0, 4.0};
std::array<std::array<double, 12>, 3> TemperaturasDoSolo(const std::array<double, 12>& mediasMensaisC);

}  // namespace quorvant
