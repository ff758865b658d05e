#include "solar/inclinada_mensal.h"

#include <gtest/gtest.h>

#include "solar/geometria.h"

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

TEST(RadiacaoInclinadaMensal, HorizontalSurfaceKeepsAlmostAllOfH) {
  const float phi = static_cast<float>(-30 * kGrausParaRad);
  // The daily profile is summed in one-third-hour steps; the steps within 0.05 rad of
  // sunset are dropped, so a horizontal surface gets slightly less than H.
  EXPECT_NEAR(RadiacaoInclinadaMes(1, 0, 0, 5, phi, 0.2) / 5, 0.996, 5e-4);
  EXPECT_NEAR(RadiacaoInclinadaMes(6, 0, 0, 5, phi, 0.2) / 5, 0.991, 1e-3);
  EXPECT_EQ(RadiacaoInclinadaMes(3, -0.5, 0, 0, phi, 0.2), 0.0f);
  // Polar night: nothing at all.
  EXPECT_EQ(RadiacaoInclinadaMes(6, -0.5, 0, 1, static_cast<float>(-80 * kGrausParaRad), 0.2), 0.0f);
}

TEST(CalculaValoresRadIncl, WorkedValuesAt30South) {
  struct Caso {
    double inclinacao;
    float janeiro, junho, dezembro;
  };
  for (const Caso& c : {Caso{30, 4.6f, 8.2f, 4.6f}, Caso{45, 4.1f, 9.1f, 4.1f}}) {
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

TEST(CalculaValoresRadIncl, TextsOfTheSurfaceBoxes) {
  std::array<float, 12> h{};
  for (int m = 0; m < 12; ++m) h[m] = 4.0f + 0.2f * static_cast<float>(m);
  h[3] = 0;
  const auto porTexto = CalculaValoresRadIncl(h, "22,5 ", "-15", 0.25, -23.5f);
  EXPECT_EQ(porTexto, CalculaValoresRadIncl(h, 22.5, -15.0, 0.25, -23.5f));
  EXPECT_EQ(porTexto[3], 0.0f);  // a month without horizontal radiation
  EXPECT_EQ(CalculaValoresRadIncl(h, "", "", 0.25, -23.5f), CalculaValoresRadIncl(h, 0.0, 0.0, 0.25, -23.5f));
}
