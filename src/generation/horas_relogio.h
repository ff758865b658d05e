#pragma once
// A measured year's global irradiation on the file's own clock hours, with the
// extraterrestrial irradiation of each of those hours: what the hourly statistics of a
// measured file are taken on. Moving the hours to solar time shares each clock hour
// between two solar hours, which smooths the hour-to-hour course (the lag-1 of the
// hourly clearness residual rises) and can put a sunrise hour's energy above the
// extraterrestrial irradiation of the part of the hour with sun. On the file's clock,
// every hour is the one the instrument summed.
#include <vector>

#include "core/resultado.h"
#include "generation/ano_medido.h"

namespace quorvant {

struct HorasDoRelogio {
  std::vector<double> glo;   // Wh/m², year `ano` of the file, clock hours; missing values as 0
  std::vector<double> etrh;  // Wh/m², extraterrestrial irradiation of the same clock hours
};

// Year `ano` (1-based) of `medido`; fails without the position or the time zone.
Resultado<HorasDoRelogio> HorasDoRelogioDoMedido(const AnoMedido& medido, int ano = 1);

}  // namespace quorvant
