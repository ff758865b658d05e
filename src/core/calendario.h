#pragma once
// The 365-day calendar of the climate years: fixed month lengths, no leap years.
// Month m: 1 .. 12; day of the year n: 1 (1 January) .. 365.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace quorvant {

inline constexpr std::array<int, 12> kDiasDoMes = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The name of month m (1..12) as the messages write it ("março"); "" for any other.
constexpr const char* NomeDoMes(int m) {
  constexpr std::array<const char*, 12> kNomes = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
  return (m >= 1 && m <= 12) ? kNomes[static_cast<std::size_t>(m - 1)] : "";
}

// Days of month m (1..12); 0 for any other month, so loops bounded by it run no times.
constexpr int DiasNoMes(int m) { return (m >= 1 && m <= 12) ? kDiasDoMes[static_cast<std::size_t>(m - 1)] : 0; }

// Month (1..12) and day of the month of day n (0-based, 0..364) of the year; a day past
// the year's end stays in December.
struct MesEDia {
  int mes, dia;
};
constexpr MesEDia MesEDiaDoAno(int n) {
  int mes = 1, dia = n + 1;
  while (mes < 12 && dia > DiasNoMes(mes)) dia -= DiasNoMes(mes++);
  return {mes, dia};
}

// Day of the year of day d of month m.
constexpr int16_t DiaDoAno(int d, int m) {
  int n = d;
  for (int k = 1; k < m && k <= 12; ++k) n += kDiasDoMes[static_cast<std::size_t>(k - 1)];
  return static_cast<int16_t>(n);
}

// An hour as the messages name it: "05/03 das 14:00 às 15:00" for hour 14 of 5 March.
inline std::string TextoDaHora(int mes, int dia, int hora) {
  char b[48];
  std::snprintf(b, sizeof b, "%02d/%02d das %02d:00 às %02d:00", dia, mes, hora, hora + 1);
  return b;
}

// The same for hour i (0-based) of a run of 365-day years.
inline std::string TextoDaHoraDoAno(std::size_t i) {
  const auto [mes, dia] = MesEDiaDoAno(static_cast<int>((i / 24) % 365));
  return TextoDaHora(mes, dia, static_cast<int>(i % 24));
}

}  // namespace quorvant
