/*
 * Checks the extraterrestrial irradiance, the diffuse fraction, the Perez sky model and the hourly
 * radiation on a tilted surface against hand-worked values. The two helpers chain the day angle
 * into declination and eccentricity the way the program does, then total a day's energy or count
 * its sampling steps. The hourly tests pass a LadoInclinada in and read back which of its fields
 * were cleared, written or left alone, since callers rely on those side results.
 */
#include "solar/radiacao.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solar/geometria.h"

using namespace quorvant;

namespace {

const float kSul30 = static_cast<float>(-30 * kGrausParaRad);

double DiariaDoDia(int16_t n, float phi) {
  const double g = AnguloDiario(n);
  return IrradiacaoExtraterrestreDiaria(n, Declinacao(g), FatorExcentricidade(g), phi);
}

// Counts samples taken every kUmTercoSimples hours from sunrise to sunset. With t rounded to float
// after each step, the count follows single-precision accumulation. Example: day 80 on the
// equator, N ≈ 12, samples at 6, 6⅓, … 18 give 37.
int PassosDoDia(int16_t n, float phi) {
  const double N = DuracaoDia(n, phi);
  float t = static_cast<float>(12 - N / 2);
  // The 0.05 h allowance keeps a sample that lands on sunset after rounding.
  const float fim = static_cast<float>(12 + N / 2 + 0.05);
  int passos = 0;
  for (; t <= fim; t = static_cast<float>(t + kUmTercoSimples)) ++passos;
  return passos;
}

}  // namespace

// Noon on day 172 at 30 S. The hourly flag lowers the value slightly. Within 0.049 rad of sunset
// the value is zero, at 0.06 rad it is not, and an hour angle of 3.0 (past sunset) gives zero.
TEST(Extraterrestre, NoonAndHorizonMargin) {
  const double g = AnguloDiario(172), delta = Declinacao(g), e0 = FatorExcentricidade(g);
  const float diario = IrradianciaExtraterrestre(delta, 0, e0, kSul30, false);
  const float horario = IrradianciaExtraterrestre(delta, 0, e0, kSul30, true);
  EXPECT_NEAR(diario, 787.5, 0.1);
  EXPECT_NEAR(horario, 784.6, 0.1);
  EXPECT_LT(horario, diario);
  const double ws = AnguloPorDoSol(delta, kSul30);
  EXPECT_EQ(IrradianciaExtraterrestre(delta, ws - 0.049, e0, kSul30, false), 0.0f);
  EXPECT_GT(IrradianciaExtraterrestre(delta, ws - 0.06, e0, kSul30, false), 0.0f);
  EXPECT_EQ(IrradianciaExtraterrestre(delta, 3.0, e0, kSul30, true), 0.0f);
}

TEST(Extraterrestre, DailyTotals) {
  struct Caso {
    int16_t n;
    double latitudeGraus, esperado;
    int passos;
  };
  // Equinox on the equator, then June and December at 30 S. The southern summer day has more than
  // twice the winter energy and 42 steps against 31.
  for (const Caso& c : {Caso{80, 0, 10519, 37}, Caso{172, -30, 5114, 31}, Caso{355, -30, 12220, 42}}) {
    const float phi = static_cast<float>(c.latitudeGraus * kGrausParaRad);
    EXPECT_NEAR(DiariaDoDia(c.n, phi), c.esperado, 1.0) << c.n;
    EXPECT_EQ(PassosDoDia(c.n, phi), c.passos) << c.n;
  }
  // No sunrise, no energy.
  EXPECT_EQ(DiariaDoDia(172, static_cast<float>(-80 * kGrausParaRad)), 0.0);
}

// At kT 0 the fraction is 1. Above 0.8 it is a fixed single-precision constant, even for kT = 3,
// and negative kT gives 0.
TEST(FracaoDifusa, BranchesAndSinglePrecision) {
  struct Caso {
    double kT, esperado, tolerancia;
  };
  for (const Caso& c : {Caso{0, 1, 0}, Caso{0.22, 0.9802, 1e-7}, Caso{0.5, 0.65915, 1e-6}, Caso{0.8, 0.16527, 1e-5},
                        Caso{0.81, 0.16500000655651093, 0}, Caso{3, 0.16500000655651093, 0}, Caso{-0.1, 0, 0}})
    EXPECT_NEAR(FracaoDifusa(c.kT), c.esperado, c.tolerancia) << c.kT;
  // Holds for any kT: the value is float-rounded before it is returned as double.
  EXPECT_EQ(FracaoDifusa(0.37), static_cast<double>(static_cast<float>(FracaoDifusa(0.37))));
}

