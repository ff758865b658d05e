#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/argumentos.h"
#include "cli/comandos.h"
#include "solar/inclinada_mensal.h"

using quorvant::cli::ExecutaCli;

namespace {

struct Saida {
  int codigo;
  std::string out, err;
};

Saida Executa(std::vector<std::string> args) {
  args.insert(args.begin(), "inclinada");
  std::ostringstream out, err;
  const int codigo = ExecutaCli(args, out, err);
  return {codigo, out.str(), err.str()};
}

const std::string kDozeCincos = "5,5,5,5,5,5,5,5,5,5,5,5";

}  // namespace

TEST(CliInclinada, TwelveLinesAsTheChart) {
  const std::string rad = "5.2,5.6,5,4.8,4.1,3.9,4,4.6,4.7,5.1,5.5,5.8";
  const auto s = Executa({"--latitude", "-22,9", "--radiacao", rad, "--inclinacao", "25.5", "--azimute", "-10",
                          "--albedo", "15"});
  ASSERT_EQ(s.codigo, quorvant::cli::kSaidaOk) << s.err;
  EXPECT_EQ(s.err, "");
  const std::array<float, 12> h = {5.2f, 5.6f, 5, 4.8f, 4.1f, 3.9f, 4, 4.6f, 4.7f, 5.1f, 5.5f, 5.8f};
  const auto v = quorvant::CalculaValoresRadIncl(h, 25.5, -10.0, 0.15, -22.9f);
  std::string esperado;
  for (int m = 1; m <= 12; ++m) {
    char linha[32];
    std::snprintf(linha, sizeof linha, "%d,%.4f\n", m, static_cast<double>(v[m - 1]));
    esperado += linha;
  }
  EXPECT_EQ(s.out, esperado);
}

TEST(CliInclinada, DefaultsAreTilt45Azimuth0Albedo20) {
  const auto padrao = Executa({"--latitude", "-30", "--radiacao", kDozeCincos});
  const auto explicito = Executa({"--latitude", "-30", "--radiacao", kDozeCincos, "--inclinacao", "45", "--azimute",
                                  "0", "--albedo", "20"});
  ASSERT_EQ(padrao.codigo, 0);
  EXPECT_EQ(padrao.out, explicito.out);
  EXPECT_EQ(padrao.out.substr(0, 9), "1,4.1557\n");
  EXPECT_NE(padrao.out.find("\n6,9.12"), std::string::npos) << padrao.out;
}

TEST(CliInclinada, BadArgumentsExitTwoWithOneLine) {
  const std::vector<std::vector<std::string>> casos = {
      {"--radiacao", kDozeCincos},                                      // missing latitude
      {"--latitude", "-30"},                                            // missing radiation
      {"--latitude", "-30", "--radiacao", "5,5,5"},                     // not twelve values
      {"--latitude", "-30", "--radiacao", "5,5,5,5,5,5,5,5,5,5,5,x"},  // not a number
      {"--latitude", "-30", "--radiacao", "5,5,5,5,5,5,5,5,5,5,5,-1"},  // negative radiation
      {"--latitude", "abc", "--radiacao", kDozeCincos},
      {"--latitude", "-90.5", "--radiacao", kDozeCincos},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--inclinacao", "91"},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--inclinacao", "-1"},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--azimute", "180,5"},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--albedo", "101"},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--albedo", "-0.1"},
      {"--latitude", "-30", "--radiacao", kDozeCincos, "--cor", "azul"},  // unknown option
      {"--latitude", "-30", "--radiacao"},                                 // missing value
  };
  for (const auto& c : casos) {
    const auto s = Executa(c);
    std::string junto;
    for (const auto& a : c) junto += a + " ";
    EXPECT_EQ(s.codigo, quorvant::cli::kSaidaUso) << junto;
    EXPECT_EQ(s.out, "") << junto;
    ASSERT_FALSE(s.err.empty()) << junto;
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << junto << s.err;
  }
  // Range ends are accepted.
  EXPECT_EQ(Executa({"--latitude", "90", "--radiacao", kDozeCincos, "--inclinacao", "90", "--azimute", "-180",
                     "--albedo", "0"})
                .codigo,
            0);
}

TEST(CliInclinada, Help) {
  const auto s = Executa({"--help"});
  EXPECT_EQ(s.codigo, 0);
  for (const char* opcao : {"--latitude", "--radiacao", "--inclinacao", "--azimute", "--albedo"})
    EXPECT_NE(s.out.find(opcao), std::string::npos) << opcao;
}
