/*
 * Sums each whole year of a climate record into totals of global and plane-of-array irradiation.
 * From those totals, Probabilidades derives the empirical and normal-law P50 and P90.
 */
#include "results/anos_p50_p90.h"

#include <algorithm>
#include <cmath>

#include "generation/parametros_geracao.h"
#include "results/registros_clima.h"

namespace quorvant {

ProbabilidadesAnuais Probabilidades(const std::vector<double>& totais) {
  ProbabilidadesAnuais p;
  const size_t n = totais.size();
  if (n == 0) return p;
  std::vector<double> v = totais;
  std::sort(v.begin(), v.end());
  // Linear interpolation between order statistics at (n - 1)·q.
  auto quantil = [&](double q) {
    // Example: n = 10 and q = 0.1 give pos 0.9, so the result is v[0] + 0.9·(v[1] − v[0]). With
    // one value, j falls back to 0 and every quantile is that value.
    const double pos = (static_cast<double>(n) - 1.0) * q;
    const size_t i = static_cast<size_t>(std::floor(pos));
    const size_t j = std::min(i + 1, n - 1);
    return v[i] + (pos - static_cast<double>(i)) * (v[j] - v[i]);
  };
  p.p50 = quantil(0.5);
  // P90 is the total exceeded in 90 % of years, so it is taken as the 10 % quantile of the totals.
  p.p90 = quantil(0.1);
  double soma = 0;
  for (double x : v) soma += x;
  const double media = soma / static_cast<double>(n);
  p.p50Normal = media;
  if (n >= 2) {
    double soma2 = 0;
    for (double x : v) soma2 += (x - media) * (x - media);
    p.p90Normal = media - kQuantilNormal90 * std::sqrt(soma2 / (static_cast<double>(n) - 1.0));
  }
  return p;
}

TotaisAnuais CalculaTotaisAnuais(const RegistrosClima& registros) {
  TotaisAnuais t;
  t.anos = registros.Anos();
  // Plane-of-array totals are computed only when tiltRad has one value per hour of glo and some
  // value is non-zero. Otherwise inclinada stays empty and its probabilities stay unset.
  const bool temInclinada = registros.tiltRad.size() == registros.glo.size() &&
                            std::any_of(registros.tiltRad.begin(), registros.tiltRad.end(),
                                        [](double v) { return v != 0; });
  for (int y = 0; y < t.anos; ++y) {
    double glo = 0, inclinada = 0;
    for (size_t h = static_cast<size_t>(y) * kHorasPorAno; h < static_cast<size_t>(y + 1) * kHorasPorAno; ++h) {
      glo += registros.glo[h];
      if (temInclinada) inclinada += registros.tiltRad[h];
    }
    // Dividing the hourly sums by 1000 gives the kWh/m² of the totals.
    t.glo.push_back(glo / 1000.0);
    if (temInclinada) t.inclinada.push_back(inclinada / 1000.0);
  }
  t.pGlo = Probabilidades(t.glo);
  t.pInclinada = Probabilidades(t.inclinada);
  return t;
}

}  // namespace quorvant
