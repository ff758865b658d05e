/*
 * Checks the number text used in climate-year files. Single-precision values are written with up
 * to seven significant digits and switch to exponent form for very large or very small magnitudes.
 * Doubles are written with up to fifteen digits. The tests also cover reading values back,
 * one-step append-and-read against separate steps, field parsing that rejects malformed or
 * non-finite text, and header lines that must always split into six fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "generation/ano_climatico.h"
#include "generation/formato_numerico.h"

using namespace quorvant;

TEST(FormatoNumerico, RealsAndIntegers) {
  struct Caso {
    float valor;
    const char* texto;
  } casos[] = {{0.0f, "0"},         {-0.0f, "0"},           {523.9f, "523.9"},       {0.5f, "0.5"},
               {1.0f, "1"},         {-30.05f, "-30.05"},    {1.0010304f, "1.00103"}, {0.1f, "0.1"},
               {1.5e-5f, "1.5E-05"}, {12345678.0f, "1.234568E+07"}, {1234567.0f, "1234567"}};
  // 12345678 needs eight digits, so it becomes "1.234568E+07", while 1234567 fits in seven and
  // stays plain.
  for (const auto& c : casos) EXPECT_EQ(TextoSimples(c.valor), c.texto) << c.texto;
  EXPECT_EQ(TextoDuplo(0.1), "0.1");
  EXPECT_EQ(TextoDuplo(-0.593486213572583), "-0.593486213572583");
  EXPECT_EQ(TextoDuplo(2.0 / 3.0), "0.666666666666667");
  std::string s;
  AnexaInteiro(s, -15);
  EXPECT_EQ(s, "-15");
}

TEST(FormatoNumerico, ReadingBackKeepsSevenDigits) {
  // The value read back is the double of the written text: 0.123456789f is written as "0.1234568".
  EXPECT_EQ(ViaTextoSimples(0.123456789f), 0.1234568);
  EXPECT_EQ(ViaTextoDuplo(0.12345678901234567), 0.123456789012346);
  EXPECT_EQ(static_cast<float>(ViaTextoSimples(523.9f)), 523.9f);
}

// Writing a value and reading it back in one step gives the text and the value of the two
// separate steps, signs, zeros and exponent forms included.
TEST(FormatoNumerico, AppendAndReadBackMatchesSeparateSteps) {
  std::vector<float> simples = {0.0f, -0.0f, 523.9f, -30.05f, 1.5e-5f, -2.5e-7f, 12345678.0f, -3.4e38f, 1e-40f};
  std::vector<double> duplos = {0.0, -0.0, -0.593486213572583, 2.0 / 3.0, 1e-300, -6.02e23, 0.1};
  uint32_t x = 12345;
  // A linear congruential sequence. x >> 27 lies in 0..31, so the exponents run from -22 to 9 and
  // the mantissas have both signs.
  for (int k = 0; k < 20000; ++k) {  // a spread of magnitudes and signs
    x = x * 1664525u + 1013904223u;
    const float f = std::ldexp(static_cast<float>(x % 1000003) - 500001.0f, static_cast<int>(x >> 27) - 22);
    simples.push_back(f);
    duplos.push_back(static_cast<double>(f) / 3.0);
  }
  for (float v : simples) {
    // Both strings start with "a," to show that appending keeps the text already there.
    std::string juntos = "a,", separados = "a,";
    const double lido = AnexaSimplesLido(juntos, v);
    AnexaSimples(separados, v);
    ASSERT_EQ(juntos, separados);
    ASSERT_EQ(lido, ViaTextoSimples(v)) << separados;
  }
  for (double v : duplos) {
    std::string juntos, separados;
    const double lido = AnexaDuploLido(juntos, v);
    AnexaDuplo(separados, v);
    ASSERT_EQ(juntos, separados);
    ASSERT_EQ(lido, ViaTextoDuplo(v)) << separados;
  }
}

TEST(FormatoNumerico, FieldParsing) {
  EXPECT_EQ(*LeCampoNumerico(".5"), 0.5);
  EXPECT_EQ(*LeCampoNumerico("-.5"), -0.5);
  EXPECT_EQ(*LeCampoNumerico("1.5E-05"), 1.5e-5);
  EXPECT_EQ(*LeCampoNumerico(" 12 "), 12.0);
  EXPECT_EQ(*LeCampoNumerico("+3"), 3.0);
  // Rejects empty or blank text, bare or doubled signs, a decimal comma, two points, NaN, infinity
  // and overflow (1e999).
  for (const char* ruim : {"", " ", "-", "abc", "1,5", "1.2.3", "--1", "+-1", "nan", "inf", "1e999"})
    EXPECT_FALSE(LeCampoNumerico(ruim)) << ruim;
}

TEST(FormatoNumerico, HeaderValues) {
  EXPECT_EQ(TextoDuasCasas(-30.05f), "-30.05");
  EXPECT_EQ(TextoDuasCasas(-8.1f), "-8.1");
  EXPECT_EQ(TextoDuasCasas(51.17), "51.17");
  EXPECT_EQ(TextoDuasCasas(-20.0), "-20");
  EXPECT_EQ(TextoDuasCasas(0.0), "0");
  // -0.001 rounds to zero at two places and is written as "0", never "-0".
  EXPECT_EQ(TextoDuasCasas(-0.001), "0");
  EXPECT_EQ(ArredondaInt16(224.5), 224);
  // A tie rounds to even: 224.5 gives 224 and 225.5 gives 226. 1e9 saturates at 32767.
  EXPECT_EQ(ArredondaInt16(225.5), 226);
  EXPECT_EQ(ArredondaInt16(1e9), 32767);
}

TEST(FormatoNumerico, HeaderLineAlwaysSplitsIntoSixFields) {
  CabecalhoAno c;
  c.nome = "Porto Alegre";
  c.superficie = {30, -15, 0.2};
  c.latitudeGraus = -30.05;
  c.longitudeGraus = 51.17;
  EXPECT_EQ(LinhaCabecalho(c, SinalInclinacao::ComoDada),
            "Num_anos=1,Nome=Porto Alegre,Azimute=-15,Inclinação=30,Latitude=-30.05,Longitude=51.17");
  // DaLatitude gives the tilt the sign of the latitude: -30.05 makes 30 into -30.
  EXPECT_EQ(LinhaCabecalho(c, SinalInclinacao::DaLatitude),
            "Num_anos=1,Nome=Porto Alegre,Azimute=-15,Inclinação=-30,Latitude=-30.05,Longitude=51.17");
  c.nome = "Sao \"Jose\", SC";
  c.superficie = {30, 4.5, std::nullopt};
  c.latitudeGraus = -27;
  c.longitudeGraus = 48;
  c.anos = 3;
  // Double quotes become apostrophes and the comma becomes a semicolon, so the name cannot add a
  // field.
  EXPECT_EQ(LinhaCabecalho(c, SinalInclinacao::ComoDada),
            "Num_anos=3,Nome=Sao 'Jose'; SC,Azimute=4.5,Inclinação=30,Latitude=-27,Longitude=48");
  // CR and LF each become a space, keeping the header on one line.
  EXPECT_EQ(NomeSeguroCabecalho("a\r\nb"), "a  b");
}

// Header numbers: the shortest text that reads back as the same double, never an
// exponent or a negative zero.
TEST(FormatoNumerico, HeaderNumbers) {
  const std::pair<double, const char*> casos[] = {
      {-30.05, "-30.05"}, {51.17, "51.17"}, {30, "30"}, {-0.0, "0"}, {4.5, "4.5"}, {1e-5, "0.00001"}, {-8.1, "-8.1"}};
  // 1e-5 is written out in full as "0.00001", never with an exponent.
  for (const auto& [v, texto] : casos) EXPECT_EQ(TextoNumeroCabecalho(v), texto) << v;
}
