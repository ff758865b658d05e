/*
 * Base of both maps. It sizes and places itself from a VistaMapa. It paints white, then the
 * subclass's background in pixels, then its markers with the painter scaled from map units to
 * pixels. It reports presses, left-button drags and releases as map points.
 */
#include "ui/mapa/quadro_mapa.h"

#include <QMouseEvent>
#include <QPainter>

namespace quorvant::ui {

QuadroMapa::QuadroMapa(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
  // The paint fills the whole rectangle with white first, which the opaque flag relies on.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void QuadroMapa::DefineVista(const VistaMapa& vista) {
  vista_ = vista;
  setFixedSize(vista.larguraPixels, vista.alturaPixels);
  move(vista.esquerdaPixels, vista.topoPixels);
  update();
}

PontoMapa QuadroMapa::PontoDoPixel(QPointF pixel) const { return PixelParaMapa(vista_, pixel.x(), pixel.y()); }

QPointF QuadroMapa::PixelDoPonto(PontoMapa ponto) const {
  PontoMapa px = MapaParaPixel(vista_, ponto.x, ponto.y);
  return {px.x, px.y};
}

void QuadroMapa::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  DesenhaFundo(p);
  // A view without a size skips the markers, which avoids dividing by zero.
  if (vista_.LarguraVista > 0 && vista_.AlturaVista > 0) {
    p.scale(static_cast<double>(width()) / vista_.LarguraVista, static_cast<double>(height()) / vista_.AlturaVista);
    DesenhaMarcadores(p);
  }
}

void QuadroMapa::mousePressEvent(QMouseEvent* e) { emit Pressionado(PontoDoPixel(e->position()), e->button()); }

void QuadroMapa::mouseMoveEvent(QMouseEvent* e) {
  // Drags count only while the left button is held.
  if (e->buttons() & Qt::LeftButton) emit Arrastado(PontoDoPixel(e->position()));
}

void QuadroMapa::mouseReleaseEvent(QMouseEvent* e) { emit Solto(PontoDoPixel(e->position()), e->button()); }

}  // namespace quorvant::ui
