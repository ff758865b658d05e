// quorvant-cli converter: its options, its exit statuses and the years it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "executa_cli.h"
#include "leitores_publicados.h"
#include "pasta_temporaria.h"

namespace fs = std::filesystem;
using namespace quorvant::cli;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// Shared fixture for the converter tests. SetUpTestSuite copies the source "programa" tree into
// one temporary home and runs gerar there once, for PORTO ALEGRE with 2 years and seed 5. Every
// test in the suite then converts that same two-year result. Tests that need a different generated
// year build their own PastaTemporaria and leave this home alone.
class Converter : public ::testing::Test {
 protected:
  // The copy must come before gerar, because gerar runs with --home pointing at the copied tree.
  // If gerar fails, the assertion returns from setup with stderr shown.
  static void SetUpTestSuite() {
    home_ = new PastaTemporaria;
    fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home_->caminho(), fs::copy_options::recursive);
    const Saida s = Executa({"gerar", "--home", H(), "--estacao", "PORTO ALEGRE", "--anos", "2", "--semente", "5"});
    ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  }
  // home_ is a raw pointer created in SetUpTestSuite, so the suite deletes it here. Deleting it
  // removes the shared home and every file the tests wrote into it.
  static void TearDownTestSuite() { delete home_; }
  static std::string H() { return home_->caminho().string(); }
  static std::string Arquivo(const std::string& nome) { return (home_->caminho() / nome).string(); }
  static PastaTemporaria* home_;
};

// Stays null until SetUpTestSuite runs. H() and Arquivo dereference it, so they work only inside
// this suite's tests.
PastaTemporaria* Converter::home_ = nullptr;

}  // namespace

