#pragma once
// What a surface yields over the year compared with the horizontal: the annual totals
// of two sets of monthly mean daily values and the gain of the surface.
#include <array>
#include <optional>

namespace quorvant {

struct TotaisAnuais {
  double horizontal = 0;  // kWh/m² per year
  double superficie = 0;  // kWh/m² per year
  // (superficie / horizontal - 1) x 100; nothing when the horizontal total is 0.
  std::optional<double> ganhoPercentual;
};

// Monthly means in kWh/m² per day, month m at index m - 1; each month counts its days
// of the 365-day year.
TotaisAnuais CalculaTotaisAnuais(const std::array<float, 12>& horizontal, const std::array<float, 12>& superficie);

}  // namespace quorvant
