#include "solar/inclinada_mensal.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solar/geometria.h"
#include "solar/radiacao.h"

using namespace quorvant;

namespace {

std::array<float, 12> Todos(float h) {
  std::array<float, 12> a;
  a.fill(h);
  return a;
}

}  // namespace

TEST(InclinacaoComSinal, FacesTheEquator) {
  EXPECT_EQ(InclinacaoComSinal(0.5, -30.0f), -0.5);
  EXPECT_EQ(InclinacaoComSinal(0.5, 12.0f), 0.5);
  EXPECT_EQ(InclinacaoComSinal(0.5, 0.0f), 0.0);
  EXPECT_EQ(InclinacaoComSinal(0.5, -0.0f), 0.0);
}

TEST(RadiacaoInclinadaMensal, HorizontalSurfaceReturnsItsInput) {
  // The samples of the typical day fall 0.2 to 0.9 % short of the whole day; the result
  // is divided by their share, so only the samples the hourly model drops next to
  // sunrise and sunset remain.
  for (float latitude : {-33.7f, -30.0f, -24.4f, -15.0f, -5.0f, 0.0f, 4.5f}) {
    const float phi = static_cast<float>(latitude * kGrausParaRad);
    for (int m = 1; m <= 12; ++m) {
      EXPECT_NEAR(RadiacaoInclinadaMes(m, 0, 0, 5.8, phi, 0.2) / 5.8, 1.0, 0.0025) << latitude << " month " << m;
      const auto v = CalculaValoresRadIncl(Todos(5.8f), 0.0, 37.0, 0.2, latitude);
      EXPECT_NEAR(v[m - 1] / 5.8, 1.0, 0.0025) << latitude << " month " << m;
    }
  }
  const float phi = static_cast<float>(-30 * kGrausParaRad);
  EXPECT_EQ(RadiacaoInclinadaMes(3, -0.5, 0, 0, phi, 0.2), 0.0f);
  // Polar night: nothing at all.
  EXPECT_EQ(RadiacaoInclinadaMes(6, -0.5, 0, 1, static_cast<float>(-80 * kGrausParaRad), 0.2), 0.0f);
}

TEST(RadiacaoInclinadaMensal, SteepSurfaceByHand) {
  // 60 degrees facing the equator at 24.4 S on the typical day of July (n = 198), H = 4.1:
  // the hourly share of the day (Collares-Pereira and Rabl) sampled every 20 minutes from
  // sunrise, each sample through the hourly model, and the sum over the samples' share.
  const float phi = static_cast<float>(-24.4 * kGrausParaRad);
  const double beta = -60 * kGrausParaRad, h = 4.1;
  const int16_t n = 198;
  const double delta = Declinacao(AnguloDiario(n));
  const double ws = AnguloPorDoSol(delta, phi);
  const double a = 0.409 + 0.5016 * std::sin(ws - kPiSimples / 3), b = 0.6609 - 0.4767 * std::sin(ws - kPiSimples / 3);
  double inclinada = 0, fracao = 0;
  LadoInclinada lado;
  const double nascer = 12.0 - DuracaoDia(n, phi) / 2;
  for (int i = 0; i < 40; ++i) {
    const float t = static_cast<float>(nascer + i / 3.0);
    const double w = AnguloHorario(t);
    if (std::fabs(w) >= ws) continue;
    const double r = (a + b * std::cos(w)) * (std::cos(w) - std::cos(ws)) / (std::sin(ws) - ws * std::cos(ws)) *
                     kPiSimples / 24;
    fracao += r;
    inclinada += RadiacaoInclinadaHoraria(t, h * r * 1000, n, phi, beta, 0, 0.2, lado) / 1000;
  }
  EXPECT_GT(fracao, 2.9);
  EXPECT_LT(fracao, 3.0);  // the samples miss part of the day
  EXPECT_NEAR(RadiacaoInclinadaMes(7, beta, 0, h, phi, 0.2), inclinada / fracao, 2e-3);
  // A steep winter surface gains about half again over the horizontal.
  EXPECT_GT(RadiacaoInclinadaMes(7, beta, 0, h, phi, 0.2), 1.3 * h);
  EXPECT_LT(RadiacaoInclinadaMes(7, beta, 0, h, phi, 0.2), 1.7 * h);
}

