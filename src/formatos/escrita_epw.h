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
//   LOCATION,<city>,<state>,BRA,<source>,<WMO>,<latitude>,<longitude>,<time zone>,<elevation>
//     (latitude north positive, longitude east positive, both in degrees with two
//      decimals; time zone in hours from UTC; elevation in metres; WMO "-")
//   DESIGN CONDITIONS,0 / TYPICAL/EXTREME PERIODS,0 / GROUND TEMPERATURES,0
//   HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0 (no 29 February)
//   COMMENTS 1 and COMMENTS 2: the site, the surface, the model options and seed when
//     known, the time zone and the conversion from solar time
//   DATA PERIODS,1,1,Data,Sunday, 1/1,12/31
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

// The two COMMENTS lines' texts (without their keys).
std::string ComentarioEpw1(const LocalFormato& local, const OpcoesEscrita& opcoes);
std::string ComentarioEpw2(const LocalFormato& local, const OpcoesEscrita& opcoes);

}  // namespace quorvant
