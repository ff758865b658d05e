// Start-up reading of the shipped data files (programa/dados): the grids, the regions and
// the station list, as the main window loads them.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "sites/banco_estacoes.h"
#include "sites/estados.h"
#include "sites/matrizes.h"

namespace {

std::filesystem::path Dados(const char* nome) {
  return std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa" / "dados" / nome;
}

void BM_CarregaMatrizesEntregue(benchmark::State& st) {
  for (auto _ : st) {
    quorvant::Matrizes m;
    auto s = m.CarregaMatrizes(Dados("matriz.dad"));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_CarregaMatrizesEntregue)->Unit(benchmark::kMillisecond);

void BM_CarregaEstadosEntregue(benchmark::State& st) {
  for (auto _ : st) {
    auto r = quorvant::CarregaEstados(Dados("estados.dat"));
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_CarregaEstadosEntregue)->Unit(benchmark::kMicrosecond);

void BM_LeEstacoesEntregue(benchmark::State& st) {
  quorvant::Matrizes m;
  (void)m.CarregaMatrizes(Dados("matriz.dad"));
  for (auto _ : st) {
    auto r = quorvant::LeEstacoes(Dados("pvdata2.db"), m);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LeEstacoesEntregue)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
