// The shipped program folder's data files read with the program's own loaders.
#include <gtest/gtest.h>

#include "core/pasta_programa.h"
#include "sites/banco_estacoes.h"
#include "sites/estados.h"
#include "sites/matrizes.h"

using namespace quorvant;

TEST(DadosPrograma, ShippedFilesLoad) {
  PastaPrograma pasta(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa");
  if (!pasta.Existe("dados/pvdata2.db")) GTEST_SKIP() << "sem dados instalados";
  Matrizes m;
  auto s = m.CarregaMatrizes(pasta.Caminho(kArquivoMatrizes));
  ASSERT_TRUE(s) << s.erro();
  EXPECT_GT(m.ValorMatriz(kGradeRadiacao, 1, -15.8f, 47.9f), 0);  // Brasília

  auto estados = CarregaEstados(pasta.Caminho(kArquivoEstados));
  ASSERT_TRUE(estados) << estados.erro();
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& e = (*estados)(k);
    SCOPED_TRACE(e.nome);
    EXPECT_GT(e.LimNorte, e.LimSul);
    EXPECT_GT(e.LimOeste, e.LimLeste);
    EXPECT_GT(e.width, 0);
    EXPECT_GT(e.height, 0);
    EXPECT_TRUE(pasta.Existe("Figuras/" + e.filename)) << e.filename;
  }

  auto estacoes = LeEstacoes(CaminhoBancoEstacoes(pasta), m);
  ASSERT_TRUE(estacoes) << estacoes.erro();
  ASSERT_FALSE(estacoes->empty());
  // Positions in hundredths, south negative and west positive: all inside Brazil.
  for (const tRad& e : *estacoes) {
    EXPECT_FALSE(e.nome.empty());
    EXPECT_TRUE(e.latitude >= -3400 && e.latitude <= 600) << e.nome << " " << e.latitude;
    EXPECT_TRUE(e.longitude >= 3200 && e.longitude <= 7500) << e.nome << " " << e.longitude;
  }
}
