// The two export files, byte for byte, and their failure handling.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ano_ficticio.h"
#include "core/latin1.h"
#include "pasta_temporaria.h"
#include "results/exportacao.h"

namespace quorvant {
namespace {

// Reads in binary so CRLF line ends and Latin-1 bytes reach the comparison unchanged.
std::string Le(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}


const char* kLocalizacao = ficticio::kLocalizacaoPadrao;

// Counts CRLF pairs. Restarting the search two bytes on skips the pair just found. A last line
// without CRLF, or a bare "\n", is not counted.
size_t Linhas(const std::string& s) {
  size_t n = 0;
  for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
  return n;
}

// The parts of the location line are parted, so "São Tomé" and "Azimute" do not run together.
TEST(Exportacao, LinhaDeLocalizacaoComSeparadores) {
  EXPECT_EQ(LinhaLocalizacao(ficticio::Dados().cabecalho), "Cidade: São Tomé; Azimute: 0; Inclinação: 25; Latitude: -23.5; Longitude: 46.62");
}

TEST(Exportacao, ExtensaoDatQuandoONomeNaoTemUma) {
  // ".dat" is added only when the file name has no extension of its own. A trailing dot does not
  // count as one, so "medias." becomes "medias..dat".
  const std::pair<const char*, const char*> casos[] = {
      {"/p/Horaria - São Tomé", "/p/Horaria - São Tomé.dat"},
      {"/p/Horaria - S. Paulo", "/p/Horaria - S. Paulo.dat"},  // ". Paulo" is no extension
      {"/p/medias.dat", "/p/medias.dat"},
      {"/p/medias.txt", "/p/medias.txt"},
      {"/p/medias.", "/p/medias..dat"},
      {"/pasta.v2/medias", "/pasta.v2/medias.dat"},  // a dot in the folder is not the file's
  };
  for (const auto& [nome, esperado] : casos) EXPECT_EQ(NomeComExtensaoExportacao(nome), esperado) << nome;
}

// The expected texts are written in UTF-8 and converted with ParaLatin1, so the files must hold
// Latin-1 bytes with CRLF line ends: 219 lines hourly, 15 daily.
TEST(Exportacao, ArquivosByteAByteEmLatin1) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "Horaria - São Tomé";
  const auto diaria = pasta.caminho() / "Diaria - São Tomé";
  ASSERT_TRUE(ExportaResultados(ficticio::Dados(), horaria, diaria));
  const std::string h = Le(horaria), d = Le(diaria);
  EXPECT_EQ(h, ParaLatin1(ficticio::HorariaEsperada(kLocalizacao)));
  EXPECT_EQ(d, ParaLatin1(ficticio::DiariaEsperada(kLocalizacao)));
  EXPECT_EQ(Linhas(h), 219u);
  EXPECT_EQ(Linhas(d), 15u);
  // The literal is split after \xE9 so the hex escape does not swallow the "d" of "dias".
  EXPECT_NE(h.find("Irradi\xE2ncias M\xE9" "dias (W/m\xB2)"), std::string::npos);  // Latin-1 bytes
}

// Files that already exist are overwritten, not appended to.
TEST(Exportacao, SubstituiArquivosExistentes) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "h.dat", diaria = pasta.caminho() / "d.dat";
  std::ofstream(horaria) << "antigo";
  std::ofstream(diaria) << "antigo";
  ASSERT_TRUE(ExportaResultados(ficticio::Dados(), horaria, diaria));
  EXPECT_EQ(Le(diaria), ParaLatin1(ficticio::DiariaEsperada(kLocalizacao)));
}

// When the daily path is in a missing folder, the export fails without leaving the hourly file or
// anything else behind. When the first path fails, an existing second file keeps its old contents.
TEST(Exportacao, FalhaNaoDeixaArquivoParcialNemCriaOOutro) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "h.dat";
  const auto impossivel = pasta.caminho() / "nao-existe" / "d.dat";
  EXPECT_FALSE(ExportaResultados(ficticio::Dados(), horaria, impossivel));
  EXPECT_FALSE(std::filesystem::exists(horaria));
  // Counts the folder's entries. Zero means no temporary or partial file was left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), std::filesystem::directory_iterator()), 0);

  std::ofstream(horaria) << "antigo";
  EXPECT_FALSE(ExportaResultados(ficticio::Dados(), impossivel, horaria));
  EXPECT_EQ(Le(horaria), "antigo");
}

TEST(Exportacao, MensagemFinal) {
  EXPECT_EQ(MensagemExportacao("/prog/Projeto/DadosClima", "/tmp/h.dat", "/tmp/d.dat"),
            "Arquivos exportados com sucesso!\n"
            "Foram criados dois arquivos na pasta /prog/Projeto/DadosClima/\n"
            "\n"
            "O arquivo /tmp/h.dat possui dados da Irradiação Horária Média para o dia típico de cada mês\n"
            "O arquivo /tmp/d.dat possui dados da Irradiação Diária Média Mensal para cada mês\n"
            "\n"
            "Os arquivos exportados estão em formato texto separados por vírgulas");
}

}  // namespace
}  // namespace quorvant
