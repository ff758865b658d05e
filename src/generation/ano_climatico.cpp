#include "generation/ano_climatico.h"

#include "generation/formato_numerico.h"

namespace quorvant {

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
    if (c == ',') c = ';';
    else if (c == '"') c = '\'';
    else if (c == '\r' || c == '\n') c = ' ';
  }
  return nome;
}

namespace {

std::string SemVirgula(std::string_view texto) {
  std::string s(texto);
  for (char& c : s) {
    if (c == ',') c = '.';
  }
  return NomeSeguroCabecalho(std::move(s));
}

}  // namespace

std::string LinhaCabecalho(std::string_view numAnos, std::string_view nome, std::string_view azimute,
                           std::string_view inclinacao, std::string_view latitude, std::string_view longitude) {
  return "Num_anos=" + SemVirgula(numAnos) + ",Nome=" + NomeSeguroCabecalho(std::string(nome)) +
         ",Azimute=" + SemVirgula(azimute) + ",Inclinação=" + SemVirgula(inclinacao) +
         ",Latitude=" + SemVirgula(latitude) + ",Longitude=" + SemVirgula(longitude);
}

void AnexaLinhaGerada(std::string& saida, const classLinha& l, int16_t tiltDir, int16_t tiltDif, int16_t tiltAlb) {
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
