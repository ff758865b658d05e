#include <gtest/gtest.h>

#include "apoio_sites.h"
#include "pasta_temporaria.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;

namespace {

// Cell value telling its own indices apart (never 0, negative for even quantities).
int16_t Codigo(int q, int m, int lon, int lat) {
  return static_cast<int16_t>((q * 7 + m * 3 + lon * 101 + lat) * (q % 2 ? 1 : -1));
}

TEST(Matrizes, GridIndexOfCoordinates) {
  struct Caso {
    double graus;
    int indice;
  };
  // Latitude: 5° N is index 1, 33° S index 100.
  for (auto [graus, indice] : {Caso{-14, 50} /* 50.5 to even */, Caso{0, 14}, Caso{-30.03f, 92}, Caso{5, 1},
                               Caso{-33, 100}, Caso{-34, 100}, Caso{5.19, 1}, Caso{5.2, 0}, Caso{6, 0}})
    EXPECT_EQ(IndiceGrade(graus, 5, -33), indice) << graus;
  // Longitude: 74° W is index 1, 35° W index 100.
  for (auto [graus, indice] : {Caso{51.23f, 59}, Caso{47.9f, 67}, Caso{33, 100}, Caso{75, 0}, Caso{74, 1}})
    EXPECT_EQ(IndiceGrade(graus, 74, 35), indice) << graus;
  EXPECT_EQ(IndiceGrade(std::numeric_limits<double>::quiet_NaN(), 5, -33), 0);
  EXPECT_EQ(IndiceGrade(-1e300, 5, -33), 100);
}

TEST(Matrizes, FileOrderLittleEndianAndLookup) {
  PastaTemporaria pasta;
  auto arquivo = pasta.caminho() / "matriz.dad";
  apoio::EscreveMatrizes(arquivo, Codigo);
  Matrizes m;
  ASSERT_TRUE(m.CarregaMatrizes(arquivo));
  EXPECT_EQ(m.ValoresLidos(), Matrizes::kValores);
  for (auto [q, mes, lon, lat] : {std::array{1, 1, 1, 1}, {6, 13, 100, 100}, {2, 7, 59, 92}, {4, 12, 3, 99}})
    EXPECT_EQ(m.Celula(lat, lon, mes, q), Codigo(q, mes, lon, lat));
  EXPECT_EQ(m.ValorMatriz(kGradeTMin, 12, -30.03f, 51.23f), Codigo(3, 12, 59, 92));
  EXPECT_EQ(m.ValorMatriz(kGradeUmidade, 2, -34.0f, 33.0f), Codigo(6, 2, 100, 100));  // south-east of the grid
  EXPECT_EQ(m.ValorMatriz(kGradeUmidade, 2, 6.0f, 50.0f), 0);                         // north of it
  EXPECT_EQ(m.ValorMatriz(kGradeUmidade, 2, -10.0f, 75.0f), 0);                       // west of it
  EXPECT_EQ(m.ValorMatriz(7, 2, -10.0f, 50.0f), 0);
  EXPECT_EQ(m.ValorMatriz(1, 0, -10.0f, 50.0f), 0);

  // The record of a point: radiation in kWh/m², the rest as read.
  tRad r = SelecionaMapas(m, -3003, 5123);
  EXPECT_EQ(r.nome, "Interpolado");
  EXPECT_EQ(r.latitude, -3003);
  EXPECT_EQ(r.longitude, 5123);
  EXPECT_EQ(r.Rad(4), static_cast<float>(Codigo(1, 4, 59, 92) / 1000.0));
  EXPECT_EQ(r.URel(4), Codigo(6, 4, 59, 92));
  EXPECT_EQ(r.TMin(4), Codigo(3, 4, 59, 92));
  EXPECT_EQ(r.TMed(4), Codigo(4, 4, 59, 92));
  EXPECT_EQ(r.TMax(4), Codigo(5, 4, 59, 92));
}

TEST(Matrizes, MissingOrShortFileLeavesZerosAndSaysSo) {
  PastaTemporaria pasta;
  Matrizes m;
  m.Celula(50, 50, 1, 1, 7);
  auto s = m.CarregaMatrizes(pasta.caminho() / "nao-existe.dad");
  ASSERT_FALSE(s);
  EXPECT_NE(s.erro().find("não encontrado"), std::string::npos);
  EXPECT_EQ(m.ValorMatriz(1, 1, -14.0f, 54.5f), 0);

  // The first quantity complete, the rest cut off after one odd byte.
  auto arquivo = pasta.caminho() / "curto.dad";
  apoio::EscreveMatrizes(arquivo, Codigo, 130000 * 2 + 1);
  s = m.CarregaMatrizes(arquivo);
  ASSERT_FALSE(s);
  EXPECT_NE(s.erro().find("incompleto"), std::string::npos);
  EXPECT_EQ(m.ValoresLidos(), 130000u);
  EXPECT_EQ(m.Celula(100, 100, 13, 1), Codigo(1, 13, 100, 100));
  EXPECT_EQ(m.Celula(1, 1, 1, 2), 0);
  EXPECT_EQ(m.ValorMatriz(kGradeUmidade, 1, -14.0f, 50.0f), 0);
}

TEST(Matrizes, GapFillingFromLatitudeNeighbours) {
  Matrizes m;
  // Column at longitude 10: 1:0 2:5 3:0 4:0 5:0 6:8 7:0 8:0 9:0 10:9
  m.Celula(2, 10, 3, 4, 5);
  m.Celula(6, 10, 3, 4, 8);
  m.Celula(10, 10, 3, 4, 9);
  // Data only below a run: the run's last cell gets it.
  m.Celula(60, 20, 1, 1, 4);
  // Edges that are never filled: latitude index 100, longitude indices 1, 99, 100.
  m.Celula(99, 30, 1, 1, 6);
  for (int lon : {1, 99, 100}) m.Celula(40, lon, 1, 1, 3);
  m.PreencheLacunas();
  const int esperado[] = {0, 5, 5, 5, 5, 8, 8, 8, 8, 9};
  for (int lat = 1; lat <= 10; ++lat) EXPECT_EQ(m.Celula(lat, 10, 3, 4), esperado[lat - 1]) << lat;
  EXPECT_EQ(m.Celula(58, 20, 1, 1), 0);
  EXPECT_EQ(m.Celula(59, 20, 1, 1), 4);
  EXPECT_EQ(m.Celula(99, 20, 1, 1), 4);   // run downward from 60
  EXPECT_EQ(m.Celula(100, 20, 1, 1), 0);
  EXPECT_EQ(m.Celula(100, 30, 1, 1), 0);
  for (int lon : {1, 99, 100}) EXPECT_EQ(m.Celula(41, lon, 1, 1), 0) << lon;
}


// A point's values read straight from the file agree with the whole grids loaded, gaps
// (runs of zeros, filled from the north or the south) and edges included; a file the
// whole load refuses gives the same message.
TEST(Matrizes, PointReadFromTheFileAgreesWithTheLoadedGrids) {
  PastaTemporaria pasta;
  auto arquivo = pasta.caminho() / "matriz.dad";
  auto comLacunas = [](int q, int m, int lon, int lat) -> int16_t {
    return (lat * 7 + lon * 3 + m) % 5 < 2 || lat % 17 < 3 ? int16_t{0} : Codigo(q, m, lon, lat);
  };
  apoio::EscreveMatrizes(arquivo, comLacunas);
  Matrizes m;
  ASSERT_TRUE(m.CarregaMatrizes(arquivo));
  for (float lat = -35.0f; lat <= 6.0f; lat += 0.93f)
    for (float lon = 33.0f; lon <= 75.5f; lon += 1.07f)
      for (int q : {kGradeRadiacao, kGradeUmidade}) {
        const auto v = ValoresMatrizArquivo(arquivo, q, lat, lon);
        ASSERT_TRUE(v) << v.erro();
        for (int mes = 1; mes <= 12; ++mes) ASSERT_EQ((*v)[mes - 1], m.ValorMatriz(q, mes, lat, lon)) << lat << " " << lon;
      }

  for (const auto& [nome, bytes] : {std::pair<const char*, std::size_t>{"curto.dad", 1001}, {"vazio.dad", 0}}) {
    auto ruim = pasta.caminho() / nome;
    apoio::EscreveMatrizes(ruim, Codigo, bytes);
    const auto v = ValoresMatrizArquivo(ruim, kGradeRadiacao, -14.0f, 50.0f);
    ASSERT_FALSE(v);
    EXPECT_EQ(v.erro(), m.CarregaMatrizes(ruim).erro());
  }
  const auto ausente = ValoresMatrizArquivo(pasta.caminho() / "nao-existe.dad", kGradeRadiacao, -14.0f, 50.0f);
  ASSERT_FALSE(ausente);
  EXPECT_EQ(ausente.erro(), m.CarregaMatrizes(pasta.caminho() / "nao-existe.dad").erro());
}

}  // namespace
