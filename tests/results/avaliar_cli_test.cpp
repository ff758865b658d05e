// quorvant-cli avaliar: its output forms and its failures.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ano_ficticio.h"
#include "cli/comandos.h"
#include "fixtures_medidos.h"
#include "generation/modelos_geracao.h"
#include "pasta_temporaria.h"

namespace quorvant {
namespace {

struct Execucao {
  int codigo;
  std::string out, err;
};

Execucao Executa(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int codigo = cli::ExecutaCli(args, out, err);
  return {codigo, out.str(), err.str()};
}

const char* kDoze = "30,30,30,30,30,30,30,30,30,30,30,30";

TEST(CliAvaliar, TheProgramFoldersYearInEveryForm) {
  PastaTemporaria pasta;
  std::filesystem::create_directories(pasta.caminho() / "Projeto" / "DadosClima");
  ficticio::EscreveArquivo(pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  const std::string home = pasta.caminho().string();

  const auto texto = Executa({"avaliar", "--home", home});
  ASSERT_EQ(texto.codigo, 0) << texto.err;
  EXPECT_EQ(texto.out.rfind("Qualidade do ano climático: São Tomé (1 ano)\n", 0), 0u) << texto.out;
  EXPECT_EQ(texto.out.find("Modelos:"), std::string::npos);
  EXPECT_EQ(texto.out.find("Ano medido:"), std::string::npos);
  ASSERT_TRUE(GravaRegistroModelos(pasta.caminho() / "Projeto/DadosClima/DadosClima.met",
                                   {{ModeloHorario::Autorregressivo, ModeloTemperatura::Padrao}, 9}));
  EXPECT_NE(Executa({"avaliar", "--home", home}).out.find(
                "\nModelos: modelo horário autorregressivo, modelo de temperatura padrão, semente 9\n"),
            std::string::npos);

  // The fictitious year's temperature climbs 0.5 °C an hour and falls 11.5 °C at midnight.
  const auto csv = Executa({"avaliar", "--home", home, "--formato", "csv", "--tmax", kDoze, "--tmin", kDoze});
  ASSERT_EQ(csv.codigo, 0) << csv.err;
  EXPECT_NE(csv.out.find("\ntemperatura,maior_passo_meia_noite,valor,11.5\n"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find("\nlimites,temp_limites,horas,"), std::string::npos);

  const auto json = Executa({"avaliar", "--arquivo", (pasta.caminho() / "Projeto/DadosClima/DadosClima.met").string(),
                             "--formato", "json"});
  ASSERT_EQ(json.codigo, 0) << json.err;
  EXPECT_EQ(json.out.rfind("{\"nome\":\"São Tomé\",\"anos\":1,\"secoes\":[", 0), 0u);
}

TEST(CliAvaliar, AMeasuredFileSaysWhatDiffersFromAGeneratedYear) {
  // Its hours follow the file's clock, not the generated year's solar hours.
  PastaTemporaria pasta;
  const auto epw = pasta.caminho() / "medido.epw";
  {
    std::ofstream f(epw, std::ios::binary);
    f << fixtures::Epw();
  }
  const auto texto = Executa({"avaliar", "--arquivo", epw.string()});
  ASSERT_EQ(texto.codigo, 0) << texto.err;
  EXPECT_NE(texto.out.find("\nAno medido: as horas seguem o relógio do arquivo"), std::string::npos) << texto.out;
}

TEST(CliAvaliar, BadArgumentsAndFilesAreRefused) {
  PastaTemporaria pasta;
  const std::string home = pasta.caminho().string();
  const auto arquivo = pasta.caminho() / "curto.met";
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
    EXPECT_EQ(r.codigo, c.codigo) << c.args.back();
    EXPECT_NE(r.err.find(c.mensagem), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace quorvant
