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

TEST(Latin1, InvalidUtf8GivesOneReplacementPerBadByteAndKeepsTheRest) {
  struct Caso {
    const char* utf8;
    const char* latin1;
  };
  const Caso casos[] = {
      {"\xff\xfe\x80latin", "???latin"},       // no lead byte takes the letters after it
      {"\xf0\x9f\x98\x80x", "?x"},             // a whole four-byte character is one
      {"\xf0\x9f\x98x", "???x"},               // one cut short is one per byte
      {"\xe2\x82", "??"},                      // cut at the end of the text
      {"\xc3", "?"},
      {"\xc3\xa7\xc3(", "\xe7?("},             // a lead byte before an ASCII character
      {"\xc0\xaf\xed\xa0\x80", "?????"},       // overlong and surrogate forms
      {"\xe2\x82\xac\xc2\xa0", "?\xa0"},       // the euro sign and a no-break space
  };
  for (const Caso& c : casos) EXPECT_EQ(ParaLatin1(c.utf8), c.latin1) << c.utf8;
}
