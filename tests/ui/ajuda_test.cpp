// The help window shows its whole picture above the close button.
#include "ui/ajuda.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/figura_svg.h"

using quorvant::ui::FiguraSvg;
using quorvant::ui::FrmAjuda;

TEST(Ajuda, ShowsTheWholePicture) {
  FrmAjuda ajuda;
  ajuda.adjustSize();
  auto* figura = ajuda.findChild<FiguraSvg*>("figuraAjuda");
  ASSERT_TRUE(figura);
  EXPECT_EQ(figura->size(), QSize(720, 540));
  EXPECT_GE(ajuda.width(), 720);
  EXPECT_GE(ajuda.height(), 540 + ajuda.bCancela()->height());
}
