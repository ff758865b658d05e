#pragma once
// Strict readers of the outside weather files: each takes the whole text of a file and
// gives its year on local standard time (AnoMedido), or the first problem met, in
// Portuguese, with its line number. Every reader checks the layout, the number of
// fields of each line, the numbers, the order and count of the hours (8760, or 8784
// with a 29 February, which is dropped), the ranges and the format's missing-value
// codes; it then fills missing runs of up to three hours by linear interpolation and
// refuses longer ones. Nothing outside the text given is ever read. A column that is
// missing in every hour is refused, except the relative humidity, which is then absent.
#include <string_view>

#include "core/resultado.h"
#include "generation/ano_medido.h"

namespace quorvant {

// EnergyPlus Weather (EPW data dictionary, EnergyPlus "Auxiliary Programs", chapter
// "Weather Converter Program"): the eight header lines LOCATION, DESIGN CONDITIONS,
// TYPICAL/EXTREME PERIODS, GROUND TEMPERATURES, HOLIDAYS/DAYLIGHT SAVINGS, COMMENTS 1,
// COMMENTS 2 and DATA PERIODS (one period of hourly records), then records of 35 fields
// whose hour 1 is 00:00–01:00. LOCATION gives the name, the state, latitude (north
// positive), longitude (east positive) and time zone. Used: dry bulb (field 7, missing
// 99.9), relative humidity (9, missing 999), global and diffuse horizontal irradiation
// (14 and 16, missing 9999); direct normal (15) is checked the same way.
Resultado<AnoMedido> LeEpw(std::string_view texto);

// NREL SAM CSV (the layout of NSRDB downloads): a line of metadata names and a line of
// their values (Latitude, Longitude and Time Zone or Local Time Zone needed; City, State
// and Location ID used when present), a line of column names, then one line per hour.
// Columns are found by name in any order, extra ones ignored: Year, Month, Day, Hour
// (0..23, the hour's start), Minute (the same in every line), GHI, DHI, Tdry (or
// Temperature), and optionally DNI and RH (or Relative Humidity). The timestamps are on
// the clock of the Time Zone field. An empty field or -9999 counts as missing.
Resultado<AnoMedido> LeSamCsv(std::string_view texto);

// NREL TMY3 CSV: a line with the station number, "name", state, time zone, latitude,
// longitude (west negative) and elevation; a line of column names; then 8760 lines with
// "Date (MM/DD/YYYY)" and "Time (HH:MM)" ending the hour (01:00 is 00:00–01:00, the last
// is 24:00), of which "GHI (W/m^2)", "DNI (W/m^2)", "DHI (W/m^2)", "Dry-bulb (C)" and
// "RHum (%)" are used. -9900 marks a missing value.
Resultado<AnoMedido> LeTmy3(std::string_view texto);

// The plain CSV this program writes: one header row whose first column is "inicio",
// then one row per hour with the hour's start as ISO 8601 local standard time and its
// offset ("2001-01-01T00:00-03:00", the same offset in every row) and numbers in the
// other columns (an empty field is missing). GLO_Wh_m2, DIF_Wh_m2 and Temp_C are used,
// URel_pct when present. It may hold several years; it says nothing of the site's
// position.
Resultado<AnoMedido> LeCsvQuorvant(std::string_view texto);

// The yearly hourly file of a Brazilian automatic station (INMET "dados históricos"),
// Latin-1 as published or UTF-8: metadata lines "CHAVE:;valor" found by key (UF,
// ESTAÇÃO, CODIGO, LATITUDE and LONGITUDE used; the keys may carry '?' for an accent),
// then the line of the columns, of either layout: "DATA (YYYY-MM-DD);HORA (UTC);..."
// with rows "2015-01-01;13:00;..." and -9999 for a missing value, or "Data;Hora UTC;..."
// with rows "2024/01/01;1300 UTC;..." and empty fields. Fields are separated by ';' and
// numbers have a decimal comma (",5" is 0.5). One row per UTC hour of one calendar year,
// in order. Columns are found by name: the global irradiation (kJ/m² in the hour ending
// at the stamp) and the dry bulb are needed; dew point, relative humidity, mean wind
// speed and direction and station pressure are kept when present.
// The hours become clock hours of the station's legal zone (from its state; UTC−3 for
// most of Brazil); a 29 February is dropped. A missing irradiation with the sun below the
// horizon is night (0); any other missing value is a gap: up to three hours are
// interpolated, longer ones take the month's mean hourly profile, and every filled hour
// is marked in `preenchida`. The diffuse is estimated from the global
// (DifusaDaGlobalMedida). Refused: a malformed line, a value out of range, hours out of
// order or a year not whole, and a file whose global or temperature is missing all year.
Resultado<AnoMedido> LeInmet(std::string_view texto);

}  // namespace quorvant
