#pragma once
// A measured (or typical) hourly year, as the readers of outside weather files give it,
// before it becomes the program's climate-year data set (AnoDoMedido).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resultado.h"

namespace quorvant {

// Kinds of climate-year file the program opens, recognised by content.
enum class FormatoArquivoClima {
  AnoClimatico,  // the program's own DadosClima.met (or a file of unknown content)
  Epw,           // EnergyPlus Weather
  SamCsv,        // NREL SAM CSV (the NSRDB download layout)
  Tmy3,          // NREL TMY3 CSV
  CsvQuorvant,   // the plain CSV this program writes
  Inmet,         // a yearly hourly file of a Brazilian automatic station (INMET)
};

// "EPW", "SAM CSV", "TMY3", "CSV", "INMET"; "ano climático" for the program's own file.
const char* NomeFormatoArquivo(FormatoArquivoClima formato);

// One or more years of local standard (clock) time, 365 days each: hour i is the clock
// hour [i mod 24, i mod 24 + 1) of day i / 24 of the year (a 29 February is dropped by
// the readers), years one after the other.
struct AnoMedido {
  FormatoArquivoClima formato = FormatoArquivoClima::Epw;
  std::string nome;    // site name as the file gives it (UTF-8, blanks trimmed; may be empty)
  std::string estado;  // state, province or region code when the file has one
  std::string codigo;  // the station's code when the file has one ("A701")
  int anoCivil = 0;    // the calendar year of a station file's records (0 when unknown)
  std::string pais;    // country code when the file has one ("USA")
  std::optional<double> latitude;   // degrees, south negative
  std::optional<double> longitude;  // degrees, WEST POSITIVE (the program's convention)
  std::optional<double> fuso;       // hours from UTC of the file's clock (UTC−3: −3)
  std::optional<double> altitude;   // m above sea level, when the file gives it
  int anos = 1;

  // Per hour. Irradiations are the hour's sums in Wh/m² (the hour's mean in W/m²).
  std::vector<double> glo;          // global horizontal
  std::vector<double> dif;          // diffuse horizontal
  std::vector<double> temperatura;  // dry bulb, °C
  std::vector<double> umidade;      // relative humidity, %; empty when the file has none
  std::vector<int> linha;           // the line of the file each hour was read from (1-based)

  // Further measured columns, kept by the readers of station files (empty when the
  // file has none): dew point (°C), mean wind speed (m/s) and its direction (degrees
  // from north), station pressure (hPa).
  std::vector<double> orvalho, vento, direcaoVento, pressao;
  // The same columns as other formats (EPW, SAM CSV, TMY3) give them, only for exports:
  // NaN where the file has a missing code or a value out of range, never filled; empty
  // when the file has no such column.
  std::vector<double> orvalhoLido, ventoLido, direcaoLida, pressaoLida;
  // Per hour, which of its values were filled instead of measured (MarcaPreenchimento
  // bits); empty when the reader fills nothing but short gaps it does not record.
  std::vector<unsigned char> preenchida;

  size_t Horas() const { return glo.size(); }
};

// What filled an hour's value (bits of AnoMedido::preenchida).
enum MarcaPreenchimento : unsigned char {
  kGloInterpolada = 1,          // global: a short gap, linear interpolation
  kGloPerfilMensal = 2,         // global: a long gap, the month's mean hourly profile
  kTemperaturaInterpolada = 4,  // temperature: a short gap
  kTemperaturaPerfilMensal = 8, // temperature: a long gap, the month's mean profile
  kOutraPreenchida = 16,        // humidity, dew point, wind or pressure filled
};

}  // namespace quorvant
