#include "ui/superficie/indicadores.h"

#include <QPainter>

#include "charts/superficie_qt.h"  // kTwipsPorPixel
#include "surface/entradas_superficie.h"

namespace quorvant::ui {

IndicadorAngulo::IndicadorAngulo(Tipo tipo, int larguraTwips, int alturaTwips, QWidget* parent)
    : QWidget(parent),
      tipo_(tipo),
      larguraTwips_(larguraTwips),
      alturaTwips_(alturaTwips),
      fundo_(tipo == Tipo::Inclinacao ? QStringLiteral(":/superficie/ceu.svg")
                                      : QStringLiteral(":/superficie/bussola.svg")) {
  setFixedSize(qRound(larguraTwips / kTwipsPorPixel), qRound(alturaTwips / kTwipsPorPixel));
  setObjectName(tipo == Tipo::Inclinacao ? "Picture3" : "Picture2");
}

void IndicadorAngulo::Desenha(double graus) {
  graus_ = graus;
  temLinha_ = true;
  update();
}

void IndicadorAngulo::DefineLatitude(float latitude) {
  latitude_ = latitude;
  update();
}

void IndicadorAngulo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  fundo_.render(&p, rect());
  if (!temLinha_) return;
  const Segmento s = tipo_ == Tipo::Inclinacao ? LinhaInclinacao(larguraTwips_, alturaTwips_, graus_)
                                               : LinhaAzimute(larguraTwips_, alturaTwips_, graus_, latitude_);
  QPen caneta(QColor(255, 0, 0), 4);
  caneta.setCapStyle(Qt::RoundCap);
  p.setPen(caneta);
  p.drawLine(QPointF(s.x1 / kTwipsPorPixel, s.y1 / kTwipsPorPixel), QPointF(s.x2 / kTwipsPorPixel, s.y2 / kTwipsPorPixel));
}

}  // namespace quorvant::ui
