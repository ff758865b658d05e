#include "core/trad.h"

#include <gtest/gtest.h>

#include <functional>

using quorvant::tRad;

namespace {

tRad Completo() {
  tRad r;
  r.nome = "Porto Alegre";
  r.latitude = -3003;
  r.longitude = 5117;
  for (int m = 1; m <= 12; ++m) {
    r.Rad(m, 4.5f + m * 0.1f);
    r.TMax(m, 28.f);
    r.TMed(m, 21.f);
    r.TMin(m, 15.f);
    r.URel(m, 75);
  }
  return r;
}

}  // namespace

TEST(tRad, FreshRecordIsEmptyAndIncomplete) {
  tRad r;
  EXPECT_TRUE(r.nome.empty());
  EXPECT_EQ(r.latitude, 0);
  EXPECT_EQ(r.longitude, 0);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(r.Rad(m), 0.f);
  EXPECT_FALSE(r.Completo());
}

TEST(tRad, ZeroInAnyQuantityMakesItIncomplete) {
  EXPECT_TRUE(Completo().Completo());
  // One zero per quantity, temperatures included: 0 °C counts as missing.
  const std::function<void(tRad&)> zeros[] = {
      [](tRad& r) { r.Rad(3, 0.f); },  [](tRad& r) { r.TMax(12, 0.f); }, [](tRad& r) { r.TMed(7, 0.f); },
      [](tRad& r) { r.TMin(1, 0.f); }, [](tRad& r) { r.URel(6, 0); },
  };
  for (const auto& zera : zeros) {
    tRad r = Completo();
    zera(r);
    EXPECT_FALSE(r.Completo());
  }
}

TEST(tRad, VerdictIsCachedUntilCopia) {
  tRad r = Completo();
  r.TMed(5, 0.f);
  EXPECT_FALSE(r.Completo());
  r.TMed(5, 20.f);
  EXPECT_FALSE(r.Completo()) << "setters must not clear the cached verdict";
  r.Copia(r);
  EXPECT_TRUE(r.Completo());

  tRad s = Completo();
  EXPECT_TRUE(s.Completo());
  s.Rad(1, 0.f);
  EXPECT_TRUE(s.Completo());
  s.Copia(tRad{});
  EXPECT_FALSE(s.Completo());
}

TEST(tRad, CopiaAndAssignmentCopyEverything) {
  const tRad origem = Completo();
  tRad destino;
  destino = origem;  // Atribuição
  EXPECT_EQ(destino.nome, "Porto Alegre");
  EXPECT_EQ(destino.latitude, -3003);
  EXPECT_EQ(destino.longitude, 5117);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(destino.Rad(m), origem.Rad(m));
    EXPECT_EQ(destino.URel(m), 75);
  }
  EXPECT_TRUE(destino.Completo());
}
