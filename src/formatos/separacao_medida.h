#pragma once
// The diffuse part of a measured global that comes without one (station files measure
// only the global horizontal irradiation).
#include <span>
#include <vector>

namespace quorvant {

// The diffuse horizontal irradiation (Wh/m²) of each clock hour of `glo` (365-day years
// of local standard time, Wh/m² per hour) at a site at `latitude` (degrees, south
// negative) and `longitude` (degrees, west positive) keeping zone `fusoHoras`.
// This is the one place where a measured year's global is split: today it applies the
// program's own hourly split (FracaoDifusa, on the hour's clearness index against the
// extraterrestrial irradiation of the clock hour); an hour without extraterrestrial
// irradiation is all diffuse.
std::vector<double> DifusaDaGlobalMedida(std::span<const double> glo, double latitude, double longitude,
                                         double fusoHoras);

}  // namespace quorvant
