#pragma once
// Monthly and hourly means of the radiation series of a loaded climate year. Records
// are taken in file order: month by month, day by day (fixed month lengths), 24 hours a
// day, so the month, day and hour columns of the data set are never consulted.
#include <array>

#include "generation/ano_climatico.h"

namespace quorvant {

// The radiation arrays of the data set the result windows show.
enum class SerieRadiacao {
  Global,            // serie_glo
  DiretaHorizontal,  // serie_dir
  DifusaHorizontal,  // serie_dif
  DiretaInclinada,   // serie_tiltdir
  DifusaInclinada,   // serie_tiltdif
  Inclinada,         // serie_tiltrad
};

// Hours of the day listed by the hourly views, tables and export: 4 to 21.
inline constexpr int kPrimeiraHoraTabela = 4;
inline constexpr int kUltimaHoraTabela = 21;
inline constexpr int kHorasTabela = kUltimaHoraTabela - kPrimeiraHoraTabela + 1;

// Value of record i (0..8759) of a series, as a double.
double ValorSerie(const DadosAnoClimatico& dados, SerieRadiacao serie, int i);

// Double-precision sums of one series, built in one pass over the 8760 records.
struct SomasAno {
  std::array<std::array<double, 24>, 12> porHora{};  // [month - 1][hour of day]
  std::array<double, 12> porMes{};                     // month totals, summed record by record
};
SomasAno SomaAno(const DadosAnoClimatico& dados, SerieRadiacao serie);

// Mean daily total of each month, kWh/m² per day: month sum / 1000 / days.
std::array<double, 12> MediasDiariasMensais(const DadosAnoClimatico& dados, SerieRadiacao serie);

// Mean hourly irradiation (Wh/m²) of month `mes` (1..12) for the hours 4..21: the sum at
// that hour over the month's days divided by the days.
std::array<double, kHorasTabela> MediasHorariasMes(const DadosAnoClimatico& dados, SerieRadiacao serie, int mes);

}  // namespace quorvant
