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
  // Writes to temporary files stop with ENOSPC once this many bytes have gone out.
  long long espacoLivre = -1;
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

// A disk that fills: the write that crosses the free space takes what fits (a short
// write), the next one fails with ENOSPC.
extern "C" ssize_t write(int fd, const void* dados, size_t n) {
  using Funcao = ssize_t (*)(int, const void*, size_t);
  static const Funcao original = reinterpret_cast<Funcao>(dlsym(RTLD_NEXT, "write"));
  if (Reg().espacoLivre >= 0 && CaminhoDoDescritor(fd).find(".tmp-") != std::string::npos) {
    if (Reg().espacoLivre == 0) {
      errno = ENOSPC;
      return -1;
    }
    if (static_cast<long long>(n) > Reg().espacoLivre) n = static_cast<size_t>(Reg().espacoLivre);
    const ssize_t r = original(fd, dados, n);
    if (r > 0) Reg().espacoLivre -= r;
    return r;
  }
  return original(fd, dados, n);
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

TEST(ArquivoAtomicoDisco, AFullDiskKeepsTheOldFileAndSaysTheDiskIsFull) {
  PastaTemporaria t;
  const fs::path origem = t.caminho() / "ano.met";
  const std::string ano(516 * 1000, 'x');
  const fs::path alvo = t.caminho() / "copia.met";
  ASSERT_TRUE(quorvant::EscreveArquivoAtomico(origem, ano));
  ASSERT_TRUE(quorvant::EscreveArquivoAtomico(alvo, "copia salva antes"));
  // A copy streamed in blocks, a single large write, and a disk full from the start.
  for (const long long livre : {303LL * 1000, 100LL * 1000, 0LL}) {
    SCOPED_TRACE(livre);
    Reg() = {};
    Reg().espacoLivre = livre;
    const quorvant::Status copia = quorvant::CopiaArquivoAtomico(origem, alvo);
    Reg().espacoLivre = livre;
    const quorvant::Status escrita = quorvant::EscreveArquivoAtomico(alvo, ano);
    Reg().espacoLivre = -1;
    for (const quorvant::Status& s : {copia, escrita}) {
      ASSERT_FALSE(s);
      EXPECT_NE(s.erro().find("O disco está cheio"), std::string::npos) << s.erro();
      EXPECT_NE(s.erro().find("copia.met"), std::string::npos) << s.erro();
    }
    EXPECT_EQ(Le(alvo), "copia salva antes");
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(t.caminho())) ++n;
    EXPECT_EQ(n, 2u) << "the temporary file must be removed";
  }
}
