// Number and date texts of the result windows and export files.
#include <gtest/gtest.h>

#include "results/formato_resultados.h"
#include "results/leitura_valor.h"
#include "results/tabelas_resultados.h"

namespace quorvant {
namespace {

TEST(FormatoResultados, DuasCasasDosArquivosSemZerosNemZeroInicial) {
  const std::pair<double, const char*> casos[] = {
      {4.5, "4.5"},   {0.256, ".26"}, {0.47, ".47"},   {5.0, "5"},        {0.0, "0"},     {10.0, "10"},
      {0.125, ".12"}, {0.375, ".38"}, {2.875, "2.88"}, {-0.03, "-.03"},   {-0.001, "0"},  {0.004, "0"},
      {0.996, "1"},   {0.995, ".99"},   {123.4567, "123.46"}};
  // The exact value of the double decides: 0.995 is stored just below the half.
  for (const auto& [valor, esperado] : casos) EXPECT_EQ(DuasCasasArquivo(valor), esperado) << valor;
}

TEST(FormatoResultados, DuasCasasDoUsuarioComVirgula) {
  const std::pair<double, const char*> casos[] = {{4.5, "4,5"}, {0.47, "0,47"}, {5.0, "5"}, {0.125, "0,12"}, {-1.25, "-1,25"}};
  for (const auto& [valor, esperado] : casos) EXPECT_EQ(DuasCasasUsuario(valor), esperado) << valor;
}

// An hourly irradiation is in Wh/m² (the mean W/m² over the hour).
TEST(FormatoResultados, LeituraDeValorComUmaCasa) {
  EXPECT_EQ(TextoValorLido(512.34, false), "Radiação  = 512,3 Wh/m²");
  EXPECT_EQ(TextoValorLido(0, false), "Radiação  = 0,0 Wh/m²");
  EXPECT_EQ(TextoValorLido(21.45, true), "Temperatura  = 21,4 °C");  // 21.45 is just below the half
  EXPECT_EQ(TextoValorLido(-0.04, true), "Temperatura  = 0,0 °C");
  EXPECT_EQ(TextoValorLido(-3.25, true), "Temperatura  = -3,2 °C");
}

// The date and hour of a record of the year (hour 0 is 1 January 0 h).
TEST(FormatoResultados, DiaEHoraDoRegistro) {
  const std::pair<int, const char*> casos[] = {{0, "01/01 0h"},     {37, "02/01 13h"},   {349, "15/01 13h"},
                                               {1416, "01/03 0h"},  {8759, "31/12 23h"}, {720, "31/01 0h"},
                                               {24 * 58 + 9, "28/02 9h"}, {24 * 59, "01/03 0h"}};
  for (const auto& [hora, esperado] : casos) EXPECT_EQ(TextoDiaHora(hora), esperado) << hora;
}

TEST(FormatoResultados, NomeDaCopiaComADataSemZeros) {
  EXPECT_EQ(NomeCopiaProposto("Porto Alegre", 5, 3, 2024), "Porto Alegre 5-3-2024.met");
  EXPECT_EQ(NomeCopiaProposto("São Tomé", 25, 12, 2023), "São Tomé 25-12-2023.met");
}

// A site's name that a file name cannot hold as it is.
TEST(FormatoResultados, NomeDaCopiaCabeEmQualquerSistema) {
  const std::pair<const char*, const char*> casos[] = {
      {"Porto Alegre/RS", "Porto Alegre_RS 5-3-2024.met"},
      {"C:\\a*b?\"c<d>e|f", "C__a_b__c_d_e_f 5-3-2024.met"},
      {"Linha\nquebrada\t", "Linha_quebrada_ 5-3-2024.met"},
      {"  ..Natal. ", "Natal 5-3-2024.met"},
      {"", "DadosClima 5-3-2024.met"},
      {" . ", "DadosClima 5-3-2024.met"},
      {"GREENSBORO (medido) - arquivo 723170TYA.CSV", "GREENSBORO (medido) - arquivo 723170TYA.CSV 5-3-2024.met"},
  };
  for (const auto& [local, esperado] : casos) EXPECT_EQ(NomeCopiaProposto(local, 5, 3, 2024), esperado) << local;
}

TEST(FormatoResultados, BlocoDeCelulasComTabulacaoAposCadaCelula) {
  EXPECT_EQ(TextoBlocoCelulas({{"1", "4"}, {"1", "5"}}), "1\t4\t\r\n1\t5\t\r\n");
  EXPECT_EQ(TextoBlocoCelulas({{}, {}}), "\r\n\r\n");
  EXPECT_EQ(TextoBlocoCelulas({}), "");
}

}  // namespace
}  // namespace quorvant
