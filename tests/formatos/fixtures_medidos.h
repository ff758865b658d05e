#pragma once
// Small measured years written in the four layouts the readers take, and edits that
// break them one rule at a time. The year is the same in every layout: hour i (0..8759,
// local standard time, 365 days) has a whole global and diffuse irradiation, a
// temperature with one decimal and a whole relative humidity, so every layout writes
// the values exactly.
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendario.h"

namespace fixtures {

inline int Hora(int i) { return i % 24; }

// Sun from 6 to 18 h; days differ a little so no two days are the same.
inline double Glo(int i) {
  const int h = Hora(i), d = i / 24;
  if (h < 6 || h > 17) return 0;
  const int meio = h < 12 ? h - 5 : 18 - h;  // 1..6
  return 90.0 * meio + d % 7;
}
inline double Dif(int i) { return Glo(i) == 0 ? 0 : 40.0 + Hora(i); }
inline double Temp(int i) { return 15.0 + 0.5 * Hora(i) + (i / 24 % 10) / 10.0; }
inline double Umid(int i) { return 50.0 + Hora(i); }

struct Data {
  int mes, dia, hora;  // hora 0..23, the start of the hour
};

// The records of a year in order; with `bissexto` a 29 February (with the values of
// 28 February) between 28 February and 1 March.
inline std::vector<std::pair<Data, int>> Registros(bool bissexto = false) {
  std::vector<std::pair<Data, int>> r;
  int i = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= quorvant::DiasNoMes(m); ++d) {
      for (int h = 0; h < 24; ++h, ++i) r.push_back({{m, d, h}, i});
      if (bissexto && m == 2 && d == 28)
        for (int h = 0; h < 24; ++h) r.push_back({{2, 29, h}, i - 24 + h});
    }
  return r;
}

inline std::string Num(double v, int casas) {
  char b[32];
  std::snprintf(b, sizeof b, "%.*f", casas, v);
  return b;
}

// EPW of a site at 29.62 S, 50.83 W, UTC−3. Records begin on line 9.
inline std::string Epw(bool bissexto = false) {
  std::string t =
      "LOCATION,Fazenda Teste,RS,BRA,teste,-,-29.62,-50.83,-3.0,47.0\r\n"
      "DESIGN CONDITIONS,0\r\nTYPICAL/EXTREME PERIODS,0\r\nGROUND TEMPERATURES,0\r\n"
      "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\r\nCOMMENTS 1,fixture\r\nCOMMENTS 2,fixture\r\n"
      "DATA PERIODS,1,1,Data,Sunday, 1/1,12/31\r\n";
  for (const auto& [d, i] : Registros(bissexto)) {
    t += "1999," + std::to_string(d.mes) + "," + std::to_string(d.dia) + "," + std::to_string(d.hora + 1) + ",60,?9," +
         Num(Temp(i), 1) + ",99.9," + Num(Umid(i), 0) + ",101300,9999,9999,9999," + Num(Glo(i), 0) + "," +
         Num(Glo(i) - Dif(i), 0) + "," + Num(Dif(i), 0) +
         ",999999,999999,999999,9999,999,999,99,99,9999,99999,9,999999999,999,.999,999,99,999,999,99\r\n";
  }
  return t;
}

// SAM CSV (NSRDB layout) of a site at 9.97 S, 67.81 W, UTC−5, columns in an order of
// their own and an extra one. Records begin on line 4.
inline std::string Sam(bool bissexto = false) {
  std::string t =
      "Source,Location ID,City,State,Country,Latitude,Longitude,Time Zone,Elevation,Local Time Zone\n"
      "NSRDB,123,Rio Branco,AC,Brazil,-9.97,-67.81,-5,150,-5\n"
      "Year,Month,Day,Hour,Minute,Temperature,DHI,GHI,DNI,Wind Speed,Relative Humidity\n";
  for (const auto& [d, i] : Registros(bissexto)) {
    t += "2019," + std::to_string(d.mes) + "," + std::to_string(d.dia) + "," + std::to_string(d.hora) + ",30," +
         Num(Temp(i), 1) + "," + Num(Dif(i), 0) + "," + Num(Glo(i), 0) + ",0,1.5," + Num(Umid(i), 0) + "\n";
  }
  return t;
}

// TMY3 of a site at 15.6 S, 56.1 W, UTC−4, with the published column names (a few of
// them). Records begin on line 3.
inline std::string Tmy3(bool bissexto = false) {
  std::string t =
      "833620,\"CUIABA, MARECHAL RONDON\",MT,-4.0,-15.600,-56.100,182\n"
      "Date (MM/DD/YYYY),Time (HH:MM),ETR (W/m^2),GHI (W/m^2),GHI source,DNI (W/m^2),DHI (W/m^2),"
      "Dry-bulb (C),RHum (%),Pressure (mbar)\n";
  char data[16];
  for (const auto& [d, i] : Registros(bissexto)) {
    std::snprintf(data, sizeof data, "%02d/%02d/1996", d.mes, d.dia);
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d:00", d.hora + 1);
    t += std::string(data) + "," + hora + ",0," + Num(Glo(i), 0) + ",1,0," + Num(Dif(i), 0) + "," + Num(Temp(i), 1) +
         "," + Num(Umid(i), 0) + ",1010\n";
  }
  return t;
}

