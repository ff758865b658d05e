// The shipped program folder's data files read with the program's own loaders.
#include <gtest/gtest.h>

#include "core/pasta_programa.h"
#include "sites/banco_estacoes.h"
#include "sites/entrada_manual.h"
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

TEST(DadosPrograma, EveryShippedStationHasItsAltitudeCodeAndValidNormals) {
  PastaPrograma pasta(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa");
  if (!pasta.Existe("dados/pvdata2.db")) GTEST_SKIP() << "sem dados instalados";
  Matrizes m;
  auto estacoes = LeEstacoes(CaminhoBancoEstacoes(pasta), m);
  ASSERT_TRUE(estacoes) << estacoes.erro();
  for (const tRad& e : *estacoes) {
    SCOPED_TRACE(e.nome);
    EXPECT_FALSE(e.normais.codigoOmm.empty());
    EXPECT_TRUE(NormaisMensais::Tem(e.normais.altitudeM));
    for (int k = 0; k < 12; ++k) {
      // Known everywhere after the estimate; within the manual entry's rule.
      EXPECT_TRUE(NormaisMensais::Tem(e.normais.ventoMs[k]));
      EXPECT_TRUE(NormaisMensais::Tem(e.normais.pressaoNivelMarHpa[k]));
      EXPECT_TRUE(NormaisMensais::Tem(e.normais.nebulosidadeDecimos[k]));
    }
    if (e.Completo()) {
      const auto erro = ValidaValoresMensais(ValoresDoRegistro(e));
      EXPECT_FALSE(erro) << (erro ? erro->detalhe : "");
    }
    if (e.nome == "PETROLINA") {
      EXPECT_NEAR(e.normais.altitudeM, 376, 5);
      EXPECT_EQ(e.normais.codigoOmm, "82983");
      EXPECT_EQ(e.normais.ventoMs[0], 2.7);
      EXPECT_EQ(e.normais.nebulosidadeDecimos[0], 6);
    }
  }
}
