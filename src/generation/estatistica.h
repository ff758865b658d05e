#pragma once
// Factorial, the error function by its series, and its tabulated inverse.
#include <array>
#include <cstdint>

#include "generation/aleatorio.h"

namespace quorvant {

inline constexpr int kEntradasTabelaErro = 201;
using TabelaFuncaoErro = std::array<float, kEntradasTabelaErro>;

// n! by repeated multiplication; 0! = 1.
double Fatorial(int16_t n);

// Error function: 31 terms of its series, times 2 and divided by 1.77245 (single).
double FuncaoErro(double x);

// Entry i = FuncaoErro(x_i) in single precision, x from -1.5 in steps of 0.015
// accumulated in double precision while x <= 1.5 (201 entries).
TabelaFuncaoErro MontaTabelaErro();

// The table, built once on first use and never changed afterwards.
const TabelaFuncaoErro& TabelaErro();

// Abscissa of the table entry nearest to y (ties: the lowest abscissa); 0 for y = 0.
double InversaFuncaoErro(double y);

// Standard normal deviates from a uniform source (Box-Muller: two uniforms give two
// deviates; the second is kept for the next call).
class GeradorNormal {
 public:
  explicit GeradorNormal(FonteAleatoria& fonte) : fonte_(fonte) {}
  double Proximo();

 private:
  FonteAleatoria& fonte_;
  bool guardado_ = false;
  double proximo_ = 0;
};

}  // namespace quorvant
