#pragma once
// The altitude correction option (`--correcao-altitude`): the temperatures of a site
// estimated from stations (the interpolation or the map grids) belong to the mean
// altitude of those stations, not to the site's. Against the 206 INMET 2024 stations
// with no station of the database within 15 km, the estimate's error grows with the
// height difference (−5.2 K/km), and −6.5 K/km (the standard atmosphere's lapse rate)
// against the neighbours' altitudes narrows its spread from 1.38 to 0.91 °C. The dew
// point falls more slowly with height, at −2 K/km (the humidity lapse rate of the
// tropical lower troposphere); the pressure follows from the site's altitude anyway.
#include "core/trad.h"

namespace quorvant {

inline constexpr double kGradienteTemperaturaKm = -6.5;  // °C per km
inline constexpr double kGradienteOrvalhoKm = -2.0;      // °C per km

// The temperature change (°C) the correction makes for `local`: 0 when the site's or the
// sources' altitude is not known.
double CorrecaoAltitudeC(const tRad& local);

// `local` with its monthly temperatures (and dew-point normals) moved by the correction.
tRad ComAltitudeCorrigida(const tRad& local);

}  // namespace quorvant
