#pragma once
// The rules of the results window's hourly chart: the five series it plots, the vertical
// range that holds them, and the record under the mouse that value reading reports.
#include <array>

#include "generation/ano_climatico.h"

namespace quorvant {

// The chart's series in plotting order: four hourly irradiations (Wh/m²) and the air
// temperature (°C).
enum class SerieGrafico { Global, Direta, Difusa, Inclinada, Temperatura };
inline constexpr int kSeriesGrafico = 5;

// Value of record i (0..8759) of a series: serie_glo, serie_tiltdir, serie_tiltdif,
// serie_tiltrad, or serie_temp10 / 10.
double ValorSerieGrafico(const DadosAnoClimatico& dados, SerieGrafico serie, int i);

// Vertical range of the chart, value at the bottom and at the top.
struct FaixaVertical {
  double base = 0, topo = 0;
};

// The range for the checked series (indexed as SerieGrafico; the temperature is shown
// alone): 0 to 1000 Wh/m², or 0 to 50 °C, widened to the next whole 100 Wh/m² or 5 °C
// when some hour of the year lies outside, so no hour is cut off.
FaixaVertical FaixaVerticalGrafico(const DadosAnoClimatico& dados, const std::array<bool, kSeriesGrafico>& marcadas);

// The record that value reading reports for the hour x under the mouse: the nearest
// whole hour (halves to even), held within 0..8759.
int HoraDoRegistro(double x);

}  // namespace quorvant
