/*
 * Draws a bundled SVG resource scaled over the whole widget, which starts at the drawing's default
 * size.
 */
#include "ui/quadro_svg.h"

#include <QPainter>

namespace quorvant::ui {

QuadroSvg::QuadroSvg(const QString& recurso, QWidget* parent) : QWidget(parent), desenho_(recurso) {
  resize(desenho_.defaultSize());
}

void QuadroSvg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  desenho_.render(&p, QRectF(rect()));
}

}  // namespace quorvant::ui
