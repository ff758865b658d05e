#pragma once
// The numbers of the data tables and of the export files: for each month, the mean
// daily irradiation and the mean irradiation of the hours 4..21, of the global
// horizontal and of the beam, diffuse and total irradiation on the collector surface.
#include <array>
#include <string>
#include <vector>

#include "generation/ano_climatico.h"

namespace quorvant {

// Columns of the tables and of the export files, in this order.
inline constexpr int kColunasValores = 4;  // Global, Direta, Difusa, Inclinada

struct LinhaTabelaHoraria {
  int mes = 0;                                         // 1..12
  int hora = 0;                                        // 4..21
  std::array<long long, kColunasValores> valores{};    // Wh/m², rounded half to even
};

struct LinhaTabelaDiaria {
  int mes = 0;
  std::array<double, kColunasValores> valores{};       // kWh/m² per day, unrounded
};

struct TabelasResultados {
  std::vector<LinhaTabelaHoraria> horaria;  // 12 × 18 rows, month by month
  std::vector<LinhaTabelaDiaria> diaria;    // 12 rows
};

// One pass over the records in file order (serie_glo, serie_tiltdir, serie_tiltdif,
// serie_tiltrad); hours 0..3 and 22..23 are summed but never listed.
TabelasResultados CalculaTabelas(const DadosAnoClimatico& dados);

// Text of a rectangular block of cells for the clipboard: every cell followed by a tab,
// every row followed by CR LF.
std::string TextoBlocoCelulas(const std::vector<std::vector<std::string>>& linhas);

}  // namespace quorvant