TEST(CalculaValoresRadIncl, WorkedValuesAt30South) {
  struct Caso {
    double inclinacao;
    float janeiro, junho, dezembro;
  };
  for (const Caso& c : {Caso{30, 4.64f, 8.23f, 4.59f}, Caso{45, 4.16f, 9.13f, 4.08f}}) {
    const auto v = CalculaValoresRadIncl(Todos(5), c.inclinacao, 0.0, 0.2, -30.0f);
    EXPECT_NEAR(v[0], c.janeiro, 0.05) << c.inclinacao;
    EXPECT_NEAR(v[5], c.junho, 0.05) << c.inclinacao;
    EXPECT_NEAR(v[11], c.dezembro, 0.05) << c.inclinacao;
    for (int m = 0; m < 12; ++m) {
      EXPECT_LE(v[m], v[5]) << m;
      EXPECT_GE(v[m], 4.0f) << m;
    }
  }
  // South of the equator the slope is the negated tilt, month by month.
  const auto v = CalculaValoresRadIncl(Todos(5), 30.0, 20.0, 0.2, -30.0f);
  const float phi = static_cast<float>(-30.0f * kGrausParaRad);
  for (int m = 1; m <= 12; ++m)
    EXPECT_EQ(v[m - 1], RadiacaoInclinadaMes(m, 30 * -kGrausParaRad, 20 * kGrausParaRad, 5, phi, 0.2)) << m;
}

TEST(CalculaValoresRadIncl, AzimuthAndHemisphere) {
  const auto norte = CalculaValoresRadIncl(Todos(5), 30.0, 0.0, 0.2, -30.0f);
  const auto sul = CalculaValoresRadIncl(Todos(5), 30.0, 180.0, 0.2, -30.0f);
  const auto leste = CalculaValoresRadIncl(Todos(5), 30.0, 90.0, 0.2, -30.0f);
  const auto oeste = CalculaValoresRadIncl(Todos(5), 30.0, -90.0, 0.2, -30.0f);
  EXPECT_LT(sul[5], norte[5] / 2);  // azimuth 180 turns the surface away from the winter sun
  // The daily profile is nearly symmetric about noon (the step grid starts at sunrise),
  // so east and west agree to about 1 %; in winter both lie between north and south.
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(leste[m] / oeste[m], 1.0, 0.015) << m;
  EXPECT_LT(leste[5], norte[5]);
  EXPECT_GT(leste[5], sul[5]);

  // North of the equator azimuth 0 faces the equator too: the surface tilted south.
  const auto hemisferioNorte = CalculaValoresRadIncl(Todos(5), 30.0, 0.0, 0.2, 30.0f);
  const float phiN = static_cast<float>(30.0f * kGrausParaRad);
  for (int m = 1; m <= 12; ++m)
    EXPECT_NEAR(hemisferioNorte[m - 1], RadiacaoInclinadaMes(m, -30 * kGrausParaRad, kPiSimples, 5, phiN, 0.2), 1e-5);
  EXPECT_NEAR(hemisferioNorte[11], norte[5], 0.1);  // the northern winter mirrors the southern one
  EXPECT_GT(hemisferioNorte[11], 7.5f);

  // On the equator the slope is 0: the horizontal values.
  const auto equador = CalculaValoresRadIncl(Todos(5), 30.0, 0.0, 0.2, 0.0f);
  const auto plano = CalculaValoresRadIncl(Todos(5), 0.0, 0.0, 0.2, 0.0f);
  EXPECT_EQ(equador, plano);
}

TEST(CalculaValoresRadIncl, AMonthWithoutHorizontalRadiationStaysZero) {
  std::array<float, 12> h{};
  for (int m = 0; m < 12; ++m) h[m] = 4.0f + 0.2f * static_cast<float>(m);
  h[3] = 0;
  const auto valores = CalculaValoresRadIncl(h, 22.5, -15.0, 0.25, -23.5f);
  EXPECT_EQ(valores[3], 0.0f);
  EXPECT_GT(valores[2], 0.0f);
}
