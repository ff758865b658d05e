#include "formatos/escrita_csv.h"

#include <cstdio>

#include "core/texto_decimal.h"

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
  t += opcoes.umidade ? ",URel_pct\r\n" : "\r\n";
  const std::string deslocamento = DeslocamentoIso(local.fuso);
  char inicio[32];
  for (const HoraLocal& h : horas) {
    const ComponentesArredondadas c = Arredonda(h, 0.1);
    std::snprintf(inicio, sizeof inicio, "%04d-%02d-%02dT%02d:00", 2000 + h.ano, h.mes, h.dia, h.hora);
    t += inicio + deslocamento;
    // DIR from the rounded DNI, so that GLO = DIR + DIF within the rounding of one decimal.
    const double valores[] = {c.glo,     c.glo - c.dif, c.dif,     c.dni,     h.etrh,        h.tiltRad,
                              h.tiltDir, h.tiltDif,     h.tiltAlb, h.temperatura};
    for (double v : valores) t += "," + TextoFixo(v, 1);
    if (opcoes.umidade) t += "," + std::to_string((*opcoes.umidade)[static_cast<size_t>(h.mes - 1)]);
    t += "\r\n";
  }
  return t;
}

}  // namespace quorvant
