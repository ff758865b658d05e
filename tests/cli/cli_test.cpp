#include <gtest/gtest.h>

#include <sstream>

#include "cli/argumentos.h"
#include "cli/comandos.h"

using namespace quorvant::cli;

TEST(Cli, UnknownCommandAndHelp) {
  std::ostringstream out, err;
  EXPECT_EQ(ExecutaCli({"nada"}, out, err), kSaidaUso);
  EXPECT_NE(err.str().find("Comando desconhecido"), std::string::npos);
  std::ostringstream out2, err2;
  EXPECT_EQ(ExecutaCli({"--help"}, out2, err2), kSaidaOk);
  EXPECT_NE(out2.str().find("inclinada"), std::string::npos);
}

TEST(Argumentos, OptionsValuesAndErrors) {
  auto a = Argumentos::Interpreta({"--latitude", "-30", "--albedo=20", "--help"}, {"--latitude", "--albedo"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Valor("--latitude"), "-30");
  EXPECT_EQ(a->Valor("--albedo"), "20");
  EXPECT_TRUE(a->Tem("--help"));
  EXPECT_FALSE(Argumentos::Interpreta({"--x", "1"}, {"--latitude"}));
  EXPECT_FALSE(Argumentos::Interpreta({"--latitude"}, {"--latitude"}));
  EXPECT_FALSE(Argumentos::Interpreta({"--latitude", "1", "--latitude", "2"}, {"--latitude"}));
}

TEST(Argumentos, Numbers) {
  EXPECT_DOUBLE_EQ(*NumeroUnico("-30,5", "--latitude"), -30.5);
  EXPECT_DOUBLE_EQ(*NumeroUnico("12.25", "--latitude"), 12.25);
  for (const char* ruim : {"", "abc", "1,2,3", "1.2,3", "12x", "nan", "inf"}) EXPECT_FALSE(NumeroUnico(ruim, "--x")) << ruim;
  auto lista = ListaNumeros("1,2.5,3", 3, "--r");
  ASSERT_TRUE(lista);
  EXPECT_EQ((*lista)[1], 2.5);
  EXPECT_FALSE(ListaNumeros("1,2", 3, "--r"));
  EXPECT_FALSE(ListaNumeros("1,,3", 3, "--r"));
  EXPECT_EQ(*InteiroUnico("20", "--anos"), 20);
  EXPECT_FALSE(InteiroUnico("2.5", "--anos"));
}

TEST(Argumentos, NumberInRangeWithItsTextOrDefault) {
  auto a = Argumentos::Interpreta({"--inclinacao", "30,5", "--azimute", "181"}, {"--inclinacao", "--azimute", "--albedo"});
  ASSERT_TRUE(a);
  auto inclinacao = NumeroNaFaixa(*a, "--inclinacao", "45", 0, 90, "0 e 90 graus");
  ASSERT_TRUE(inclinacao) << inclinacao.erro();
  EXPECT_DOUBLE_EQ(inclinacao->valor, 30.5);
  EXPECT_EQ(inclinacao->texto, "30,5");  // as typed, for the file header

  auto albedo = NumeroNaFaixa(*a, "--albedo", "20", 0, 100, "0 e 100 %");
  ASSERT_TRUE(albedo);
  EXPECT_DOUBLE_EQ(albedo->valor, 20);
  EXPECT_EQ(albedo->texto, "20");

  auto azimute = NumeroNaFaixa(*a, "--azimute", "0", -180, 180, "-180 e 180 graus");
  ASSERT_FALSE(azimute);
  EXPECT_EQ(azimute.erro(), "--azimute deve estar entre -180 e 180 graus: 181");
  auto falta = NumeroNaFaixa(*a, "--albedo", nullptr, 0, 100, "0 e 100 %");
  ASSERT_FALSE(falta);
  EXPECT_EQ(falta.erro(), "Falta a opção obrigatória --albedo");
}
