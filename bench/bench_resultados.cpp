// The result windows' computations on one climate year: tables, hourly means of a month,
// export texts and the export files.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "generation/ano_climatico.h"
#include "results/exportacao.h"
#include "results/medias_ano.h"
#include "results/tabelas_resultados.h"

namespace {

using namespace quorvant;

DadosAnoClimatico AnoSintetico() {
  DadosAnoClimatico a;
  for (int i = 0; i < 8760; ++i) {
    const double t = i % 24 + 0.5;
    const double sino = (t > 6 && t < 18) ? std::sin(3.14159265 * (t - 6) / 12) : 0;
    const double g = std::round(900 * sino * (0.7 + 0.3 * std::sin(i * 0.37)));
    a.serie_glo[i] = g;
    a.serie_dir[i] = std::round(0.6 * g);
    a.serie_dif[i] = g - a.serie_dir[i];
    a.serie_tiltdir[i] = static_cast<float>(std::round(0.65 * g));
    a.serie_tiltdif[i] = static_cast<float>(std::round(0.38 * g));
    a.serie_tiltrad[i] = a.serie_tiltdir[i] + a.serie_tiltdif[i] + 3;
  }
  return a;
}

CabecalhoAno PortoAlegre() {
  CabecalhoAno c;
  c.nome = "Porto Alegre";
  c.latitudeGraus = -30.03;
  c.longitudeGraus = 51.23;
  c.superficie.inclinacaoGraus = 30;
  return c;
}

void BM_CalculaTabelas(benchmark::State& state) {
  const auto a = AnoSintetico();
  for (auto _ : state) benchmark::DoNotOptimize(CalculaTabelas(a));
}
BENCHMARK(BM_CalculaTabelas);

// A list change of the bar chart: the hourly means of one month for the four components.
void BM_MediasHorariasQuatroSeries(benchmark::State& state) {
  const auto a = AnoSintetico();
  const SerieRadiacao series[4] = {SerieRadiacao::Global, SerieRadiacao::DiretaInclinada,
                                   SerieRadiacao::DifusaInclinada, SerieRadiacao::Inclinada};
  for (auto _ : state)
    for (auto s : series) benchmark::DoNotOptimize(MediasHorariasMes(a, s, 3));
}
BENCHMARK(BM_MediasHorariasQuatroSeries);

void BM_TextosExportacao(benchmark::State& state) {
  const auto t = CalculaTabelas(AnoSintetico());
  const CabecalhoAno cabecalho = PortoAlegre();
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextoExportacaoHoraria(t, cabecalho));
    benchmark::DoNotOptimize(TextoExportacaoDiaria(t, cabecalho));
  }
}
BENCHMARK(BM_TextosExportacao);

// The whole export: tables, texts and both files written through temporary files.
void BM_ExportaResultados(benchmark::State& state) {
  const auto a = AnoSintetico();
  const auto pasta = std::filesystem::temp_directory_path();
  const auto h = pasta / "bench_resultados_horaria.csv", d = pasta / "bench_resultados_diaria.csv";
  for (auto _ : state) benchmark::DoNotOptimize(ExportaResultados(a, h, d));
  std::filesystem::remove(h);
  std::filesystem::remove(d);
}
BENCHMARK(BM_ExportaResultados)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
