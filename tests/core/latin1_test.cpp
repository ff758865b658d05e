#include "core/latin1.h"

#include <gtest/gtest.h>

using namespace quorvant;

TEST(Latin1, RoundTripsPortugueseText) {
  const std::string utf8 = "Inclinação São Paulo Ç";
  const std::string l1 = ParaLatin1(utf8);
  EXPECT_EQ(l1, "Inclina\xE7\xE3o S\xE3o Paulo \xC7");
  EXPECT_EQ(DeLatin1(l1), utf8);
  EXPECT_EQ(ParaLatin1("€"), "?");
  EXPECT_TRUE(EhUtf8Valido(utf8));
  EXPECT_FALSE(EhUtf8Valido(l1));
}
