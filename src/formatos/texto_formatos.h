#pragma once
// Small text and humidity helpers shared by the outside-format writers.
#include <string>
#include <string_view>

#include "generation/clima_complementar.h"

namespace quorvant {

// Source field of the files this program writes.
inline constexpr const char* kFonteAnoSintetico = "Quorvant 2 (ano sintetico)";
inline constexpr const char* kFonteAnoMedido = "Quorvant 2 (ano medido)";

// A UTF-8 text as plain ASCII for the header fields of the outside formats: accented
// Latin letters lose their accents ("São Paulo" gives "Sao Paulo"), commas and line
// breaks become blanks and double quotes single quotes (they would split or open a
// field), and any other character outside ASCII becomes '?'. Some readers open these
// files in the system's 8-bit code page, where UTF-8 accents can stop them.
std::string TextoAscii(std::string_view utf8);

// Dew point, °C, of air at `temperatura` (°C) and relative humidity `umidade` (%,
// above 0), by the Magnus formula over water with the coefficients of WMO Guide No. 8
// (2008): b = 17.62, c = 243.12 °C.
double PontoDeOrvalho(double temperatura, double umidade);

// Whole number text of a value rounded half to even.
std::string TextoInteiro(double valor);

// An hour's dew point, humidity and wind as the CSV and SAM CSV write them: tenths
// rounded half to even, the dew point never above the written dry bulb
// (`temperatura`, °C), the humidity within 0..100 %, the direction 0..359 and 0 in a calm.
struct ComplementoEscrito {
  double orvalhoC = 0, umidadePct = 0, ventoMs = 0;
  long direcaoGraus = 0;
};
ComplementoEscrito ComplementoArredondado(const HoraClimaComplementar& k, double temperatura);

}  // namespace quorvant
