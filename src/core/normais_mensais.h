#pragma once
// Monthly normals of a site beyond the five the climate record holds (radiation, the three
// temperatures and humidity): what a complete weather file needs besides the year itself.
// Plain data; a value not known is NaN (`Tem`), never zero, since zero is a real wind or rain.
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace quorvant {

struct NormaisMensais {
  static constexpr double kSemValor = std::numeric_limits<double>::quiet_NaN();
  using Mensal = std::array<double, 12>;  // index 0 = January

  Mensal tOrvalhoC = Vazio();             // dew point, °C
  Mensal ventoMs = Vazio();               // mean wind speed at 10 m, m/s
  Mensal direcaoVentoGraus = Vazio();     // resultant wind direction, degrees from north, clockwise
  Mensal pressaoNivelMarHpa = Vazio();    // mean sea-level pressure, hPa
  Mensal nebulosidadeDecimos = Vazio();   // total cloudiness, tenths of sky (0..10)
  Mensal precipitacaoMm = Vazio();        // monthly total, mm
  // Mean relative humidity at the synoptic hours 12, 18 and 24 UTC (9, 15 and 21 h in
  // Brasília time), %: the station's own daily humidity cycle.
  Mensal umidade12UtcPct = Vazio();
  Mensal umidade18UtcPct = Vazio();
  Mensal umidade24UtcPct = Vazio();
  double altitudeM = kSemValor;           // station or site altitude, m above sea level
  // Altitude the monthly temperatures belong to, when they were estimated from stations
  // (the inverse-distance mean of those stations' altitudes); NaN for a station's own or
  // typed values. The altitude correction takes the temperatures from it to altitudeM.
  double altitudeFontesM = kSemValor;
  std::string codigoOmm;                  // WMO / INMET station code; empty for a point

  static bool Tem(double v) { return !std::isnan(v); }
  static Mensal Vazio() {
    Mensal m;
    m.fill(kSemValor);
    return m;
  }
  // True when not one value is known.
  bool Vazia() const {
    if (Tem(altitudeM) || !codigoOmm.empty()) return false;
    for (const Mensal* m : {&tOrvalhoC, &ventoMs, &direcaoVentoGraus, &pressaoNivelMarHpa,
                            &nebulosidadeDecimos, &precipitacaoMm, &umidade12UtcPct, &umidade18UtcPct,
                            &umidade24UtcPct})
      for (double v : *m)
        if (Tem(v)) return false;
    return true;
  }
};

}  // namespace quorvant
