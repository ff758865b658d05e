#include <gtest/gtest.h>

#include <set>

#include "generation/aleatorio.h"
#include "generation/estatistica.h"

using namespace quorvant;

TEST(Estatistica, FatorialAndErrorFunction) {
  EXPECT_EQ(Fatorial(0), 1.0);
  EXPECT_EQ(Fatorial(1), 1.0);
  EXPECT_EQ(Fatorial(10), 3628800.0);
  EXPECT_EQ(FuncaoErro(0), 0.0);
  EXPECT_NEAR(FuncaoErro(1.5), 0.96611, 1e-5);
  // The single-precision 1.77245 makes every value larger than erf by about 1.0000022.
  EXPECT_NEAR(FuncaoErro(0.5) / std::erf(0.5), 1.0000022, 2e-7);
  EXPECT_NEAR(FuncaoErro(-1.0), -FuncaoErro(1.0), 1e-15);
}

TEST(Estatistica, TableHas201EntriesFromMinusToPlusOneAndAHalf) {
  const TabelaFuncaoErro& t = TabelaErro();
  EXPECT_EQ(&t, &TabelaErro());  // built once
  EXPECT_FLOAT_EQ(t.front(), static_cast<float>(FuncaoErro(-1.5)));
  EXPECT_NEAR(t.back(), FuncaoErro(1.5), 1e-6);
  EXPECT_NE(t.back(), 0.0f);  // the 201st entry exists
  EXPECT_NEAR(t[100], 0.0f, 1e-12);  // the accumulated abscissa is not exactly 0
  for (size_t i = 1; i < t.size(); ++i) EXPECT_LT(t[i - 1], t[i]);
}

TEST(Estatistica, InverseIsTheNearestTabulatedAbscissa) {
  EXPECT_EQ(InversaFuncaoErro(0), 0.0);
  EXPECT_NEAR(InversaFuncaoErro(0.999), 1.5, 1e-9);
  EXPECT_EQ(InversaFuncaoErro(-0.999), -1.5);
  // Within the range the result is the abscissa whose erf is nearest.
  for (double y : {-0.9, -0.5, -0.1, 0.05, 0.3, 0.7, 0.95}) {
    const double x = InversaFuncaoErro(y);
    EXPECT_LE(std::fabs(FuncaoErro(x) - y), std::fabs(FuncaoErro(x + 0.015) - y) + 1e-7) << y;
    EXPECT_LE(std::fabs(FuncaoErro(x) - y), std::fabs(FuncaoErro(x - 0.015) - y) + 1e-7) << y;
    const double passos = (x + 1.5) / 0.015;
    EXPECT_NEAR(passos, std::round(passos), 1e-6) << y;
  }
}

TEST(Aleatorio, RangeAndSeeds) {
  GeradorAleatorio a, b;
  EXPECT_EQ(a.IniciaAleatorio(42), 42u);
  b.IniciaAleatorio(42);
  std::set<float> vistos;
  for (int i = 0; i < 100000; ++i) {
    const float u = a.Aleatorio();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    ASSERT_EQ(u, b.Aleatorio());
    vistos.insert(u);
  }
  EXPECT_GT(vistos.size(), 99000u);
  // Without a seed every run gets a new one.
  GeradorAleatorio c, d;
  const uint64_t s1 = c.IniciaAleatorio();
  const uint64_t s2 = d.IniciaAleatorio();
  EXPECT_NE(s1, s2);
  EXPECT_EQ(c.semente(), s1);
}
