// Solar models: the twelve-month tilted recomputation run on every accepted change of a
// surface box, and one hourly tilted-surface evaluation.
#include <benchmark/benchmark.h>

#include <array>

#include "core/unidades.h"
#include "solar/inclinada_mensal.h"
#include "solar/radiacao.h"

namespace {

void BM_DozeMesesInclinados(benchmark::State& state) {
  const std::array<float, 12> horizontal = {5.8f, 5.6f, 5.0f, 4.4f, 3.8f, 3.5f, 3.7f, 4.4f, 4.6f, 5.1f, 5.6f, 5.9f};
  for (auto _ : state) {
    auto v = quorvant::CalculaValoresRadIncl(horizontal, "30", "0", 0.2, -23.5f);
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_DozeMesesInclinados)->Unit(benchmark::kMicrosecond);

void BM_RadiacaoInclinadaHoraria(benchmark::State& state) {
  const float phi = static_cast<float>(-23.5 * quorvant::kGrausParaRad);
  const double beta = -30 * quorvant::kGrausParaRad;
  quorvant::LadoInclinada lado;
  float t = 10.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    double total = quorvant::RadiacaoInclinadaHoraria(t, 650.0, 172, phi, beta, 0.1, 0.2, lado);
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(lado);
  }
}
BENCHMARK(BM_RadiacaoInclinadaHoraria);

}  // namespace

BENCHMARK_MAIN();
