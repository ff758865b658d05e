#pragma once
// The temperature model of the site's climate (`--modelo-temperatura clima`): the
// persistent model (generation/temperaturas_persistentes.h) with the day-to-day
// persistence, the spread of the daily means and the hour of the daily maximum of the
// site's climate instead of one value for every site.
//
// The three come from the site's latitude, mean relative humidity UR (%) and mean
// diurnal range A = Tmax − Tmin (°C), by relations fitted to the INMET 2024 stations whose
// thermometer and hygrometer pass the checks (90 stations; tools/ajusta_clima.py):
//   lag-1 of the daily mean temperature = 0.742 − 0.00587 UR + 0.0154 |φ|   (rmse 0.06)
//   standard deviation of the daily means about their month = 0.163 + 0.1015 |φ| °C (rmse 0.6)
//   solar hour of the daily maximum = 14.48 − 0.0233 UR + 0.136 A              (rmse 0.47 h)
// A steady humid coast (UR 80 %, φ 3°) gets a lag-1 near 0.32 and its maximum at 12.9 h;
// the southern fronts (φ 30°) a lag-1 near 0.74 and a spread of 3.2 °C; the dry
// semi-arid interior its maximum near 15 h.
#include <array>

#include "generation/sequencia_kt_diaria.h"

namespace quorvant {

struct ClimaTemperatura {
  double persistencia = 0.75;  // lag-1 coefficient of the daily departures' process
  double escalaDesvio = 1.0;   // factor on DesvioDiario of every month
  double horaMaxima = 14.5;    // solar hour of the daily maximum (the middle of hour h is h + 0.5)
};

// The persistent model's lag-1 of the daily means measures about this much below the
// coefficient of its process (0.67 with 0.75): the months' means taken out of it, and the
// hourly course.
inline constexpr double kPerdaPersistencia = 0.08;

// latitude in degrees; urel % by month (0 or less: not known, 70 %).
ClimaTemperatura ClimaTemperaturaDoLocal(double latitudeGraus, const MensaisSimples& tmin, const MensaisSimples& tmax,
                                         const std::array<double, 12>& urel);

// Moves a day's maximum to `horaMaxima` (solar hours; hour t of `temp` at t + 0.5): the
// hours from sunrise `sr` to six hours after the day's own maximum are re-timed along two
// straight pieces (sunrise and the window's end stay), and what that changes of the day's
// mean is given back to the same hours, most at the new maximum.
void DeslocaMaxima(std::array<double, 24>& temp, int sr, double horaMaxima);

}  // namespace quorvant
