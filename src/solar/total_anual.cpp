/*
 * Multiplies each month's mean daily value by its number of days to total the horizontal and the
 * surface over the year, and gives the gain only when the horizontal total is positive.
 */
#include "solar/total_anual.h"

#include "core/calendario.h"

namespace quorvant {

TotaisAnuais CalculaTotaisAnuais(const std::array<float, 12>& horizontal, const std::array<float, 12>& superficie) {
  TotaisAnuais t;
  for (std::size_t i = 0; i < 12; ++i) {
    t.horizontal += static_cast<double>(horizontal[i]) * kDiasDoMes[i];
    t.superficie += static_cast<double>(superficie[i]) * kDiasDoMes[i];
  }
  if (t.horizontal > 0) t.ganhoPercentual = (t.superficie / t.horizontal - 1.0) * 100.0;
  return t;
}

}  // namespace quorvant
