#include "charts/cores.h"

#include <QGuiApplication>
#include <QPalette>

namespace quorvant {

QColor CorParaQColor(Cor cor) {
  if (cor & 0x80000000u) {
    const QPalette paleta = QGuiApplication::palette();
    switch (cor & 0xFF) {
      case 0x05: return paleta.color(QPalette::Base);        // window background
      case 0x08: return paleta.color(QPalette::Text);        // window text
      case 0x12: return paleta.color(QPalette::ButtonText);  // button text
      default: return paleta.color(QPalette::Button);        // button face and the rest
    }
  }
  return QColor(static_cast<int>(cor & 0xFF), static_cast<int>((cor >> 8) & 0xFF),
                static_cast<int>((cor >> 16) & 0xFF));
}

}  // namespace quorvant