namespace {

// The model's formula with one coefficient row, to tell which row was taken.
double PerezComLinha(const double f[6], double thetaZ, double beta, double id, double delta, double theta) {
  // Only f1 is clipped at zero. f2 may be negative and then lowers the horizon term.
  const double f1 = std::max(0.0, f[0] + f[1] * delta + f[2] * thetaZ);
  const double f2 = f[3] + f[4] * delta + f[5] * thetaZ;
  return id * ((1 - f1) * (1 + std::cos(beta)) / 2 + f1 * std::cos(theta) / std::cos(thetaZ) + f2 * std::sin(beta));
}

}  // namespace

// The row is chosen by the clearness (id + ibn) / id: 1.0 and exactly 1.056 take row 1, anything
// above takes row 2, and 21 takes row 8. The brightness id · air mass / i0n is the same for every
// case.
TEST(DifusaPerez, RowChoiceByClearness) {
  const double linha1[6] = {-0.042, 0.550, -0.044, -0.120, 0.138, -0.034};
  const double linha2[6] = {0.261, 0.559, -0.243, -0.019, 0.083, -0.081};
  const double linha8[6] = {0.978, -0.812, -0.393, 0.335, -2.160, 0.186};
  const double thetaZ = 0.6, beta = 0.5, theta = 0.3, id = 1000, i0n = 1367;
  const double brilho = id * MassaAr(thetaZ) / i0n;
  struct Caso {
    const char* nome;
    double ibn;
    const double* linha;
  };
  const Caso casos[] = {
      {"encoberto", 0, linha1},
      {"limite 1.056", 56, linha1},  // 1056 / 1000 is exactly the bound
      {"acima de 1.056", 56.0000001, linha2},
      {"muito limpo", 20000, linha8},
  };
  // These guard the boundary case. If the division were not exactly 1.056 in floating point, the
  // "limite" case would not test the bound.
  ASSERT_EQ((id + 56) / id, 1.056);
  ASSERT_GT((id + 56.0000001) / id, 1.056);
  for (const Caso& c : casos)
    EXPECT_NEAR(DifusaPerez(thetaZ, beta, id, c.ibn, i0n, theta), PerezComLinha(c.linha, thetaZ, beta, id, brilho, theta),
                1e-9)
        << c.nome;
}

TEST(DifusaPerez, LimitsAndIsotropicFallback) {
  // With no diffuse on the horizontal there is none on the surface, whatever the beam.
  EXPECT_EQ(DifusaPerez(0.6, 0.5, 0, 300, 1367, 0.3), 0.0);
  // Low sun, very clear sky, vertical surface: the model goes negative and the
  // isotropic value is used instead.
  const double thetaZ = 80 * kGrausParaRad, beta = 90 * kGrausParaRad;
  // A vertical surface (cos beta = 0) falls back to half the horizontal diffuse, 150.
  const double d = DifusaPerez(thetaZ, beta, 300, 3000, 1367, 1.0);
  EXPECT_NEAR(d, 300 * (1 + std::cos(beta)) / 2, 1e-9);
  EXPECT_GE(d, 0.0);
  // Incidence beyond 90 degrees counts as 90; the zenith cosine is floored at 85 degrees.
  EXPECT_EQ(DifusaPerez(0.6, 0.5, 200, 100, 1367, 2.5), DifusaPerez(0.6, 0.5, 200, 100, 1367, kMeioPiSimples));
  // At 89.9 degrees cos thetaZ is about 0.0017. With the floor at 85 degrees the divisor stays
  // near 0.087, so the result stays finite.
  const double rasante = DifusaPerez(89.9 * kGrausParaRad, 0.5, 50, 10, 1367, 0.2);
  EXPECT_TRUE(std::isfinite(rasante));
  EXPECT_LT(rasante, 50 * 15.0);  // a/b stays below 1 / cos(85 degrees)
}

