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

TEST(FormatoResultados, LeituraDeValorComUmaCasa) {
  EXPECT_EQ(TextoValorLido(512.34, false), "Radiação  = 512,3 kWh");
  EXPECT_EQ(TextoValorLido(0, false), "Radiação  = 0,0 kWh");
  EXPECT_EQ(TextoValorLido(21.45, true), "Temperatura  = 21,4 °C");  // 21.45 is just below the half
  EXPECT_EQ(TextoValorLido(-0.04, true), "Temperatura  = 0,0 °C");
  EXPECT_EQ(TextoValorLido(-3.25, true), "Temperatura  = -3,2 °C");
}

TEST(FormatoResultados, DiaEHoraDaHoraDoAno) {
  const std::pair<double, const char*> casos[] = {
      {0, "Dia 01/01 Hora 00:00"},        {37.5, "Dia 02/01 Hora 13:30"},    {1416, "Dia 01/03 Hora 00:00"},
      {8759.5, "Dia 31/12 Hora 23:30"},   {8760, "Dia 01/01 Hora 00:00"},    {-1, "Dia 31/12 Hora 23:00"},
      {23.9999999, "Dia 02/01 Hora 00:00"}, {12.25, "Dia 01/01 Hora 12:15"}, {720, "Dia 31/01 Hora 00:00"}};
  for (const auto& [horas, esperado] : casos) EXPECT_EQ(TextoDiaHora(horas), esperado) << horas;
}

TEST(FormatoResultados, NomeDaCopiaComADataSemZeros) {
  EXPECT_EQ(NomeCopiaProposto("Porto Alegre", 5, 3, 2024), "Porto Alegre 5-3-2024");
  EXPECT_EQ(NomeCopiaProposto("São Tomé", 25, 12, 2023), "São Tomé 25-12-2023");
}

TEST(FormatoResultados, BlocoDeCelulasComTabulacaoAposCadaCelula) {
  EXPECT_EQ(TextoBlocoCelulas({{"1", "4"}, {"1", "5"}}), "1\t4\t\r\n1\t5\t\r\n");
  EXPECT_EQ(TextoBlocoCelulas({{}, {}}), "\r\n\r\n");
  EXPECT_EQ(TextoBlocoCelulas({}), "");
}

}  // namespace
}  // namespace quorvant