// The program's plain CSV (no position), UTC−3. Records begin on line 2.
inline std::string Csv(bool bissexto = false, int anos = 1) {
  std::string t = "inicio,GLO_Wh_m2,DIR_Wh_m2,DIF_Wh_m2,Temp_C,URel_pct\r\n";
  char inicio[40];
  for (int a = 1; a <= anos; ++a)
    for (const auto& [d, i] : Registros(bissexto)) {
      std::snprintf(inicio, sizeof inicio, "%04d-%02d-%02dT%02d:00-03:00", 2000 + a, d.mes, d.dia, d.hora);
      t += std::string(inicio) + "," + Num(Glo(i), 1) + "," + Num(Glo(i) - Dif(i), 1) + "," + Num(Dif(i), 1) + "," +
           Num(Temp(i), 1) + "," + Num(Umid(i), 0) + "\r\n";
    }
  return t;
}

// INMET station file of São Paulo (UTC−3), Latin-1, one calendar year of rows stamped in
// UTC: `antigo` the layout up to 2018 (2015, -9999 for missing), else the one from 2019
// (2024 when `bissexto`, else 2023; empty fields). The row stamped u hours after
// 1 January 00:00 UTC holds the irradiation (kJ/m²) of local hour InmetHora(u) and the
// instantaneous values of its end; a row of a local 29 February holds those of
// 28 February. Night irradiation is written 0. Records begin on line 10; the irradiation
// is field 6 and the dry bulb field 7.
inline int InmetHora(int u, bool bissexto) {
  const int total = bissexto ? 8784 : 8760;
  int k = ((u - 4) % total + total) % total;  // local hour [k, k+1) ends at UTC stamp u
  if (bissexto && k >= 60 * 24) k -= 24;
  else if (bissexto && k >= 59 * 24) k -= 24;
  return k;
}
// The instantaneous dry bulb at the end of local hour i.
inline double InmetTemp(int i) { return 15.0 + 0.5 * Hora(i) + (i / 24 % 10) / 10.0; }
inline std::string Virgula(std::string t) {
  for (char& c : t)
    if (c == '.') c = ',';
  if (t.rfind("0,", 0) == 0) t.erase(0, 1);  // ",8", as the station files write it
  return t;
}
inline std::string Inmet(bool antigo, bool bissexto = false) {
  const int anoCivil = antigo ? 2015 : (bissexto ? 2024 : 2023);
  std::string t = antigo ? "REGI\xC3O:;SE\nUF:;SP\nESTA\xC7\xC3O:;SAO PAULO - MIRANTE\nCODIGO (WMO):;A701\n"
                           "LATITUDE:;-23,5\nLONGITUDE:;-46,62\nALTITUDE:;792,06\nDATA DE FUNDA\xC7\xC3O (YYYY-MM-DD):;2006-07-25\n"
                           "DATA (YYYY-MM-DD);HORA (UTC);"
                         : "REGI?O:;SE\nUF:;SP\nESTAC?O:;SAO PAULO - MIRANTE\nCODIGO (WMO):;A701\n"
                           "LATITUDE:;-23,5\nLONGITUDE:;-46,62\nALTITUDE:;785,64\nDATA DE FUNDAC?O:;25/07/06\n"
                           "Data;Hora UTC;";
  t += "PRECIPITA\xC7\xC3O TOTAL, HOR\xC1RIO (mm);PRESSAO ATMOSFERICA AO NIVEL DA ESTACAO, HORARIA (mB);"
       "PRESS\xC3O ATMOSFERICA MAX.NA HORA ANT. (AUT) (mB);PRESS\xC3O ATMOSFERICA MIN. NA HORA ANT. (AUT) (mB);";
  t += antigo ? "RADIACAO GLOBAL (KJ/m\xB2);" : "RADIACAO GLOBAL (Kj/m\xB2);";
  t += "TEMPERATURA DO AR - BULBO SECO, HORARIA (\xB0" "C);TEMPERATURA DO PONTO DE ORVALHO (\xB0" "C);"
       "TEMPERATURA M\xC1XIMA NA HORA ANT. (AUT) (\xB0" "C);TEMPERATURA M\xCDNIMA NA HORA ANT. (AUT) (\xB0" "C);"
       "TEMPERATURA ORVALHO MAX. NA HORA ANT. (AUT) (\xB0" "C);TEMPERATURA ORVALHO MIN. NA HORA ANT. (AUT) (\xB0" "C);"
       "UMIDADE REL. MAX. NA HORA ANT. (AUT) (%);UMIDADE REL. MIN. NA HORA ANT. (AUT) (%);"
       "UMIDADE RELATIVA DO AR, HORARIA (%);VENTO, DIRE\xC7\xC3O HORARIA (gr) (\xB0 (gr));VENTO, RAJADA MAXIMA (m/s);"
       "VENTO, VELOCIDADE HORARIA (m/s);\n";
  const int total = bissexto ? 8784 : 8760;
  char data[40];
  for (int u = 0; u < total; ++u) {
    int dia = u / 24 + 1, mes = 1;
    while (dia > (mes == 2 && bissexto ? 29 : quorvant::DiasNoMes(mes))) dia -= (mes == 2 && bissexto ? 29 : quorvant::DiasNoMes(mes)), ++mes;
    if (antigo) std::snprintf(data, sizeof data, "%04d-%02d-%02d;%02d:00;", anoCivil, mes, dia, u % 24);
    else std::snprintf(data, sizeof data, "%04d/%02d/%02d;%02d00 UTC;", anoCivil, mes, dia, u % 24);
    const int i = InmetHora(u, bissexto);
    const double temp = InmetTemp(i);  // at this row's instant, the end of local hour i
    t += std::string(data) + "0;925,5;925,9;925,1;" + Virgula(Num(Glo(i) * 3.6, 1)) + ";" + Virgula(Num(temp, 1)) + ";" +
         Virgula(Num(temp - 5, 1)) + ";1;1;1;1;90;40;" + Num(Umid(i), 0) + ";120;5,2;" + Virgula(Num(0.8 + (u % 3), 1)) +
         ";\n";
  }
  return t;
}

