#include "core/arquivo_atomico.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pasta_temporaria.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {
std::string Le(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
size_t Arquivos(const fs::path& pasta) {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta)) ++n;
  return n;
}
}  // namespace

TEST(ArquivoAtomico, ReplacesOnlyWhenConfirmed) {
  PastaTemporaria t;
  const fs::path alvo = t.caminho() / "DadosClima.met";
  ASSERT_TRUE(EscreveArquivoAtomico(alvo, "velho"));
  {
    ArquivoAtomico a(alvo);
    a.fluxo() << "meio escrito";
    // dropped without Confirma: an error or a cancellation
  }
  EXPECT_EQ(Le(alvo), "velho");
  EXPECT_EQ(Arquivos(t.caminho()), 1u) << "the temporary file must be removed";
  {
    ArquivoAtomico a(alvo);
    a.fluxo() << "novo";
    ASSERT_TRUE(a.Confirma());
  }
  EXPECT_EQ(Le(alvo), "novo");
  EXPECT_EQ(Arquivos(t.caminho()), 1u);

  // An intermediate file skips only the flushes: still replaced whole, or not at all.
  for (bool confirma : {false, true}) {
    ArquivoAtomico a(alvo);
    a.DefineDurabilidade(Durabilidade::Intermediario);
    a.fluxo() << "intermediario";
    if (confirma) {
      ASSERT_TRUE(a.Confirma());
    }
  }
  EXPECT_EQ(Le(alvo), "intermediario");
  EXPECT_EQ(Arquivos(t.caminho()), 1u);
}

TEST(ArquivoAtomico, FailsCleanlyInAMissingFolder) {
  PastaTemporaria t;
  auto s = EscreveArquivoAtomico(t.caminho() / "nao" / "existe.txt", "x");
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.erro().empty());
}

TEST(ArquivoAtomico, CopiesIncludingEmptyFiles) {
  PastaTemporaria t;
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "a", ""));
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "b", "conteudo"));
  ASSERT_TRUE(CopiaArquivoAtomico(t.caminho() / "a", t.caminho() / "b"));
  EXPECT_EQ(Le(t.caminho() / "b"), "");
  EXPECT_FALSE(CopiaArquivoAtomico(t.caminho() / "nada", t.caminho() / "c"));
  EXPECT_FALSE(fs::exists(t.caminho() / "c"));
}

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(ArquivoAtomico, WritesThroughALinkToItsTarget) {
  PastaTemporaria t;
  fs::create_directories(t.caminho() / "real");
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "real" / "alvo.csv", "velho"));
  fs::create_symlink("real/alvo.csv", t.caminho() / "ligacao.csv");
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "ligacao.csv", "novo"));
  EXPECT_TRUE(fs::is_symlink(t.caminho() / "ligacao.csv"));
  EXPECT_EQ(Le(t.caminho() / "real" / "alvo.csv"), "novo");
  // A dangling link creates the file it points at.
  fs::create_symlink("real/novo.csv", t.caminho() / "pendente.csv");
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "pendente.csv", "criado"));
  EXPECT_EQ(Le(t.caminho() / "real" / "novo.csv"), "criado");
  EXPECT_EQ(Arquivos(t.caminho() / "real"), 2u);
}

TEST(ArquivoAtomico, RefusesToReplaceWhatIsNotARegularFile) {
  PastaTemporaria t;
  const fs::path fifo = t.caminho() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(t.caminho() / "pasta");
  fs::create_symlink("fifo", t.caminho() / "ligacao_fifo");
  for (const fs::path& alvo : {fifo, t.caminho() / "pasta", t.caminho() / "ligacao_fifo"}) {
    SCOPED_TRACE(alvo.string());
    const Status s = EscreveArquivoAtomico(alvo, "x");
    ASSERT_FALSE(s);
    EXPECT_NE(s.erro().find("não é um arquivo comum"), std::string::npos) << s.erro();
    EXPECT_FALSE(VerificaDestino(alvo));
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(t.caminho() / "pasta"));
  EXPECT_EQ(Arquivos(t.caminho()), 3u) << "no temporary file left";
  EXPECT_TRUE(VerificaDestino(t.caminho() / "novo.txt"));
  EXPECT_FALSE(VerificaDestino(t.caminho() / "nao" / "existe.txt"));
}

