// Climate-year generation: the whole chain behind Confirm (all files written) with each
// hourly model, the two steps the models change, the loader of the results window and
// the re-orientation of a loaded year.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/unidades.h"
#include "generation/componentes_horarias.h"
#include "generation/gera_ano_climatico.h"
#include "generation/gerador.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "generation/sequencia_kt_horaria.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvant;

// A program folder in the temporary directory with the shipped Markov matrices.
class PastaBanco {
 public:
  // In the temporary directory, or below `base` (a memory file system, to leave the disk out).
  explicit PastaBanco(const fs::path& base = fs::temp_directory_path()) {
    std::random_device rd;
    raiz_ = base / ("quorvant-banco-" + std::to_string(rd()));
    fs::create_directories(raiz_ / "dados");
    fs::copy_file(fs::path(QUORVANT_SOURCE_DIR) / "programa" / "dados" / "matmark1.dat",
                  raiz_ / "dados" / "matmark1.dat");
  }
  ~PastaBanco() {
    std::error_code ec;
    fs::remove_all(raiz_, ec);
  }
  const fs::path& raiz() const { return raiz_; }

 private:
  fs::path raiz_;
};

PedidoGeracao Pedido(const fs::path& raiz, int anos) {
  const float rad[12] = {6.5f, 6.0f, 5.0f, 4.0f, 3.0f, 2.5f, 2.8f, 3.5f, 4.2f, 5.5f, 6.3f, 6.8f};
  const float tmed[12] = {24, 24, 22, 19, 16, 13, 13, 14, 16, 19, 21, 23};
  PedidoGeracao p;
  p.local.nome = "Banco";
  p.local.latitude = -3005;
  p.local.longitude = 5117;
  for (int m = 1; m <= 12; ++m) {
    p.local.Rad(m, rad[m - 1]);
    p.local.TMed(m, tmed[m - 1]);
    p.local.TMax(m, tmed[m - 1] + 6);
    p.local.TMin(m, tmed[m - 1] - 5);
  }
  p.pasta = PastaPrograma(raiz);
  p.anos = anos;
  p.semente = 2024;
  return p;
}