// --- Edits. Lines are numbered from 1; a line keeps its CR LF or LF.

inline std::vector<std::string> Linhas(const std::string& t) {
  std::vector<std::string> v;
  size_t i = 0;
  while (i < t.size()) {
    const size_t fim = t.find('\n', i);
    v.push_back(t.substr(i, fim == std::string::npos ? std::string::npos : fim + 1 - i));
    if (fim == std::string::npos) break;
    i = fim + 1;
  }
  return v;
}

inline std::string Junta(const std::vector<std::string>& v) {
  std::string t;
  for (const auto& l : v) t += l;
  return t;
}

// Line n without its line end.
inline std::string Linha(const std::string& t, int n) {
  std::string l = Linhas(t).at(static_cast<size_t>(n - 1));
  while (!l.empty() && (l.back() == '\n' || l.back() == '\r')) l.pop_back();
  return l;
}

// Line n replaced by `nova` (given without its line end).
inline std::string TrocaLinha(const std::string& t, int n, const std::string& nova) {
  auto v = Linhas(t);
  std::string& l = v.at(static_cast<size_t>(n - 1));
  const std::string fim = l.size() >= 2 && l[l.size() - 2] == '\r' ? "\r\n" : "\n";
  l = nova + fim;
  return Junta(v);
}

// Field k (0-based) of a line (with its line end) replaced.
inline std::string CampoTrocado(std::string l, int k, const std::string& valor) {
  size_t inicio = 0;
  for (int c = 0; c < k; ++c) inicio = l.find(',', inicio) + 1;
  size_t fim = l.find(',', inicio);
  if (fim == std::string::npos) fim = l.find_first_of("\r\n", inicio);
  l.replace(inicio, fim == std::string::npos ? std::string::npos : fim - inicio, valor);
  return l;
}

// Field k of line n replaced.
inline std::string TrocaCampo(const std::string& t, int n, int k, const std::string& valor) {
  auto v = Linhas(t);
  v.at(static_cast<size_t>(n - 1)) = CampoTrocado(v.at(static_cast<size_t>(n - 1)), k, valor);
  return Junta(v);
}

// Field k of every line from `primeira` to `ultima` (0: the last) replaced.
inline std::string TrocaColuna(const std::string& t, int primeira, int k, const std::string& valor, int ultima = 0) {
  auto v = Linhas(t);
  if (ultima == 0) ultima = static_cast<int>(v.size());
  for (int n = primeira; n <= ultima; ++n) v[static_cast<size_t>(n - 1)] = CampoTrocado(v[static_cast<size_t>(n - 1)], k, valor);
  return Junta(v);
}

inline std::string RemoveLinha(const std::string& t, int n) {
  auto v = Linhas(t);
  v.erase(v.begin() + (n - 1));
  return Junta(v);
}

// The text cut in the middle of line n.
inline std::string CortaNaLinha(const std::string& t, int n) {
  auto v = Linhas(t);
  v.resize(static_cast<size_t>(n));
  v.back() = v.back().substr(0, v.back().size() / 2);
  return Junta(v);
}

}  // namespace fixtures
