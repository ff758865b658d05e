/*
 * Runs the estacoes and local commands against a program folder built in a temporary directory,
 * checking their output, exit codes and error messages. The fixture writes under dados a grid
 * file, a 26-state region file and a station database, and every test passes that folder through
 * --home. The error test then breaks these files one at a time: region file, database, grids. Each
 * failure must be reported as a run failure naming the right file, and must never recreate what
 * was removed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "apoio_sites.h"
#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "executa_cli.h"
#include "pasta_temporaria.h"
#include "sites/banco_estacoes.h"

using namespace quorvant;
using namespace quorvant::cli;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// A program folder: grids whose mean temperature is 20 everywhere (other quantities 1000
// + quantity), two stations in Rio Grande do Sul's picture and one outside it.
class CliSites : public ::testing::Test {
 protected:
  void SetUp() override {
    home = pasta.caminho().string();
    apoio::EscreveMatrizes(pasta.caminho() / "dados" / "matriz.dad",
                           [](int q, int, int, int) { return static_cast<int16_t>(q == 4 ? 20 : 1000 + q); });
    apoio::EscreveBytes(pasta.caminho() / "dados" / "estados.dat", apoio::ArquivoEstados());
    auto banco = pasta.caminho() / "dados" / "pvdata2.db";
    apoio::CriaBanco(banco);
    tRad a = apoio::Estacao("Porto Alegre", -3003, 5117);
    // The comma and quotes in the name exercise CSV quoting. The zero April humidity makes the
    // station incomplete.
    tRad b = apoio::Estacao("Olho d'Água, \"Sul\"", -2900, 5000, 3.0f);
    b.URel(4, 0);
    ASSERT_TRUE(GravaEstacao(banco, a));
    ASSERT_TRUE(GravaEstacao(banco, b));
    // Recife lies outside state 1's box.
    ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Recife", -805, 3490)));
  }
  PastaTemporaria pasta;
  std::string home;
};

TEST_F(CliSites, ListsStationsOptionallyWithinAState) {
  Saida s = Executa({"estacoes", "--home", home});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  // Each line gives name, latitude, longitude in degrees with two decimals, and completa or
  // incompleta. The name field is quoted and its inner quotes doubled.
  EXPECT_EQ(s.out,
            "Porto Alegre,-30.03,51.17,completa\n"
            "\"Olho d'Água, \"\"Sul\"\"\",-29.00,50.00,incompleta\n"
            "Recife,-8.05,34.90,completa\n");
  // State 1 is Rio Grande do Sul, whose box holds the two southern stations but not Recife.
  s = Executa({"estacoes", "--home", home, "--estado", "1"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(s.out.find("Recife"), std::string::npos);
  EXPECT_NE(s.out.find("Porto Alegre"), std::string::npos);
  EXPECT_EQ(Executa({"estacoes", "--help"}).codigo, kSaidaOk);
}

TEST_F(CliSites, PickRecordByEitherSource) {
  // 9 hundredths north and 4 west of Porto Alegre: the station itself.
  Saida s = Executa({"local", "--home", home, "--latitude", "-29.94", "--longitude", "51.21", "--fonte", "mapas"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(s.out.substr(0, s.out.find('\n')), "Porto Alegre");
  // The July line is month, radiation 5 + 0.07, TMax 37, TMed 27, TMin 17 and humidity 67, in that
  // order.
  EXPECT_NE(s.out.find("\n7,5.07,37,27,17,67\n"), std::string::npos) << s.out;

  // The longitude "52,5" shows that a comma is accepted as the decimal separator.
  s = Executa({"local", "--home", home, "--latitude", "-25", "--longitude", "52,5", "--fonte", "mapas"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  std::istringstream linhas(s.out);
  std::string linha;
  std::getline(linhas, linha);
  EXPECT_EQ(linha, "Interpolado");
  for (int m = 1; m <= 12; ++m) {
    std::getline(linhas, linha);
    // Radiation is grid 1 in thousandths (1.001). Maximum, mean and minimum temperature are grids
    // 5, 4 and 3. Humidity is grid 6.
    EXPECT_EQ(linha, std::to_string(m) + ",1.001,1005,20,1003,1006");
  }
  // The altitude used, and whether the correction can apply: these stations have none.
  ASSERT_TRUE(std::getline(linhas, linha));
  EXPECT_EQ(linha, "Altitude: desconhecida; altitude das estações das temperaturas desconhecida: sem correção de altitude");
  EXPECT_FALSE(std::getline(linhas, linha));
  s = Executa({"local", "--home", home, "--latitude", "-25", "--longitude", "52,5", "--fonte", "mapas", "--altitude", "850"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(s.out.find("\nAltitude: 850 m (digitada);"), std::string::npos) << s.out;
  // At Porto Alegre's record, the temperatures are the station's own, so no altitude correction
  // applies.
  s = Executa({"local", "--home", home, "--latitude", "-29.94", "--longitude", "51.21", "--fonte", "mapas"});
  EXPECT_NE(s.out.find("temperaturas do próprio local: sem correção de altitude"), std::string::npos) << s.out;

  // Interpolation at Recife's own position gives the station itself. A point far from all three
  // stations gives an interpolated record.
  s = Executa({"local", "--home", home, "--latitude", "-8.05", "--longitude", "34.9", "--fonte", "interpolacao"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(s.out.substr(0, 7), "Recife\n");
  s = Executa({"local", "--home", home, "--latitude", "-20", "--longitude", "45", "--fonte", "interpolacao"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(s.out.substr(0, 12), "Interpolado\n");
}

TEST_F(CliSites, BadArgumentsAndBrokenFiles) {
  // The cases are a missing --fonte, a non-numeric latitude, a latitude beyond -90, an unknown
  // source, a state above 26, a fractional state and an unknown option. Each must be a usage error
  // with a message.
  for (const Args& ruins : {Args{"local", "--home", home, "--latitude", "-25", "--longitude", "50"},
                            Args{"local", "--latitude", "x", "--longitude", "50", "--fonte", "mapas"},
                            Args{"local", "--latitude", "-91", "--longitude", "50", "--fonte", "mapas"},
                            Args{"local", "--latitude", "-9", "--longitude", "50", "--fonte", "swera"},
                            Args{"estacoes", "--estado", "27"}, Args{"estacoes", "--estado", "1.5"},
                            Args{"estacoes", "--nada"}}) {
    Saida s = Executa(ruins);
    EXPECT_EQ(s.codigo, kSaidaUso) << ruins[1] << " " << s.err;
    EXPECT_FALSE(s.err.empty());
  }
  const Args local = {"local", "--home", home, "--latitude", "-25", "--longitude", "50", "--fonte", "mapas"};
  // A region file with a single short record makes the state lookup a run failure whose message
  // names the states.
  apoio::EscreveBytes(pasta.caminho() / "dados" / "estados.dat", "\"Só um\",1,2\r\n");
  Saida s = Executa({"estacoes", "--home", home, "--estado", "3"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("estados"), std::string::npos);
  std::filesystem::remove(pasta.caminho() / "dados" / "pvdata2.db");
  s = Executa(local);
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("não encontrado"), std::string::npos) << s.err;
  // The missing database is reported and not recreated.
  EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "dados" / "pvdata2.db"));
  // A five-byte grid file is reported as incomplete.
  apoio::EscreveBytes(pasta.caminho() / "dados" / "matriz.dad", "curto");
  s = Executa(local);
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("incompleto"), std::string::npos) << s.err;
  // The station list does not read the grids (no station of this folder is left to
  // need them): its failure is the database's.
  s = Executa({"estacoes", "--home", home});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("pvdata2.db"), std::string::npos) << s.err;
  EXPECT_EQ(s.err.find("mapas"), std::string::npos) << s.err;
}

}  // namespace
