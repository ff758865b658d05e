// What the main window tells about a site: points outside Brazil, interpolations far
// from every station, a longitude typed with the eastern sign, the state of a position,
// why Confirm is off, and finding stations by name.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/pasta_programa.h"
#include "sites/avisos_local.h"
#include "sites/busca_estacoes.h"
#include "sites/contornos_estados.h"
#include "sites/estados.h"

using namespace quorvant;

namespace {

// Built on the first call and shared by every test in this file. It points at the program folder
// in the source tree, which supplies the outline and state files; tests skip when those files are
// absent.
const PastaPrograma& Programa() {
  static const PastaPrograma pasta(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa");
  return pasta;
}

// A station with only a name and a position, in hundredths of a degree with west longitudes
// positive (4993 is 49.93° west). Its monthly values are left at tRad's defaults, so it only
// serves distance and name lookups.
tRad Estacao(const std::string& nome, int16_t latitude, int16_t longitude) {
  tRad r;
  r.nome = nome;
  r.latitude = latitude;
  r.longitude = longitude;
  return r;
}

}  // namespace

// Longitudes are positive to the west here too, so Brasília is given as 47.9. The sea point off
// Bahia and the two foreign capitals must lie in no state outline.
TEST(AvisosLocal, PointsOutsideEveryStateAreOutsideTheTerritory) {
  if (!Programa().Existe(std::string(kArquivoContornos))) GTEST_SKIP() << "sem contornos";
  const auto contornos = ContornosEstados::Carrega(Programa().Caminho(std::string(kArquivoContornos)));
  ASSERT_TRUE(contornos) << contornos.erro();
  struct Caso {
    const char* onde;
    double lat, lon;
    bool fora;
  };
  const Caso casos[] = {
      {"Brasília", -15.8, 47.9, false},
      {"Porto Alegre, à beira do Guaíba", -30.03, 51.23, false},
      {"Salvador, na costa", -12.97, 38.5, false},
      {"400 km da costa da Bahia", -13.0, 34.8, true},
      {"Assunção, Paraguai", -25.3, 57.6, true},
      {"Montevidéu, Uruguai", -34.9, 56.2, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(ForaDoTerritorio(*contornos, c.lat, c.lon), c.fora) << c.onde;
}

TEST(AvisosLocal, AnInterpolationFarFromEveryStationNamesTheNearestAndItsDistance) {
  // DistanciaKm takes latitude and longitude of two points in degrees. One degree of latitude, or
  // of longitude on the equator, gives 111.19 km, which fits a great-circle distance on a sphere
  // of about 6371 km.
  EXPECT_NEAR(DistanciaKm(-20, 50, -21, 50), 111.19, 0.01);
  EXPECT_NEAR(DistanciaKm(0, 50, 0, 51), 111.19, 0.01);
  EXPECT_NEAR(DistanciaKm(-60, 50, -60, 51), 55.6, 0.05);  // a degree of longitude shrinks with latitude

  // The distant station comes first, so the nearest one has to be chosen by distance and not by
  // list order. The position reported for it is 2, so positions count from 1.
  const tRad estacoes[] = {Estacao("LONGE", -1000, 4000), Estacao("SÃO JOAQUIM", -2829, 4993)};
  // 0.6° north of São Joaquim: 67 km.
  const auto aviso = AvisoEstacaoDistante(estacoes, -2769, 4993);
  ASSERT_TRUE(aviso);
  EXPECT_NE(aviso->find("SÃO JOAQUIM"), std::string::npos) << *aviso;
  EXPECT_NE(aviso->find("67 km"), std::string::npos) << *aviso;
  EXPECT_EQ(EstacaoMaisProximaKm(estacoes, -2769, 4993)->posicao, 2);
  // 0.4° away (44 km) needs no warning; no station, no warning either.
  EXPECT_FALSE(AvisoEstacaoDistante(estacoes, -2789, 4993));
  // With an empty station list, no warning and no nearest station are produced.
  EXPECT_FALSE(AvisoEstacaoDistante({}, -2789, 4993));
  EXPECT_FALSE(EstacaoMaisProximaKm({}, 0, 0));
}

TEST(AvisosLocal, ANegativeLongitudeInsideBrazilsSpanAsksForTheWest) {
  // The question quotes the number with a comma as the decimal separator. The cases below place
  // the span of western longitudes between 28 and 80: -29.3 and -73.9 ask, while -28 and -80 do
  // not.
  const auto pergunta = PerguntaLongitudeOeste(-47.93);
  ASSERT_TRUE(pergunta);
  EXPECT_NE(pergunta->find("-47,93"), std::string::npos) << *pergunta;
  EXPECT_NE(pergunta->find("Quis dizer 47,93 (oeste)?"), std::string::npos) << *pergunta;
  for (double nenhuma : {47.93, 0.0, -10.0, -80.0, -28.0})
    EXPECT_FALSE(PerguntaLongitudeOeste(nenhuma)) << nenhuma;
  EXPECT_TRUE(PerguntaLongitudeOeste(-73.9));
  EXPECT_TRUE(PerguntaLongitudeOeste(-29.3));  // Trindade
}

TEST(AvisosLocal, APositionBelongsToTheStateOfItsOutline) {
  auto estados = CarregaEstados(Programa().Caminho(kArquivoEstados));
  if (!estados) GTEST_SKIP() << estados.erro();
  const auto contornos = ContornosEstados::Carrega(Programa().Caminho(std::string(kArquivoContornos)));
  ASSERT_TRUE(contornos) << contornos.erro();
  // States are indexed from 1, and 0 means no state, shown as "-".
  const auto nome = [&](int lat, int lon, const ContornosEstados* c) {
    const int k = EstadoDaPosicao(*estados, c, lat, lon);
    return k == 0 ? std::string("-") : (*estados)(k).nome;
  };
  EXPECT_EQ(nome(-2829, 4993, &*contornos), "Santa Catarina");
  EXPECT_EQ(nome(-3003, 5123, &*contornos), "Rio Grande do Sul");
  EXPECT_EQ(nome(-2355, 4663, &*contornos), "São Paulo");
  // Without outlines, or where none holds the point (the Federal District has no map of
  // its own), the smallest state picture that holds it.
  EXPECT_EQ(nome(-1580, 4790, &*contornos), "Goiás");
  // With no outlines the state pictures decide, and Santa Catarina's picture holds this point.
  EXPECT_EQ(nome(-2829, 4993, nullptr), "Santa Catarina");
  // A point 60° south lies in no outline and in no picture.
  EXPECT_EQ(nome(-6000, 1000, &*contornos), "-");
}

TEST(AvisosLocal, TheManualEntryOpensForANewStationWithoutAStationName) {
  // Blank names and "Interpolado" in any letter case, with surrounding spaces, open the manual
  // entry. A real station name does not.
  for (const char* nova : {"", "   ", "Interpolado", "INTERPOLADO "}) EXPECT_TRUE(EntradaDeEstacaoNova(nova)) << nova;
  EXPECT_FALSE(EntradaDeEstacaoNova("PORTO ALEGRE"));
}

TEST(AvisosLocal, ConfirmSaysWhyItIsOff) {
  EXPECT_FALSE(MotivoNomeSemConfirma("PORTO ALEGRE"));
  EXPECT_NE(MotivoNomeSemConfirma("")->find("escolha primeiro um local"), std::string::npos);
  for (const char* nome : {"Interpolado", " interpolado "})
    EXPECT_NE(MotivoNomeSemConfirma(nome)->find("Entrada manual"), std::string::npos) << nome;

  // All five quantities are set for all twelve months. A zero in any single month makes the record
  // incomplete, and the reason names that quantity and month in Portuguese.
  tRad completo;
  for (int m = 1; m <= 12; ++m) {
    completo.Rad(m, 5);
    completo.URel(m, 70);
    completo.TMax(m, 28);
    completo.TMed(m, 22);
    completo.TMin(m, 16);
  }
  EXPECT_FALSE(MotivoLocalIncompleto(completo));
  tRad semFevereiro = completo;
  semFevereiro.Rad(2, 0);
  EXPECT_NE(MotivoLocalIncompleto(semFevereiro)->find("falta a radiação de fevereiro"), std::string::npos);
  tRad semTMin = completo;
  semTMin.TMin(12, 0);
  EXPECT_NE(MotivoLocalIncompleto(semTMin)->find("temperatura mínima de dezembro"), std::string::npos);
}

TEST(BuscaEstacoes, FindsNamesWithoutAccentsOrCase) {
  struct Caso {
    const char* texto;
    const char* chave;
  };
  const Caso chaves[] = {
      {"SÃO JOAQUIM", "sao joaquim"},
      {"  Itaú-de-Minas ", "itau de minas"},
      {"D'ÁGUA BRANCA", "d agua branca"},
      {"Ñandú Çaçapava", "nandu cacapava"},
      {"---", ""},
  };
  // The key is lower case, has no accents, turns hyphens and apostrophes into single spaces and is
  // trimmed. Text with no letters gives an empty key.
  for (const Caso& c : chaves) EXPECT_EQ(ChaveBusca(c.texto), c.chave) << c.texto;

  const tRad estacoes[] = {Estacao("SÃO PAULO", 0, 0), Estacao("SÃO JOAQUIM", 0, 0), Estacao("PAULO AFONSO", 0, 0),
                           Estacao("CAMPOS DO JORDÃO", 0, 0)};
  // Results are positions counted from 1.
  EXPECT_EQ(BuscaEstacoes(estacoes, "sao joaquim"), std::vector<int>{2});
  // Names that begin with the text come first.
  EXPECT_EQ(BuscaEstacoes(estacoes, "paulo"), (std::vector<int>{3, 1}));
  // The unaccented query finds a word inside CAMPOS DO JORDÃO, because both sides are compared by
  // key.
  EXPECT_EQ(BuscaEstacoes(estacoes, "JORDAO"), std::vector<int>{4});
  EXPECT_TRUE(BuscaEstacoes(estacoes, "recife").empty());
  // A query whose key is empty matches nothing.
  EXPECT_TRUE(BuscaEstacoes(estacoes, " - ").empty());
}
