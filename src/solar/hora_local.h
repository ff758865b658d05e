#pragma once
// Solar time and local standard (clock) time.
//
// The program's hourly values are solar-time hours: hour h of a day covers solar time
// [h, h+1). The outside formats use local standard time. For day n of the year
// (Duffie & Beckman, Solar Engineering of Thermal Processes, eq. 1.5.2, longitudes
// positive west as everywhere in the program):
//
//   solar time − clock time = 4 min/° × (zone meridian − longitude) + E(n)
//
// with the zone meridian 15° per hour of the zone (UTC−3: 45° W) and E the equation of
// time (eq. 1.5.3). The offset is taken once per day.
//
// Overlap rule: a series of hourly sums is re-timed hour by hour; the clock hour
// [j, j+1) takes from each solar hour the share of its energy that falls inside it,
// energy being spread evenly within an hour. With the day's offset Δ = i + f (i whole,
// 0 ≤ f < 1) that is
//
//   clock[j] = (1 − f)·solar[j + i] + f·solar[j + i + 1].
//
// Each solar hour gives away all of its energy, so the totals are kept (a day's total
// exactly whenever the sun is down around solar midnight, as it is everywhere in
// Brazil). The same weights interpolate linearly an instantaneous quantity held at the
// middle of each hour (temperatures). The inverse rule, clock hours to solar hours, is
// the same rule with the offset −Δ of the solar day.
#include <span>
#include <vector>

#include "solar/radiacao.h"  // kConstanteSolar, the solar constant of the program's radiation models

namespace quorvant {

// Equation of time of day n (1..365), minutes (Duffie & Beckman eq. 1.5.3):
// E = 229.2 (0.000075 + 0.001868 cos B − 0.032077 sin B − 0.014615 cos 2B − 0.04089 sin 2B),
// B = (n − 1)·360/365 degrees.
double EquacaoDoTempoMin(int n);

// Meridian of a time zone, degrees west (UTC−3 gives 45).
double MeridianoDoFusoGraus(double fusoHoras);

// Solar time minus clock time on day n (1..365), hours, for a site at `longitude`
// (degrees, west positive) keeping the standard time of zone `fusoHoras` (UTC−3: −3).
double SolarMenosLocalHoras(int n, double longitude, double fusoHoras);

// The offsets SolarMenosLocalHoras of `numDias` consecutive days of 365-day years,
// starting on 1 January.
std::vector<double> DeslocamentosPorDia(int numDias, double longitude, double fusoHoras);

// The overlap rule: out[j] = (1 − f)·serie[j + i] + f·serie[j + i + 1], where
// deslocamentoPorDia[j / 24] = i + f. The series is a whole number of days and is
// taken as cyclic (its end joins its start).
std::vector<double> AplicaSobreposicao(std::span<const double> serie, std::span<const double> deslocamentoPorDia);

// Solar-time hours to clock hours (offsets from DeslocamentosPorDia).
std::vector<double> HoraSolarParaLocal(std::span<const double> serie, std::span<const double> solarMenosLocal);
// Clock hours to solar-time hours: the inverse rule, with the offsets negated.
std::vector<double> HoraLocalParaSolar(std::span<const double> serie, std::span<const double> solarMenosLocal);

// The sun during clock hour `hora` (0..23, the hour [hora, hora+1) of local standard
// time) of day n at latitude `latitude` (degrees, south negative), given the day's
// solar − clock offset in hours.
struct SolNaHora {
  double cosZenitalMeio = 0;  // cosine of the zenith angle at the middle of the hour
  double etrh = 0;            // extraterrestrial irradiation on the horizontal, Wh/m²
  double etrn = 0;            // extraterrestrial irradiation on a plane normal to the sun, Wh/m²
};
SolNaHora SolNaHoraLocal(int n, int hora, double solarMenosLocal, double latitude);

}  // namespace quorvant
