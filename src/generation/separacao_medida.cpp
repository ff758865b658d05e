/*
 * Splits measured hourly global irradiation into its diffuse part, one day at a time. Each day's
 * 24 hours are separated together, each with its extraterrestrial irradiation and sun position at
 * the site's time shift, and the resulting fraction scales each hour's global.
 */
#include "generation/separacao_medida.h"

#include <algorithm>
#include <array>

#include "core/calendario.h"
#include "generation/parametros_geracao.h"
#include "solar/hora_local.h"
#include "solar/radiacao.h"
#include "solar/separacao_brl.h"

namespace quorvant {

std::vector<double> DifusaDaGlobalMedida(std::span<const double> glo, double latitude, double longitude,
                                         double fusoHoras) {
  std::vector<double> dif(glo.size());
  // Hours of a trailing partial day keep diffuse 0.
  const int dias = static_cast<int>(glo.size() / 24);
  const auto deslocamento = DeslocamentosPorDia(dias, longitude, fusoHoras);
  std::array<HoraSeparacao, 24> horas{};
  for (int dia = 0; dia < dias; ++dia) {
    // The day of the year cycles every 365 days across a multi-year series.
    const int n = dia % kDiasPorAno + 1;
    const double desloc = deslocamento[static_cast<size_t>(dia)];
    for (int h = 0; h < 24; ++h) {
      const double g = glo[static_cast<size_t>(dia * 24 + h)];
      const SolNaHora sol = SolNaHoraLocal(n, h, desloc, latitude);
      // An hour's irradiation in Wh/m² is its mean irradiance in W/m².
      horas[static_cast<size_t>(h)] = {std::max(g, 0.0), std::max(sol.etrh, 0.0), h + 0.5 + desloc, sol.cosZenitalMeio};
    }
    const auto separacao = SeparaDiaBrl(horas);
    for (int h = 0; h < 24; ++h) {
      const size_t i = static_cast<size_t>(dia * 24 + h);
      const auto& s = separacao[static_cast<size_t>(h)];
      // Hours not marked as day take their whole global as diffuse; a negative global counts as 0.
      dif[i] = s.dia ? std::clamp(s.fracao, 0.0, 1.0) * std::max(glo[i], 0.0) : std::max(glo[i], 0.0);
    }
  }
  return dif;
}

}  // namespace quorvant
