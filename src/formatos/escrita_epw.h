#pragma once
// EnergyPlus Weather (EPW) files, as laid out in the EnergyPlus "Auxiliary Programs"
// documentation, chapter "Weather Converter Program" (EPW data dictionary).
#include <span>
#include <string>

#include "formatos/ano_hora_local.h"
#include "formatos/local_formato.h"

namespace quorvant {

// The EPW text of one year: `horas` holds its 8760 clock hours (ConverteParaHoraLocal).
// Eight header lines:
//   LOCATION,<city>,<state>,BRA,<source>,<WMO or ->,<latitude>,<longitude>,<time zone>,<elevation>
//     (latitude north positive, longitude east positive, both in degrees with two
//      decimals; time zone in hours from UTC; elevation in metres)
//   DESIGN CONDITIONS,0 / TYPICAL/EXTREME PERIODS,0 / GROUND TEMPERATURES,0
//   HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0 (no 29 February)
//   COMMENTS 1 and COMMENTS 2: the site, the surface, the model options and seed when
//     known, the time zone and the conversion from solar time
//   DATA PERIODS,1,1,Data,<weekday of 1 January>, 1/1,12/31
// then one record of 35 fields per hour, in the data dictionary's order: year (2000 +
// the run's year counter), month, day, hour 1..24 (hour 1 is 00:00–01:00 local
// standard time), minute 60, data source flags, dry bulb (°C), dew point (°C), relative
// humidity (%), station pressure (Pa), extraterrestrial horizontal and direct normal
// irradiation, horizontal infrared, global horizontal, direct normal and diffuse
// horizontal irradiation (Wh/m²), three illuminances, zenith luminance, wind direction
// and speed, total and opaque sky cover, visibility, ceiling height, present weather
// observation and codes, precipitable water, aerosol optical depth, snow depth, days
// since last snowfall, albedo, liquid precipitation depth and quantity. Every field the
// year does not hold carries the dictionary's missing value. Dew point and humidity are
// given when the monthly humidity is known (the month's value, and the dew point of
// that humidity at the hour's temperature). Texts are ASCII; lines end in CR LF.
std::string TextoEpw(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes);

// With the hourly complementary values (OpcoesEscrita::clima, one per hour) the file
// is complete: LOCATION gives the station code (LocalFormato::codigo) and the elevation;
// DESIGN CONDITIONS the year's dry-bulb design values (CondicoesDeProjeto); GROUND
// TEMPERATURES the Kusuda temperatures at 0.5, 2 and 4 m from the year's monthly means;
// DATA PERIODS the true weekday of 1 January of the year written; and every record its
// dew point (never above the dry bulb), humidity, station pressure, horizontal infrared,
// wind direction and speed, total and opaque sky cover, precipitable water, albedo and,
// when the rain normal is known, liquid precipitation. Only illuminances, zenith
// luminance, visibility, ceiling height, present weather, aerosol optical depth and snow
// keep the dictionary's missing values.

// The weekday of a Gregorian date in English ("Monday"), as DATA PERIODS gives it.
std::string DiaDaSemanaEmIngles(int ano, int mes, int dia);

// Dry-bulb design values of a year (the hours given), °C: the temperatures below which
// 0.4 %, 1 % and 2 % of the hours lie and above which 99.6 % and 99 % do (nearest rank),
// the coldest and hottest months of the monthly means, and the hottest month's mean
// daily range.
struct CondicoesProjeto {
  int mesMaisFrio = 1, mesMaisQuente = 1;
  double bulboSeco996 = 0, bulboSeco990 = 0;  // heating
  double bulboSeco004 = 0, bulboSeco010 = 0, bulboSeco020 = 0, amplitudeDiaria = 0;  // cooling
};
CondicoesProjeto CondicoesDeProjeto(std::span<const HoraLocal> horas);
// "DESIGN CONDITIONS,1,..." in the field layout of the ASHRAE 2009 design conditions,
// the values the year cannot give left empty.
std::string LinhaCondicoesProjeto(const CondicoesProjeto& c);
// "GROUND TEMPERATURES,3,0.5,,,,<12 values>,2.0,...,4.0,..." from the hours' monthly means.
std::string LinhaTemperaturasSolo(std::span<const HoraLocal> horas);
// One complete record (with its CR LF).
std::string RegistroEpwCompleto(const HoraLocal& h, const HoraClimaComplementar& c, double albedo);

// The two COMMENTS lines' texts (without their keys).
std::string ComentarioEpw1(const LocalFormato& local, const OpcoesEscrita& opcoes);
std::string ComentarioEpw2(const LocalFormato& local, const OpcoesEscrita& opcoes);

}  // namespace quorvant
