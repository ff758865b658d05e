#pragma once
// The diffuse part of a measured global that comes without one (station files measure
// only the global horizontal irradiation).
#include <span>
#include <vector>

namespace quorvant {

// The diffuse horizontal irradiation (Wh/m²) of each clock hour of `glo` (365-day years
// of local standard time, Wh/m² per hour) at a site at `latitude` (degrees, south
// negative) and `longitude` (degrees, west positive) keeping zone `fusoHoras`.
// This is the one place where a measured year's global is split: each day by the BRL
// model (solar/separacao_brl.h), whose predictors besides the hour's clearness index
// (solar time, altitude, the day's clearness, the neighbouring hours) are what a station
// that measures only global lacks; an hour without extraterrestrial irradiation is all
// diffuse.
std::vector<double> DifusaDaGlobalMedida(std::span<const double> glo, double latitude, double longitude,
                                         double fusoHoras);

}  // namespace quorvant
