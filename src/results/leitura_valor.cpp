#include "results/leitura_valor.h"

#include <string>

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

std::string NomeSeguroArquivo(std::string_view nome) {
  std::string seguro;
  for (const char c : nome) {
    const bool proibido = c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
                          c == '>' || c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    seguro += proibido ? '_' : c;
  }
  const auto inicio = seguro.find_first_not_of(" .");
  if (inicio == std::string::npos) return "DadosClima";
  return seguro.substr(inicio, seguro.find_last_not_of(" .") - inicio + 1);
}

std::string DoisDigitos(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? std::string(2 - t.size(), '0') + t : t;
}

}  // namespace

std::string TextoValorLido(double valor, bool temperatura) {
  if (temperatura) return "Temperatura  = " + UmaCasaUsuario(valor) + " °C";
  return "Radiação  = " + UmaCasaUsuario(valor) + " Wh/m²";
}

std::string TextoDiaHora(int hora) {
  // Day 0 of the chart's hours is 1 January 1900 (a year of 365 days), 25567 days before
  // 1 January 1970.
  long long dia = hora / 24;
  int horaDoDia = hora % 24;
  if (horaDoDia < 0) {
    horaDoDia += 24;
    --dia;
  }
  int ano = 0, mes = 0, diaDoMes = 0;
  DataCivil(dia - 25567, ano, mes, diaDoMes);
  return DoisDigitos(diaDoMes) + "/" + DoisDigitos(mes) + " " + std::to_string(horaDoDia) + "h";
}

std::string NomeCopiaProposto(std::string_view localidade, int dia, int mes, int ano) {
  return NomeSeguroArquivo(localidade) + " " + std::to_string(dia) + "-" + std::to_string(mes) + "-" +
         std::to_string(ano) + ".met";
}

}  // namespace quorvant
