#include "results/grafico_resultados.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"

namespace quorvant {

double ValorSerieGrafico(const DadosAnoClimatico& d, SerieGrafico serie, int i) {
  switch (serie) {
    case SerieGrafico::Global: return d.serie_glo[i];
    case SerieGrafico::Direta: return d.serie_tiltdir[i];
    case SerieGrafico::Difusa: return d.serie_tiltdif[i];
    case SerieGrafico::Inclinada: return d.serie_tiltrad[i];
    case SerieGrafico::Temperatura: break;
  }
  return d.serie_temp10[i] / 10.0;
}

FaixaVertical FaixaVerticalGrafico(const DadosAnoClimatico& d, const std::array<bool, kSeriesGrafico>& marcadas) {
  const bool temperatura = marcadas[static_cast<int>(SerieGrafico::Temperatura)];
  FaixaVertical f{0, temperatura ? 50.0 : 1000.0};
  const double passo = temperatura ? 5 : 100;
  for (int s = 0; s < kSeriesGrafico; ++s) {
    const auto serie = static_cast<SerieGrafico>(s);
    if (!marcadas[s] || temperatura != (serie == SerieGrafico::Temperatura)) continue;
    for (int i = 0; i < kHorasPorAno; ++i) {
      const double v = ValorSerieGrafico(d, serie, i);
      if (!std::isfinite(v)) continue;
      f.topo = std::max(f.topo, std::ceil(v / passo) * passo);
      f.base = std::min(f.base, std::floor(v / passo) * passo);
    }
  }
  return f;
}

int HoraDoRegistro(double x) {
  if (!std::isfinite(x)) return 0;
  return static_cast<int>(ArredondaPar(std::clamp(x, 0.0, static_cast<double>(kHorasPorAno - 1))));
}

}  // namespace quorvant
