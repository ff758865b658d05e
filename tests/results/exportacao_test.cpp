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

std::string Le(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RotulosCabecalho Rotulos() { return {"São Tomé", "0", "25", "-23.5", "46.62"}; }

const char* kLocalizacao = "Cidade: São ToméAzimute: 0Inclinação: 25Latitude: -23.5Longitude: 46.62";

std::string HorariaEsperada() {
  std::string s = std::string("Arquivo exportado pelo Programa QUORVANT 2 - Irradiâncias Médias (W/m²)\r\n") + kLocalizacao +
                  "\r\nMês,Hora,Global,Direta,Difusa,Inclinada\r\n";
  for (int m = 1; m <= 12; ++m)
    for (int h = 4; h <= 21; ++h)
      s += std::to_string(m) + "," + std::to_string(h) + "," + std::to_string(ficticio::GlobalHorariaEsperada(m, h)) +
           "," + std::to_string(static_cast<int>(ficticio::DiretaInclinada(m, h))) + "," +
           std::to_string(static_cast<int>(ficticio::DifusaInclinada(h))) + "," +
           std::to_string(static_cast<int>(ficticio::Inclinada(m, h))) + "\r\n";
  return s;
}

// Daily means: global 2.599 … 2.731, beam 0.5 m, diffuse 0.618, total 0.125 + 0.25 (m − 1)
// (exact halves of the last decimal go to the even neighbour).
const char* kDiariaEsperada =
    "Arquivo exportado pelo Programa QUORVANT 2 - Irradiação Média (kWh/m²/dia)\r\n"
    "Cidade: São ToméAzimute: 0Inclinação: 25Latitude: -23.5Longitude: 46.62\r\n"
    "Mês,Global,Direta,Difusa,Inclinada\r\n"
    "1,2.6,.5,.62,.12\r\n"
    "2,2.62,1,.62,.38\r\n"
    "3,2.62,1.5,.62,.62\r\n"
    "4,2.64,2,.62,.88\r\n"
    "5,2.65,2.5,.62,1.12\r\n"
    "6,2.67,3,.62,1.38\r\n"
    "7,2.67,3.5,.62,1.62\r\n"
    "8,2.68,4,.62,1.88\r\n"
    "9,2.7,4.5,.62,2.12\r\n"
    "10,2.71,5,.62,2.38\r\n"
    "11,2.73,5.5,.62,2.62\r\n"
    "12,2.73,6,.62,2.88\r\n";

size_t Linhas(const std::string& s) {
  size_t n = 0;
  for (size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p + 2)) ++n;
  return n;
}

TEST(Exportacao, LinhaDeLocalizacaoSemSeparadores) { EXPECT_EQ(LinhaLocalizacao(Rotulos()), kLocalizacao); }

TEST(Exportacao, ArquivosByteAByteEmLatin1) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "Horaria - São Tomé";
  const auto diaria = pasta.caminho() / "Diaria - São Tomé";
  ASSERT_TRUE(ExportaResultados(ficticio::Dados(), Rotulos(), horaria, diaria));
  const std::string h = Le(horaria), d = Le(diaria);
  EXPECT_EQ(h, ParaLatin1(HorariaEsperada()));
  EXPECT_EQ(d, ParaLatin1(kDiariaEsperada));
  EXPECT_EQ(Linhas(h), 219u);
  EXPECT_EQ(Linhas(d), 15u);
  EXPECT_NE(h.find("Irradi\xE2ncias M\xE9" "dias (W/m\xB2)"), std::string::npos);  // Latin-1 bytes
}

TEST(Exportacao, SubstituiArquivosExistentes) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "h.dat", diaria = pasta.caminho() / "d.dat";
  std::ofstream(horaria) << "antigo";
  std::ofstream(diaria) << "antigo";
  ASSERT_TRUE(ExportaResultados(ficticio::Dados(), Rotulos(), horaria, diaria));
  EXPECT_EQ(Le(diaria), ParaLatin1(kDiariaEsperada));
}

TEST(Exportacao, FalhaNaoDeixaArquivoParcialNemCriaOOutro) {
  PastaTemporaria pasta;
  const auto horaria = pasta.caminho() / "h.dat";
  const auto impossivel = pasta.caminho() / "nao-existe" / "d.dat";
  EXPECT_FALSE(ExportaResultados(ficticio::Dados(), Rotulos(), horaria, impossivel));
  EXPECT_FALSE(std::filesystem::exists(horaria));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.caminho()), std::filesystem::directory_iterator()), 0);

  std::ofstream(horaria) << "antigo";
  EXPECT_FALSE(ExportaResultados(ficticio::Dados(), Rotulos(), impossivel, horaria));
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
