#pragma once
// A small deterministic climate year for the result tests, in memory and as a file of
// the generated variant. Its monthly and hourly means follow closed formulas (below) so
// the tests can state the expected numbers without summing the records.
#include <filesystem>
#include <fstream>
#include <string>

#include "core/latin1.h"
#include "generation/ano_climatico.h"
#include "solar/geometria.h"

namespace ficticio {

using quorvant::DiasNoMes;

// Hourly values of day d of month m at hour h (Wh/m², tenths of °C):
// - global horizontal: 100 + 10h + m for h = 6..17, plus 1 on the first half of the
//   days of a month with an even number of days (its hourly means end in .5), and 7 at
//   hour 23 (irradiation outside the listed hours 4..21);
// - beam on the horizontal 30m and on the surface 50m for h = 7..16;
// - diffuse on the horizontal 20 + h and on the surface 40 + h for h = 6..17;
// - total on the surface 125 + 250(m − 1) at hour 12 only (daily means 0.125, 0.375 …);
// - temperature 150 + 5h tenths.
inline double Global(int m, int d, int h) {
  double v = 0;
  if (h >= 6 && h <= 17) v = 100 + 10 * h + m + ((DiasNoMes(m) % 2 == 0 && d <= DiasNoMes(m) / 2) ? 1 : 0);
  if (h == 23) v = 7;
  return v;
}
inline double DiretaHorizontal(int m, int h) { return (h >= 7 && h <= 16) ? 30 * m : 0; }
inline double DiretaInclinada(int m, int h) { return (h >= 7 && h <= 16) ? 50 * m : 0; }
inline double DifusaHorizontal(int h) { return (h >= 6 && h <= 17) ? 20 + h : 0; }
inline double DifusaInclinada(int h) { return (h >= 6 && h <= 17) ? 40 + h : 0; }
inline double Inclinada(int m, int h) { return h == 12 ? 125 + 250 * (m - 1) : 0; }
inline double Temperatura10(int h) { return 150 + 5 * h; }

// The year, with the header of São Tomé (the one EscreveArquivo writes by default).
inline quorvant::DadosAnoClimatico Dados() {
  quorvant::DadosAnoClimatico a;
  a.cabecalho.nome = "São Tomé";
  a.cabecalho.latitudeGraus = -23.5;
  a.cabecalho.longitudeGraus = 46.62;
  a.cabecalho.superficie.inclinacaoGraus = 25;
  int r = 0;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DiasNoMes(m); ++d)
      for (int h = 0; h < 24; ++h, ++r) {
        a.serie_ano[r] = 1;
        a.serie_mes[r] = static_cast<float>(m);
        a.serie_dia[r] = static_cast<float>(d);
        a.serie_hora[r] = static_cast<float>(r);
        a.serie_etrh[r] = (h >= 6 && h <= 17) ? 900 : 0;
        a.serie_glo[r] = Global(m, d, h);
        a.serie_dir[r] = DiretaHorizontal(m, h);
        a.serie_dif[r] = DifusaHorizontal(h);
        a.serie_tiltrad[r] = Inclinada(m, h);
        a.serie_temp10[r] = static_cast<float>(Temperatura10(h));
        a.serie_tiltdir[r] = static_cast<float>(DiretaInclinada(m, h));
        a.serie_tiltdif[r] = static_cast<float>(DifusaInclinada(h));
      }
  return a;
}

// Writes the year as a climate-year file (Latin-1, CR LF); `horas` records (8760 for a
// complete year, fewer for a truncated one).
inline void EscreveArquivo(const std::filesystem::path& arquivo, const std::string& nome = "São Tomé",
                           const std::string& latitude = "-23.5", const std::string& longitude = "46.62",
                           int horas = 8760) {
  const quorvant::DadosAnoClimatico a = Dados();
  std::string s = "Num_anos=1,Nome=" + nome + ",Azimute=0,Inclinação=25,Latitude=" + latitude +
                  ",Longitude=" + longitude + "\r\n" + quorvant::kColunasGerado + "\r\n";
  auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
  for (int r = 0; r < horas; ++r) {
    s += "1," + n(a.serie_mes[r]) + "," + n(a.serie_dia[r]) + "," + std::to_string(r % 24) + "," + n(a.serie_etrh[r]) +
         "," + n(a.serie_glo[r]) + "," + n(a.serie_dir[r]) + "," + n(a.serie_dif[r]) + "," + n(a.serie_tiltrad[r]) +
         ",.9,.5,.4," + n(a.serie_temp10[r]) + "," + n(a.serie_tiltdir[r]) + "," + n(a.serie_tiltdif[r]) + ",0\r\n";
  }
  std::ofstream(arquivo, std::ios::binary) << quorvant::ParaLatin1(s);
}

// Expected mean hourly values (Wh/m², rounded half to even) of the export and tables.
inline long long GlobalHorariaEsperada(int m, int h) {
  if (h < 6 || h > 17) return 0;
  const long long base = 100 + 10 * h + m;
  // Months with an even number of days have a mean of base + 0.5: halves go to even.
  if (DiasNoMes(m) % 2 == 0) return base % 2 == 0 ? base : base + 1;
  return base;
}

// The export files of this year, UTF-8, for the location line `local`.
inline std::string HorariaEsperada(const std::string& local) {
  std::string s = "Arquivo exportado pelo Programa QUORVANT 2 - Irradiâncias Médias (W/m²)\r\n" + local +
                  "\r\nMês,Hora,Global horizontal,Direta inclinada,Difusa inclinada,Total inclinada\r\n";
  for (int m = 1; m <= 12; ++m)
    for (int h = 4; h <= 21; ++h)
      s += std::to_string(m) + "," + std::to_string(h) + "," + std::to_string(GlobalHorariaEsperada(m, h)) + "," +
           std::to_string(static_cast<int>(DiretaInclinada(m, h))) + "," +
           std::to_string(static_cast<int>(DifusaInclinada(h))) + "," + std::to_string(static_cast<int>(Inclinada(m, h))) +
           "\r\n";
  return s;
}

// Daily means: global 2.599 … 2.731, beam 0.5 m, diffuse 0.618, total 0.125 + 0.25 (m − 1)
// (exact halves of the last decimal go to the even neighbour).
inline std::string DiariaEsperada(const std::string& local) {
  return "Arquivo exportado pelo Programa QUORVANT 2 - Irradiação Média (kWh/m²/dia)\r\n" + local +
         "\r\n"
         "Mês,Global horizontal,Direta inclinada,Difusa inclinada,Total inclinada\r\n"
         "1,2.6,.5,.62,.12\r\n"
         "2,2.62,1,.62,.38\r\n"
         "3,2.62,1.5,.62,.62\r\n"
         "4,2.64,2,.62,.88\r\n"
         "5,2.65,2.5,.62,1.12\r\n"
         "6,2.67,3,.62,1.38\r\n"
         "7,2.67,3.5,.62,1.62\r\n"
         "8,2.68,4,.62,1.88\r\n"
         "9,2.7,4.5,.62,2.12\r\n"
         "10,2.71,5,.62,2.38\r\n"
         "11,2.73,5.5,.62,2.62\r\n"
         "12,2.73,6,.62,2.88\r\n";
}

// Location line of the file written by EscreveArquivo with its default header.
inline const char* kLocalizacaoPadrao = "Cidade: São Tomé; Azimute: 0; Inclinação: 25; Latitude: -23.5; Longitude: 46.62";

}  // namespace ficticio
