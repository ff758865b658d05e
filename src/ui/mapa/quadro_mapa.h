#pragma once
// A map picture box: a picture drawn over a fixed pixel size, scaled in map units
// (hundredths of a degree from the top-left corner), with presses, drags and releases
// reported in map units.
#include <QWidget>

#include "sites/coordenadas_mapa.h"

class QPainter;

namespace quorvant::ui {

class QuadroMapa : public QWidget {
  Q_OBJECT
 public:
  explicit QuadroMapa(QWidget* parent = nullptr);

  // Size, place and scale of the box.
  void DefineVista(const VistaMapa& vista);
  const VistaMapa& vista() const { return vista_; }

  // The map point under a pixel of the box, and back.
  PontoMapa PontoDoPixel(QPointF pixel) const;
  QPointF PixelDoPonto(PontoMapa ponto) const;

 signals:
  void Pressionado(PontoMapa ponto, Qt::MouseButton botao);
  // The pointer moved with the left button held.
  void Arrastado(PontoMapa ponto);
  void Solto(PontoMapa ponto, Qt::MouseButton botao);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

  // The picture, drawn over the whole box.
  virtual void DesenhaFundo(QPainter& p) = 0;
  // Markers, drawn with the painter scaled to map units.
  virtual void DesenhaMarcadores(QPainter& p) = 0;

 private:
  VistaMapa vista_;
};

}  // namespace quorvant::ui
