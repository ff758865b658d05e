// Each year's totals of a multi-year file, and their P50 and P90.
#include <gtest/gtest.h>

#include <cmath>

#include "generation/parametros_geracao.h"
#include "results/anos_p50_p90.h"
#include "results/registros_clima.h"
#include "results/tabela_qualidade.h"

using namespace quorvant;

TEST(AnosP50P90, EmpiricalAndNormalQuantiles) {
  struct Caso {
    std::vector<double> totais;
    std::optional<double> p50, p90, p50Normal, p90Normal;
  };
  // Ten years 1..10: median 5.5, tenth percentile at 0.9 of the way from 1 to 2; mean 5.5,
  // sample sd 3.02765.
  const double sd = std::sqrt(82.5 / 9.0);
  const Caso casos[] = {
      {{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {{1700}, 1700, 1700, 1700, std::nullopt},  // one year: no spread for the normal law
      {{10, 1, 9, 2, 8, 3, 7, 4, 6, 5}, 5.5, 1.9, 5.5, 5.5 - 1.2815515655 * sd},
      {{100, 90}, 95, 91, 95, 95 - 1.2815515655 * std::sqrt(50.0)},
  };
  for (const Caso& c : casos) {
    const ProbabilidadesAnuais p = Probabilidades(c.totais);
    for (auto [obtido, esperado] : {std::pair{p.p50, c.p50}, {p.p90, c.p90}, {p.p50Normal, c.p50Normal},
                                    {p.p90Normal, c.p90Normal}}) {
      ASSERT_EQ(obtido.has_value(), esperado.has_value()) << c.totais.size();
      if (obtido) {
        EXPECT_NEAR(*obtido, *esperado, 1e-6) << c.totais.size();
      }
    }
  }
}

TEST(AnosP50P90, TotalsOfEachYearAndTheCautionInTheQualityTable) {
  // Three years whose every hour has 100 + 10·y Wh/m² of global and twice that on the
  // surface; a fourth file without a surface.
  RegistrosClima r;
  for (int y = 0; y < 3; ++y)
    for (int h = 0; h < kHorasPorAno; ++h) {
      r.etrh.push_back(1000);
      r.glo.push_back(100 + 10 * y);
      r.dir.push_back(0);
      r.dif.push_back(100 + 10 * y);
      r.temp.push_back(20);
      r.tiltRad.push_back(2 * (100 + 10 * y));
    }
  const TotaisAnuais t = CalculaTotaisAnuais(r);
  ASSERT_EQ(t.anos, 3);
  EXPECT_NEAR(t.glo[2], 120 * 8.76, 1e-9);
  EXPECT_NEAR(t.inclinada[0], 200 * 8.76, 1e-9);
  EXPECT_NEAR(*t.pGlo.p50, 110 * 8.76, 1e-9);
  EXPECT_TRUE(t.poucosAnos());

  const TabelaQualidade tabela = MontaTabelaQualidade(*AvaliaAno(r), {}, "x");
  const std::string csv = CsvQualidade(tabela);
  EXPECT_NE(csv.find("anos,3,glo,1051.2"), std::string::npos) << csv;
  EXPECT_NE(csv.find("anos,p90,inclinada,"), std::string::npos);
  EXPECT_NE(csv.find("anos,poucos_anos,glo,3"), std::string::npos);
  EXPECT_NE(TextoQualidade(tabela).find("Atenção: menos de 10 anos"), std::string::npos);

  RegistrosClima semSuperficie = r;
  std::fill(semSuperficie.tiltRad.begin(), semSuperficie.tiltRad.end(), 0.0);
  EXPECT_TRUE(CalculaTotaisAnuais(semSuperficie).inclinada.empty());
  EXPECT_EQ(CsvQualidade(MontaTabelaQualidade(*AvaliaAno(semSuperficie), {}, "x")).find("anos,p90,inclinada,"),
            std::string::npos);
}
