// Solar models: the twelve-month tilted recomputation run on every accepted change of a
// surface box, and one hourly tilted-surface evaluation, alone and against an anchor: a
// tight loop of the same arithmetic written out by hand, so that the figure to compare
// across machines and loads is a ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "core/unidades.h"
#include "solar/inclinada_mensal.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace {

void BM_DozeMesesInclinados(benchmark::State& state) {
  const std::array<float, 12> horizontal = {5.8f, 5.6f, 5.0f, 4.4f, 3.8f, 3.5f, 3.7f, 4.4f, 4.6f, 5.1f, 5.6f, 5.9f};
  for (auto _ : state) {
    auto v = quorvant::CalculaValoresRadIncl(horizontal, 30.0, 0.0, 0.2, -23.5f);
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

// The same hour as the generation evaluates it: the day's and the surface's constants
// computed once, outside the loop.
void BM_RadiacaoInclinadaHorariaDia(benchmark::State& state) {
  using namespace quorvant;
  const float phi = static_cast<float>(-23.5 * kGrausParaRad);
  const DiaSolar dia = DiaSolarDoAno(172, phi);
  const SuperficieSolar sup = SuperficieSolarDe(-30 * kGrausParaRad, 0.1);
  LadoInclinada lado;
  float t = 10.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    double total = RadiacaoInclinadaHoraria(dia, sup, HoraSolarDe(AnguloHorario(t)), 650.0, 0.2, lado);
    benchmark::DoNotOptimize(total);
    benchmark::DoNotOptimize(lado);
  }
}
BENCHMARK(BM_RadiacaoInclinadaHorariaDia);

// The anchor: the hour's arithmetic (hour angle, zenith and incidence cosines and angles,
// extraterrestrial irradiance, Erbs split, simplified Perez sky for clearness bin 5,
// beam ratio, ground reflection) with the day's sines and cosines held in locals, as a
// hand-written loop at the build's optimisation would do it. Nothing is shared with the
// library, so the ratio of the two shows the library's overhead over the bare arithmetic.
struct ConstantesLaco {
  double sd, cd, sp, cp, sb, cb, sg, cg, sbAbs, e0, omegaS;
};

double LacoPerez(const ConstantesLaco& c, float t, double i, double rho) {
  constexpr double kGrau = 0.017453292519943295;
  const double w = (static_cast<double>(t) - 12.0) * 15.0 * kGrau;
  if (std::fabs(c.omegaS) <= std::fabs(w) + 0.05) return 0;
  const double sw = std::sin(w), cw = std::cos(w);
  const double cz = c.sd * c.sp + c.cd * c.cp * cw;
  const double ct = c.sd * c.sp * c.cb - c.sd * c.cp * c.sb * c.cg + c.cd * c.cp * c.cb * cw +
                    c.cd * c.sp * c.sb * c.cg * cw + c.cd * c.sb * c.sg * sw;
  const double tz = std::acos(std::clamp(cz, -1.0, 1.0));
  const double th = std::min(std::acos(std::clamp(ct, -1.0, 1.0)), 1.5707963267948966);
  const double i0 = 1367.0 * c.e0 * (c.sp * c.sd + c.cp * c.cd * cw * 0.9972);
  if (i0 <= 0) return 0;
  const double kt = i / i0;
  const double fd = kt <= 0.22 ? 1 - 0.09 * kt
                    : kt <= 0.8 ? 0.9511 - 0.1604 * kt + 4.388 * kt * kt - 16.638 * kt * kt * kt + 12.336 * kt * kt * kt * kt
                                : 0.165;
  const double id = i * fd, ib = i - id;
  const double coz = std::cos(tz);
  const double m = 1.0 / (coz + 0.15 * std::pow(93.885 - tz / kGrau, -1.253));
  const double brilho = id * m / (1367.0 * c.e0);
  const double f1 = std::max(0.0, 1.102 - 0.299 * brilho - 0.586 * tz);
  const double f2 = 0.350 - 0.398 * brilho - 0.171 * tz;
  const double iso = (1 + c.cb) / 2;
  const double dt = id * ((1 - f1) * iso + f1 * std::cos(th) / std::max(coz, 0.0872) + f2 * c.sbAbs);
  const double rb = (std::fabs(cz) <= 0.02 || ct < 0) ? 0 : ct / cz;
  return ib * rb + dt + 0.5 * i * rho * (1 - c.cb);
}

ConstantesLaco ConstantesDoLaco() {
  using namespace quorvant;
  const float phi = static_cast<float>(-23.5 * kGrausParaRad);
  const DiaSolar d = DiaSolarDoAno(172, phi);
  const SuperficieSolar s = SuperficieSolarDe(-30 * kGrausParaRad, 0.1);
  return {d.senDelta, d.cosDelta, d.senPhi, d.cosPhi, s.senBeta, s.cosBeta, s.senGama, s.cosGama, s.senBetaAbs,
          d.e0, d.omegaS};
}

void BM_LacoPerez(benchmark::State& state) {
  const ConstantesLaco c = ConstantesDoLaco();
  float t = 10.5f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(t);
    double total = LacoPerez(c, t, 650.0, 0.2);
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_LacoPerez);

// The ratio itself, measured in one process with both loops interleaved (blocks of 2,000
// evaluations each, the fastest block of each kind kept), so that the load of the machine
// cancels out: counter "razao" is the library's time per hour over the anchor's.
void BM_RazaoPerezContraLaco(benchmark::State& state) {
  using namespace quorvant;
  using Relogio = std::chrono::steady_clock;
  const float phi = static_cast<float>(-23.5 * kGrausParaRad);
  const DiaSolar dia = DiaSolarDoAno(172, phi);
  const SuperficieSolar sup = SuperficieSolarDe(-30 * kGrausParaRad, 0.1);
  const ConstantesLaco c = ConstantesDoLaco();
  constexpr int kBloco = 2000;
  double melhorBiblioteca = 1e30, melhorLaco = 1e30;
  LadoInclinada lado;
  for (auto _ : state) {
    float t = 10.5f;
    auto inicio = Relogio::now();
    for (int k = 0; k < kBloco; ++k) {
      benchmark::DoNotOptimize(t);
      double total = RadiacaoInclinadaHoraria(dia, sup, HoraSolarDe(AnguloHorario(t)), 650.0, 0.2, lado);
      benchmark::DoNotOptimize(total);
      benchmark::DoNotOptimize(lado);
    }
    auto meio = Relogio::now();
    for (int k = 0; k < kBloco; ++k) {
      benchmark::DoNotOptimize(t);
      double total = LacoPerez(c, t, 650.0, 0.2);
      benchmark::DoNotOptimize(total);
    }
    auto fim = Relogio::now();
    melhorBiblioteca = std::min(melhorBiblioteca, std::chrono::duration<double, std::nano>(meio - inicio).count());
    melhorLaco = std::min(melhorLaco, std::chrono::duration<double, std::nano>(fim - meio).count());
  }
  state.counters["biblioteca_ns"] = melhorBiblioteca / kBloco;
  state.counters["laco_ns"] = melhorLaco / kBloco;
  state.counters["razao"] = melhorBiblioteca / melhorLaco;
}
BENCHMARK(BM_RazaoPerezContraLaco)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
