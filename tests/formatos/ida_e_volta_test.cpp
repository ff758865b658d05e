// A generated year written as EPW, then read back: "importar" gives the year's own
// monthly means, and the year opened from the EPW shows the same monthly bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "core/calendario.h"
#include "core/unidades.h"
#include "executa_cli.h"
#include "formatos/abre_ano.h"
#include "generation/leitor_ano_climatico.h"
#include "pasta_temporaria.h"
#include "results/medias_ano.h"
#include "sites/banco_estacoes.h"
#include "sites/matrizes.h"

namespace fs = std::filesystem;
using namespace quorvant;
using namespace quorvant::cli;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// Monthly means of the year itself: daily radiation (kWh/m²) and mean temperature (°C).
struct Medias {
  std::array<double, 12> rad{}, tmed{};
};

Medias MediasDoAno(const DadosAnoClimatico& d) {
  Medias m;
  m.rad = MediasDiariasMensais(d, SerieRadiacao::Global);
  int r = 0;
  for (int mes = 1; mes <= 12; ++mes) {
    double soma = 0;
    for (int h = 0; h < DiasNoMes(mes) * 24; ++h, ++r) soma += d.serie_temp10[static_cast<size_t>(r)] / 10.0;
    m.tmed[static_cast<size_t>(mes - 1)] = soma / (DiasNoMes(mes) * 24);
  }
  return m;
}

class IdaEVolta : public ::testing::TestWithParam<const char*> {};

}  // namespace

// gerar -> converter --formato epw -> importar, at three sites: radiation within 0.5 %,
// mean temperature within 0.1 °C; and the EPW opened as the results window opens it
// shows the .met's monthly bars.
TEST_P(IdaEVolta, ImportarGivesBackTheMonthlyMeansAndTheBarsMatch) {
  PastaTemporaria home;
  fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home.caminho(), fs::copy_options::recursive);
  const std::string h = home.caminho().string();
  Saida s = Executa({"gerar", "--home", h, "--estacao", GetParam(), "--semente", "11", "--inclinacao", "30"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string epw = (home.caminho() / "ano.epw").string();
  s = Executa({"converter", "--home", h, "--formato", "epw", "--saida", epw});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  s = Executa({"importar", "--home", h, "--arquivo", epw, "--nome", "Ida e volta"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;

  const auto met = ler_dados_veltar(home.caminho() / "Projeto/DadosClima/DadosClima.met");
  ASSERT_TRUE(met) << met.erro();
  const Medias proprias = MediasDoAno(*met);

  const auto estacoes = LeEstacoes(CaminhoBancoEstacoes(PastaPrograma(home.caminho())), Matrizes());
  ASSERT_TRUE(estacoes) << estacoes.erro();
  const tRad* importada = nullptr;
  for (const tRad& e : *estacoes)
    if (e.nome == "Ida e volta") importada = &e;
  ASSERT_TRUE(importada);
  double piorRad = 0, piorTemp = 0;
  for (int m = 1; m <= 12; ++m) {
    const double rad = proprias.rad[static_cast<size_t>(m - 1)], tmed = proprias.tmed[static_cast<size_t>(m - 1)];
    EXPECT_NEAR(importada->Rad(m), rad, 0.005 * rad) << "mês " << m;
    EXPECT_NEAR(importada->TMed(m), tmed, 0.1) << "mês " << m;
    EXPECT_LT(importada->TMin(m), importada->TMed(m));
    EXPECT_GT(importada->TMax(m), importada->TMed(m));
    piorRad = std::max(piorRad, std::fabs(importada->Rad(m) / rad - 1));
    piorTemp = std::max(piorTemp, std::fabs(importada->TMed(m) - tmed));
  }

  // The EPW opened for the year's own surface (30°, azimuth 0, albedo 20 %).
  OpcoesAbertura opcoes;
  opcoes.superficie = {static_cast<float>(30.0) * kGrausParaRad, 0, 0.2};
  const auto aberto = AbreAnoClimatico(epw, opcoes);
  ASSERT_TRUE(aberto) << aberto.erro();
  EXPECT_TRUE(aberto->Medido());
  const SerieRadiacao barras[] = {SerieRadiacao::Global, SerieRadiacao::DiretaHorizontal,
                                  SerieRadiacao::DifusaHorizontal, SerieRadiacao::DiretaInclinada,
                                  SerieRadiacao::DifusaInclinada, SerieRadiacao::Inclinada};
  const char* nomes[] = {"global", "direta", "difusa", "direta incl.", "difusa incl.", "inclinada"};
  std::printf("%s: importar, pior desvio mensal: radiação %.3f %%, temperatura média %.3f °C\n", GetParam(),
              100 * piorRad, piorTemp);
  for (size_t b = 0; b < std::size(barras); ++b) {
    const auto deMet = MediasDiariasMensais(*met, barras[b]);
    const auto deEpw = MediasDiariasMensais(aberto->dados, barras[b]);
    double pior = 0;
    for (size_t m = 0; m < 12; ++m) pior = std::max(pior, std::fabs(deEpw[m] / deMet[m] - 1));
    std::printf("%s: barras mensais %-13s pior desvio %.3f %%\n", GetParam(), nomes[b], 100 * pior);
    // The global is the file's own. The beam and diffuse move a little: the EPW writes the
    // beam of the hours with the sun below 5 degrees as diffuse, and the two overlap
    // conversions (solar to clock and back) blur each hour with its neighbours, which the
    // anisotropic sky model of the surface columns feels most (each hour's sky is
    // integrated over its sub-steps, so a diffuse moved next to sunrise or sunset meets a
    // low sun there); the total on the surface stays closer.
    const double tolerancia = barras[b] == SerieRadiacao::Global            ? 0.005
                              : barras[b] == SerieRadiacao::Inclinada       ? 0.025
                              : barras[b] == SerieRadiacao::DifusaInclinada ? 0.08
                                                                            : 0.05;
    for (size_t m = 0; m < 12; ++m) {
      EXPECT_NEAR(deEpw[m], deMet[m], tolerancia * deMet[m]) << nomes[b] << " mês " << m + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Estacoes, IdaEVolta, ::testing::Values("PORTO ALEGRE", "CUIABA", "RIO BRANCO"));
