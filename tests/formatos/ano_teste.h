#pragma once
// A small synthetic climate year on solar time for the format tests: clear mornings and
// afternoons mirrored about solar noon, so that its daily profile is centred on 12:00
// solar time, a temperature wave, and surface columns proportional to the global.
#include <cmath>
#include <string>

#include "generation/ano_climatico.h"
#include "solar/geometria.h"
#include "sol_teste.h"

namespace ano_teste {

// Extraterrestrial irradiance on the horizontal at solar time t of day n, W/m².
inline double Extraterrestre(int n, double t, double latitude) {
  const double d = sol_teste::Declinacao(n), f = latitude * sol_teste::kRad, w = (t - 12) * 15 * sol_teste::kRad;
  const double e0 = 1 + 0.033 * std::cos(2 * sol_teste::kPi * n / 365.0);
  return std::max(0.0, 1367 * e0 * (std::sin(d) * std::sin(f) + std::cos(d) * std::cos(f) * std::cos(w)));
}

// Year `ano` (counter) of a site at `latitude`: GLO = 0.7 ETR at mid-hour (whole Wh/m²),
// DIR = 75 % of it, DIF the rest; temperature 20 + 6 sin(2π(h − 9)/24) °C; TiltRad
// 1.1 GLO split 60/30/10 % into beam, diffuse, reflected.
inline quorvant::DadosAnoClimatico Ano(double latitude, int ano = 1) {
  quorvant::DadosAnoClimatico a;
  int r = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= quorvant::DiasNoMes(m); ++d) {
      const int n = quorvant::DiaDoAno(d, m);
      for (int h = 0; h < 24; ++h, ++r) {
        const double glo = std::floor(0.7 * Extraterrestre(n, h + 0.5, latitude));
        a.serie_ano[r] = static_cast<float>(ano);
        a.serie_mes[r] = static_cast<float>(m);
        a.serie_dia[r] = static_cast<float>(d);
        a.serie_hora[r] = static_cast<float>(r);
        a.serie_glo[r] = glo;
        a.serie_dir[r] = std::round(0.75 * glo);
        a.serie_dif[r] = glo - a.serie_dir[r];
        a.serie_etrh[r] = std::round(Extraterrestre(n, h + 0.5, latitude));
        a.serie_tiltrad[r] = std::round(1.1 * glo);
        a.serie_tiltdir[r] = static_cast<float>(std::round(0.66 * glo));
        a.serie_tiltdif[r] = static_cast<float>(std::round(0.33 * glo));
        a.serie_tiltalb[r] = static_cast<float>(std::round(0.11 * glo));
        a.serie_temp10[r] = static_cast<float>(std::round(10 * (20 + 6 * std::sin(2 * sol_teste::kPi * (h - 9) / 24.0))));
      }
    }
  return a;
}


}  // namespace ano_teste
