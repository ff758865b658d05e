/*
 * Paints a bundled SVG scaled to the widget's whole area over a translucent background, and places
 * widgets from twip coordinates.
 */
#include "ui/comum/figura_svg.h"

#include <QPainter>

namespace quorvant::ui {

FiguraSvg::FiguraSvg(const QString& recurso, QWidget* parent)
    : QWidget(parent), recurso_(recurso), desenho_(recurso) {
  setAttribute(Qt::WA_TranslucentBackground);
  resize(desenho_.defaultSize());
}

void FiguraSvg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  desenho_.render(&p, QRectF(rect()));
}

void PoeEmTwips(QWidget* w, int x, int y, int largura, int altura) {
  w->move(Px(x), Px(y));
  // The size is fixed only when both sides are positive; the -1 defaults only move the widget.
  if (largura > 0 && altura > 0) w->setFixedSize(Px(largura), Px(altura));
}

}  // namespace quorvant::ui
