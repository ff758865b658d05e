// Core helpers on the interactive path.
#include <benchmark/benchmark.h>

#include "core/conversao.h"
#include "core/trad.h"

// Times one conversion of a string with a leading space and a comma as decimal separator;
// DoNotOptimize keeps the unused result from letting the call be removed.
static void BM_ConverteNumero(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(quorvant::ConverteNumero(" 12,75"));
}
BENCHMARK(BM_ConverteNumero);

// Every field of all twelve months of a is filled before timing, so each iteration copies a fully
// set record into b and then calls Completo on it.
static void BM_tRadCopiaCompleto(benchmark::State& state) {
  quorvant::tRad a;
  for (int m = 1; m <= 12; ++m) {
    a.Rad(m, 5.f);
    a.TMax(m, 30.f);
    a.TMed(m, 24.f);
    a.TMin(m, 18.f);
    a.URel(m, 70);
  }
  quorvant::tRad b;
  for (auto _ : state) {
    b.Copia(a);
    benchmark::DoNotOptimize(b.Completo());
  }
}
BENCHMARK(BM_tRadCopiaCompleto);

BENCHMARK_MAIN();
