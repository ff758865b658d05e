#pragma once
// The fixture station file (fixtures::Inmet) with a global of clearness index `kt` in
// every hour with sun: months that pass the quality control, as a typical year needs.
#include <cstdio>
#include <string>

#include "fixtures_medidos.h"
#include "solar/hora_local.h"

namespace fixtures {

inline std::string InmetKt(bool antigo, bool bissexto = false, double kt = 0.55) {
  const auto linhas = Linhas(Inmet(antigo, bissexto));
  const auto desloc = quorvant::DeslocamentosPorDia(365, 46.62, -3);
  std::string t;
  for (size_t n = 0; n < linhas.size(); ++n) {
    std::string l = linhas[n];
    if (n >= 9) {
      const int i = InmetHora(static_cast<int>(n - 9), bissexto);
      const double g =
          kt * quorvant::SolNaHoraLocal(i / 24 + 1, i % 24, desloc[static_cast<size_t>(i / 24)], -23.5).etrh;
      char valor[32];
      std::snprintf(valor, sizeof valor, "%.1f", g * 3.6);
      size_t inicio = 0;
      for (int c = 0; c < 6; ++c) inicio = l.find(';', inicio) + 1;
      l.replace(inicio, l.find(';', inicio) - inicio, Virgula(valor));
    }
    t += l;
  }
  return t;
}

}  // namespace fixtures
