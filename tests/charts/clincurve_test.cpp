// Curve model: storage, segment search, interpolation and extrapolation, drawing.
#include <gtest/gtest.h>

#include "charts/clincurve.h"
#include "superficie_falsa.h"

namespace quorvant {
namespace {

using teste::SuperficieFalsa;

CLinCurve Curva(std::initializer_list<CurvePoint> pontos) {
  CLinCurve c;
  c.AllocateSizeToPoints(static_cast<int32_t>(pontos.size()));
  int32_t i = 0;
  for (const CurvePoint& p : pontos) c.SetPoint(i++, p.x, p.y);
  return c;
}

struct Mapeamento : MapeamentoGrafico {
  void GetEquationParams(double& ax, double& ay, double& cx, double& cy) const override {
    ax = 10, ay = -2, cx = 100, cy = 500;
  }
};

TEST(CLinCurve, ArmazenamentoEIndices) {
  CLinCurve c;
  EXPECT_EQ(c.GetSize(), -1);
  EXPECT_FALSE(c.SetPoint(0, 1, 1));  // no storage before an allocation
  EXPECT_EQ(c.Color, 255u);

  c.AllocateSizeToPoints(3);
  EXPECT_EQ(c.GetSize(), 3);
  EXPECT_TRUE(c.IsReady());
  EXPECT_TRUE(c.SetPoint(2, 5, 6));
  EXPECT_FALSE(c.SetPoint(3, 5, 6));
  EXPECT_FALSE(c.SetPoint(-1, 5, 6));
  double x = 9, y = 9;
  EXPECT_TRUE(c.GetPoint(2, x, y));
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 6);
  EXPECT_TRUE(c.GetPoint(2, x, y, true));
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 5);
  EXPECT_TRUE(c.SetPoint(1, 7, 8, true));  // stored as x = 8, y = 7
  EXPECT_TRUE(c.GetPoint(1, x, y));
  EXPECT_EQ(x, 8);
  EXPECT_EQ(y, 7);
  EXPECT_FALSE(c.GetPoint(3, x, y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);

  // An empty curve keeps storage for one point but is not ready.
  c.Clear();
  EXPECT_EQ(c.GetSize(), 0);
  EXPECT_TRUE(c.SetPoint(0, 1, 1));
  EXPECT_FALSE(c.GetPoint(0, x, y));
}

struct CasoBusca {
  double v;
  int32_t segmento;
};

class BuscaSegmento : public ::testing::TestWithParam<CasoBusca> {};

TEST_P(BuscaSegmento, EmAbscissasCrescentes) {
  const CLinCurve c = Curva({{0, 0}, {1, 10}, {2, 20}, {3, 15}});
  EXPECT_EQ(c.FindNearest(GetParam().v), GetParam().segmento);
}

INSTANTIATE_TEST_SUITE_P(CLinCurve, BuscaSegmento,
                         ::testing::Values(CasoBusca{-0.5, -1}, CasoBusca{0, 0}, CasoBusca{1, 0}, CasoBusca{1.5, 1},
                                           CasoBusca{3, 2}, CasoBusca{4, 3}));

TEST(CLinCurve, BuscaEmAbscissasDecrescentesEInvertida) {
  const CLinCurve c = Curva({{3, 0}, {2, 1}, {1, 2}, {0, 3}});
  EXPECT_EQ(c.FindNearest(3.5), -1);
  EXPECT_EQ(c.FindNearest(-1), 3);
  EXPECT_EQ(c.FindNearest(1.5), 1);
  EXPECT_EQ(c.FindNearest(2.5, true), 2);  // on the ordinates 0, 1, 2, 3
  EXPECT_EQ(CLinCurve().FindNearest(1), -2);
  EXPECT_EQ(Curva({{1, 1}}).FindNearest(1), -2);
}

TEST(CLinCurve, InterpolaEExtrapola) {
  const CLinCurve c = Curva({{0, 0}, {1, 10}, {2, 20}, {3, 15}});
  double r;
  EXPECT_TRUE(c.GetY(1.5, r));
  EXPECT_DOUBLE_EQ(r, 15);
  EXPECT_TRUE(c.GetY(4, r));  // the last segment goes on
  EXPECT_DOUBLE_EQ(r, 10);
  EXPECT_TRUE(c.GetY(-1, r));  // the first segment goes back
  EXPECT_DOUBLE_EQ(r, -10);
  EXPECT_TRUE(c.GetY(3, r));
  EXPECT_DOUBLE_EQ(r, 15);
  EXPECT_TRUE(c.GetX(5, r));  // abscissa at the ordinate 5, on the first segment
  EXPECT_DOUBLE_EQ(r, 0.5);
}

TEST(CLinCurve, SemValorEmCurvaNaoProntaOuSegmentoVertical) {
  double r = 7;
  EXPECT_FALSE(Curva({{1, 1}}).GetY(1, r));
  EXPECT_EQ(r, 0);
  const CLinCurve vertical = Curva({{1, 2}, {1, 6}, {2, 7}});
  EXPECT_FALSE(vertical.GetY(1, r));
  EXPECT_DOUBLE_EQ(r, 4);  // the mean ordinate of the vertical segment
}

TEST(CLinCurve, DesenhaAPolilinhaPeloMapeamento) {
  CLinCurve c = Curva({{0, 0}, {1.5, 10}, {3, 5}});
  c.Color = 0x00FF00;
  SuperficieFalsa s;
  s.DefineCorFrente(0xFFFFFF);
  c.Draw(s, Mapeamento{});
  ASSERT_EQ(s.movimentos.size(), 1u);
  EXPECT_EQ(s.movimentos[0], std::make_pair(100.0, 500.0));
  ASSERT_EQ(s.linhas.size(), 3u);  // from the first point to every point, the first one included
  EXPECT_DOUBLE_EQ(s.linhas[1].x2, 115);  // positions are not rounded
  EXPECT_DOUBLE_EQ(s.linhas[1].y2, 480);
  EXPECT_EQ(s.linhas[2].cor, 0x00FF00u);
  EXPECT_EQ(s.CorFrente(), 0xFFFFFFu);

  SuperficieFalsa vazia;
  Curva({{1, 1}}).Draw(vazia, Mapeamento{});
  EXPECT_TRUE(vazia.linhas.empty());
}

}  // namespace
}  // namespace quorvant
