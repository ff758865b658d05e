#include "core/pasta_programa.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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
