// Climate-year generation: the whole chain behind Confirm (all files written), the
// loader of the results window and the re-orientation of a loaded year.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/unidades.h"
#include "generation/gerador.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvant;

// A program folder in the temporary directory with the shipped Markov matrices.
class PastaBanco {
 public:
  PastaBanco() {
    std::random_device rd;
    raiz_ = fs::temp_directory_path() / ("quorvant-banco-" + std::to_string(rd()));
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
  p.textoAnos = std::to_string(anos);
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

void BM_LeAnoClimatico(benchmark::State& state) {
  PastaBanco pasta;
  const PedidoGeracao p = Pedido(pasta.raiz(), 1);
  const ResultadoGeracao r = ExecutaGeracao(p);
  DadosAnoClimatico dados;
  for (auto _ : state) {
    const ResultadoLeitura l = ler_dados_veltar(r.arquivo, dados);
    if (l.deu_erro) state.SkipWithError("falha na leitura");
  }
}
BENCHMARK(BM_LeAnoClimatico)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReorientaAnoClimatico(benchmark::State& state) {
  PastaBanco pasta;
  const ResultadoGeracao r = ExecutaGeracao(Pedido(pasta.raiz(), 1));
  DadosAnoClimatico dados;
  const ResultadoLeitura l = ler_dados_veltar(r.arquivo, dados);
  for (auto _ : state) {
    double beta = 30 * kGrausParaRad;
    if (!ReorientaAnoClimatico(dados, beta, 0.2, 0.2, l.rotulos, r.arquivo)) state.SkipWithError("falha");
  }
}
BENCHMARK(BM_ReorientaAnoClimatico)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
