#pragma once
// The 365-day calendar of the climate years: fixed month lengths, no leap years.
// Month m: 1 .. 12; day of the year n: 1 (1 January) .. 365.
#include <array>
#include <cstdint>

namespace quorvant {

inline constexpr std::array<int, 12> kDiasDoMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Days of month m (1..12); 0 for any other month, so loops bounded by it run no times.
constexpr int DiasNoMes(int m) { return (m >= 1 && m <= 12) ? kDiasDoMes[static_cast<std::size_t>(m - 1)] : 0; }

// Day of the year of day d of month m.
constexpr int16_t DiaDoAno(int d, int m) {
  int n = d;
  for (int k = 1; k < m && k <= 12; ++k) n += kDiasDoMes[static_cast<std::size_t>(k - 1)];
  return static_cast<int16_t>(n);
}

}  // namespace quorvant
