#include "solar/inclinacao_otima.h"

#include <gtest/gtest.h>

#include <cmath>

#include "solar/inclinada_mensal.h"
#include "solar/total_anual.h"

using namespace quorvant;

namespace {

double TotalAnual(const std::array<float, 12>& h, double inclinacao, double azimute, float latitude) {
  return CalculaTotaisAnuais(h, CalculaValoresRadIncl(h, inclinacao, azimute, 0.2, latitude)).superficie;
}

// Checks that `inclinacao` lies within one degree of the best tilt: the best on a
// tenth-of-a-degree grid two degrees either side of it, and nothing better every
// five degrees over the whole range.
void PertoDaMelhor(const std::array<float, 12>& h, int inclinacao, double azimute, float latitude) {
  double melhor = 0, maior = -1;
  for (int d = -20; d <= 20; ++d) {
    const double t = inclinacao + d / 10.0;
    if (t < 0 || t > 90) continue;
    const double total = TotalAnual(h, t, azimute, latitude);
    if (total > maior) {
      maior = total;
      melhor = t;
    }
  }
  EXPECT_LE(std::fabs(melhor - inclinacao), 1.0) << latitude << " " << azimute;
  for (int t = 0; t <= 90; t += 5) EXPECT_LE(TotalAnual(h, t, azimute, latitude), maior) << latitude << " " << t;
}

}  // namespace

TEST(InclinacaoOtima, TheBestTiltWithinADegreeAndNoWorseThanOneAndAHalfLatitudes) {
  struct Caso {
    float latitude;
    std::array<float, 12> h;
  };
  const Caso casos[] = {
      // A southern subtropical site (24.4 S), a southern temperate one with a dark winter,
      // an equatorial one and a northern one.
      {-24.4f, {6.1f, 5.9f, 5.2f, 4.5f, 3.8f, 3.4f, 3.6f, 4.4f, 4.6f, 5.2f, 5.9f, 6.3f}},
      {-30.0f, {6.5f, 6.0f, 5.0f, 4.0f, 3.0f, 2.5f, 2.8f, 3.5f, 4.2f, 5.5f, 6.3f, 6.8f}},
      {-3.1f, {4.4f, 4.5f, 4.3f, 4.3f, 4.4f, 4.8f, 5.1f, 5.5f, 5.6f, 5.4f, 5.1f, 4.7f}},
      {12.0f, {5.0f, 5.6f, 6.2f, 6.4f, 6.1f, 5.5f, 5.0f, 4.9f, 5.2f, 5.3f, 5.0f, 4.8f}},
  };
  for (const Caso& c : casos) {
    const int sugerida = InclinacaoOtima(c.h, 0.0, 0.2, c.latitude);
    PertoDaMelhor(c.h, sugerida, 0.0, c.latitude);
    const double antiga = std::floor(1.5 * std::fabs(c.latitude));
    EXPECT_GE(TotalAnual(c.h, sugerida, 0.0, c.latitude), TotalAnual(c.h, antiga, 0.0, c.latitude)) << c.latitude;
  }
  // At 24.4 S one and a half latitudes (36 degrees) is clearly too steep.
  const int subtropical = InclinacaoOtima(casos[0].h, 0.0, 0.2, -24.4f);
  EXPECT_LT(subtropical, 30);
  EXPECT_GT(TotalAnual(casos[0].h, subtropical, 0.0, -24.4f), TotalAnual(casos[0].h, 36, 0.0, -24.4f));
  // Turned east the best tilt is flatter than facing the equator; an azimuth off the
  // equator is searched as given.
  EXPECT_LE(InclinacaoOtima(casos[1].h, 90.0, 0.2, -30.0f), InclinacaoOtima(casos[1].h, 0.0, 0.2, -30.0f));
  PertoDaMelhor(casos[1].h, InclinacaoOtima(casos[1].h, 90.0, 0.2, -30.0f), 90.0, -30.0f);
}

TEST(InclinacaoOtima, FacingThePoleOrWithoutSunTheSurfaceLiesFlat) {
  std::array<float, 12> h;
  h.fill(5.0f);
  EXPECT_EQ(InclinacaoOtima(h, 180.0, 0.2, -25.0f), 0);
  h.fill(0.0f);
  EXPECT_EQ(InclinacaoOtima(h, 0.0, 0.2, -25.0f), 0);
}
