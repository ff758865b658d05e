#pragma once
// Every hourly record of a climate-year file (all its years), for the statistics of a
// year's quality. The loader of the results window keeps only the first year; this
// reader takes them all.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/resultado.h"
#include "generation/ano_climatico.h"

namespace quorvant {

// Records in file order: year by year, 365 days of 24 hours (month lengths fixed).
struct RegistrosClima {
  std::string nome;                // the header's site name (UTF-8)
  std::optional<double> latitude;  // degrees, south negative, when the header has one
  std::vector<double> etrh, glo, dir, dif;  // Wh/m² on the horizontal
  std::vector<double> temp;                 // °C
  std::vector<double> tiltRad, tiltDir;     // Wh/m² on the surface (TiltRad, TiltDIR); may be empty

  size_t Horas() const { return glo.size(); }
  int Anos() const { return static_cast<int>(glo.size() / kHorasPorAno); }
};

inline constexpr const char* kMensagemRegistrosIncompletos =
    "O arquivo não tem anos completos: o número de registros horários deve ser múltiplo de 8760.";

// Reads a climate-year file of either variant (Latin-1, CR LF or LF): the header, the
// column line and whole years of 16-field records, at most kMaxAnos years. Fails, with
// a message naming the line, on a missing file, a malformed record or a record count
// that is not a whole number of years.
Resultado<RegistrosClima> LeRegistrosClima(const std::filesystem::path& arquivo);

// A loaded year, with its header's name and latitude.
RegistrosClima RegistrosDoAno(const DadosAnoClimatico& dados);

}  // namespace quorvant
