#pragma once
// The five hourly series of the results window, in plotting order.
#include "charts/cores.h"

namespace quorvant::ui {

struct SerieResultado {
  const char* legenda;     // caption of the check box
  const char* nome;        // name of the curve on the chart
  int vermelho, verde, azul;
  int xTwips;              // left edge of the check box
};

inline constexpr SerieResultado kSeriesResultados[5] = {
    {"Global Horizontal", "Global", 34, 139, 34, 1080},
    {"Direta Inclinada", "Direta", 255, 140, 0, 7080},
    {"Difusa Inclinada", "Difusa", 16, 78, 136, 4950},
    {"Inclinada", "Inclinada", 139, 69, 19, 3120},
    // Drawn in red rather than near-black: the plot area is black, where a
    // near-black curve would not be seen.
    {"Temperatura Ambiente", "Temperatura", 220, 60, 50, 9960},
};

inline constexpr int kSerieTemperatura = 4;

inline constexpr Cor CorSerie(int i) {
  return CorRGB(kSeriesResultados[i].vermelho, kSeriesResultados[i].verde, kSeriesResultados[i].azul);
}

}  // namespace quorvant::ui
