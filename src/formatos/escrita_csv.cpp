/*
 * Builds the plain CSV text of the year. It writes a column line whose tail depends on what
 * OpcoesEscrita holds, then one row per hour. Each row has the ISO start time, the rounded
 * irradiations and temperature, and then either the hourly complementary columns or the month's
 * humidity. DeslocamentoIso is computed once per call and appended to every timestamp, since all
 * hours share the location's zone.
 */
#include "formatos/escrita_csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "formatos/texto_formatos.h"

namespace quorvant {

std::string DeslocamentoIso(int fuso) {
  char b[16];
  std::snprintf(b, sizeof b, "%c%02d:00", fuso < 0 ? '-' : '+', fuso < 0 ? -fuso : fuso);
  return b;
}

std::string TextoCsv(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string t;
  t.reserve(horas.size() * 90 + 256);
  t += kColunasCsv;
  // The complementary columns are written only when there is exactly one complementary value per
  // hour; any other count falls back to the humidity column, or to none.
  const bool completo = !opcoes.clima.empty() && opcoes.clima.size() == horas.size();
  const bool comChuva = completo && std::any_of(opcoes.clima.begin(), opcoes.clima.end(), [](const HoraClimaComplementar& k) {
                          return !std::isnan(k.precipitacaoMm);
                        });
  if (completo) t += std::string(",") + kColunasCsvComplementares + (comChuva ? ",Chuva_mm\r\n" : "\r\n");
  else t += opcoes.umidade ? ",URel_pct\r\n" : "\r\n";
  const std::string deslocamento = DeslocamentoIso(local.fuso);
  char inicio[32];
  for (size_t i = 0; i < horas.size(); ++i) {
    const HoraLocal& h = horas[i];
    const ComponentesArredondadas c = Arredonda(h, 0.1);
    // The run's year counter k is written as 2000 + k, so year 1 appears as 2001.
    std::snprintf(inicio, sizeof inicio, "%04d-%02d-%02dT%02d:00", 2000 + h.ano, h.mes, h.dia, h.hora);
    t += inicio + deslocamento;
    // DIR from the rounded DNI, so that GLO = DIR + DIF within the rounding of one decimal.
    const double valores[] = {c.glo,     c.glo - c.dif, c.dif,     c.dni,     h.etrh,        h.tiltRad,
                              h.tiltDir, h.tiltDif,     h.tiltAlb, h.temperatura};
    for (double v : valores) t += "," + TextoFixo(v, 1);
    if (completo) {
      const HoraClimaComplementar& k = opcoes.clima[i];
      const ComplementoEscrito e = ComplementoArredondado(k, h.temperatura);
      t += "," + TextoFixo(e.orvalhoC, 1) + "," + TextoFixo(e.umidadePct, 1) + "," + TextoFixo(k.pressaoPa / 100.0, 1) +
           "," + TextoFixo(e.ventoMs, 1) + "," + std::to_string(e.direcaoGraus) + "," + std::to_string(k.coberturaTotal) + "," +
           std::to_string(k.coberturaOpaca) + "," + TextoFixo(k.infravermelhoWhm2, 1);
      // A rainless hour keeps an empty field, so every row has the same number of commas once the
      // rain column exists.
      if (comChuva) t += "," + (std::isnan(k.precipitacaoMm) ? std::string() : TextoFixo(k.precipitacaoMm, 1));
    } else if (opcoes.umidade) {
      t += "," + std::to_string((*opcoes.umidade)[static_cast<size_t>(h.mes - 1)]);
    }
    t += "\r\n";
  }
  return t;
}

}  // namespace quorvant
