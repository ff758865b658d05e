#pragma once
// A made-up hourly irradiation year for demonstrations: zero at night, a daily bell,
// longer and stronger days in the southern summer, and passing clouds.
#include <array>
#include <vector>

namespace quorvant::exemplo {

// 8760 hourly values in Wh/m2, hour 0 = midnight of 1 January.
std::vector<double> IrradiacaoHorariaSintetica();
// Monthly means of daily radiation in kWh/m2 of such a year.
std::array<float, 12> RadiacaoMensalSintetica(const std::vector<double>& horaria);

}  // namespace quorvant::exemplo
