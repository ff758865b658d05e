#include "results/leitura_valor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "results/formato_resultados.h"

namespace quorvant {

namespace {

// Civil date of a day count from 1 January 1970 (proleptic Gregorian calendar).
void DataCivil(long long dias, int& ano, int& mes, int& dia) {
  dias += 719468;
  const long long era = (dias >= 0 ? dias : dias - 146096) / 146097;
  const long long doe = dias - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  dia = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  mes = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  ano = static_cast<int>(yoe + era * 400 + (mes <= 2 ? 1 : 0));
}

std::string DoisDigitos(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

}  // namespace

std::string TextoValorLido(double valor, bool temperatura) {
  if (temperatura) return "Temperatura  = " + UmaCasaUsuario(valor) + " °C";
  return "Radiação  = " + UmaCasaUsuario(valor) + " kWh";
}

std::string TextoDiaHora(double horas) {
  if (!std::isfinite(horas)) horas = 0;
  horas = std::clamp(horas, -1e12, 1e12);  // far beyond any chart range; keeps the count in range
  // Day 0 of the chart's hours is 1 January 1900, 25567 days before 1 January 1970.
  const double segundosTotais = std::round(horas * 3600.0);
  const long long segundos = static_cast<long long>(segundosTotais);
  long long diaRelativo = segundos / 86400;
  long long segundoDoDia = segundos % 86400;
  if (segundoDoDia < 0) {
    segundoDoDia += 86400;
    --diaRelativo;
  }
  int ano = 0, mes = 0, dia = 0;
  DataCivil(diaRelativo - 25567, ano, mes, dia);
  const int hora = static_cast<int>(segundoDoDia / 3600);
  const int minuto = static_cast<int>(segundoDoDia % 3600 / 60);
  return "Dia " + DoisDigitos(dia) + "/" + DoisDigitos(mes) + " Hora " + DoisDigitos(hora) + ":" + DoisDigitos(minuto);
}

std::string NomeCopiaProposto(std::string_view localidade, int dia, int mes, int ano) {
  return std::string(localidade) + " " + std::to_string(dia) + "-" + std::to_string(mes) + "-" + std::to_string(ano);
}

}  // namespace quorvant
