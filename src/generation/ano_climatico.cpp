/*
 * Builds the hourly arrays of one climate year and the text of a climate-year file. LinhaCabecalho
 * makes the header line, cleaning the name with NomeSeguroCabecalho and formatting the numbers
 * with TextoNumeroCabecalho. AnexaLinhaGerada appends one generated record to a string the caller
 * owns. Nothing here touches a file, and no line break is written: the caller ends each line.
 */
#include "generation/ano_climatico.h"

#include <charconv>
#include <cmath>

#include "generation/formato_numerico.h"

namespace quorvant {

// Every series, the re-orientation work arrays included, starts with kHorasPorAno zeros, so index
// i can be written directly for hour i.
DadosAnoClimatico::DadosAnoClimatico()
    : serie_ano(kHorasPorAno),
      serie_mes(kHorasPorAno),
      serie_dia(kHorasPorAno),
      serie_hora(kHorasPorAno),
      serie_etrh(kHorasPorAno),
      serie_glo(kHorasPorAno),
      serie_dir(kHorasPorAno),
      serie_dif(kHorasPorAno),
      serie_tiltrad(kHorasPorAno),
      serie_modif(kHorasPorAno),
      serie_cosang(kHorasPorAno),
      serie_costz(kHorasPorAno),
      serie_temp10(kHorasPorAno),
      serie_tiltdir(kHorasPorAno),
      serie_tiltdif(kHorasPorAno),
      serie_tiltalb(kHorasPorAno),
      serie_dir_incl(kHorasPorAno),
      serie_dif_incl(kHorasPorAno),
      serie_alb_incl(kHorasPorAno),
      serie_modif_calc(kHorasPorAno) {}

std::string NomeSeguroCabecalho(std::string nome) {
  for (char& c : nome) {
    // A comma would split the name into extra header fields, and a line break would split the
    // header line itself.
    if (c == ',') c = ';';
    else if (c == '"') c = '\'';
    else if (c == '\r' || c == '\n') c = ' ';
  }
  return nome;
}

std::string TextoNumeroCabecalho(double valor) {
  // Both −0 and non-finite values become 0, so the header never shows "-0", "inf" or "nan".
  if (valor == 0 || !std::isfinite(valor)) valor = 0;
  // Fixed notation of the largest double needs a little over 300 characters, so 400 always fits
  // and to_chars cannot fail.
  char buf[400];
  const auto fim = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed).ptr;
  return std::string(buf, fim);
}

std::string LinhaCabecalho(const CabecalhoAno& c, SinalInclinacao sinal) {
  double inclinacao = c.superficie.inclinacaoGraus;
  // Latitude −23.5 with tilt 20 writes −20, and latitude 0 writes 0 whatever the tilt.
  if (sinal == SinalInclinacao::DaLatitude) inclinacao = c.latitudeGraus < 0 ? -inclinacao : c.latitudeGraus > 0 ? inclinacao : 0;
  return "Num_anos=" + std::to_string(c.anos) + ",Nome=" + NomeSeguroCabecalho(c.nome) +
         ",Azimute=" + TextoNumeroCabecalho(c.superficie.azimuteGraus) + ",Inclinação=" +
         TextoNumeroCabecalho(inclinacao) + ",Latitude=" + TextoNumeroCabecalho(c.latitudeGraus) +
         ",Longitude=" + TextoNumeroCabecalho(c.longitudeGraus);
}

void AnexaLinhaGerada(std::string& saida, const classLinha& l, int16_t tiltDir, int16_t tiltDif, int16_t tiltAlb) {
  // Nine integers each followed by a comma, then the three floats separated by commas. The last
  // four integers are each preceded by a comma, giving the 16 columns of kColunasGerado with no
  // trailing comma.
  const long long inteiros[] = {l.Year, l.Month, l.Day, l.Hour, l.ETRH, l.GLO, l.DIR, l.DIF, l.TiltRad};
  for (long long v : inteiros) {
    AnexaInteiro(saida, v);
    saida += ',';
  }
  AnexaSimples(saida, l.Modif);
  saida += ',';
  AnexaSimples(saida, l.CosAng);
  saida += ',';
  AnexaSimples(saida, l.CosTz);
  for (long long v : {static_cast<long long>(l.Temp10), static_cast<long long>(tiltDir),
                      static_cast<long long>(tiltDif), static_cast<long long>(tiltAlb)}) {
    saida += ',';
    AnexaInteiro(saida, v);
  }
}

}  // namespace quorvant
