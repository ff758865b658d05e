// Repainting the line chart with five curves of 8760 hourly points, offscreen.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "charts/cgraph.h"
#include "charts/cores.h"
#include "charts/superficie_qt.h"

namespace {

using namespace quorvant;

// Builds 8760 points, one per hour of a 365-day year. The day shape is zero outside 6 to 18 h and
// near its peak at midday (h=12 gives t=12.5 and sin(6.5π/12) ≈ 0.99). h/24 is an integer day
// index, so the seasonal factor is 1.0 on day 355 and falls to 0.6 half a year away.
std::shared_ptr<CLinCurve> CurvaHoraria(int serie) {
  auto curva = std::make_shared<CLinCurve>();
  curva->AllocateSizeToPoints(8760);
  for (int h = 0; h < 8760; ++h) {
    const double t = h % 24 + 0.5;
    const double sino = (t > 6 && t < 18) ? std::sin(3.14159265 * (t - 6) / 12) : 0;
    const double estacao = 0.8 + 0.2 * std::cos(2 * 3.14159265 * (h / 24 - 355) / 365.0);
    // The amplitude falls by 150 per series, from 1000 for series 0 to 400 for series 4, so every
    // curve stays under the scale top of 1000 set in Cenario.
    curva->SetPoint(h, h, (1000 - 150 * serie) * sino * estacao * (0.7 + 0.3 * std::sin(h * 0.37 + serie)));
  }
  // For series 0 to 4 the channels stay within 0–255 (series 4 gives 240, 95, 100).
  curva->Color = CorRGB(60 * serie, 255 - 40 * serie, 100);
  return curva;
}

struct Cenario {
  std::unique_ptr<CGraph> grafico;
  // Holds the same curves passed to AddGraphData, so they stay alive for the whole scenario.
  std::vector<std::shared_ptr<CLinCurve>> curvas;

  // fimDaEscala is the right end of the hour axis: 720 shows the first 30 days and 8760 the whole
  // year.
  explicit Cenario(double fimDaEscala) {
    grafico = std::make_unique<CGraph>();
    grafico->resize(716, 368);
    grafico->SetScaleLeft(0);
    grafico->SetScaleRight(fimDaEscala);
    grafico->SetScaleTop(1000);
    grafico->SetScaleBottom(0);
    const char* nomes[] = {"Global", "Direta", "Difusa", "Inclinada", "Temperatura"};
    for (int i = 0; i < 5; ++i) {
      curvas.push_back(CurvaHoraria(i));
      grafico->AddGraphData(curvas.back(), nomes[i]);
    }
  }
};

// One paint of the whole chart into an image (background, frame, grid, axes, curves).
void PintaNaImagem(benchmark::State& state, double fimDaEscala, int densidade = 1) {
  Cenario c(fimDaEscala);
  // The image is scaled by the density, and the device pixel ratio lets the painter keep drawing
  // in the 716×368 logical coordinates used for the widget and the surface.
  QImage imagem(716 * densidade, 368 * densidade, QImage::Format_ARGB32_Premultiplied);
  imagem.setDevicePixelRatio(densidade);
  for (auto _ : state) {
    // The painter is created inside the loop, so each iteration opens and closes one paint on the
    // image.
    QPainter pintor(&imagem);
    SuperficieQt superficie(&pintor, c.grafico->font(), QSizeF(716, 368));
    c.grafico->Pinta(superficie);
  }
}

void BM_PinturaJanelaResultados(benchmark::State& state) { PintaNaImagem(state, 720); }
void BM_PinturaAnoInteiro(benchmark::State& state) { PintaNaImagem(state, 8760); }
// The same on a high-density screen (two device pixels per pixel).
void BM_PinturaJanelaResultadosDensidade2(benchmark::State& state) { PintaNaImagem(state, 720, 2); }
void BM_PinturaAnoInteiroDensidade2(benchmark::State& state) { PintaNaImagem(state, 8760, 2); }

// A pan step: re-layout and repaint of the widget's cached picture.
void BM_PassoDeArrasto(benchmark::State& state) {
  Cenario c(720);
  for (auto _ : state) {
    // Shifts the scale on every iteration without painting to any image, so only the work done by
    // MoveScale itself is timed.
    c.grafico->MoveScale(1, 0);
  }
}

}  // namespace

BENCHMARK(BM_PinturaJanelaResultados)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinturaAnoInteiro)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinturaJanelaResultadosDensidade2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PinturaAnoInteiroDensidade2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoDeArrasto)->Unit(benchmark::kMillisecond);
