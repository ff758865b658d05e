#pragma once
// Geometry of the twelve-month bar chart, in twips with y growing downwards: bar boxes,
// guide lines, frame and scale labels for a chart of W x H (single-precision arithmetic).
#include <array>
#include <string>

namespace quorvant {

struct BarraGrafAno {
  float x = 0;        // left edge; the bar spans x ... x + largura
  float largura = 0;  // bar pitch b
  float topo = 0;     // H - 5 - v k: top of the outline (below the baseline for negative values)
  float base = 0;     // H - 5: the baseline
  bool cheia = false;           // filled with the bar colour (values from 0 up)
  float preencheTopo = 0;       // the filled box reaches from just above the top ...
  float preencheBase = 0;       // ... to just below the baseline
};

struct RotuloGrafAno {
  std::string texto;
  float x = 0;  // top-left corner of the text
  float y = 0;
};

struct GeometriaGrafAno {
  float passo = 0;   // b
  float escala = 0;  // k, twips per unit
  std::array<BarraGrafAno, 12> barras;
  std::array<float, 4> guias{};  // y of the guide lines, from x = 355 to W - 5
  float guiaEsquerda = 355;
  float guiaDireita = 0;
  // Frame from (355, H - 5) to (W - 10, 5).
  float molduraEsquerda = 355, molduraBase = 0, molduraDireita = 0, molduraTopo = 5;
  std::array<RotuloGrafAno, 5> rotulos;  // Maximo, 3/4, 1/2, 1/4 and 0 of the scale
};

// maximoRotulos is the value the labels are made from (it may still be 0); the bars use
// maximoEscala (never 0). alturaNove and alturaZero are the heights of "9" and "0".
// A negative `minimo` puts it at the bottom of the frame instead of 0: the bars stand on
// the zero line, those below it filled too, and the labels run from minimo to the top.
GeometriaGrafAno CalculaGeometriaGrafAno(float W, float H, float maximoRotulos, float maximoEscala,
                                         const std::array<float, 12>& valores, float alturaNove,
                                         float alturaZero, float minimo = 0);

// Bottom and top of a chart whose usual scale is 0 to `maximo` (the temperatures): the
// same while no value is below zero; otherwise the scale moves down by quarters of
// `maximo` until the lowest value fits, keeping its height unless the highest value
// needs more room.
struct FaixaGrafAno {
  float minimo = 0, maximo = 0;
};
FaixaGrafAno FaixaComNegativos(const std::array<float, 12>& valores, float maximo);

}  // namespace quorvant
