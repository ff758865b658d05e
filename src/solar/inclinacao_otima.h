#pragma once
// The tilt that collects the most over the year on a site, by the same monthly model as
// the main window's tilted chart.
#include <array>

namespace quorvant {

// The whole-degree tilt, 0..90, whose twelve tilted values (CalculaValoresRadIncl with
// this azimuth, albedo and latitude) give the largest annual total (CalculaTotaisAnuais);
// the smallest such tilt on a tie, 0 when the horizontal values are all 0.
// horizontal: months 1..12 at index 0..11, kWh/m2 per day; azimuteGraus: degrees (0
// facing the equator, positive toward the east); albedo: fraction; latitude: degrees,
// south negative.
int InclinacaoOtima(const std::array<float, 12>& horizontal, double azimuteGraus, double albedo, float latitude);

}  // namespace quorvant