TEST(ArquivoAtomico, RemovesTemporariesOfDeadProcessesOnly) {
  PastaTemporaria t;
  const pid_t morto = fork();
  if (morto == 0) _exit(0);
  ASSERT_GT(morto, 0);
  waitpid(morto, nullptr, 0);
  const fs::path alvo = t.caminho() / "Nanos.RGH";
  const std::string abandonado = "Nanos.RGH.tmp-" + std::to_string(morto) + "-1-0";
  const std::string vivo = "Nanos.RGH.tmp-" + std::to_string(getppid()) + "-1-0";
  const std::string outro = "Nanos.RGD.tmp-" + std::to_string(morto) + "-1-0";
  for (const auto& n : {abandonado, vivo, outro}) ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / n, "x"));
  ASSERT_TRUE(EscreveArquivoAtomico(alvo, "novo"));
  EXPECT_FALSE(fs::exists(t.caminho() / abandonado));
  EXPECT_TRUE(fs::exists(t.caminho() / vivo)) << "a running process may still be writing it";
  EXPECT_TRUE(fs::exists(t.caminho() / outro)) << "another file's temporaries are not ours to remove";
}
TEST(ArquivoAtomico, ReplacingKeepsTheFilesPermissionsAndOwner) {
  PastaTemporaria t;
  const fs::path alvo = t.caminho() / "DadosClima.met";
  ASSERT_TRUE(EscreveArquivoAtomico(alvo, "velho"));
  ASSERT_EQ(chmod(alvo.c_str(), 0600), 0);
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(alvo.c_str(), 12345, 23456), 0);
  }
  ASSERT_TRUE(EscreveArquivoAtomico(alvo, "novo"));
  struct stat st {};
  ASSERT_EQ(stat(alvo.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(st.st_uid, 12345u);
    EXPECT_EQ(st.st_gid, 23456u);
  }
  ASSERT_TRUE(CopiaArquivoAtomico(alvo, t.caminho() / "copia"));
  ASSERT_EQ(chmod((t.caminho() / "copia").c_str(), 0640), 0);
  ASSERT_TRUE(CopiaArquivoAtomico(alvo, t.caminho() / "copia"));
  ASSERT_EQ(stat((t.caminho() / "copia").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(ArquivoAtomico, ACopyFromAFifoIsRefusedAtOnce) {
  PastaTemporaria t;
  const fs::path fifo = t.caminho() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_TRUE(EscreveArquivoAtomico(t.caminho() / "copia", "velho"));
  const Status s = CopiaArquivoAtomico(fifo, t.caminho() / "copia");  // would block without a writer
  ASSERT_FALSE(s);
  EXPECT_NE(s.erro().find("não é um arquivo comum"), std::string::npos) << s.erro();
  EXPECT_EQ(Le(t.caminho() / "copia"), "velho");
}

TEST(ArquivoAtomico, AFileItsCheckRefusesIsNotPutInPlace) {
  PastaTemporaria t;
  const fs::path alvo = t.caminho() / "ano.met";
  ASSERT_TRUE(EscreveArquivoAtomico(alvo, "velho"));
  fs::path visto;
  {
    ArquivoAtomico a(alvo);
    a.ValidaAntesDeSubstituir([&](const fs::path& p) {
      visto = p;
      return Le(p) == "completo" ? Sucesso() : Falha("o campo GLO está fora da faixa");
    });
    a.fluxo() << "incompleto";
    const Status s = a.Confirma();
    ASSERT_FALSE(s);
    EXPECT_NE(s.erro().find("o campo GLO está fora da faixa"), std::string::npos) << s.erro();
  }
  EXPECT_NE(visto, alvo) << "the check reads the new file before it replaces the old";
  EXPECT_EQ(Le(alvo), "velho");
  EXPECT_EQ(Arquivos(t.caminho()), 1u);
  ArquivoAtomico a(alvo);
  a.ValidaAntesDeSubstituir([&](const fs::path& p) { return Le(p) == "completo" ? Sucesso() : Falha("não"); });
  a.fluxo() << "completo";
  EXPECT_TRUE(a.Confirma());
  EXPECT_EQ(Le(alvo), "completo");
}
#endif
