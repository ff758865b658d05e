#pragma once
// Official standard time zones of Brazil (no daylight saving time since 2019).
#include <string_view>

namespace quorvant {

// Longitude (degrees west) east of which a point of Brazil is an Atlantic island:
// the mainland's easternmost point is about 34.79 degrees W.
inline constexpr double kLongitudeIlhasOceanicas = 34.6;

// UTC−5 part of Amazonas: west of this longitude (degrees west) and south of this
// latitude. A documented approximation of the south-western municipalities that keep
// Acre's time.
inline constexpr double kLongitudeAmazonasOeste = 67.5;
inline constexpr double kLatitudeAmazonasOeste = -5.0;

// Standard time zone in hours relative to UTC of a point of the unit `sigla`
// ("RS"; latitude south negative, longitude west positive, degrees):
// - UTC−2: Fernando de Noronha and the other Atlantic islands (east of 34.6 W);
// - UTC−5: Acre, and Amazonas west of 67.5 W and south of 5 S;
// - UTC−4: Amazonas (the rest), Mato Grosso, Mato Grosso do Sul, Rondônia, Roraima;
// - UTC−3: every other unit.
int FusoHorarioBrasil(std::string_view sigla, double latitude, double longitude);

}  // namespace quorvant
