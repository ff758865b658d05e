#pragma once
// Colour values of the chart widgets (0x00BBGGRR, as the settings store them).
#include <QColor>

#include "charts/superficie_desenho.h"

namespace quorvant {

inline constexpr Cor CorRGB(int r, int g, int b) {
  return static_cast<Cor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// System button-face colour (the default background of a control).
inline constexpr Cor kCorFaceBotao = 0x8000000F;

// A colour value as a QColor; system colours come from the application palette.
QColor CorParaQColor(Cor cor);

}  // namespace quorvant
