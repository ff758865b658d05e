#pragma once
// Monthly mean daily radiation on a tilted surface, from the monthly mean daily
// radiation on the horizontal (typical day of the month, one-third-hour steps).
#include <array>
#include <cstdint>

namespace quorvant {

// Slope with the sign that makes the surface face the equator: inclinacaoRad (the
// tilt, radians, >= 0) negated south of the equator, kept north of it, 0 on it.
// latitude: any unit, only its sign is used.
double InclinacaoComSinal(double inclinacaoRad, float latitude);

// Azimuth for the incidence formula from the surface azimuth the user gives
// (azimuteRad: 0 facing the equator, positive toward the east at every latitude).
// The formula's azimuth grows toward the west of south, and south of the equator the
// negative slope turns the surface round; north of it the sign of the azimuth turns
// instead. latitude: any unit, only its sign is used.
double AzimuteComSinal(double azimuteRad, float latitude);

// Mean daily radiation on the tilted surface, kWh/m2 per day, rounded to single: the
// typical day's one-third-hour samples of the hourly share of h, each through the hourly
// tilted-surface model, summed and divided by the samples' summed share of the day, so a
// horizontal surface returns h (to the samples the hourly model drops within 0.05 rad
// of sunrise and sunset) and every surface keeps its ratio to the horizontal.
// n day of the year, phi latitude (radians), h daily horizontal radiation (kWh/m2 per
// day), beta slope and gama azimuth (radians, signs as in solar/geometria.h),
// rho ground albedo (fraction).
float RadiacaoInclinadaMensal(int16_t n, float phi, double h, double beta, double gama, double rho);

// RadiacaoInclinadaMensal on the typical day of month m (1..12); albedo as a fraction.
float RadiacaoInclinadaMes(int m, double beta, double gama, double h, float phi, double albedo);

// The twelve tilted values (kWh/m2 per day) of the main window's chart.
// horizontal: months 1..12 at index 0..11, kWh/m2 per day; inclinacaoGraus and
// azimuteGraus: tilt and azimuth in degrees; albedo: fraction; latitude: degrees,
// south negative. The slope is signed by InclinacaoComSinal and the azimuth by
// AzimuteComSinal.
std::array<float, 12> CalculaValoresRadIncl(const std::array<float, 12>& horizontal, double inclinacaoGraus,
                                            double azimuteGraus, double albedo, float latitude);

}  // namespace quorvant
