#include "core/pasta_programa.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "pasta_temporaria.h"

using quorvant::PastaPrograma;
namespace fs = std::filesystem;

TEST(PastaPrograma, ComponentsAreMatchedWithoutRegardToCase) {
  PastaTemporaria t;
  fs::create_directories(t.caminho() / "Dados");
  std::ofstream(t.caminho() / "Dados" / "Matriz.DAD") << "x";
  PastaPrograma p(t.caminho());
  EXPECT_EQ(p.Caminho("dados/matriz.dad"), t.caminho() / "Dados" / "Matriz.DAD");
  EXPECT_EQ(p.Caminho("DADOS\\MATRIZ.dad"), t.caminho() / "Dados" / "Matriz.DAD");
  EXPECT_TRUE(p.Existe("dados/MATRIZ.dad"));
  // Missing components keep the spelling asked for.
  EXPECT_EQ(p.Caminho("dados/Novo/arq.txt"), t.caminho() / "Dados" / "Novo" / "arq.txt");
  EXPECT_FALSE(p.Existe("Figuras"));
}

TEST(PastaPrograma, HomeOptionWinsOverEnvironmentWhichWinsOverExecutable) {
  PastaTemporaria a, b;
  ::setenv("QUORVANT_HOME", b.caminho().c_str(), 1);
  EXPECT_EQ(PastaPrograma::Determina(a.caminho().string()).raiz(), a.caminho());
  EXPECT_EQ(PastaPrograma::Determina(std::nullopt).raiz(), b.caminho());
  ::unsetenv("QUORVANT_HOME");
  EXPECT_EQ(PastaPrograma::Determina(std::nullopt).raiz(), PastaPrograma::PastaDoExecutavel());
}

TEST(PastaPrograma, AnInstalledProgramUsesThePerUserFolder) {
  PastaTemporaria t;
  const fs::path prefixo = t.caminho() / "usr";
  const fs::path lib = prefixo / "lib" / "quorvant";
  const fs::path bin = prefixo / "bin";
  const fs::path compilado = t.caminho() / "build" / "bin";
  const fs::path avulso = t.caminho() / "avulso";
  for (const auto& p : {lib, bin, prefixo / "share" / "quorvant", compilado, avulso}) fs::create_directories(p);
  std::ofstream(prefixo / "share" / "quorvant" / "VELTAR.ini") << "0\r\n";
  std::ofstream(compilado / "veltar.INI") << "0\r\n";

  struct Caso {
    const char* nome;
    PastaPrograma::Ambiente ambiente;
    fs::path esperado;
  };
  const std::string xdg = (t.caminho() / "xdg").string();
  const std::string casa = (t.caminho() / "casa").string();
  const Caso casos[] = {
      {"--home wins", {"/outra", "/env", xdg, casa, lib}, "/outra"},
      {"QUORVANT_HOME next", {std::nullopt, "/env", xdg, casa, lib}, "/env"},
      {"a build folder with VELTAR.ini", {std::nullopt, std::nullopt, xdg, casa, compilado}, compilado},
      {"installed in lib/quorvant", {std::nullopt, std::nullopt, xdg, casa, lib}, fs::path(xdg) / "quorvant"},
      {"installed in bin", {std::nullopt, std::nullopt, xdg, casa, bin}, fs::path(xdg) / "quorvant"},
      {"no XDG_DATA_HOME", {std::nullopt, std::nullopt, std::nullopt, casa, lib},
       fs::path(casa) / ".local" / "share" / "quorvant"},
      {"a relative XDG_DATA_HOME is ignored", {std::nullopt, std::nullopt, "rel", casa, lib},
       fs::path(casa) / ".local" / "share" / "quorvant"},
      {"a writable folder of its own is filled by the installer", {std::nullopt, std::nullopt, xdg, casa, avulso},
       avulso},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(PastaPrograma::Determina(c.ambiente).raiz(), c.esperado);
  }
  EXPECT_EQ(PastaPrograma::PastaEntregue(lib), prefixo / "share" / "quorvant");
  EXPECT_EQ(PastaPrograma::PastaEntregue(bin), prefixo / "share" / "quorvant");
  EXPECT_EQ(PastaPrograma::PastaEntregue(compilado), compilado);
  EXPECT_EQ(PastaPrograma::PastaEntregue(avulso), std::nullopt);

  if (::geteuid() != 0) {  // root may write anywhere
    fs::permissions(avulso, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(PastaPrograma::Determina({std::nullopt, std::nullopt, xdg, casa, avulso}).raiz(),
              fs::path(xdg) / "quorvant");
    fs::permissions(avulso, fs::perms::owner_write, fs::perm_options::add);
  }
}
