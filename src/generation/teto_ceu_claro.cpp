#include "generation/teto_ceu_claro.h"

#include <algorithm>
#include <cmath>

#include "core/calendario.h"
#include "solar/ceu_claro.h"
#include "solar/geometria.h"

namespace quorvant {

CeuClaroLocal CeuClaroDoLocal(double altitudeM, const MensaisSimples& tmed, const std::array<double, 12>& urel) {
  CeuClaroLocal c;
  c.altitudeM = std::isfinite(altitudeM) && altitudeM > 0 ? altitudeM : 0.0;
  for (size_t m = 0; m < 12; ++m) {
    const double u = urel[m] > 0 ? std::min(urel[m], 100.0) : kUmidadePadraoCeuClaro;
    c.linke[m] = TurbidezLinke(c.altitudeM, AguaPrecipitavel(tmed[m], u));
  }
  return c;
}

std::array<float, 13> TetoKtDiario(const CeuClaroLocal& ceu, float latitude) {
  std::array<float, 13> teto{};
  for (int m = 1; m <= 12; ++m)
    teto[m] = static_cast<float>(1000.0 * KtDiarioCeuClaro(DiaTipicoMes(m), latitude, ceu.altitudeM, ceu.linke[m - 1]));
  return teto;
}

void LimitaKtHorario(std::vector<int16_t>& ktHorario, float latitude, const CeuClaroLocal& ceu) {
  const size_t dias = ktHorario.size() / 24;
  // The bounds repeat every year: computed once per day of the year.
  std::array<std::array<double, 24>, 365> limite{}, extra{};
  for (int n = 0; n < 365; ++n) {
    const int mes = MesEDiaDoAno(n).mes;
    for (int h = 0; h < 24; ++h) {
      const double kc = KtHorarioCeuClaro(static_cast<int16_t>(n + 1), h, latitude, ceu.altitudeM,
                                          ceu.linke[static_cast<size_t>(mes - 1)], &extra[n][h]);
      limite[n][h] = std::min(1000.0, 1000.0 * kc * (1.0 + kMargemRealceNuvens));
    }
  }
  for (size_t d = 0; d < dias; ++d) {
    int16_t* kt = &ktHorario[d * 24];
    const auto& lim = limite[d % 365];
    const auto& i0 = extra[d % 365];
    double excesso = 0, folga = 0;
    for (int h = 0; h < 24; ++h) {
      if (kt[h] > lim[h]) excesso += (kt[h] - lim[h]) * i0[h];
      else if (kt[h] > 0) folga += (lim[h] - kt[h]) * i0[h];
    }
    if (excesso <= 0) continue;
    const double parte = folga > 0 ? std::min(1.0, excesso / folga) : 0.0;
    for (int h = 0; h < 24; ++h) {
      if (kt[h] > lim[h]) kt[h] = static_cast<int16_t>(std::floor(lim[h]));
      else if (kt[h] > 0) kt[h] = static_cast<int16_t>(std::floor(kt[h] + (lim[h] - kt[h]) * parte + 0.5));
    }
  }
}

}  // namespace quorvant
