#pragma once
// What the readers of measured years accept: the range of an hour's values, the gaps
// they fill and the largest file they read.
#include <cstddef>

namespace quorvant {

// Limits every reader applies to the hours it keeps.
inline constexpr double kIrradiacaoMaximaHora = 1600;  // Wh/m² in one hour (W/m² mean)
inline constexpr double kTemperaturaMinima = -70, kTemperaturaMaxima = 70;  // °C, exclusive
inline constexpr double kUmidadeMaxima = 110;  // %, as the EPW dictionary allows
// Longest run of missing hours that is filled by linear interpolation.
inline constexpr int kMaiorLacunaPreenchida = 3;

// Largest file a reader accepts: a year (8784 records) of generous lines and a header,
// and for the plain CSV the longest run the program makes. Larger files are refused
// before they are read.
inline constexpr size_t kTamanhoMaximoAnoMedido = 16u << 20;
inline constexpr size_t kTamanhoMaximoCsvQuorvant = 48u << 20;

}  // namespace quorvant
