/*
 * Drives the `gerar` and `reorientar` commands through `Executa`, which returns the exit code and
 * the captured standard output and error in a `Saida`. Each test builds a program folder in a
 * temporary home, then checks the exit code and what was written under `Projeto/DadosClima`. That
 * covers the `.met` year, its header line and the `.modelos` record beside it. Usage errors must
 * end with `kSaidaUso`, a single error line and no files written; load and data failures end with
 * `kSaidaFalha`.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "executa_cli.h"
#include "fixture_geracao.h"
#include "generation/modelos_geracao.h"
#include "pasta_temporaria.h"

using namespace quorvant;
using namespace quorvant::cli;
namespace fs = std::filesystem;

using quorvant::teste::Executa;
using quorvant::teste::Saida;

namespace {

// Later tests edit this list by position: index 8 is the radiation list and indices 13–14 are
// `--tmin` and its values. Latitude "-30,05" takes a decimal comma, yet the header expects -30.05.
// Seed 77 reappears in the expected models record.
Args Gerar(const fs::path& home) {
  return {"gerar",   "--home", home.string(), "--latitude", "-30,05", "--longitude", "51.17",
          "--radiacao", "6.5,6,5,4,3,2.5,2.8,3.5,4.2,5.5,6.3,6.8",
          "--tmax", "30,30,28,25,22,19,19,20,22,25,27,29",
          "--tmed", "24,24,22,19,16,13,13,14,16,19,21,23",
          "--tmin", "19,19,17,14,11,8,8,9,11,14,16,18",
          "--semente", "77"};
}

// Takes the base list by value, so one base can be extended many times without changing it.
Args Com(Args a, std::initializer_list<std::string> extra) {
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

}  // namespace

TEST(CliGerar, GeneratesAndPrintsThePath) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  // The name carries a comma, and the expected header below holds it as "Porto; RS", since the
  // header's own fields are comma-separated.
  const Saida s = Executa(Com(Gerar(home.caminho()), {"--nome", "Porto, RS", "--inclinacao", "30", "--azimute", "-15"}));
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const fs::path met = home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  EXPECT_EQ(s.out, met.string() + "\n");
  const auto linhas = fixture::Linhas(fixture::Le(met));
  // One year is 8760 hourly lines, so the file holds two lines besides them, the first being the
  // header.
  ASSERT_EQ(linhas.size(), 8762u);
  EXPECT_EQ(linhas[0], "Num_anos=1,Nome=Porto; RS,Azimute=-15,Inclina\xE7\xE3o=30,Latitude=-30.05,Longitude=51.17");

  // The same seed gives the same file; re-orienting it rewrites the header.
  const std::string primeiro = fixture::Le(met);
  // A second run with the same seed and options must rewrite a byte-identical file.
  ASSERT_EQ(Executa(Com(Gerar(home.caminho()), {"--nome", "Porto, RS", "--inclinacao", "30", "--azimute", "-15"})).codigo,
            kSaidaOk);
  EXPECT_EQ(fixture::Le(met), primeiro);
  // `reorientar` without `--arquivo` works on the project's own year. Only the orientation fields
  // change, while name, latitude and longitude stay as generated.
  const Saida r = Executa({"reorientar", "--home", home.caminho().string(), "--inclinacao", "20", "--azimute", "10"});
  ASSERT_EQ(r.codigo, kSaidaOk) << r.err;
  EXPECT_EQ(r.out, met.string() + "\n");
  EXPECT_EQ(fixture::Linhas(fixture::Le(met))[0],
            "Num_anos=1,Nome=Porto; RS,Azimute=10,Inclina\xE7\xE3o=-20,Latitude=-30.05,Longitude=51.17");
}

TEST(CliGerar, ModelOptionsAreRecordedAndFollowARewrittenYear) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  const Saida s = Executa(
      Com(Gerar(home.caminho()), {"--modelo-horario", "autorregressivo", "--modelo-temperatura", "persistente",
                                  "--modelo-difuso", "brl", "--modelo-diario", "ceu-claro", "--altitude", "40"}));
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  const fs::path pastaClima = home.caminho() / "Projeto" / "DadosClima";
  // The fourth option field is the one `--variabilidade-interanual` sets, as the preset test
  // shows. It stays false here, and 77 is the seed from `Gerar`.
  const RegistroModelos esperado{{ModeloHorario::Autorregressivo, ModeloTemperatura::Persistente, ModeloDifuso::Brl,
                                  false, ModeloDiario::CeuClaro},
                                 77};
  EXPECT_EQ(*LeRegistroModelos(pastaClima / "DadosClima.met"), esperado);

  // A copy re-oriented into the program folder takes its record; a year without one
  // leaves none behind.
  fs::copy_file(pastaClima / "DadosClima.met", home.caminho() / "copia.met");
  fs::copy_file(pastaClima / "DadosClima.modelos", home.caminho() / "copia.modelos");
  // Clearing the project's record first means the record found after reorienting can only have
  // come from the copy's `.modelos` file.
  ASSERT_TRUE(GravaRegistroModelos(pastaClima / "DadosClima.met", {}));
  const Args reorientar = {"reorientar", "--home", home.caminho().string(), "--inclinacao", "20", "--azimute", "0",
                           "--arquivo", (home.caminho() / "copia.met").string()};
  ASSERT_EQ(Executa(reorientar).codigo, kSaidaOk);
  EXPECT_EQ(*LeRegistroModelos(pastaClima / "DadosClima.met"), esperado);
  fs::remove(home.caminho() / "copia.modelos");
  // With the copy's record deleted, reorienting must remove the project's record instead of
  // leaving the older one behind.
  ASSERT_EQ(Executa(reorientar).codigo, kSaidaOk);
  EXPECT_FALSE(fs::exists(pastaClima / "DadosClima.modelos"));
}

// A preset is applied first; an individual model option given after it replaces only that model.
// The "projeto" preset with the interannual flag gives every model `Padrao` and the flag true.
TEST(CliGerar, ThePresetOfRecommendedModelsYieldsToEachModelsOption) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  const fs::path met = home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  ASSERT_EQ(Executa(Com(Gerar(home.caminho()), {"--modelos", "recomendados"})).codigo, kSaidaOk);
  EXPECT_EQ(LeRegistroModelos(met)->modelos, ModelosDoConjunto(ConjuntoModelos::Recomendados));
  ASSERT_EQ(Executa(Com(Gerar(home.caminho()), {"--modelos", "recomendados", "--modelo-horario", "padrao"})).codigo,
            kSaidaOk);
  OpcoesModelo esperado = ModelosDoConjunto(ConjuntoModelos::Recomendados);
  esperado.horario = ModeloHorario::Padrao;
  EXPECT_EQ(LeRegistroModelos(met)->modelos, esperado);
  ASSERT_EQ(Executa(Com(Gerar(home.caminho()), {"--modelos", "projeto", "--variabilidade-interanual"})).codigo,
            kSaidaOk);
  EXPECT_EQ(LeRegistroModelos(met)->modelos, (OpcoesModelo{ModeloHorario::Padrao, ModeloTemperatura::Padrao, ModeloDifuso::Padrao, true}));
}

TEST(CliGerar, BadArgumentsWriteNothing) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  const Args base = Gerar(home.caminho());
  // Each entry breaks one rule. Examples are a count of years out of range or not whole, tilt or
  // azimuth out of range, a non-numeric value, a monthly list of 3 values, an unknown option or
  // model name, and an altitude too high. One entry is a command without `--home` or monthly data.
  std::vector<Args> ruins = {
      Com(base, {"--anos", "21"}),       Com(base, {"--anos", "2.5"}),      Com(base, {"--inclinacao", "91"}),
      Com(base, {"--azimute", "-181"}),  Com(base, {"--albedo", "x"}),      Com(base, {"--semente", "-1"}),
      Com(base, {"--urel", "1,2,3"}),    Com(base, {"--desconhecida", "1"}), {"gerar", "--latitude", "-30"},
      Com(base, {"--modelo-horario", "markov"}), Com(base, {"--modelo-temperatura", "autorregressivo"}),
      Com(base, {"--modelo-difuso", "erbs"}),     Com(base, {"--modelo-diario", "nuvens"}),
      Com(base, {"--altitude", "alto"}),         Com(base, {"--altitude", "9500"}),
      Com(base, {"--modelos", "todos"}),         Com(base, {"--variabilidade-interanual", "sim"}),
  };
  Args semTmin = base;
  // Drops `--tmin` and its list, leaving every other argument in place.
  semTmin.erase(semTmin.begin() + 13, semTmin.begin() + 15);
  ruins.push_back(semTmin);
  Args onze = base;
  // Eleven monthly values instead of twelve.
  onze[8] = "6.5,6,5,4,3,2.5,2.8,3.5,4.2,5.5,6.3";
  ruins.push_back(onze);
  for (const Args& a : ruins) {
    const Saida s = Executa(a);
    // The last argument labels a failure so the entry can be found.
    EXPECT_EQ(s.codigo, kSaidaUso) << a.back();
    // A usage error is one line on standard error, no more.
    EXPECT_EQ(std::count(s.err.begin(), s.err.end(), '\n'), 1) << s.err;
  }
  // Neither the project folder nor the `dados/Nanos.KTD` file may appear after any rejected call.
  EXPECT_FALSE(fs::exists(home.caminho() / "Projeto"));
  EXPECT_FALSE(fs::exists(home.caminho() / "dados" / "Nanos.KTD"));
}

TEST(CliGerar, FailuresExitOne) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  Args semRadiacao = Gerar(home.caminho());
  // A zero month in an otherwise valid list is not a usage error but a data failure, with exit
  // code 1.
  semRadiacao[8] = "6.5,6,5,4,3,0,2.8,3.5,4.2,5.5,6.3,6.8";
  Saida s = Executa(semRadiacao);
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_EQ(s.err, "Localidade selecionada sem dados de radiação,selecione outra localidade\n");

  // Without `VELTAR.ini` in the home folder, generation fails even with valid arguments.
  fs::remove(home.caminho() / "VELTAR.ini");
  s = Executa(Gerar(home.caminho()));
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_EQ(s.err, "Não foi encontrado o arquivo VELTAR.INI, necessário para esta versão do programa\n");
}

TEST(CliReorientar, LoadFailureAndBadArguments) {
  PastaTemporaria home;
  fixture::PreparaPasta(home.caminho());
  // There is no generated year yet, so loading fails with exit 1. A missing tilt, or a tilt of 95,
  // is a usage error even without `--home`.
  Saida s = Executa({"reorientar", "--home", home.caminho().string(), "--inclinacao", "20", "--azimute", "0"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_NE(s.err.find("Ocorreu um erro na hora da importação dos dados escolhidos"), std::string::npos);
  s = Executa({"reorientar", "--home", home.caminho().string(), "--azimute", "0"});
  EXPECT_EQ(s.codigo, kSaidaUso);
  s = Executa({"reorientar", "--inclinacao", "95", "--azimute", "0"});
  EXPECT_EQ(s.codigo, kSaidaUso);
  s = Executa({"reorientar", "--help"});
  EXPECT_EQ(s.codigo, kSaidaOk);
  EXPECT_NE(s.out.find("--inclinacao"), std::string::npos);
}

namespace {

// A program folder with the shipped data files.
void CopiaDadosEnviados(const fs::path& home) {
  // Station lookup and interpolation read the shipped data under `programa`; `QUORVANT_SOURCE_DIR`
  // must be defined by the build.
  fs::copy(fs::path(QUORVANT_SOURCE_DIR) / "programa", home, fs::copy_options::recursive);
}

std::string PrimeiraLinha(const fs::path& home) {
  // `at(0)` throws if the file is empty, so a missing header fails the test rather than reading
  // past the end.
  return fixture::Linhas(fixture::Le(home / "Projeto" / "DadosClima" / "DadosClima.met")).at(0);
}

}  // namespace

TEST(CliGerar, SiteFromAStationOrAMapPick) {
  PastaTemporaria home;
  CopiaDadosEnviados(home.caminho());
  const std::string h = home.caminho().string();

  // A station name alone supplies the site's name, latitude and longitude; azimuth defaults to 0.
  Saida s = Executa({"gerar", "--home", h, "--estacao", "PORTO ALEGRE", "--semente", "3", "--inclinacao", "30"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_EQ(PrimeiraLinha(home.caminho()),
            "Num_anos=1,Nome=PORTO ALEGRE,Azimute=0,Inclina\xE7\xE3o=30,Latitude=-30.05,Longitude=51.17");

  // A pick within a tenth of a degree of a station takes the station; elsewhere "Interpolado".
  s = Executa({"gerar", "--home", h, "--fonte", "interpolacao", "--latitude", "-30,06", "--longitude", "51.2",
               "--semente", "3"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(PrimeiraLinha(home.caminho()).find(",Nome=PORTO ALEGRE,"), std::string::npos);
  // A map pick far from any station is named "Interpolado".
  s = Executa({"gerar", "--home", h, "--fonte", "mapas", "--latitude", "-22.5", "--longitude", "45", "--semente", "3"});
  ASSERT_EQ(s.codigo, kSaidaOk) << s.err;
  EXPECT_NE(PrimeiraLinha(home.caminho()).find(",Nome=Interpolado,"), std::string::npos);
}

TEST(CliGerar, SiteSourceErrors) {
  PastaTemporaria home;
  CopiaDadosEnviados(home.caminho());
  const std::string h = home.caminho().string();
  // Usage errors include an unknown station, a station combined with its own radiation or
  // latitude, an unknown source, and a map pick with no longitude.
  const std::vector<Args> ruins = {
      {"gerar", "--home", h, "--estacao", "NENHUMA"},
      {"gerar", "--home", h, "--estacao", "PORTO ALEGRE", "--radiacao", "1,1,1,1,1,1,1,1,1,1,1,1"},
      {"gerar", "--home", h, "--estacao", "PORTO ALEGRE", "--latitude", "-30"},
      {"gerar", "--home", h, "--fonte", "satelite", "--latitude", "-30", "--longitude", "51"},
      {"gerar", "--home", h, "--fonte", "mapas", "--latitude", "-30"},
  };
  for (const Args& a : ruins) {
    const Saida s = Executa(a);
    EXPECT_EQ(s.codigo, kSaidaUso) << a[4] << ": " << s.err;
  }
  // Without the station database the same valid call is a failure, not a usage error, and must
  // leave no year behind.
  fs::remove(home.caminho() / "dados" / "pvdata2.db");
  const Saida s = Executa({"gerar", "--home", h, "--estacao", "PORTO ALEGRE"});
  EXPECT_EQ(s.codigo, kSaidaFalha);
  EXPECT_FALSE(fs::exists(home.caminho() / "Projeto" / "DadosClima" / "DadosClima.met"));
}
