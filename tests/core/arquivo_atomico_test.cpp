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
