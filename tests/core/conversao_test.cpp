#include "core/conversao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using quorvant::ArredondaPar;
using quorvant::ConverteNumero;
using quorvant::EhNumero;
using quorvant::SemBrancos;
using quorvant::TextoFixo5;

TEST(ConverteNumero, ReadsCommaOrPointAndTheLeadingNumber) {
  struct Caso {
    const char* texto;
    double valor;
  };
  const Caso casos[] = {
      {"45", 45},       {"12,5", 12.5},  {"12.5", 12.5},   {"-30,25", -30.25}, {"  7", 7},   {"3,5,1", 3.5},
      {"1.5,2", 1.5},   {"", 0},         {"abc", 0},       {"-", 0},           {".", 0},     {"12abc", 12},
      {"1e2", 100},     {"1e", 1},       {",5", 0.5},      {"+8", 8},          {"4 5", 45},  {"2.5.1", 2.5},
      {"-.5", -0.5},    {"1,", 1},
  };
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(ConverteNumero(c.texto), c.valor) << '"' << c.texto << '"';
}

// One blank set for every text rule: space, tab, carriage return and line feed, as
// ConverteNumero skips them, so a box text EhNumero accepts always converts.
TEST(SemBrancos, TrimsTheOneBlankSetAtBothEnds) {
  EXPECT_EQ(SemBrancos(" \t45 \r\n"), "45");
  EXPECT_EQ(SemBrancos("Porto  Alegre\r"), "Porto  Alegre");
  EXPECT_EQ(SemBrancos(" \t\r\n"), "");
  EXPECT_EQ(SemBrancos("\xc2\xa0x"), "\xc2\xa0x");  // a no-break space is text
}

TEST(EhNumero, AcceptsSignedDecimalsWithCommaOrPoint) {
  for (const char* sim : {"45", "45   ", " 7", "-30", "+2", "12,5", "12.5", ",5", "0", "\t45\r\n"}) {
    EXPECT_TRUE(EhNumero(sim)) << sim;
    EXPECT_EQ(ConverteNumero(sim), ConverteNumero(SemBrancos(sim))) << sim;
  }
  for (const char* nao : {"", "   ", "-", "+", ",", "4-5", "0-", "1,2,3", "1.2.3", "12a", "1e3", "--1", "4 5"})
    EXPECT_FALSE(EhNumero(nao)) << nao;
}

TEST(TextoFixo5, PadsAndCutsToFiveCharacters) {
  EXPECT_EQ(TextoFixo5("45"), "45   ");
  EXPECT_EQ(TextoFixo5(""), "     ");
  EXPECT_EQ(TextoFixo5("123456"), "12345");
  EXPECT_EQ(TextoFixo5("ação!x"), "ação!");
}

TEST(ArredondaPar, HalvesGoToEven) {
  EXPECT_EQ(ArredondaPar(0.5), 0);
  EXPECT_EQ(ArredondaPar(1.5), 2);
  EXPECT_EQ(ArredondaPar(2.5), 2);
  EXPECT_EQ(ArredondaPar(-2.5), -2);
  EXPECT_EQ(ArredondaPar(2.51), 3);
}

TEST(ArredondaPar, ValuesNoIntegerHoldsSaturateAndNaNGivesZero) {
  constexpr long long maximo = std::numeric_limits<long long>::max(), minimo = std::numeric_limits<long long>::min();
  EXPECT_EQ(ArredondaPar(1e308), maximo);
  EXPECT_EQ(ArredondaPar(std::numeric_limits<double>::infinity()), maximo);
  EXPECT_EQ(ArredondaPar(9.3e18), maximo);
  EXPECT_EQ(ArredondaPar(-1e300), minimo);
  EXPECT_EQ(ArredondaPar(std::nan("")), 0);
  EXPECT_EQ(ArredondaPar(-9.2e18), -9200000000000000000LL);
}
