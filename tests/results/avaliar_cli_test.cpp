// quorvant-cli avaliar: its output forms and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ano_ficticio.h"
#include "cli/comandos.h"
#include "fixtures_medidos.h"
#include "generation/modelos_geracao.h"
#include "pasta_temporaria.h"
#include "solar/hora_local.h"

namespace quorvant {
namespace {

namespace fs = std::filesystem;

// Result of one command-line run: its exit code and everything it wrote to standard output and to
// standard error.
struct Execucao {
  int codigo;
  std::string out, err;
};

// Runs the command line in the same process, with string streams in place of the console, so a
// test can check the exit code and both outputs without starting a program.
Execucao Executa(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int codigo = cli::ExecutaCli(args, out, err);
  return {codigo, out.str(), err.str()};
}

// Twelve monthly values, one per month, all 30. Given as both --tmax and --tmin, they make the
// output carry the temperature-bounds row ("temp_limites").
const char* kDoze = "30,30,30,30,30,30,30,30,30,30,30,30";

// With --home, avaliar reads Projeto/DadosClima/DadosClima.met under that folder. The text form
// lacks a "Modelos:" line until a models record is written beside the file. It never has an "Ano
// medido:" line for a climate-year file.
TEST(CliAvaliar, TheProgramFoldersYearInEveryForm) {
  PastaTemporaria pasta;
  std::filesystem::create_directories(pasta.caminho() / "Projeto" / "DadosClima");
  ficticio::EscreveArquivo(pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  const std::string home = pasta.caminho().string();

  const auto texto = Executa({"avaliar", "--home", home});
  ASSERT_EQ(texto.codigo, 0) << texto.err;
  // rfind at position 0 tests for a prefix: it returns 0 only when the output starts with the
  // heading.
  EXPECT_EQ(texto.out.rfind("Qualidade do ano climático: São Tomé (1 ano)\n", 0), 0u) << texto.out;
  EXPECT_EQ(texto.out.find("Modelos:"), std::string::npos);
  EXPECT_EQ(texto.out.find("Ano medido:"), std::string::npos);
  // Once this record of the models and seed 9 sits beside the file, the text output names them.
  ASSERT_TRUE(GravaRegistroModelos(pasta.caminho() / "Projeto/DadosClima/DadosClima.met",
                                   {{ModeloHorario::Autorregressivo, ModeloTemperatura::Padrao}, 9}));
  EXPECT_NE(Executa({"avaliar", "--home", home}).out.find(
                "\nModelos: modelo horário autorregressivo, modelo de temperatura padrão, semente 9\n"),
            std::string::npos);

  // The fictitious year's temperature climbs 0.5 °C an hour and falls 11.5 °C at midnight.
  const auto csv = Executa({"avaliar", "--home", home, "--formato", "csv", "--tmax", kDoze, "--tmin", kDoze});
  ASSERT_EQ(csv.codigo, 0) << csv.err;
  // The hour 23 value is 23 × 0.5 = 11.5 °C above hour 0. The drop back at midnight is therefore
  // the largest midnight step: 11.5.
  EXPECT_NE(csv.out.find("\ntemperatura,maior_passo_meia_noite,valor,11.5\n"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find("\nlimites,temp_limites,horas,"), std::string::npos);

  // --arquivo names the file directly instead of going through the program folder. The JSON form
  // opens with the name, the count of years and the sections.
  const auto json = Executa({"avaliar", "--arquivo", (pasta.caminho() / "Projeto/DadosClima/DadosClima.met").string(),
                             "--formato", "json"});
  ASSERT_EQ(json.codigo, 0) << json.err;
  EXPECT_EQ(json.out.rfind("{\"nome\":\"São Tomé\",\"anos\":1,\"secoes\":[", 0), 0u);
}

// The figure `item` of section `secao` in avaliar's CSV output.
double Figura(const std::string& csv, const std::string& secao, const std::string& item) {
  // Each CSV row is "secao,item,coluna,valor". The leading newline makes the key match only at the
  // start of a row. The value begins after the comma that ends the coluna field. A missing row
  // gives NaN, which fails any comparison it reaches.
  const std::string chave = "\n" + secao + "," + item + ",";
  const size_t i = csv.find(chave);
  if (i == std::string::npos) return std::nan("");
  const size_t valor = csv.find(',', i + chave.size()) + 1;
  return std::stod(csv.substr(valor, csv.find('\n', valor) - valor));
}

TEST(CliAvaliar, AMeasuredFileGivesTheHourlyFiguresOfItsOwnClock) {
  // The hourly residual's lag-1 and the hours above ETRH of a raw measured file are those
  // of the same hours written as a climate year on the file's clock, each with its own
  // extraterrestrial irradiation: the route the validation of the models takes. Moving
  // the hours to solar time first would share each hour between two.
  PastaTemporaria pasta;
  // The same year written twice: as a raw measured EPW file here, and below as a .met climate year
  // on the same clock.
  const auto epw = pasta.caminho() / "medido.epw";
  // The fixture's year with every other daylight hour dimmed: a hard zigzag.
  auto glo = [](int i) { return fixtures::Glo(i) * (i % 2 ? 0.5 : 1.0); };
  {
    std::string t = fixtures::Epw();
    std::ofstream f(epw, std::ios::binary);
    std::istringstream linhas(t);
    std::string linha;
    int registro = -1, n = 0;
    while (std::getline(linhas, linha)) {
      // The first 8 lines are the EPW header and are copied unchanged. registro starts at -1, so
      // the first data line is record 0, the same index glo() and the .met loop use.
      if (++n > 8) {
        ++registro;
        std::vector<std::string> c;
        std::stringstream ss(linha);
        for (std::string campo; std::getline(ss, campo, ',');) c.push_back(campo);
        // EPW fields 13, 14 and 15 are global horizontal, direct normal and diffuse horizontal.
        // Global takes the floored zigzag value and the other two are zeroed.
        c[13] = fixtures::Num(std::floor(glo(registro)), 0);
        c[14] = "0";
        c[15] = "0";
        linha.clear();
        for (size_t k = 0; k < c.size(); ++k) linha += (k ? "," : "") + c[k];
      }
      f << linha << "\n";
    }
  }
  const fs::path met = pasta.caminho() / "relogio.met";
  {
    std::ofstream f(met, std::ios::binary);
    // Lines end in CRLF. "Inclinação" is written as its Latin-1 bytes.
    f << "Num_anos=1,Nome=Fazenda Teste (medido),Azimute=0,Inclina\xE7\xE3o=0,Latitude=-29.62,Longitude=50.83\r\n"
         "Year,Month,Day,Hour,ETRH,GLO,DIR,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb\r\n";
    // i runs over the 8760 hours in file order, matching the EPW record index.
    int i = 0;
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= DiasNoMes(m); ++d)
        for (int h = 0; h < 24; ++h, ++i) {
          const int n = DiaDoAno(d, m);
          // Each hour gets its own ETRH at the file's clock hour, from the day of the year,
          // latitude -29.62, and the solar-minus-local offset for longitude 50.83 and zone -3.
          const double etrh = SolNaHoraLocal(n, h, SolarMenosLocalHoras(n, 50.83, -3), -29.62).etrh;
          const double g = std::floor(glo(i));
          // GLO and DIR both carry the floored zigzag value and DIF is 0. Temp*10 is the fixture
          // temperature times ten, rounded.
          f << "1," << m << "," << d << "," << h << "," << etrh << "," << g << "," << g << ",0,0,0,0,0,"
            << std::lround(10 * fixtures::Temp(i)) << ",0,0,0\r\n";
        }
  }
  const auto medido = Executa({"avaliar", "--arquivo", epw.string(), "--formato", "csv"});
  const auto relogio = Executa({"avaliar", "--arquivo", met.string(), "--formato", "csv"});
  ASSERT_EQ(medido.codigo, 0) << medido.err;
  ASSERT_EQ(relogio.codigo, 0) << relogio.err;
  EXPECT_NEAR(Figura(medido.out, "persistencia", "residuo_horario"),
              Figura(relogio.out, "persistencia", "residuo_horario"), 0.002);
  // The zigzag must show up clearly, so the agreement above is not two near-zero values matching.
  EXPECT_LT(Figura(medido.out, "persistencia", "residuo_horario"), -0.5);
  // The count of hours with GLO above ETRH must match exactly, not just approximately.
  EXPECT_EQ(Figura(medido.out, "limites", "glo_etrh"), Figura(relogio.out, "limites", "glo_etrh"));
  const auto texto = Executa({"avaliar", "--arquivo", epw.string()});
  ASSERT_EQ(texto.codigo, 0) << texto.err;
  // Only the text form tells the user that a measured file's hours are moved to solar hours.
  EXPECT_NE(texto.out.find("\nAno medido: as horas passam a horas solares"), std::string::npos) << texto.out;
}

// Argument errors exit with 2. File errors exit with 1. Each case must print its message fragment
// on standard error.
TEST(CliAvaliar, BadArgumentsAndFilesAreRefused) {
  PastaTemporaria pasta;
  const std::string home = pasta.caminho().string();
  const auto arquivo = pasta.caminho() / "curto.met";
  // This file is written so that reading it fails with the "múltiplo de 8760" message.
  ficticio::EscreveArquivo(arquivo, "Curto", "-23.5", "46.62", 100);
  struct Caso {
    std::vector<std::string> args;
    int codigo;
    std::string mensagem;
  };
  const Caso casos[] = {
      {{"avaliar", "--home", home, "--formato", "xml"}, 2, "--formato deve ser texto, csv ou json"},
      {{"avaliar", "--home", home, "--tmax", "1,2,3"}, 2, "--tmax"},
      {{"avaliar", "--home", home, "--radiacao", "1,2,3,4,5,6,7,8,9,10,11,99"}, 2, "mês 12"},
      {{"avaliar", "--arquivo", arquivo.string()}, 1, "múltiplo de 8760"},
      {{"avaliar", "--arquivo", (pasta.caminho() / "nada.met").string()}, 1, "não encontrado"},
  };
  for (const Caso& c : casos) {
    const auto r = Executa(c.args);
    // The last argument labels a failing case.
    EXPECT_EQ(r.codigo, c.codigo) << c.args.back();
    EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace quorvant