TEST(InclinadaHoraria, MarginsThresholdAndHorizontal) {
  const int16_t n = 105;
  const float phi = kSul30;
  const double delta = Declinacao(AnguloDiario(n));
  const double ws = AnguloPorDoSol(delta, phi);
  // Filled with values the function would not write, so each check can tell a cleared field from a
  // kept one. The order is components, then UltimaExtraterrestre, UltimaDireta and UltimaDifusa.
  const LadoInclinada sujo{{7, 8, 9}, 1, 2, 3};

  // Hour centre within 0.05 rad of sunset: zero, components cleared, side values kept.
  const float perto = static_cast<float>(12 + (ws - 0.04) / kGrausParaRad / 15);
  LadoInclinada lado = sujo;
  EXPECT_EQ(RadiacaoInclinadaHoraria(perto, 100, n, phi, -0.5, 0, 0.2, lado), 0.0);
  EXPECT_EQ(lado.ComponentesInclinada, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(lado.UltimaExtraterrestre, 1);

  // Horizontal surface: I unchanged, even below 5 W/m2.
  for (double i : {3.0, 400.0}) {
    lado = sujo;
    // With beta 0 the reflected term 1 − cos beta is zero, so beam and diffuse alone rebuild I.
    EXPECT_EQ(RadiacaoInclinadaHoraria(10, i, n, phi, 0, 0, 0.2, lado), i);
    EXPECT_EQ(lado.ComponentesInclinada[2], 0.0);
    EXPECT_DOUBLE_EQ(lado.ComponentesInclinada[0] + lado.ComponentesInclinada[1], i);
    EXPECT_EQ(lado.UltimaDifusa, lado.ComponentesInclinada[1]);
  }

  // Tilted: below 5 W/m2 is nothing; zero global with the sun up gives zeros.
  for (double i : {0.0, 3.0}) {
    lado = sujo;
    // A zero global, like one below 5 W/m2, returns 0 and zeroes the components rather than
    // leaving them stale.
    EXPECT_EQ(RadiacaoInclinadaHoraria(10, i, n, phi, -0.5, 0, 0.2, lado), 0.0) << i;
    EXPECT_EQ(lado.ComponentesInclinada, (std::array<double, 3>{0, 0, 0})) << i;
  }
}

TEST(InclinadaHoraria, ComponentsAndSideResults) {
  const int16_t n = 172;
  const float phi = kSul30;
  const double g = AnguloDiario(n), delta = Declinacao(g), e0 = FatorExcentricidade(g);
  const double beta = -45 * kGrausParaRad;  // tilted toward the north
  LadoInclinada lado;
  // Worked reflected part: 0.5 · 600 · 0.2 · (1 − cos 45°) ≈ 17.6 W/m2.
  const double total = RadiacaoInclinadaHoraria(12, 600, n, phi, beta, 0, 0.2, lado);
  const auto& c = lado.ComponentesInclinada;
  EXPECT_DOUBLE_EQ(total, c[0] + c[1] + c[2]);
  EXPECT_GT(total, 600);  // winter noon on a north-facing surface
  EXPECT_NEAR(c[2], 0.5 * 600 * 0.2 * (1 - std::cos(beta)), 1e-9);
  EXPECT_EQ(lado.UltimaExtraterrestre, IrradianciaExtraterrestre(delta, 0, e0, phi, true));
  EXPECT_DOUBLE_EQ(lado.UltimaDireta + lado.UltimaDifusa, 600);
  // The diffuse share comes from the hourly clearness, global over the stored extraterrestrial
  // value.
  EXPECT_NEAR(lado.UltimaDifusa, 600 * FracaoDifusa(600 / lado.UltimaExtraterrestre), 1e-9);
  EXPECT_NEAR(c[0], lado.UltimaDireta * RazaoFeixe(delta, 0, phi, beta, 0), 1e-9);

  // A south-facing surface in the same hour sees far less beam.
  LadoInclinada sul;
  RadiacaoInclinadaHoraria(12, 600, n, phi, -beta, 0, 0.2, sul);
  EXPECT_LT(sul.ComponentesInclinada[0], c[0] / 10);
}

TEST(InclinadaHoraria, NoExtraterrestrialKeepsPreviousContent) {
  // Sunset angle just above the 0.05 rad margin at noon: the hourly extraterrestrial
  // value (with its 0.9972 factor) is not positive, so nothing is written.
  const int16_t n = 172;
  const double delta = Declinacao(AnguloDiario(n));
  // Since cos ws = −tan phi · tan delta, this latitude makes cos ws = cos 0.06, so sunset lies
  // about 0.06 rad from noon, just past the margin.
  const float phi = static_cast<float>(-std::atan(std::cos(0.06) / std::tan(delta)));
  ASSERT_GT(AnguloPorDoSol(delta, phi), 0.05);
  ASSERT_EQ(IrradianciaExtraterrestre(delta, 0, FatorExcentricidade(AnguloDiario(n)), phi, true), 0.0f);
  LadoInclinada lado{{7, 8, 9}, 1, 2, 3};
  // Here nothing is written at all, unlike the near-sunset case, which clears the components.
  EXPECT_EQ(RadiacaoInclinadaHoraria(12, 10, n, phi, -0.5, 0, 0.2, lado), 0.0);
  EXPECT_EQ(lado.ComponentesInclinada, (std::array<double, 3>{7, 8, 9}));
  EXPECT_EQ(lado.UltimaExtraterrestre, 1);
  EXPECT_EQ(lado.UltimaDireta, 2);
  EXPECT_EQ(lado.UltimaDifusa, 3);
}
