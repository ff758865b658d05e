/*
 * Tests for the surface control's tilt and azimuth boxes and their up-down spinners. Each test
 * builds a Janela, which holds the program state, a parent widget and the control, and records
 * every tilt and azimuth the control signals as accepted. Each test edits a box or a spinner, then
 * checks the box text, the state's last text padded to five characters, the spinner value and the
 * drawn angle.
 */
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/superficie/controle_superficie.h"

using namespace quorvant;
using namespace quorvant::ui;

namespace {

struct Janela {
  EstadoPrograma estado;
  QWidget pai;
  ControleSuperficie* c;
  std::vector<double> inclinacoes, azimutes;
  Janela() {
    // The stored texts are five characters padded with blanks; the control starts from these,
    // showing tilt 45 and azimuth 0.
    estado.UltimoTextoInclinacao = "45   ";
    estado.UltimoTextoAzimute = "0    ";
    c = new ControleSuperficie(estado, &pai, 1500, 1500, 1500, 1515);
    // The lambdas capture this, so a Janela must stay where it was built and never be copied.
    QObject::connect(c, &ControleSuperficie::inclinacaoAceita, [this](double v) { inclinacoes.push_back(v); });
    QObject::connect(c, &ControleSuperficie::azimuteAceito, [this](double v) { azimutes.push_back(v); });
  }
};

}  // namespace

TEST(ControleSuperficie, TiltAboveNinetyRestoresTheStoredFiveCharacters) {
  Janela j;
  j.c->tSlope()->setFocus();
  // With the cursor at the end, typing 9 gives "459", which is above ninety and so is rejected.
  j.c->tSlope()->end(false);
  QTest::keyClick(j.c->tSlope(), Qt::Key_9);
  EXPECT_EQ(j.c->tSlope()->text(), "45   ");
  EXPECT_EQ(j.estado.UltimoTextoInclinacao, "45   ");
  EXPECT_EQ(j.c->udSlope()->value(), 45);
  ASSERT_FALSE(j.inclinacoes.empty());
  EXPECT_EQ(j.inclinacoes.back(), 45);
}

TEST(ControleSuperficie, EmptyTiltRestoresTheLastTextWithoutBlanks) {
  Janela j;
  j.c->tSlope()->setText("30");
  EXPECT_EQ(j.estado.UltimoTextoInclinacao, "30   ");
  j.c->tSlope()->clear();
  EXPECT_EQ(j.c->tSlope()->text(), "30");
  EXPECT_EQ(j.c->udSlope()->value(), 30);
  EXPECT_EQ(j.c->Picture3()->angulo(), 30);
}

TEST(ControleSuperficie, MinusNeverEntersTheTiltBox) {
  Janela j;
  // At the start of "45", a minus would give "-45".
  j.c->tSlope()->home(false);
  QTest::keyClick(j.c->tSlope(), Qt::Key_Minus);
  EXPECT_EQ(j.c->tSlope()->text(), "45");
}

TEST(ControleSuperficie, AzimuthTakesAMinusAfterAValidNumber) {
  Janela j;
  j.c->tAz()->setText("30");
  j.c->tAz()->home(false);
  QTest::keyClick(j.c->tAz(), Qt::Key_Minus);
  EXPECT_EQ(j.c->tAz()->text(), "-30");
  EXPECT_EQ(j.c->udAz()->value(), -30);
  EXPECT_EQ(j.azimutes.back(), -30);
  // Out of range restores the last accepted azimuth without blanks.
  j.c->tAz()->setText("200");
  EXPECT_EQ(j.c->tAz()->text(), "-30");
  EXPECT_EQ(j.estado.UltimoTextoAzimute, "-30  ");
}

TEST(ControleSuperficie, UpDownWritesTheBoxAndDrawsTheLine) {
  Janela j;
  j.c->udSlope()->setValue(90);
  EXPECT_EQ(j.c->tSlope()->text(), "90");
  EXPECT_EQ(j.c->Picture3()->angulo(), 90);
  // 95 is above the spinner's top, so the spinner stays at 90.
  j.c->udSlope()->setValue(95);
  EXPECT_EQ(j.c->udSlope()->value(), 90);
  j.c->udAz()->setValue(-90);
  EXPECT_EQ(j.c->tAz()->text(), "-90");
  EXPECT_EQ(j.c->Picture2()->angulo(), -90);
}

TEST(ControleSuperficie, MinusTypedOverTheSelectedAzimuthIsKept) {
  // Tab into the box selects its text; "-20" typed over it is a western azimuth.
  Janela j;
  j.c->tAz()->setText("15");
  j.c->tAz()->selectAll();
  QTest::keyClicks(j.c->tAz(), "-20");
  EXPECT_EQ(j.c->tAz()->text(), "-20");
  EXPECT_EQ(j.c->udAz()->value(), -20);
  EXPECT_EQ(j.azimutes.back(), -20);
  // Also over a western azimuth already there.
  j.c->tAz()->selectAll();
  QTest::keyClicks(j.c->tAz(), "-35");
  EXPECT_EQ(j.c->tAz()->text(), "-35");
  // A lone minus left behind returns to the last accepted azimuth when editing ends.
  j.c->tAz()->selectAll();
  QTest::keyClick(j.c->tAz(), Qt::Key_Minus);
  EXPECT_EQ(j.c->tAz()->text(), "-");
  // Emitting the signal directly ends the edit without moving focus.
  emit j.c->tAz()->editingFinished();
  EXPECT_EQ(j.c->tAz()->text(), "-35");
}
