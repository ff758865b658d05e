/*
 * Draws an SVG resource stretched over the whole widget on every paint, with a translucent
 * background, and places widgets from twip values by integer division by fifteen.
 */
#include "ui/resultados/figura_svg.h"

#include <QPainter>
#include <QSvgRenderer>

namespace quorvant::ui {

FiguraSvg::FiguraSvg(const QString& recurso, QWidget* parent) : QWidget(parent), recurso_(recurso) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void FiguraSvg::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QSvgRenderer(recurso_).render(&p, rect());
}

void PoeEmTwips(QWidget* w, int x, int y, int largura, int altura) {
  w->move(x / 15, y / 15);
  if (largura > 0 && altura > 0) w->setFixedSize(largura / 15, altura / 15);
}

}  // namespace quorvant::ui
