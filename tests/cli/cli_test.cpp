#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

// The general help and each command's help name the reference page of the source tree,
// and every page named exists.
TEST(Cli, HelpNamesTheReferencePages) {
  std::ostringstream geral, err;
  ASSERT_EQ(ExecutaCli({"--help"}, geral, err), kSaidaOk);
  const std::filesystem::path fonte = QUORVANT_SOURCE_DIR;
  for (const char* pagina : {"docs/comandos/gerar.md", "docs/comandos/dados.md", "docs/comandos/exportar.md",
                             "docs/comandos/fv.md", "docs/formatos.md", "docs/janelas.md"}) {
    EXPECT_NE(geral.str().find(pagina), std::string::npos) << pagina;
    EXPECT_TRUE(std::filesystem::is_regular_file(fonte / pagina)) << pagina;
  }
  const std::pair<const char*, const char*> comandos[] = {
      {"gerar", "docs/comandos/gerar.md"},       {"inclinada", "docs/comandos/gerar.md"},
      {"reorientar", "docs/comandos/gerar.md"},  {"estacoes", "docs/comandos/dados.md"},
      {"local", "docs/comandos/dados.md"},       {"importar", "docs/comandos/dados.md"},
      {"exportar", "docs/comandos/exportar.md"}, {"converter", "docs/comandos/exportar.md"},
      {"avaliar", "docs/comandos/exportar.md"}, {"fv", "docs/comandos/fv.md"}};
  for (const auto& [comando, pagina] : comandos) {
    std::ostringstream out, erro;
    ASSERT_EQ(ExecutaCli({comando, "--help"}, out, erro), kSaidaOk) << comando;
    EXPECT_NE(out.str().find(std::string("Referência completa: ") + pagina), std::string::npos) << comando;
  }
  // A refused command line prints no reference.
  std::ostringstream out, erro;
  EXPECT_EQ(ExecutaCli({"gerar", "--help", "--nada"}, out, erro), kSaidaUso);
  EXPECT_EQ(out.str().find("Referência completa"), std::string::npos);
}

// Every relative link and picture of the README and of docs/ points to a file that exists.
TEST(Documentacao, LinksRelativosResolvem) {
  const std::filesystem::path fonte = QUORVANT_SOURCE_DIR;
  std::vector<std::filesystem::path> paginas = {fonte / "README.md"};
  for (const auto& e : std::filesystem::recursive_directory_iterator(fonte / "docs"))
    if (e.path().extension() == ".md") paginas.push_back(e.path());
  const std::regex link(R"(\]\(([^)\s#]*)(#[^)\s]*)?\))");
  int vistos = 0;
  for (const auto& pagina : paginas) {
    std::ifstream in(pagina);
    const std::string texto{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::sregex_iterator i(texto.begin(), texto.end(), link), fim; i != fim; ++i) {
      const std::string alvo = (*i)[1];
      if (alvo.empty() || alvo.find("://") != std::string::npos || alvo.rfind("mailto:", 0) == 0) continue;
      ++vistos;
      EXPECT_TRUE(std::filesystem::exists(pagina.parent_path() / alvo)) << pagina << ": " << alvo;
    }
  }
  EXPECT_GT(vistos, 20);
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
