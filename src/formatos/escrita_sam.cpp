/*
 * Writes the SAM CSV text: a site header filled from LocalFormato, a column line that grows with
 * what OpcoesEscrita holds, and one row per hour of rounded irradiation and temperature. The
 * complementary columns need exactly one value per hour; otherwise the monthly humidity column, or
 * nothing, follows Tdry.
 */
#include "formatos/escrita_sam.h"

#include <algorithm>

#include "core/conversao.h"
#include "core/texto_decimal.h"
#include "formatos/texto_formatos.h"

namespace quorvant {

std::string TextoSam(std::span<const HoraLocal> horas, const LocalFormato& local, const OpcoesEscrita& opcoes) {
  std::string t;
  t.reserve(horas.size() * 40 + 512);
  // Both zone fields use the same whole-hour offset, since the timestamps are local standard time.
  const std::string fuso = std::to_string(local.fuso);
  t += "Source,Location ID,City,State,Country,Latitude,Longitude,Time Zone,Elevation,Local Time Zone\n";
  t += std::string(opcoes.arquivoMedido.empty() ? kFonteAnoSintetico : kFonteAnoMedido) + ",-," +
       TextoAscii(CidadeDoLocal(local)) + "," + (local.sigla.empty() ? std::string("-") : local.sigla) + "," +
       TextoAscii(PaisDoLocal(local)) + "," + TextoFixo(local.latitude, 2) + "," +
       TextoFixo(-local.longitude, 2) + "," + fuso + "," + TextoInteiro(local.elevacao) + "," + fuso + "\n";
  const bool completo = !opcoes.clima.empty() && opcoes.clima.size() == horas.size();
  if (completo) t += std::string("Year,Month,Day,Hour,Minute,GHI,DNI,DHI,Tdry,") + kColunasSamComplementares + "\n";
  else t += opcoes.umidade ? "Year,Month,Day,Hour,Minute,GHI,DNI,DHI,Tdry,RH\n" : "Year,Month,Day,Hour,Minute,GHI,DNI,DHI,Tdry\n";
  for (size_t i = 0; i < horas.size(); ++i) {
    const HoraLocal& h = horas[i];
    const ComponentesArredondadas c = Arredonda(h, 1.0);
    // Unlike EPW, the hour is written as its start, 0..23, with minute 0.
    t += std::to_string(2000 + h.ano) + "," + std::to_string(h.mes) + "," + std::to_string(h.dia) + "," +
         std::to_string(h.hora) + ",0," + TextoInteiro(c.glo) + "," + TextoInteiro(c.dni) + "," + TextoInteiro(c.dif) +
         "," + TextoFixo(h.temperatura, 1);
    if (completo) {
      const HoraClimaComplementar& k = opcoes.clima[i];
      const ComplementoEscrito e = ComplementoArredondado(k, h.temperatura);
      // Pressure goes from Pa to mbar by dividing by 100 and is written whole; 101325 Pa becomes
      // 1013.
      t += "," + TextoFixo(e.orvalhoC, 1) + "," + TextoFixo(e.umidadePct, 1) + "," + TextoInteiro(k.pressaoPa / 100.0) +
           "," + TextoFixo(e.ventoMs, 1) + "," + std::to_string(e.direcaoGraus) + "," + TextoFixo(opcoes.albedo, 2);
    } else if (opcoes.umidade) {
      t += "," + std::to_string((*opcoes.umidade)[static_cast<size_t>(h.mes - 1)]);
    }
    t += "\n";
  }
  return t;
}

}  // namespace quorvant
