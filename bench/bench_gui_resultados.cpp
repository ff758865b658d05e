// The result windows on one climate year, offscreen: plotting the four irradiation
// curves on the results window, a list change of the bar chart, filling the tables.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <cmath>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <fstream>

#include "core/latin1.h"
#include "generation/ano_climatico.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/janela_barras.h"
#include "ui/resultados/janela_tabelas.h"

namespace {

using namespace quorvant;

// A program folder holding a generated-variant climate year.
struct Programa {
  // Builds the folder under the temporary directory, then writes a full year to the path
  // ArquivoClimaPadrao gives. The same path is used later by Janela and by BM_CarregaAnoNaJanela.
  Programa() {
    raiz = std::filesystem::temp_directory_path() / "bench_gui_resultados";
    std::filesystem::create_directories(raiz / "Projeto" / "DadosClima");
    estado.pasta = PastaPrograma(raiz);
    estado.ArquivoClima = estado.ArquivoClimaPadrao().string();
    // The header line is followed by the column line, with CRLF line endings as in the hourly
    // lines.
    std::string s = "Num_anos=1,Nome=Porto Alegre,Azimute=0,Inclinação=30,Latitude=-30.03,Longitude=51.23\r\n" +
                    std::string(kColunasGerado) + "\r\n";
    classLinha l;
    int i = 0;
    // The month lengths give February 28 days, so the loops write 365 × 24 = 8760 lines. i counts
    // the hours from 0 to 8759 and varies the hourly factor.
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= (m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31); ++d)
        for (int h = 0; h < 24; ++h, ++i) {
          const double t = h + 0.5;
          const double sino = (t > 6 && t < 18) ? std::sin(3.14159265 * (t - 6) / 12) : 0;
          l.Year = 1;
          l.Month = static_cast<uint8_t>(m);
          l.Day = static_cast<uint8_t>(d);
          l.Hour = static_cast<uint8_t>(h);
          // The hourly factor ranges from 0.4 to 1.0; at h=12 the day shape is about 0.99, so GLO
          // is at most about 890.
          l.GLO = static_cast<int16_t>(900 * sino * (0.7 + 0.3 * std::sin(i * 0.37)));
          l.DIR = static_cast<int16_t>(0.6 * l.GLO);
          // DIF is taken as the remainder of GLO, so DIR + DIF equals GLO exactly despite integer
          // truncation.
          l.DIF = static_cast<int16_t>(l.GLO - l.DIR);
          l.TiltRad = static_cast<int16_t>(1.05 * l.GLO);
          l.Temp10 = static_cast<int16_t>(200 + 50 * sino);
          // The extra values use the same 0.65 and 0.38 shares and constant 3 as AnoSintetico in
          // bench_resultados.
          AnexaLinhaGerada(s, l, static_cast<int16_t>(0.65 * l.GLO), static_cast<int16_t>(0.38 * l.GLO), 3);
          s += "\r\n";
        }
    // Binary mode keeps the CRLF endings unchanged, and the Latin-1 conversion applies to the
    // non-ASCII header text.
    std::ofstream(estado.ArquivoClimaPadrao(), std::ios::binary) << ParaLatin1(s);
  }
  // The error_code overload of remove_all is used, so cleanup does not throw from the destructor.
  ~Programa() {
    std::error_code ec;
    std::filesystem::remove_all(raiz, ec);
  }
  std::filesystem::path raiz;
  EstadoPrograma estado;
};

// A load failure must not wait for a person: messages go to standard error.
struct ServicosBench : ui::ServicosDialogo {
  void Mensagem(QWidget*, Icone, const QString& titulo, const QString& texto) override {
    std::fprintf(stderr, "%s: %s\n", titulo.toUtf8().constData(), texto.toUtf8().constData());
  }
};

ui::Aguaquente* Janela(Programa& p) {
  // Returns a raw pointer, so each caller wraps it in a unique_ptr. The year is loaded here,
  // before timing, so the benchmarks below work on a year that is already loaded.
  auto* janela = new ui::Aguaquente(p.estado, nullptr, std::make_shared<ServicosBench>());
  janela->CarregaAno(p.estado.ArquivoClimaPadrao());
  return janela;
}

void BM_PlotaQuatroCurvas(benchmark::State& state) {
  Programa p;
  std::unique_ptr<ui::Aguaquente> janela(Janela(p));
  ui::Aguaquente& w = *janela;
  // Checks boxes 1 to 3 once, before timing, so every PlotaGrafico call draws with them on.
  for (int i = 1; i < 4; ++i) w.tipografico(i)->setChecked(true);
  for (auto _ : state) w.PlotaGrafico();
}
BENCHMARK(BM_PlotaQuatroCurvas)->Unit(benchmark::kMillisecond);

void BM_CarregaAnoNaJanela(benchmark::State& state) {
  Programa p;
  std::unique_ptr<ui::Aguaquente> janela(Janela(p));
  ui::Aguaquente& w = *janela;
  // Reloads the same file on every iteration, replacing the year loaded by Janela.
  for (auto _ : state) w.CarregaAno(p.estado.ArquivoClimaPadrao());
}
BENCHMARK(BM_CarregaAnoNaJanela)->Unit(benchmark::kMillisecond);

void BM_MudaMesGraficoBarras(benchmark::State& state) {
  Programa p;
  std::unique_ptr<ui::Aguaquente> janela(Janela(p));
  ui::Aguaquente& w = *janela;
  ui::JanelaBarras barras(w.dados(), p.estado.pasta, nullptr);
  int mes = 0;
  // mes cycles through 0 to 12, so every call receives a value different from the previous one.
  for (auto _ : state) barras.MudouMes(mes++ % 13);
}
BENCHMARK(BM_MudaMesGraficoBarras)->Unit(benchmark::kMillisecond);

void BM_AbreTabelas(benchmark::State& state) {
  Programa p;
  std::unique_ptr<ui::Aguaquente> janela(Janela(p));
  ui::Aguaquente& w = *janela;
  // The tables window is built and destroyed in each iteration, so both its construction and its
  // destruction are timed.
  for (auto _ : state) ui::JanelaTabelas tabelas(w.dados());
}
BENCHMARK(BM_AbreTabelas)->Unit(benchmark::kMillisecond);

}  // namespace
