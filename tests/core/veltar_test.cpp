#include "core/veltar_ini.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "pasta_temporaria.h"

using namespace quorvant;

TEST(Veltar, ParsesCountAndPairs) {
  auto r = InterpretaVeltar("2\r\n 30 , 0\r\n45,-90\r\n99\r\n");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->inclinacao, (std::vector<int16_t>{30, 45}));
  EXPECT_EQ(r->azimute, (std::vector<int16_t>{0, -90}));

  auto zero = InterpretaVeltar("0");
  ASSERT_TRUE(zero);
  EXPECT_TRUE(zero->inclinacao.empty());
}

TEST(Veltar, FailuresGiveTheStartUpMessage) {
  for (const char* texto : {"", "2\r\n30,0\r\n", "x", "1,abc,3", "-1", "1,2,99999"}) {
    auto r = InterpretaVeltar(texto);
    ASSERT_FALSE(r) << texto;
    EXPECT_EQ(r.erro(), kMensagemVeltarAusente);
  }
}

TEST(Veltar, FileIsFoundWithoutRegardToCase) {
  PastaTemporaria t;
  EXPECT_FALSE(LeVeltar(PastaPrograma(t.caminho())));
  std::ofstream(t.caminho() / "veltar.INI") << "1\r\n10,20\r\n";
  auto r = LeVeltar(PastaPrograma(t.caminho()));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->inclinacao.at(0), 10);
  EXPECT_EQ(r->azimute.at(0), 20);
}
