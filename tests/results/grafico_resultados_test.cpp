// The rules of the results chart: the series values, the vertical range that holds the
// checked series, and the record value reading reports.
#include <gtest/gtest.h>

#include <cmath>

#include "ano_ficticio.h"
#include "results/grafico_resultados.h"

namespace quorvant {
namespace {

using Marcadas = std::array<bool, kSeriesGrafico>;

TEST(GraficoResultados, ValoresDasCincoSeries) {
  const DadosAnoClimatico d = ficticio::Dados();
  const int i = 24 * 31 + 24 * 3 + 12;  // 4 February 12 h
  EXPECT_EQ(ValorSerieGrafico(d, SerieGrafico::Global, i), ficticio::Global(2, 4, 12));
  EXPECT_EQ(ValorSerieGrafico(d, SerieGrafico::Direta, i), ficticio::DiretaInclinada(2, 12));
  EXPECT_EQ(ValorSerieGrafico(d, SerieGrafico::Difusa, i), ficticio::DifusaInclinada(12));
  EXPECT_EQ(ValorSerieGrafico(d, SerieGrafico::Inclinada, i), ficticio::Inclinada(2, 12));
  EXPECT_DOUBLE_EQ(ValorSerieGrafico(d, SerieGrafico::Temperatura, i), ficticio::Temperatura10(12) / 10);
}

// The test year: global up to 283 Wh/m², total on the surface up to 2875 (December noon),
// temperature 15 to 26.5 °C.
TEST(GraficoResultados, FaixaVerticalContemTodasAsHorasMarcadas) {
  DadosAnoClimatico d = ficticio::Dados();
  struct Caso {
    Marcadas marcadas;
    double base, topo;
  };
  const Caso casos[] = {
      {{true, false, false, false, false}, 0, 1000},   // within the usual range
      {{false, false, false, false, false}, 0, 1000},  // nothing checked
      {{true, false, false, true, false}, 0, 2900},    // the next whole 100 above 2875
      {{true, false, false, true, true}, 0, 50},       // the temperature is shown alone
  };
  for (const auto& c : casos) {
    const FaixaVertical f = FaixaVerticalGrafico(d, c.marcadas);
    EXPECT_EQ(f.base, c.base);
    EXPECT_EQ(f.topo, c.topo);
  }
  const Marcadas temperatura{false, false, false, false, true};
  d.serie_temp10[100] = -32;  // -3.2 °C
  d.serie_temp10[200] = 521;  // 52.1 °C
  EXPECT_EQ(FaixaVerticalGrafico(d, temperatura).base, -5);
  EXPECT_EQ(FaixaVerticalGrafico(d, temperatura).topo, 55);
  d.serie_tiltdir[300] = 1000;  // exactly the top: nothing cut off
  d.serie_tiltdir[301] = NAN;   // a hole of a broken file is skipped
  EXPECT_EQ(FaixaVerticalGrafico(d, {false, true, false, false, false}).topo, 1000);
}

TEST(GraficoResultados, RegistroMaisProximoDoMouse) {
  const std::pair<double, int> casos[] = {{12.4, 12}, {12.5, 12}, {13.5, 14}, {13.6, 14}, {0, 0},
                                          {-3, 0},    {8759.4, 8759}, {9000, 8759}, {NAN, 0}};
  for (const auto& [x, hora] : casos) EXPECT_EQ(HoraDoRegistro(x), hora) << x;
}

}  // namespace
}  // namespace quorvant
