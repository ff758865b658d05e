#pragma once
// A month's daily mean temperatures: the monthly mean shaped by the seasonal course of
// extraterrestrial radiation, plus normally distributed scatter.
#include <array>

#include "generation/aleatorio.h"

namespace quorvant {

// Per-day values of one month, indexed by day 1..31 (index 0 unused).
using ValoresDiaMes = std::array<float, 32>;

// Fills dias[1..DiasNoMes(mes)]. sigma is raised to 0.1 when below it (the raised value
// is stored back); media is the month's mean temperature (°C); latitude in degrees.
void TemperaturasDiarias(float& sigma, float media, ValoresDiaMes& dias, int mes, float latitude,
                         FonteAleatoria& aleatorio);

}  // namespace quorvant
