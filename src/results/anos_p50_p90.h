#pragma once
// The years of a multi-year climate file summed: each year's total global horizontal
// irradiation and plane-of-array irradiation, and the P50 and P90 of those totals (the
// value reached in 50 % and 90 % of years), empirical and assuming a normal law.
#include <optional>
#include <vector>

namespace quorvant {

struct RegistrosClima;

// Fewer years than this are too few for an empirical P90 (its tenth percentile falls
// between the two driest years or outside the years).
inline constexpr int kAnosMinimosP90 = 10;
// The standard normal quantile of 10 %: P90 = mean - 1.2816 · sd.
inline constexpr double kQuantilNormal90 = 1.2815515655446004;

struct ProbabilidadesAnuais {
  std::optional<double> p50, p90;              // empirical: median and 10th percentile (linear)
  std::optional<double> p50Normal, p90Normal;  // mean, and mean - 1.2816·sd (sample sd)
};

struct TotaisAnuais {
  int anos = 0;
  std::vector<double> glo;        // kWh/m², one per year
  std::vector<double> inclinada;  // kWh/m², one per year; empty when the file has no surface
  ProbabilidadesAnuais pGlo, pInclinada;
  bool poucosAnos() const { return anos < kAnosMinimosP90; }
};

// P50 and P90 of `totais`: none for an empty list; the normal law's only from two values.
ProbabilidadesAnuais Probabilidades(const std::vector<double>& totais);

// The totals of every whole year of `registros` (8760 hours each).
TotaisAnuais CalculaTotaisAnuais(const RegistrosClima& registros);

}  // namespace quorvant
