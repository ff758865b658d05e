/*
 * Estimates each hour's diffuse irradiation from its measured global, using the clearness index
 * against the extraterrestrial irradiation of that clock hour.
 */
#include "formatos/separacao_medida.h"

#include <algorithm>

#include "core/calendario.h"
#include "formatos/hora_local.h"
#include "generation/parametros_geracao.h"
#include "solar/radiacao.h"

namespace quorvant {

std::vector<double> DifusaDaGlobalMedida(std::span<const double> glo, double latitude, double longitude,
                                         double fusoHoras) {
  std::vector<double> dif(glo.size());
  const int dias = static_cast<int>(glo.size() / 24);
  const auto deslocamento = DeslocamentosPorDia(dias, longitude, fusoHoras);
  for (size_t i = 0; i < glo.size(); ++i) {
    const int dia = static_cast<int>(i / 24);
    // The day of year repeats from 1 to kDiasPorAno, so every year of the series uses the same
    // sun.
    const int n = dia % kDiasPorAno + 1;
    const SolNaHora sol = SolNaHoraLocal(n, static_cast<int>(i % 24), deslocamento[static_cast<size_t>(dia)], latitude);
    // For night or a non-positive global, the diffuse equals the global, and a negative global is
    // written as 0.
    if (sol.etrh <= 0 || glo[i] <= 0) {
      dif[i] = std::max(glo[i], 0.0);
      continue;
    }
    // With kt capped at 1 and the fraction clamped, the diffuse stays between 0 and the global.
    const double kt = std::min(glo[i] / sol.etrh, 1.0);
    dif[i] = std::clamp(FracaoDifusa(kt), 0.0, 1.0) * glo[i];
  }
  return dif;
}

}  // namespace quorvant
