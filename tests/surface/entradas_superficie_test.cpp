/*
 * Checks three pieces of surface input: which keystrokes each entry box takes, how tilt and
 * azimuth text is read into degrees or refused with a message, and where the tilt and compass
 * indicator lines start and end for a given picture size.
 */
#include "surface/entradas_superficie.h"

#include <gtest/gtest.h>

using namespace quorvant;

// Tilt takes digits and backspace only once the box holds a number, and never a minus. Azimuth and
// albedo take a minus only after a number within range, e.g. "180" but not "181", "-5" or "".
TEST(AceitaTecla, TiltTakesDigitsAndBackspaceOnlyWhileANumber) {
  struct Caso {
    CaixaSuperficie caixa;
    const char* texto;
    char tecla;
    bool aceita;
  };
  const Caso casos[] = {
      {CaixaSuperficie::Inclinacao, "45", '9', true},   {CaixaSuperficie::Inclinacao, "45", '\b', true},
      {CaixaSuperficie::Inclinacao, "45", '-', false},  {CaixaSuperficie::Inclinacao, "45", ',', false},
      {CaixaSuperficie::Inclinacao, "", '4', false},    {CaixaSuperficie::Inclinacao, "", '\b', false},
      {CaixaSuperficie::Azimute, "", '5', true},        {CaixaSuperficie::Azimute, "0", '-', true},
      {CaixaSuperficie::Azimute, "", '-', false},       {CaixaSuperficie::Azimute, "-5", '-', false},
      {CaixaSuperficie::Azimute, "181", '-', false},    {CaixaSuperficie::Azimute, "180", '-', true},
      {CaixaSuperficie::Azimute, "12", 'a', false},     {CaixaSuperficie::Albedo, "101", '-', false},
      {CaixaSuperficie::Albedo, "20", '-', true},       {CaixaSuperficie::Albedo, "x", '3', true},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AceitaTecla(c.caixa, c.texto, c.tecla), c.aceita)
        << static_cast<int>(c.caixa) << " \"" << c.texto << "\" '" << c.tecla << "'";
}

TEST(LeSuperficie, ReadsTheBoxesOnceAndRefusesWhatNoBoxHolds) {
  struct Caso {
    const char* inclinacao;
    const char* azimute;
    bool aceita;
    double inclinacaoGraus, azimuteGraus;
  };
  // Both comma and point serve as decimal marks, and surrounding spaces are ignored. An empty box
  // or a lone minus reads as 0. The bounds 0..90 and −180..180 are inclusive.
  const Caso casos[] = {
      {"30", " -15 ", true, 30, -15}, {"12,5", "7.5", true, 12.5, 7.5}, {"0", "-180", true, 0, -180},
      {"90", "180", true, 90, 180},   {"", "-", true, 0, 0},            {"91", "0", false, 0, 0},
      {"45", "180.5", false, 0, 0},   {"45", "-181", false, 0, 0},
  };
  for (const auto& c : casos) {
    const auto s = LeSuperficie(c.inclinacao, c.azimute);
    ASSERT_EQ(static_cast<bool>(s), c.aceita) << c.inclinacao << " / " << c.azimute;
    if (!s) continue;
    EXPECT_EQ(s->inclinacaoGraus, c.inclinacaoGraus);
    EXPECT_EQ(s->azimuteGraus, c.azimuteGraus);
  }
  // The message quotes the offending text as typed.
  EXPECT_EQ(LeSuperficie("91", "0").erro(), "A inclinação deve estar entre 0 e 90 graus: 91");
  EXPECT_EQ(LeSuperficie("45", "-181").erro(), "O azimute deve estar entre -180 e 180 graus: -181");
}

// The tilt line always starts at the bottom centre, 50 units above the edge, with R = 0.4 × width.
// The compass starts at the picture's centre. For 2100 × 2100 the compass reaches 900, unlike the
// tilt's 840.
TEST(Indicadores, LinesOfTheMainWindowAndDialogPictures) {
  // Main window tilt picture 1500 × 1500: R = 600 from (750, 1450).
  auto h = LinhaInclinacao(1500, 1500, 0);
  EXPECT_EQ(h.x1, 750);
  EXPECT_EQ(h.y1, 1450);
  EXPECT_EQ(h.x2, 1350);
  EXPECT_EQ(h.y2, 1450);
  auto v = LinhaInclinacao(1500, 1500, 90);
  EXPECT_EQ(v.x2, 750);
  EXPECT_EQ(v.y2, 850);
  // Dialog 2100 × 2100: R = 840 from (1050, 2050); 45° gives 593.97 → 594.
  auto d = LinhaInclinacao(2100, 2100, 45);
  EXPECT_EQ(d.x2, 1050 + 594);
  EXPECT_EQ(d.y2, 2050 - 594);
  // Compass 1500 × 1515: R = 600 from (750, 757).
  auto n = LinhaAzimute(1500, 1515, 0, -30.05f);
  EXPECT_EQ(n.x1, 750);
  EXPECT_EQ(n.y1, 757.5);
  EXPECT_EQ(n.x2, 750);
  EXPECT_EQ(n.y2, 157.5);
  auto l = LinhaAzimute(1500, 1515, 90, -30.05f);
  EXPECT_EQ(l.x2, 1350);
  EXPECT_EQ(l.y2, 757.5);
  auto o = LinhaAzimute(1500, 1515, -90, -30.05f);
  EXPECT_EQ(o.x2, 150);
  // South of the equator azimuth 180 points straight down.
  auto s = LinhaAzimute(2100, 2100, 180, -30.05f);
  EXPECT_EQ(s.x2, 1050);
  EXPECT_EQ(s.y2, 1050 + 900);
  // North of the equator azimuth 0 faces the equator, down the compass; 90 is east still.
  auto nn = LinhaAzimute(1500, 1515, 0, 2.83f);
  EXPECT_EQ(nn.x2, 750);
  EXPECT_EQ(nn.y2, 757.5 + 600);
  auto nl = LinhaAzimute(1500, 1515, 90, 2.83f);
  EXPECT_EQ(nl.x2, 1350);
  EXPECT_EQ(nl.y2, 757.5);
  // Here −45 goes west and down: 600 · sin 45° ≈ 424.3 rounds to 424 on each axis.
  auto no = LinhaAzimute(1500, 1515, -45, 2.83f);
  EXPECT_EQ(no.x2, 750 - 424);
  EXPECT_EQ(no.y2, 757.5 + 424);
}
