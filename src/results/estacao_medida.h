#pragma once
// The station record of a measured year: the twelve monthly means the station database
// holds, computed from the file's own clock hours.
#include <array>
#include <filesystem>
#include <vector>
#include <optional>
#include <string_view>

#include "core/resultado.h"
#include "core/trad.h"
#include "generation/ano_medido.h"

namespace quorvant {

// From the first year of `ano`, month by month (days of the file's clock):
// - Rad: mean daily global horizontal irradiation, kWh/m² per day;
// - TMax and TMin: means of the daily maximum and minimum of the hourly temperatures;
// - TMed: mean of the hourly temperatures;
// - URel: mean hourly relative humidity rounded to a whole percent (halves to even),
//   0 when the file has no humidity.
// and the other normals the file's hours give (NormaisMensais): dew point (the file's, or
// from temperature and humidity by the Magnus formula), wind speed, resultant wind
// direction (of the mean wind vector), sea-level pressure (the station pressure reduced
// by the standard atmosphere, when the file gives its altitude) and the humidity at 12,
// 18 and 24 UTC (when the file gives its time zone), each the mean of the month's hours
// that have a value; the file's altitude and station code. What the file lacks stays
// unknown (NaN).
// The name is `nome` when given, else the file's site name, blanks trimmed; the position
// is the file's (or `latitude`/`longitude` for a file without one), in hundredths of a
// degree rounded half to even, south negative and west positive. Fails with a
// Portuguese message on a blank name, an unknown position, or a value outside what the
// station database holds (the manual entry's ranges).
Resultado<tRad> RegistroDoAnoMedido(const AnoMedido& ano, std::optional<std::string_view> nome,
                                    std::optional<double> latitude = std::nullopt,
                                    std::optional<double> longitude = std::nullopt);

// The station record of several measured years of one station (one year each): the same
// twelve means, taken over the days of every year whose month passes the quality control
// (ControlaQualidade: clear-sky envelope not high, at most 5 % of its hours flagged) and
// whose global and temperature have no long gap (short ones are interpolated, as every
// reader does; a day with an hour of a long gap is left out).
// `diasUsados` receives how many days each month used. Fails when a month has no such
// day.
Resultado<tRad> RegistroDosAnosMedidos(const std::vector<AnoMedido>& anos, std::optional<std::string_view> nome,
                                       std::array<int, 12>& diasUsados);

}  // namespace quorvant
