// The hourly temperature of generated years at four southern stations of the shipped
// database, seeds 1 to 3: no hour follows the radiation's hour-to-hour swings, every
// hour stays within its day's bounds, and days join smoothly at midnight.
#include <gtest/gtest.h>

#include <filesystem>

#include "fixture_geracao.h"
#include "generation/gerador.h"
#include "pasta_temporaria.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "sites/banco_estacoes.h"
#include "sites/matrizes.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

fs::path Programa(const std::string& relativo) { return fs::path(QUORVANT_SOURCE_DIR) / "programa" / relativo; }

std::vector<tRad> EstacoesDoSul() {
  Matrizes vazias;
  // The stations are read with an empty Matrizes; on a read failure the EXPECT records it and an
  // empty list comes back, so the test's loop then runs no cases.
  auto todas = LeEstacoes(Programa("dados/pvdata2.db"), vazias);
  EXPECT_TRUE(todas) << todas.erro();
  std::vector<tRad> escolhidas;
  if (!todas) return escolhidas;
  // Matches are by exact name, in this list's order; a name that appears twice in the database is
  // taken twice and trips the count check.
  for (const char* nome : {"CURITIBA", "SAO JOAQUIM", "PORTO ALEGRE", "BAGE"})
    for (const tRad& e : *todas)
      if (e.nome == nome) escolhidas.push_back(e);
  EXPECT_EQ(escolhidas.size(), 4u);
  return escolhidas;
}

// Monthly maximum and minimum of the station, indexed month − 1, for AvaliaAno's check of each
// hour against its day's bounds.
EntradasMensais Entradas(const tRad& local) {
  EntradasMensais e;
  e.tmax.emplace();
  e.tmin.emplace();
  for (int m = 1; m <= 12; ++m) {
    (*e.tmax)[m - 1] = local.TMax(m);
    (*e.tmin)[m - 1] = local.TMin(m);
  }
  return e;
}

}  // namespace

TEST(TemperaturaEstacoes, NoSwingsNoBrokenBoundsAndSmoothMidnights) {
  PastaTemporaria pasta;
  // The temporary folder gets an ini file and a copy of matmark1.dat under dados, and generation
  // runs with it as the program folder.
  fixture::Escreve(pasta.caminho() / "VELTAR.ini", "0\r\n");
  fs::create_directories(pasta.caminho() / "dados");
  fs::copy_file(Programa("dados/matmark1.dat"), pasta.caminho() / "dados" / "matmark1.dat");
  for (const tRad& local : EstacoesDoSul()) {
    // Four stations times three seeds gives twelve two-year runs.
    for (uint64_t semente : {1, 2, 3}) {
      PedidoGeracao p;
      p.local = local;
      p.pasta = PastaPrograma(pasta.caminho());
      p.anos = 2;
      p.semente = semente;
      const ResultadoGeracao r = ExecutaGeracao(p);
      ASSERT_TRUE(r.ok()) << local.nome << ": " << r.mensagem;
      auto registros = LeRegistrosClima(r.arquivo);
      ASSERT_TRUE(registros) << registros.erro();
      const QualidadeAno q = *AvaliaAno(*registros, Entradas(local));
      const std::string caso = local.nome + " semente " + std::to_string(semente);
      EXPECT_EQ(q.diasComOscilacao, 0) << caso;
      EXPECT_LE(q.maiorPasso, kPassoTemperaturaGrande) << caso;
      // Midnight steps are held to 4 °C, the same bound the unit tests give a night step.
      EXPECT_LE(q.maiorPassoMeiaNoite, 4.0) << caso;
      ASSERT_TRUE(q.tempForaLimites.has_value());
      EXPECT_EQ(*q.tempForaLimites, 0) << caso;
    }
  }
}
