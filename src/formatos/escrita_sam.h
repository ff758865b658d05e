#pragma once
// NREL System Advisor Model CSV weather files ("SAM CSV", the layout of NSRDB PSM3
// downloads): two header lines, a column line, then one line per hour.
#include <span>
#include <string>

#include "formatos/ano_hora_local.h"
#include "formatos/local_formato.h"

namespace quorvant {

// The SAM CSV text of one year (8760 clock hours):
//   Source,Location ID,City,State,Country,Latitude,Longitude,Time Zone,Elevation,Local Time Zone
//   <source>,-,<city>,<state>,BRA,<lat>,<lon>,<zone>,<elevation>,<zone>
//   Year,Month,Day,Hour,Minute,GHI,DNI,DHI,Tdry[,RH | ,kColunasSamComplementares]
// with the header names as NSRDB writes them (both zone fields, whole hours, the
// timestamps being local standard time; elevation a whole number of metres; latitude
// north positive and longitude east positive, degrees). Each hour is stamped at its
// start (Hour 0..23, Minute 0). GHI, DNI, DHI in W/m² as whole numbers (the hour's
// mean, equal to its Wh/m²), Tdry in °C with one decimal, RH in % only when the monthly
// humidity is known. ASCII text, LF line ends.
// With the hourly complementary values (OpcoesEscrita::clima) the columns after Tdry are
// these, named as NSRDB names them: dew point (°C, one decimal, never above Tdry),
// relative humidity (%, one decimal), pressure (mbar, whole), wind speed (m/s, one
// decimal), wind direction (degrees, whole) and surface albedo (fraction).
inline constexpr const char* kColunasSamComplementares =
    "Dew Point,Relative Humidity,Pressure,Wind Speed,Wind Direction,Surface Albedo";

std::string TextoSam(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes);

}  // namespace quorvant
