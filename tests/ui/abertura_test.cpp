/*
 * Checks that the opening window is frameless, sized 499 by 400, and that each button click emits
 * its own signal once.
 */
#include "ui/abertura.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using quorvant::ui::Abertura;

TEST(Abertura, SizeAndButtons) {
  Abertura a;
  // At 15 twips per pixel, 7485/15 = 499 and 6000/15 = 400.
  EXPECT_EQ(a.size(), QSize(499, 400));  // 7485 × 6000 twips
  EXPECT_TRUE(a.windowFlags() & Qt::FramelessWindowHint);
  QSignalSpy escolher(&a, &Abertura::EscolherCidade), sair(&a, &Abertura::Sair);
  QTest::mouseClick(a.cmd_alterarcidade(), Qt::LeftButton);
  QTest::mouseClick(a.cmd_sair(), Qt::LeftButton);
  EXPECT_EQ(escolher.count(), 1);
  EXPECT_EQ(sair.count(), 1);
}
