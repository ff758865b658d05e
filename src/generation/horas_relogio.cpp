/*
 * Takes one year of a measured file's hourly global irradiance on its own clock hours, with
 * negative values raised to zero, and pairs each hour with the extraterrestrial irradiation
 * computed for that clock hour from the day's solar-minus-local time offset. It needs the file's
 * latitude, longitude and time zone.
 */
#include "generation/horas_relogio.h"

#include <algorithm>

#include "generation/parametros_geracao.h"
#include "solar/hora_local.h"

namespace quorvant {

Resultado<HorasDoRelogio> HorasDoRelogioDoMedido(const AnoMedido& medido, int ano) {
  using R = Resultado<HorasDoRelogio>;
  if (!medido.latitude || !medido.longitude || !medido.fuso)
    return R::falha("O arquivo não traz a posição ou o fuso horário das suas horas.");
  // Year 3 starts at hour 17520; the ano < 1 test is made first, before this offset is used.
  const size_t inicio = static_cast<size_t>(ano - 1) * kHorasPorAno;
  if (ano < 1 || medido.Horas() < inicio + kHorasPorAno) return R::falha("O ano pedido não está no arquivo.");
  HorasDoRelogio h;
  h.glo.resize(kHorasPorAno);
  h.etrh.resize(kHorasPorAno);
  for (int d = 0; d < kDiasPorAno; ++d) {
    // The offset depends only on the day, so it is computed once for its 24 hours.
    const double desvio = SolarMenosLocalHoras(d + 1, *medido.longitude, *medido.fuso);
    for (int hora = 0; hora < 24; ++hora) {
      const size_t i = static_cast<size_t>(d) * 24 + static_cast<size_t>(hora);
      h.glo[i] = std::max(medido.glo[inicio + i], 0.0);
      h.etrh[i] = SolNaHoraLocal(d + 1, hora, desvio, *medido.latitude).etrh;
    }
  }
  return R::ok(std::move(h));
}

}  // namespace quorvant
