#pragma once
// A loaded climate year (or run of years) on local standard time: what every outside
// format writes.
#include <span>
#include <vector>

#include "generation/ano_climatico.h"

namespace quorvant {

// Sun elevation below which an hour gets no direct normal irradiation (its beam goes to
// the diffuse): 5 degrees, at the middle of the clock hour.
inline constexpr double kElevacaoMinimaDniGraus = 5.0;

// One clock hour [hora, hora+1) of local standard time. Irradiations in Wh/m² (one
// hour's sum), temperature in °C.
struct HoraLocal {
  int ano = 0;   // year counter of the run, 1..N
  int mes = 0;   // 1..12
  int dia = 0;   // 1..days of the month (365-day years)
  int hora = 0;  // 0..23, the start of the hour
  double glo = 0;   // global horizontal
  double dir = 0;   // beam on the horizontal, = dni · cosZenital
  double dif = 0;   // diffuse horizontal, = glo − dir
  double dni = 0;   // direct normal
  double etrh = 0;  // extraterrestrial horizontal
  double etrn = 0;  // extraterrestrial normal
  double cosZenital = 0;  // at the middle of the hour
  double tiltRad = 0, tiltDir = 0, tiltDif = 0, tiltAlb = 0;  // on the collector surface
  double temperatura = 0;  // at the middle of the hour
};

// The years `anos` (consecutive years of one run, `anos[0]` being year `primeiroAno`)
// on local standard time, `fusoHoras` hours from UTC, for a site at `latitude`
// (degrees, south negative) and `longitude` (degrees, west positive). 8760 hours per
// year, in calendar order; the run is taken as cyclic at its ends.
// - GLO, DIR and the four surface columns: overlap rule with the day's offset.
// - Temperature: linear interpolation between the solar hours' middles.
// - ETRH and ETRN: the extraterrestrial irradiation of the clock hour itself.
// - DNI = DIR / cos z at the middle of the hour when the sun is above 5°, at most ETRN;
//   otherwise 0. The beam that DNI cannot carry goes to the diffuse, so that
//   GLO = DIF + DNI · cos z holds in every hour.
std::vector<HoraLocal> ConverteParaHoraLocal(std::span<const DadosAnoClimatico> anos, int primeiroAno,
                                            double latitude, double longitude, double fusoHoras);

// GLO, DNI and DIF of one hour rounded to steps of `passo` Wh/m² (1 or 0.1) so that
// the written values still hold GLO = DIF + DNI · cos z within passo/2: GLO and DNI
// are rounded (DNI never above ETRN, nor beyond what GLO can hold), and DIF is the
// rounded remainder.
struct ComponentesArredondadas {
  double glo = 0, dni = 0, dif = 0;
};
ComponentesArredondadas Arredonda(const HoraLocal& h, double passo);

}  // namespace quorvant
