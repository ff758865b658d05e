// quorvant-cli exportar: the same two files as the bar-chart window, and its failures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "ano_ficticio.h"
#include "cli/comandos.h"
#include "core/latin1.h"
#include "pasta_temporaria.h"
#include "results/exportacao.h"

namespace quorvant {
namespace {

// Binary read, so CRLF and Latin-1 bytes are compared as written.
std::string Le(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Execucao {
  int codigo;
  std::string out, err;
};

// Runs the command line in-process, capturing exit code, standard output and standard error.
Execucao Executa(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int codigo = cli::ExecutaCli(args, out, err);
  return {codigo, out.str(), err.str()};
}

// The expected bytes come from the library's own table and export-text functions. The command-line
// files must therefore equal what the program's exporter writes for the same year.
TEST(CliExportar, ArquivoPadraoDaPastaDoProgramaComCabecalhoDoArquivo) {
  PastaTemporaria pasta;
  std::filesystem::create_directories(pasta.caminho() / "Projeto" / "DadosClima");
  ficticio::EscreveArquivo(pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  const auto h = pasta.caminho() / "h.csv", d = pasta.caminho() / "d.csv";
  const auto r = Executa({"exportar", "--home", pasta.caminho().string(), "--horaria", h.string(), "--diaria", d.string()});
  ASSERT_EQ(r.codigo, 0) << r.err;
  const auto tabelas = CalculaTabelas(ficticio::Dados());
  const CabecalhoAno cabecalho = ficticio::Dados().cabecalho;
  EXPECT_EQ(Le(h), ParaLatin1(TextoExportacaoHoraria(tabelas, cabecalho)));
  EXPECT_EQ(Le(d), ParaLatin1(TextoExportacaoDiaria(tabelas, cabecalho)));
}

TEST(CliExportar, ArquivoEscolhido) {
  PastaTemporaria pasta;
  const auto met = pasta.caminho() / "outro.met";
  ficticio::EscreveArquivo(met, "Natal", "-5.79", "35.21");
  const auto h = pasta.caminho() / "h.csv", d = pasta.caminho() / "d.csv";
  const auto r = Executa({"exportar", "--arquivo", met.string(), "--horaria", h.string(), "--diaria", d.string()});
  ASSERT_EQ(r.codigo, 0) << r.err;
  // The chosen file's header reaches the daily file's location line, written in Latin-1
  // ("Inclinação" as \xE7\xE3).
  EXPECT_NE(Le(d).find("Cidade: Natal; Azimute: 0; Inclina\xE7\xE3o: 25; Latitude: -5.79; Longitude: 35.21\r\n"), std::string::npos);
}

// A short file and a missing file both exit with 1, print the same compatibility message, and
// create neither output file.
TEST(CliExportar, FalhaDeLeituraNaoGravaNada) {
  PastaTemporaria pasta;
  const auto met = pasta.caminho() / "curto.met";
  ficticio::EscreveArquivo(met, "Natal", "-5.79", "35.21", 100);
  const auto h = pasta.caminho() / "h.csv", d = pasta.caminho() / "d.csv";
  for (const auto& arquivo : {met, pasta.caminho() / "nao-existe.met"}) {
    const auto r = Executa({"exportar", "--arquivo", arquivo.string(), "--horaria", h.string(), "--diaria", d.string()});
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.err.find("Pode ser que o arquivo escolhido não seja compatível com o Quorvant."), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(h));
    EXPECT_FALSE(std::filesystem::exists(d));
  }
}

TEST(CliExportar, ArgumentosInvalidos) {
  // Exit code 2 when either output path is missing or empty, or when --formato is unknown. --help
  // exits with 0 and lists --horaria.
  EXPECT_EQ(Executa({"exportar", "--horaria", "h.csv"}).codigo, 2);
  EXPECT_EQ(Executa({"exportar", "--diaria", "d.csv"}).codigo, 2);
  EXPECT_EQ(Executa({"exportar", "--horaria", "", "--diaria", "d.csv"}).codigo, 2);
  EXPECT_EQ(Executa({"exportar", "--horaria", "h", "--diaria", "d", "--formato", "x"}).codigo, 2);
  const auto ajuda = Executa({"exportar", "--help"});
  EXPECT_EQ(ajuda.codigo, 0);
  EXPECT_NE(ajuda.out.find("--horaria"), std::string::npos);
}

}  // namespace
}  // namespace quorvant
