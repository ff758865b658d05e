#pragma once
// The numbers of the data tables and of the export files: for each month, the mean
// daily irradiation and the mean irradiation of the hours 4..21, of the global
// horizontal, of the beam and diffuse irradiation on the collector surface (or on the
// horizontal, when the tables follow a chart showing that plane) and of the total on
// the collector surface.
#include <array>
#include <string>
#include <vector>

#include "generation/ano_climatico.h"

namespace quorvant {

// Columns of the tables and of the export files, in this order.
inline constexpr int kColunasValores = 4;  // Global, Direta, Difusa, Total

// The plane of the direct and diffuse columns. Global is always on the horizontal and
// the total always on the collector surface.
enum class PlanoComponentes { Inclinado, Horizontal };

// Captions of the four value columns, each naming its plane: "Global horizontal",
// "Direta inclinada" (or "Direta horizontal"), "Difusa inclinada" (or "Difusa
// horizontal"), "Total inclinada".
std::array<const char*, kColunasValores> NomesColunasValores(PlanoComponentes plano);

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
// serie_tiltrad; serie_dir and serie_dif for the horizontal plane); hours 0..3 and
// 22..23 are summed but never listed.
TabelasResultados CalculaTabelas(const DadosAnoClimatico& dados,
                                 PlanoComponentes plano = PlanoComponentes::Inclinado);

// Text of a rectangular block of cells for the clipboard: every cell followed by a tab,
// every row followed by CR LF.
std::string TextoBlocoCelulas(const std::vector<std::vector<std::string>>& linhas);

}  // namespace quorvant
