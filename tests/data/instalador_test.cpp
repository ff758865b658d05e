// dados-instalador as the user runs it: its options, a damaged installation repaired,
// and a disk that fills while it copies.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "pasta_temporaria.h"
#include "sites/conexao_sqlite.h"

namespace fs = std::filesystem;

namespace {

struct Saida {
  int codigo = -1;
  std::string texto;  // stdout and stderr together
};

// Runs the installer with `args` (already quoted) in the folder `cwd`.
Saida Instala(const fs::path& cwd, const std::string& args) {
  const std::string comando =
      "cd '" + cwd.string() + "' && '" + std::string(QUORVANT_INSTALADOR) + "' " + args + " 2>&1";
  Saida s;
  FILE* p = popen(comando.c_str(), "r");
  if (!p) return s;
  char bloco[4096];
  size_t n;
  while ((n = fread(bloco, 1, sizeof bloco, p)) > 0) s.texto.append(bloco, n);
  const int st = pclose(p);
  s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

size_t Entradas(const fs::path& pasta) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta)) ++n;
  return n;
}

}  // namespace

TEST(Instalador, HelpAndUnknownOptionsWriteNothing) {
  PastaTemporaria t;
  const Saida ajuda = Instala(t.caminho(), "--help");
  EXPECT_EQ(ajuda.codigo, 0);
  EXPECT_NE(ajuda.texto.find("Uso: dados-instalador [PASTA]"), std::string::npos) << ajuda.texto;
  struct Caso {
    const char* args;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"--pasta x", "Opção desconhecida: --pasta"}, Caso{"-x", "Opção desconhecida: -x"},
                        Caso{"a b", "Dê uma só pasta"}, Caso{"''", "não pode ser vazia"}}) {
    const Saida s = Instala(t.caminho(), c.args);
    EXPECT_EQ(s.codigo, 2) << c.args;
    EXPECT_NE(s.texto.find(c.mensagem), std::string::npos) << c.args << ": " << s.texto;
  }
  EXPECT_EQ(Entradas(t.caminho()), 0u) << "nothing is installed for an option";
  // After "--" a name that starts with a dash is the folder.
  EXPECT_EQ(Instala(t.caminho(), "-- --help").codigo, 0);
  EXPECT_TRUE(fs::exists(t.caminho() / "--help" / "VELTAR.ini"));
}

TEST(Instalador, ReplacesADamagedFileAndKeepsAWholeOne) {
  PastaTemporaria t;
  const fs::path pasta = t.caminho() / "programa";
  ASSERT_EQ(Instala(t.caminho(), "programa").codigo, 0);
  const fs::path banco = pasta / "dados" / "pvdata2.db";
  const fs::path matriz = pasta / "dados" / "matriz.dad";
  const auto tamanhoBanco = fs::file_size(banco), tamanhoMatriz = fs::file_size(matriz);
  ASSERT_TRUE(quorvant::VerificaIntegridadeBanco(banco));
  // What a disk that filled during an earlier installation left.
  fs::resize_file(banco, tamanhoBanco / 2);
  fs::resize_file(matriz, tamanhoMatriz / 3);
  ASSERT_FALSE(quorvant::VerificaIntegridadeBanco(banco));
  { std::ofstream(pasta / "VELTAR.ini", std::ios::binary) << "1\r\n30,45\r\n"; }  // the user's surfaces
  const std::string veltarAntes = [&] {
    std::ifstream in(pasta / "VELTAR.ini");
    std::ostringstream o;
    o << in.rdbuf();
    return o.str();
  }();
  const Saida s = Instala(t.caminho(), "programa");
  EXPECT_EQ(s.codigo, 0) << s.texto;
  EXPECT_NE(s.texto.find("pvdata2.db está danificado"), std::string::npos) << s.texto;
  EXPECT_NE(s.texto.find("matriz.dad está danificado"), std::string::npos) << s.texto;
  EXPECT_EQ(fs::file_size(banco), tamanhoBanco);
  EXPECT_EQ(fs::file_size(matriz), tamanhoMatriz);
  EXPECT_TRUE(quorvant::VerificaIntegridadeBanco(banco));
  std::ifstream in(pasta / "VELTAR.ini");
  std::ostringstream o;
  o << in.rdbuf();
  EXPECT_EQ(o.str(), veltarAntes) << "a readable VELTAR.ini is the user's and stays";
}

TEST(Instalador, AFullDiskIsReportedAndRepairedOnceThereIsSpace) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  PastaTemporaria t;
  const fs::path disco = t.caminho() / "disco";
  fs::create_directories(disco);
  if (mount("tmpfs", disco.c_str(), "tmpfs", 0, "size=200k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
  const Saida cheio = Instala(t.caminho(), "disco/programa");
  EXPECT_NE(cheio.codigo, 0);
  EXPECT_NE(cheio.texto.find("O disco está cheio"), std::string::npos) << cheio.texto;
  const fs::path banco = disco / "programa" / "dados" / "pvdata2.db";
  EXPECT_FALSE(fs::exists(banco)) << "no truncated database is left";
  // More space: the same folder is completed.
  ASSERT_EQ(mount("tmpfs", disco.c_str(), "tmpfs", MS_REMOUNT, "size=8m"), 0);
  const Saida depois = Instala(t.caminho(), "disco/programa");
  EXPECT_EQ(depois.codigo, 0) << depois.texto;
  EXPECT_TRUE(quorvant::VerificaIntegridadeBanco(banco));
  umount(disco.c_str());
}
