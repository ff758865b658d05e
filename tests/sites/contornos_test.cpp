// The state outlines: reading the file, finding the unit of a point, and the time zone
// of a point of Brazil.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "pasta_temporaria.h"
#include "sites/contornos_estados.h"
#include "sites/fuso_horario.h"

using namespace quorvant;

namespace {

// Two units: "AA", a 2 x 2 degree square with a 0.5-degree square hole, and "BB", a
// square overlapping AA's east edge by 0.1 degree (listed second, so AA wins there).
// Coordinates: latitude, longitude west positive, thousandths of a degree.
const char* kFixture =
    "CONTORNOS,2\r\n"
    "AA,Unidade A,2\r\n"
    "4\r\n-10000,50000\r\n-10000,48000\r\n-12000,48000\r\n-12000,50000\r\n"
    "4\r\n-10750,49250\r\n-10750,48750\r\n-11250,48750\r\n-11250,49250\r\n"
    "BB,Unidade B,1\r\n"
    "4\r\n-10000,48100\r\n-10000,46000\r\n-12000,46000\r\n-12000,48100\r\n";

ContornosEstados Fixture() {
  auto c = ContornosEstados::DoTexto(kFixture);
  EXPECT_TRUE(c) << c.erro();
  return *c;
}

}  // namespace

TEST(Contornos, FindsTheUnitOfAPoint) {
  const ContornosEstados c = Fixture();
  EXPECT_EQ(c.unidades()[0].nome, "Unidade A");
  struct Caso {
    double lat, lon;
    const char* sigla;
    bool dentro;
  };
  const Caso casos[] = {
      {-10.2, 49.8, "AA", true},   // inside A
      {-11.0, 49.0, "-", false},   // in A's hole, 28 km from every edge
      {-11.0, 47.0, "BB", true},   // inside B
      {-11.0, 48.05, "AA", true},  // where both overlap, the first unit listed
      {-11.0, 50.02, "AA", false}, // 2 km west of A: within the tolerance
      {-11.0, 50.2, "-", false},   // 22 km west of A
      {-9.0, 47.0, "-", false},    // 111 km north of B
  };
  for (const auto& k : casos) {
    const auto onde = c.Localiza(k.lat, k.lon);
    if (std::string(k.sigla) == "-") {
      EXPECT_FALSE(onde.has_value()) << k.lat << "," << k.lon;
      continue;
    }
    ASSERT_TRUE(onde.has_value()) << k.lat << "," << k.lon;
    EXPECT_EQ(onde->unidade->sigla, k.sigla) << k.lat << "," << k.lon;
    EXPECT_EQ(onde->dentro, k.dentro) << k.lat << "," << k.lon;
  }
  const auto perto = c.Localiza(-11.0, 50.02);
  ASSERT_TRUE(perto.has_value());
  EXPECT_NEAR(perto->distanciaKm, 0.02 * 111.2 * std::cos(11.0 * 3.14159265 / 180), 0.05);
  EXPECT_EQ(c.Unidade("BB")->nome, "Unidade B");
  EXPECT_EQ(c.Unidade("CC"), nullptr);
}

TEST(Contornos, MalformedFilesAreRefusedNamingTheLine) {
  struct Caso {
    std::string texto;
    const char* linha;
  };
  const Caso casos[] = {
      {"", "linha 1:"},
      {"CONTORNO,1\r\n", "linha 1:"},
      {"CONTORNOS,1\r\nAA,A,1\r\n3\r\n1,1\r\n2,2\r\n", "linha 3:"},           // ring announces more points than given
      {"CONTORNOS,1\r\nAA,A,1\r\n3\r\n1,1\r\n2,x\r\n3,3\r\n", "linha 5:"},   // text in a number
      {"CONTORNOS,1\r\nAA,A,1\r\n2\r\n1,1\r\n2,2\r\n", "linha 3:"},           // fewer than three points
      {"CONTORNOS,2\r\nAA,A,1\r\n3\r\n1,1\r\n2,2\r\n3,1\r\n", "linha 7:"},   // a unit missing
      {"CONTORNOS,1\r\nAA,A,1\r\n3\r\n1,1\r\n2,2\r\n3,1\r\nBB\r\n", "linha 7:"},  // text after the end
      {"CONTORNOS,1\r\nAA,A,1\r\n3\r\n95000,1\r\n2,2\r\n3,1\r\n", "linha 4:"},   // latitude out of range
  };
  for (const auto& k : casos) {
    const auto c = ContornosEstados::DoTexto(k.texto);
    ASSERT_FALSE(c) << k.texto;
    EXPECT_NE(c.erro().find(k.linha), std::string::npos) << c.erro();
    EXPECT_EQ(c.erro().rfind("Arquivo de contornos dos estados inválido", 0), 0u) << c.erro();
  }
  EXPECT_FALSE(ContornosEstados::Carrega("/nao/existe/contornos.dat"));
}

TEST(FusoHorario, OfficialZonesOfBrazil) {
  struct Caso {
    const char* sigla;
    double lat, lon;
    int fuso;
  };
  const Caso casos[] = {
      {"RS", -30.05, 51.17, -3},  {"DF", -15.79, 47.88, -3}, {"PB", -7.12, 34.86, -3},
      {"MT", -15.62, 56.11, -4},  {"MS", -20.45, 54.62, -4}, {"RO", -8.76, 63.90, -4},
      {"RR", 2.82, 60.67, -4},    {"AM", -3.10, 60.02, -4},  {"AC", -9.96, 67.87, -5},
      {"AC", -7.61, 72.68, -5},   {"AM", -6.66, 69.87, -5},  // Eirunepé: south-west Amazonas
      {"AM", -4.25, 69.94, -4},   // north of 5 S: outside the approximation
      {"AM", -7.26, 64.80, -4},   // east of 67.5 W
      {"PE", -3.85, 32.42, -2},   // Fernando de Noronha
      {"ES", -20.51, 29.32, -2},  // Trindade
  };
  for (const auto& k : casos) EXPECT_EQ(FusoHorarioBrasil(k.sigla, k.lat, k.lon), k.fuso) << k.sigla << " " << k.lat;
}

TEST(Contornos, AFolderInstalledBeforeTheOutlinesUsesTheShippedCopy) {
  PastaTemporaria usuario, entregue;
  std::filesystem::create_directories(entregue.caminho() / "dados");
  std::ofstream(entregue.caminho() / "VELTAR.ini") << "0\r\n";
  std::ofstream(entregue.caminho() / "dados" / "contornos.dat", std::ios::binary) << kFixture;
  const auto c = CarregaContornos(PastaPrograma(usuario.caminho()), entregue.caminho());
  ASSERT_TRUE(c) << c.erro();
  EXPECT_EQ(c->unidades().size(), 2u);
  const auto sem = CarregaContornos(PastaPrograma(usuario.caminho()), usuario.caminho());
  ASSERT_FALSE(sem);
  EXPECT_NE(sem.erro().find("ausente"), std::string::npos);
}
