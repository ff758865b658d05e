// What reaches the disk, seen by standing in for the system's fsync and rename: the
// new data is flushed before the rename, the folder after it, and a failed flush keeps
// the old file.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/arquivo_atomico.h"
#include "pasta_temporaria.h"

namespace fs = std::filesystem;

namespace {

struct Registro {
  std::vector<std::string> chamadas;  // "fsync <path>", "rename <from> <to>"
  bool falharFsync = false;
};
Registro& Reg() {
  static Registro r;
  return r;
}

std::string CaminhoDoDescritor(int fd) {
  std::error_code ec;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
}

std::string Le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

extern "C" int fsync(int fd) {
  Reg().chamadas.push_back("fsync " + CaminhoDoDescritor(fd));
  if (Reg().falharFsync) {
    errno = EIO;
    return -1;
  }
  return 0;  // the test needs the order, not the disk
}

extern "C" int rename(const char* de, const char* para) {
  using Funcao = int (*)(const char*, const char*);
  static const Funcao original = reinterpret_cast<Funcao>(dlsym(RTLD_NEXT, "rename"));
  Reg().chamadas.push_back(std::string("rename ") + de + " " + para);
  return original(de, para);
}

TEST(ArquivoAtomicoDisco, FlushesTheDataBeforeTheRenameAndTheFolderAfter) {
  PastaTemporaria t;
  const fs::path pasta = fs::canonical(t.caminho());
  Reg() = {};
  ASSERT_TRUE(quorvant::EscreveArquivoAtomico(pasta / "DadosClima.met", "ano"));
  ASSERT_EQ(Reg().chamadas.size(), 3u);
  const std::string& sincTemp = Reg().chamadas[0];
  EXPECT_EQ(sincTemp.rfind("fsync " + (pasta / "DadosClima.met.tmp-").string(), 0), 0u) << sincTemp;
  EXPECT_EQ(Reg().chamadas[1], "rename " + sincTemp.substr(6) + " " + (pasta / "DadosClima.met").string());
  EXPECT_EQ(Reg().chamadas[2], "fsync " + pasta.string());
}

TEST(ArquivoAtomicoDisco, AFailedFlushIsAFailedWriteAndKeepsTheOldFile) {
  PastaTemporaria t;
  const fs::path alvo = t.caminho() / "DadosClima.met";
  ASSERT_TRUE(quorvant::EscreveArquivoAtomico(alvo, "velho"));
  Reg() = {};
  Reg().falharFsync = true;
  const quorvant::Status s = quorvant::EscreveArquivoAtomico(alvo, "novo");
  Reg().falharFsync = false;
  ASSERT_FALSE(s);
  EXPECT_NE(s.erro().find("DadosClima.met"), std::string::npos) << s.erro();
  EXPECT_EQ(Le(alvo), "velho");
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.caminho())) ++n;
  EXPECT_EQ(n, 1u) << "the temporary file must be removed";
  for (const auto& c : Reg().chamadas) EXPECT_NE(c.rfind("rename", 0), 0u) << "no rename after a failed flush";
}
