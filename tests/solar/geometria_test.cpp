#include "solar/geometria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace quorvant;

namespace {
const float kSul30 = static_cast<float>(-30 * kGrausParaRad);
}

TEST(Calendario, MonthsAndDaysOfTheYear) {
  int soma = 0;
  for (int m = 1; m <= 12; ++m) soma += DiasNoMes(m);
  EXPECT_EQ(soma, 365);
  for (int m : {0, 13, -1}) {
    EXPECT_EQ(DiasNoMes(m), 0);
    EXPECT_EQ(DiaTipicoMes(m), 0);
  }
  EXPECT_EQ(DiaDoAno(1, 1), 1);
  EXPECT_EQ(DiaDoAno(1, 3), 60);
  EXPECT_EQ(DiaDoAno(31, 12), 365);
  // Every day of the year appears once, in order.
  int esperado = 1;
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= DiasNoMes(m); ++d) EXPECT_EQ(DiaDoAno(d, m), esperado++);
  const int16_t tipicos[12] = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(DiaTipicoMes(m), tipicos[m - 1]) << m;
}

TEST(Geometria, DayAngleDeclinationAndHourAngle) {
  EXPECT_EQ(AnguloDiario(1), 0.0);
  EXPECT_EQ(AnguloDiario(366), 6.2831854820251465);
  EXPECT_NEAR(Declinacao(AnguloDiario(172)), 0.4093, 1e-4);
  EXPECT_NEAR(Declinacao(AnguloDiario(355)) / kGrausParaRad, -23.42, 0.01);
  EXPECT_NEAR(FatorExcentricidade(AnguloDiario(172)), 0.9674, 1e-4);
  EXPECT_NEAR(FatorExcentricidade(AnguloDiario(3)), 1.0350, 1e-4);
  EXPECT_EQ(AnguloHorario(12), 0.0);
  EXPECT_EQ(AnguloHorario(6), -1.5707963146269321);
  EXPECT_EQ(AnguloHorario(18), 1.5707963146269321);
}

TEST(Geometria, SunsetAngleAndDayLength) {
  for (int16_t n : {1, 80, 172, 355}) {
    EXPECT_EQ(static_cast<double>(AnguloPorDoSol(Declinacao(AnguloDiario(n)), 0.0f)), 1.5707963705062866) << n;
    EXPECT_NEAR(DuracaoDia(n, 0.0f), 12.0000004, 1e-7) << n;
  }
  EXPECT_NEAR(DuracaoDia(172, kSul30), 10.07, 0.01);
  EXPECT_NEAR(DuracaoDia(355, kSul30), 13.93, 0.01);
  // The result is single precision.
  const float ws = AnguloPorDoSol(0.3, kSul30);
  EXPECT_NEAR(ws, std::acos(std::tan(0.3) * std::tan(-static_cast<double>(kSul30))), 1e-7);
  // Polar night and midnight sun.
  const float polo = static_cast<float>(-80 * kGrausParaRad);
  EXPECT_EQ(AnguloPorDoSol(0.4, polo), 0.0f);
  EXPECT_EQ(static_cast<double>(AnguloPorDoSol(-0.4, polo)), static_cast<double>(static_cast<float>(3.1415927410125732)));
  EXPECT_EQ(DuracaoDia(172, polo), 0.0);
}

TEST(Geometria, IncidenceAndBeamRatio) {
  const double delta = Declinacao(AnguloDiario(105));
  for (double omega : {-1.2, -0.4, 0.0, 0.7}) {
    // A horizontal surface sees the zenith angle.
    EXPECT_NEAR(CosIncidencia(delta, omega, kSul30, 0, 0.3), CosZenital(delta, kSul30, omega), 1e-15);
    // (-beta, gamma) is the same surface as (beta, gamma + pi).
    for (double gama : {0.0, 0.5, -2.0})
      EXPECT_NEAR(CosIncidencia(delta, omega, kSul30, -0.6, gama),
                  CosIncidencia(delta, omega, kSul30, 0.6, gama + 3.141592653589793), 1e-14);
  }
  // Tilted toward the north at 30 S, noon: beam ratio above 1 in autumn.
  EXPECT_GT(RazaoFeixe(delta, 0, kSul30, -0.5, 0), 1.0);
  // Sun behind the surface: a steep south-facing surface at 30 S in winter.
  const double inverno = Declinacao(AnguloDiario(172));
  EXPECT_LT(CosIncidencia(inverno, 0, kSul30, 1.5, 0), 0.0);
  EXPECT_EQ(RazaoFeixe(inverno, 0, kSul30, 1.5, 0), 0.0);
  // Sun near the horizon (|cos zenith| <= 0.02) or below it.
  const double wsInverno = AnguloPorDoSol(inverno, kSul30);
  EXPECT_EQ(RazaoFeixe(inverno, wsInverno - 0.01, kSul30, -0.5, 0), 0.0);
  // Sun below the horizon and behind the surface: both cosines negative, still no beam.
  EXPECT_LT(CosIncidencia(inverno, 3.0, kSul30, -0.5, 0), 0.0);
  EXPECT_LT(CosZenital(inverno, kSul30, 3.0), -0.02);
  EXPECT_EQ(RazaoFeixe(inverno, 3.0, kSul30, -0.5, 0), 0.0);
}

TEST(Geometria, ArcCosineAirMassInterpolation) {
  for (double x : {-0.999, -0.5, 0.0, 0.3, 0.9999}) EXPECT_NEAR(ArcoCosseno(x), std::acos(x), 1e-12) << x;
  EXPECT_EQ(ArcoCosseno(1.0), 0.0);
  EXPECT_EQ(ArcoCosseno(1.0000000000000002), 0.0);
  EXPECT_NEAR(ArcoCosseno(-1.0), 3.141592653589793, 1e-15);
  EXPECT_NEAR(ArcoCosseno(-1.0000000000000002), 3.141592653589793, 1e-15);

  EXPECT_NEAR(MassaAr(0), 0.9995, 1e-4);
  EXPECT_NE(MassaAr(0), 1.0);
  EXPECT_NEAR(MassaAr(85 * kGrausParaRad), 10.32, 0.01);
  EXPECT_NEAR(MassaAr(89 * kGrausParaRad), 26.3, 0.05);

  EXPECT_EQ(InterpolaLinear(0, 3, 1, 0, 1), 1.0f / 3.0f);
  EXPECT_EQ(InterpolaLinear(10, 20, 15, 100, 200), 150.0f);
  EXPECT_EQ(InterpolaLinear(10, 20, 25, 100, 200), 250.0f);  // extrapolates
}