// Every argument set here must give the usage status with a message on stderr. The cases are: no
// --formato, an unknown format, no --saida, an empty --saida, --ano of 0 or not a number, --fuso
// of -3.5 or 15, --urel with 11 values, --urel with a 0 month, and --vento.
TEST_F(Converter, BadArgumentsExitWithTwo) {
  const std::string saida = Arquivo("x.epw");
  const std::vector<Args> ruins = {
      {"converter", "--home", H(), "--saida", saida},
      {"converter", "--home", H(), "--formato", "tmy3", "--saida", saida},
      {"converter", "--home", H(), "--formato", "epw"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", ""},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--ano", "0"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--ano", "um"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--fuso", "-3.5"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--fuso", "15"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--urel", "80,80,80,80,80,80,80,80,80,80,80"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--urel", "80,80,80,80,80,80,80,80,80,80,80,0"},
      {"converter", "--home", H(), "--formato", "epw", "--saida", saida, "--vento", "3"},
  };
  for (const auto& a : ruins) {
    const Saida s = Executa(a);
    // The last argument is printed so that a failure shows which case was not rejected.
    EXPECT_EQ(s.codigo, kSaidaUso) << a.back();
    EXPECT_FALSE(s.err.empty());
  }
  // None of the rejected runs may leave the output file behind.
  EXPECT_FALSE(fs::exists(saida));
  const Saida ajuda = Executa({"converter", "--help"});
  EXPECT_EQ(ajuda.codigo, kSaidaOk);
  EXPECT_NE(ajuda.out.find("--fuso"), std::string::npos);
}

// With two generated years, EPW without --ano writes year 1 (2001) and --ano 2 writes 2002. The
// CSV writes both years back to back.
TEST_F(Converter, YearsOfAMultiYearFile) {
  // EPW: year 1 unless --ano; the plain CSV: every year.
  ASSERT_EQ(Executa({"converter", "--home", H(), "--formato", "epw", "--saida", Arquivo("a1.epw")}).codigo, kSaidaOk);
  const Saida s2 = Executa({"converter", "--home", H(), "--formato", "epw", "--saida", Arquivo("a2.epw"), "--ano", "2"});
  ASSERT_EQ(s2.codigo, kSaidaOk) << s2.err;
  // The stdout summary names the chosen year, the zone and the state found for the site.
  EXPECT_NE(s2.out.find("ano 2, UTC-3, RS"), std::string::npos) << s2.out;
  const auto a1 = leitores::LeEpw(leitores::LeArquivo(Arquivo("a1.epw")));
  const auto a2 = leitores::LeEpw(leitores::LeArquivo(Arquivo("a2.epw")));
  ASSERT_TRUE(a1.erro.empty() && a2.erro.empty()) << a1.erro << a2.erro;
  EXPECT_EQ(a1.registros.front().ano, 2001);
  EXPECT_EQ(a2.registros.front().ano, 2002);
  // This sums the hourly absolute GHI differences over 8760 hours. A total above 1000 Wh/m² shows
  // that a2 is not a copy of a1.
  double diferenca = 0;
  for (size_t i = 0; i < 8760; ++i)
    diferenca += std::fabs(a1.registros[i].Campo(leitores::kGhi) - a2.registros[i].Campo(leitores::kGhi));
  EXPECT_GT(diferenca, 1000);  // two different years

  ASSERT_EQ(Executa({"converter", "--home", H(), "--formato", "csv", "--saida", Arquivo("todos.csv")}).codigo, kSaidaOk);
  const auto c = leitores::LeCsv(leitores::LeArquivo(Arquivo("todos.csv")));
  ASSERT_TRUE(c.erro.empty()) << c.erro;
  // Two years of 8760 hours each, with no 29 February.
  ASSERT_EQ(c.linhas.size(), 2u * 8760);
  EXPECT_EQ(c.linhas.front().ano, 2001);
  EXPECT_EQ(c.linhas.back().ano, 2002);
  // Year 2 of the CSV is the year of the EPW of --ano 2, hour by hour (GHI, whole Wh/m²).
  for (size_t i = 0; i < 8760; i += 13)
    EXPECT_NEAR(c.linhas[8760 + i].valores[0], a2.registros[i].Campo(leitores::kGhi), 0.55 + 1e-9);

  // --ano 3 passes parsing but is more than the 2 years held. So it is a run failure
  // (kSaidaFalha), not a usage error, and no file is written.
  const Saida alem = Executa({"converter", "--home", H(), "--formato", "sam", "--saida", Arquivo("a3.csv"), "--ano", "3"});
  EXPECT_EQ(alem.codigo, kSaidaFalha);
  EXPECT_NE(alem.err.find("tem 2 anos"), std::string::npos) << alem.err;
  EXPECT_FALSE(fs::exists(Arquivo("a3.csv")));
}

// --urel gives 12 monthly humidities (80 to 91) and --fuso -2 overrides the zone. The SAM metadata
// must carry "-2".
TEST_F(Converter, HumidityAndZoneOptions) {
  const Saida s = Executa({"converter", "--home", H(), "--formato", "sam", "--saida", Arquivo("u.csv"), "--urel",
                           "80,81,82,83,84,85,86,87,88,89,90,91", "--fuso", "-2"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto sam = leitores::LeSam(leitores::LeArquivo(Arquivo("u.csv")));
  ASSERT_TRUE(sam.erro.empty()) << sam.erro;
  EXPECT_EQ(sam.metadados.at("Time Zone"), "-2");
  // The hourly humidity follows the months given.
  double janeiro = 0, dezembro = 0;
  // Without 29 February, the first 31*24 = 744 hours are all of January and the last 744 are all
  // of December.
  for (size_t i = 0; i < 31 * 24; ++i) janeiro += sam.linhas.at(i).at("Relative Humidity");
  for (size_t i = 8760 - 31 * 24; i < 8760; ++i) dezembro += sam.linhas.at(i).at("Relative Humidity");
  // The monthly means must lie within 4 points of the given values (80 and 91), not exactly on
  // them.
  EXPECT_NEAR(janeiro / (31 * 24), 80, 4);
  EXPECT_NEAR(dezembro / (31 * 24), 91, 4);
}

// A site generated from monthly values at a point outside every state has no zone to derive.
// Converting it fails until --fuso is given; after that, state is "-" and country is empty.
TEST_F(Converter, SiteOutsideEveryStateNeedsTheZone) {
  PastaTemporaria outra;
  fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", outra.caminho(), fs::copy_options::recursive);
  const std::string h = outra.caminho().string();
  // Twelve equal monthly radiation values. The temperature lists are also flat, so the year
  // depends only on the position and seed 1.
  const std::string doze = "5,5,5,5,5,5,5,5,5,5,5,5";
  // 400 km off Rio de Janeiro.
  Saida s = Executa({"gerar", "--home", h, "--latitude", "-25.5", "--longitude", "40", "--radiacao", doze, "--tmax",
                     "28,28,28,28,28,28,28,28,28,28,28,28", "--tmed", "24,24,24,24,24,24,24,24,24,24,24,24", "--tmin",
                     "20,20,20,20,20,20,20,20,20,20,20,20", "--semente", "1"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const std::string saida = (outra.caminho() / "mar.epw").string();
  s = Executa({"converter", "--home", h, "--formato", "epw", "--saida", saida});
  // The arguments are valid, so this is a run failure and not a usage error. The message must
  // point the user to --fuso.
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("fora de todos os estados"), std::string::npos) << s.err;
  EXPECT_NE(s.err.find("--fuso"), std::string::npos) << s.err;
  EXPECT_FALSE(fs::exists(saida));

  s = Executa({"converter", "--home", h, "--formato", "epw", "--saida", saida, "--fuso", "-3"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto e = leitores::LeEpw(leitores::LeArquivo(saida));
  ASSERT_TRUE(e.erro.empty()) << e.erro;
  EXPECT_EQ(e.estado, "-");
  EXPECT_EQ(e.pais, "");  // off every Brazilian outline, and no file to say otherwise
  EXPECT_DOUBLE_EQ(e.fuso, -3);

  // A file that is not a climate year.
  const std::string texto = (outra.caminho() / "texto.txt").string();
  // One line of plain text is not a climate year, so reading it through --arquivo must fail.
  std::ofstream(texto) << "nada aqui\n";
  s = Executa({"converter", "--home", h, "--formato", "epw", "--saida", saida, "--arquivo", texto});
  EXPECT_EQ(s.codigo, kSaidaFalha);

  // The EPW itself is a measured year now: its zone is the file's, so no --fuso is needed.
  const std::string deNovo = (outra.caminho() / "de_novo.epw").string();
  // The EPW written just above is read back as input. Its LOCATION zone (-3) is used, so the
  // summary shows UTC-3 without --fuso.
  s = Executa({"converter", "--home", h, "--formato", "epw", "--saida", deNovo, "--arquivo", saida});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(s.out.find("UTC-3"), std::string::npos) << s.out;
}

// COMMENTS 2 (header index 6) records the hourly model, the temperature model and the seed. When
// gerar was given none of them, it says padrao and semente desconhecida. Converting an EPW given
// through --arquivo marks it as measured instead.
TEST_F(Converter, TheEpwSaysHowTheYearWasMadeOrThatItWasMeasured) {
  PastaTemporaria outra;
  fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", outra.caminho(), fs::copy_options::recursive);
  const std::string h = outra.caminho().string();
  struct Caso {
    Args gerar;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"--modelo-horario", "autorregressivo", "--semente", "42"},
       "modelo horario autorregressivo; modelo de temperatura padrao; semente 42"},
      {{}, "modelo horario padrao; modelo de temperatura padrao; semente desconhecida"},
  };
  for (const auto& c : casos) {
    Args gerar = {"gerar", "--home", h, "--estacao", "PORTO ALEGRE"};
    // The case's options are appended after the fixed gerar prefix, so the empty case runs gerar
    // with defaults only.
    gerar.insert(gerar.end(), c.gerar.begin(), c.gerar.end());
    ASSERT_EQ(Executa(gerar).codigo, kSaidaOk);
    // Each pass overwrites the same m.epw. After the loop it holds the second case's year, which
    // the measured part below reads.
    const std::string saida = (outra.caminho() / "m.epw").string();
    ASSERT_EQ(Executa({"converter", "--home", h, "--formato", "epw", "--saida", saida}).codigo, kSaidaOk);
    const auto epw = leitores::LeEpw(leitores::LeArquivo(saida));
    ASSERT_TRUE(epw.erro.empty()) << epw.erro;
    // Header index 6 is COMMENTS 2 because index 0 is LOCATION.
    EXPECT_NE(epw.cabecalho.at(6).find(c.esperado), std::string::npos) << epw.cabecalho.at(6);
    EXPECT_EQ(epw.fonte, "Quorvant 2 (ano sintetico)");
  }
  // A measured year converted again is never labelled synthetic.
  const std::string medido = (outra.caminho() / "m.epw").string();
  const std::string saida = (outra.caminho() / "de_novo.epw").string();
  const Saida s = Executa({"converter", "--home", h, "--arquivo", medido, "--formato", "epw", "--saida", saida});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const auto epw = leitores::LeEpw(leitores::LeArquivo(saida));
  ASSERT_TRUE(epw.erro.empty()) << epw.erro;
  EXPECT_EQ(epw.fonte, "Quorvant 2 (ano medido)");
  // "(medido)" belongs to the comments, not to the city; the country comes from the position.
  EXPECT_EQ(epw.cidade, "PORTO ALEGRE");
  EXPECT_EQ(epw.pais, "BRA");
  EXPECT_NE(epw.cabecalho.at(5).find("Ano medido do arquivo m.epw"), std::string::npos);
  EXPECT_NE(epw.cabecalho.at(5).find("para PORTO ALEGRE (medido);"), std::string::npos)
      << epw.cabecalho.at(5);
  EXPECT_NE(epw.cabecalho.at(6).find("nenhuma (ano medido)"), std::string::npos) << epw.cabecalho.at(6);
}