void BM_GeracaoCompleta(benchmark::State& state) {
  PastaBanco pasta;
  const PedidoGeracao p = Pedido(pasta.raiz(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ResultadoGeracao r = ExecutaGeracao(p);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_GeracaoCompleta)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// The anchor of the command-line figures: the whole chain in this process with the program
// folder on tmpfs (/dev/shm), so neither the disk nor the start of a process counts. A
// `quorvant-cli gerar` of the same years costs this plus the start and the data loading
// (bench/comandos.py reports that ratio).
void BM_GeracaoTmpfs(benchmark::State& state) {
  if (!fs::is_directory("/dev/shm")) {
    state.SkipWithError("sem /dev/shm");
    return;
  }
  PastaBanco pasta("/dev/shm");
  const PedidoGeracao p = Pedido(pasta.raiz(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ResultadoGeracao r = ExecutaGeracao(p);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_GeracaoTmpfs)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole chain of 10 years with each model: range(0) the hourly model (0 default,
// 1 autoregressive), range(1) the temperature model (0 default, 1 persistent), range(2)
// years that differ (0 off, 1 on). Each option may cost at most 30 % over the default.
void BM_GeracaoModelos(benchmark::State& state) {
  PastaBanco pasta;
  PedidoGeracao p = Pedido(pasta.raiz(), 10);
  p.modelos.horario = state.range(0) ? ModeloHorario::Autorregressivo : ModeloHorario::Padrao;
  p.modelos.temperatura = state.range(1) ? ModeloTemperatura::Persistente : ModeloTemperatura::Padrao;
  p.modelos.interanual = state.range(2) != 0;
  for (auto _ : state) {
    const ResultadoGeracao r = ExecutaGeracao(p);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_GeracaoModelos)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->ArgNames({"horario", "temperatura", "interanual"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole chain of 10 years with each direct/diffuse split: range(0) 0 default, 1 BRL.
void BM_GeracaoDifuso(benchmark::State& state) {
  PastaBanco pasta;
  PedidoGeracao p = Pedido(pasta.raiz(), 10);
  p.modelos.difuso = state.range(0) ? ModeloDifuso::Brl : ModeloDifuso::Padrao;
  for (auto _ : state) {
    const ResultadoGeracao r = ExecutaGeracao(p);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_GeracaoDifuso)->Arg(0)->Arg(1)->ArgName("difuso")->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole chain of 10 years with each daily model: range(0) 0 the matrices' ranges, 1
// the site's clear-sky ceiling (daily and hourly bounds), 2 the site's climate; range(1) 1
// for every recommended model at once (with the recommended daily model when range(0) is 2).
void BM_GeracaoDiario(benchmark::State& state) {
  PastaBanco pasta;
  PedidoGeracao p = Pedido(pasta.raiz(), 10);
  if (state.range(1)) p.modelos = ModelosDoConjunto(ConjuntoModelos::Recomendados);
  p.modelos.diario = state.range(0) == 2 ? ModeloDiario::Clima
                     : state.range(0)    ? ModeloDiario::CeuClaro
                                         : ModeloDiario::Padrao;
  for (auto _ : state) {
    const ResultadoGeracao r = ExecutaGeracao(p);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_GeracaoDiario)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->ArgNames({"diario", "recomendados"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The two steps the models change, alone, for 10 years of days: the hourly split
// (range(0) the hourly model) and the temperatures with the file (range(0) the
// temperature model).
struct DiasBanco {
  std::vector<int16_t> kt, h;
  float phi = static_cast<float>(-30.05 * kGrausParaRad);
  DiasBanco() {
    std::mt19937 motor(7);
    for (int d = 1; d <= 3650; ++d) {
      const int16_t n = static_cast<int16_t>((d - 1) % 365 + 1);
      const double gama = AnguloDiario(n);
      const double h0 = IrradiacaoExtraterrestreDiaria(n, Declinacao(gama), FatorExcentricidade(gama), phi);
      const int16_t k = static_cast<int16_t>(150 + motor() % 600);
      kt.push_back(k);
      h.push_back(static_cast<int16_t>(k / 1000.0 * h0));
    }
  }
};

// Hourly indices of 10 years for the components step.
struct DiasBancoComponentes {
  std::vector<int16_t> kth;
  float phi = static_cast<float>(-30.05 * kGrausParaRad);
  DiasBancoComponentes() {
    const DiasBanco dias;
    GeradorAleatorio g;
    g.IniciaAleatorio(5);
    kth = *SequenciaKtHoraria(dias.kt, dias.h, dias.phi, g);
  }
};

void BM_SequenciaKtHoraria(benchmark::State& state) {
  const DiasBanco dias;
  const ModeloHorario modelo = state.range(0) ? ModeloHorario::Autorregressivo : ModeloHorario::Padrao;
  GeradorAleatorio g;
  g.IniciaAleatorio(5);
  for (auto _ : state) benchmark::DoNotOptimize(SequenciaKtHoraria(dias.kt, dias.h, dias.phi, g, {}, modelo));
}
BENCHMARK(BM_SequenciaKtHoraria)->Arg(0)->Arg(1)->ArgName("horario")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TemperaturasEArquivo(benchmark::State& state) {
  PastaBanco pasta;
  const PedidoGeracao p = Pedido(pasta.raiz(), 10);
  const DiasBanco dias;
  GeradorAleatorio g;
  g.IniciaAleatorio(5);
  auto kth = SequenciaKtHoraria(dias.kt, dias.h, dias.phi, g);
  auto horas = ComponentesHorarias(*kth, dias.phi, 10, SuperficieColetora{}, {}, p.pasta);
  MensaisSimples tmed{}, tmin{}, tmax{};
  for (int m = 1; m <= 12; ++m) {
    tmed[m - 1] = p.local.TMed(m);
    tmin[m - 1] = p.local.TMin(m);
    tmax[m - 1] = p.local.TMax(m);
  }
  CabecalhoAno cabecalho;
  cabecalho.anos = 10;
  cabecalho.nome = "Banco";
  const ModeloTemperatura modelo = state.range(0) ? ModeloTemperatura::Persistente : ModeloTemperatura::Padrao;
  for (auto _ : state) {
    const ResultadoGeracao r =
        GeraAnoClimatico(*horas, tmed, tmin, tmax, -30.05f, cabecalho, pasta.raiz() / "ano.met", g, {}, modelo);
    if (!r.ok()) state.SkipWithError(r.mensagem.c_str());
  }
}
BENCHMARK(BM_TemperaturasEArquivo)->Arg(0)->Arg(1)->ArgName("temperatura")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LeAnoClimatico(benchmark::State& state) {
  PastaBanco pasta;
  const PedidoGeracao p = Pedido(pasta.raiz(), 1);
  const ResultadoGeracao r = ExecutaGeracao(p);
  for (auto _ : state) {
    const auto l = ler_dados_veltar(r.arquivo);
    if (!l) state.SkipWithError("falha na leitura");
  }
}
BENCHMARK(BM_LeAnoClimatico)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReorientaAnoClimatico(benchmark::State& state) {
  PastaBanco pasta;
  const ResultadoGeracao r = ExecutaGeracao(Pedido(pasta.raiz(), 1));
  auto l = ler_dados_veltar(r.arquivo);
  if (!l) {
    state.SkipWithError("falha na leitura");
    return;
  }
  DadosAnoClimatico& dados = *l;
  for (auto _ : state) {
    double beta = 30 * kGrausParaRad;
    if (!ReorientaAnoClimatico(dados, beta, 0.2, 0.2, r.arquivo)) state.SkipWithError("falha");
  }
}
BENCHMARK(BM_ReorientaAnoClimatico)->Unit(benchmark::kMillisecond)->UseRealTime();

// The step the split changes, alone: the hourly components of 10 years (range(0) as above).
void BM_ComponentesHorarias(benchmark::State& state) {
  PastaBanco pasta;
  const PedidoGeracao p = Pedido(pasta.raiz(), 10);
  const DiasBancoComponentes dias;
  const ModeloDifuso difuso = state.range(0) ? ModeloDifuso::Brl : ModeloDifuso::Padrao;
  for (auto _ : state) {
    auto horas = ComponentesHorarias(dias.kth, dias.phi, 10, SuperficieColetora{0.5, 0, 0.2}, {}, p.pasta, {},
                                     difuso, 3);
    if (!horas) state.SkipWithError(horas.erro().c_str());
  }
}
BENCHMARK(BM_ComponentesHorarias)->Arg(0)->Arg(1)->ArgName("difuso")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
