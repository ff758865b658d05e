// The annual totals beside the tilted chart.
#include <gtest/gtest.h>

#include "solar/total_anual.h"

using namespace quorvant;

TEST(TotalAnual, SumsTheMonthsByTheirDaysAndGivesTheGain) {
  std::array<float, 12> horizontal{}, superficie{};
  horizontal.fill(5.0f);
  superficie.fill(5.5f);
  superficie[1] = 0;  // February: 28 days of 5.5 missing
  const TotaisAnuais t = CalculaTotaisAnuais(horizontal, superficie);
  EXPECT_DOUBLE_EQ(t.horizontal, 5.0 * 365);
  EXPECT_DOUBLE_EQ(t.superficie, 5.5 * (365 - 28));
  ASSERT_TRUE(t.ganhoPercentual);
  EXPECT_NEAR(*t.ganhoPercentual, (5.5 * 337 / (5.0 * 365) - 1) * 100, 1e-9);

  const TotaisAnuais zero = CalculaTotaisAnuais({}, {});
  EXPECT_EQ(zero.horizontal, 0);
  EXPECT_FALSE(zero.ganhoPercentual);  // no gain over nothing
}
