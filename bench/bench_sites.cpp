// Work done on every mouse move over a state map: the interpolation of 60 monthly
// values from the station list, the 60 grid lookups of a point, and the checks of the
// point (outside Brazil, far from every station). Also the loads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/trad.h"
#include "sites/avisos_local.h"
#include "sites/banco_estacoes.h"
#include "sites/contornos_estados.h"
#include "sites/esquema_pvdata2.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;

namespace {

// Stations spread over Brazil with plausible values (some temperatures below 0 °C, a few
// missing values).
std::vector<tRad> Estacoes(int n) {
  std::mt19937 g(7);
  std::uniform_int_distribution<int> lat(-3350, 500), lon(3462, 7398);
  std::uniform_real_distribution<float> u(0, 1);
  std::vector<tRad> e(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    tRad& r = e[static_cast<std::size_t>(i)];
    r.nome = "Estação " + std::to_string(i + 1);
    r.latitude = static_cast<int16_t>(lat(g));
    r.longitude = static_cast<int16_t>(lon(g));
    for (int m = 1; m <= 12; ++m) {
      r.Rad(m, u(g) < 0.05f ? 0.0f : 3.0f + 4.0f * u(g));
      r.TMax(m, 22.0f + 12.0f * u(g));
      r.TMed(m, 15.0f + 12.0f * u(g));
      r.TMin(m, -3.0f + 20.0f * u(g));
      r.URel(m, static_cast<int16_t>(50 + 40 * u(g)));
    }
  }
  return e;
}

Matrizes Grades() {
  Matrizes m;
  std::mt19937 g(3);
  std::uniform_int_distribution<int> v(1, 6000);
  for (int q = 1; q <= 6; ++q)
    for (int mes = 1; mes <= 13; ++mes)
      for (int lon = 1; lon <= 100; ++lon)
        for (int lat = 1; lat <= 100; ++lat) m.Celula(lat, lon, mes, q, static_cast<int16_t>(v(g)));
  return m;
}

void BM_InterpolaLocalidade400(benchmark::State& st) {
  auto e = Estacoes(400);
  int16_t lat = -2000;
  for (auto _ : st) {
    tRad r = InterpolaLocalidade(e, lat, 5000);
    benchmark::DoNotOptimize(r);
    lat = static_cast<int16_t>(lat == -2000 ? -2001 : -2000);
  }
}
BENCHMARK(BM_InterpolaLocalidade400);

void BM_SelecionaMapas60(benchmark::State& st) {
  Matrizes m = Grades();
  int lat = -2000;
  for (auto _ : st) {
    tRad r = SelecionaMapas(m, lat, 5000);
    benchmark::DoNotOptimize(r);
    lat = lat == -2000 ? -2001 : -2000;
  }
}
BENCHMARK(BM_SelecionaMapas60);

void BM_EstacaoMaisProxima400(benchmark::State& st) {
  auto e = Estacoes(400);
  for (auto _ : st) benchmark::DoNotOptimize(EstacaoMaisProxima(e, -2000, 5000));
}
BENCHMARK(BM_EstacaoMaisProxima400);

void BM_CarregaMatrizes(benchmark::State& st) {
  auto arquivo = std::filesystem::temp_directory_path() / "quorvant-bench-matriz.dad";
  {
    Matrizes m = Grades();
    std::ofstream f(arquivo, std::ios::binary);
    for (int16_t v : m.Celulas()) {
      f.put(static_cast<char>(v & 0xFF));
      f.put(static_cast<char>((static_cast<uint16_t>(v) >> 8) & 0xFF));
    }
  }
  Matrizes m;
  for (auto _ : st) benchmark::DoNotOptimize(m.CarregaMatrizes(arquivo));
  std::filesystem::remove(arquivo);
}
BENCHMARK(BM_CarregaMatrizes)->Unit(benchmark::kMillisecond);

void BM_LeEstacoes400(benchmark::State& st) {
  auto banco = std::filesystem::temp_directory_path() / "quorvant-bench-pvdata2.db";
  std::filesystem::remove(banco);
  if (!CriaBancoVazio(banco)) {
    st.SkipWithError("banco");
    return;
  }
  for (const tRad& r : Estacoes(400)) (void)GravaEstacao(banco, r);
  Matrizes m;
  for (auto _ : st) {
    auto r = LeEstacoes(banco, m);
    benchmark::DoNotOptimize(r);
  }
  std::filesystem::remove(banco);
}
BENCHMARK(BM_LeEstacoes400)->Unit(benchmark::kMillisecond);

// The checks of a pick with the shipped outlines: a point inside a state (found by the
// point-in-outline test) and one at sea (the distance to every outline is needed), then
// the nearest of 400 stations in km.
void BM_AvisosDoPonto(benchmark::State& st) {
  const auto contornos = ContornosEstados::Carrega(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa" /
                                                   std::string(kArquivoContornos));
  if (!contornos) {
    st.SkipWithError(contornos.erro().c_str());
    return;
  }
  const auto e = Estacoes(400);
  const bool noMar = st.range(0) != 0;
  const double lat = noMar ? -13.0 : -15.8, lon = noMar ? 34.8 : 47.9;
  for (auto _ : st) {
    benchmark::DoNotOptimize(ForaDoTerritorio(*contornos, lat, lon));
    benchmark::DoNotOptimize(AvisoEstacaoDistante(e, static_cast<int>(lat * 100), static_cast<int>(lon * 100)));
  }
}
BENCHMARK(BM_AvisosDoPonto)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
