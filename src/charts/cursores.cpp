#include "charts/cursores.h"

#include <QPainter>
#include <QSvgRenderer>

// Registers the pictures bundled in this static library (idempotent).
static void RegistraRecursosGraficos() { Q_INIT_RESOURCE(graficos); }

namespace quorvant {

namespace {

struct DadosFigura {
  const char* arquivo;
  int quenteX, quenteY;  // hot spot in a 32 x 32 picture
};

DadosFigura Dados(FiguraGrafico figura) {
  switch (figura) {
    case FiguraGrafico::curXZoom: return {":/graficos/curXZoom.svg", 12, 12};
    case FiguraGrafico::ImgFechada: return {":/graficos/ImgFechada.svg", 16, 18};
    case FiguraGrafico::curZoom: return {":/graficos/curZoom.svg", 12, 12};
    case FiguraGrafico::curPointer: return {":/graficos/curPointer.svg", 16, 16};
    case FiguraGrafico::curPan: return {":/graficos/curPan.svg", 15, 16};
    case FiguraGrafico::Curpoint2: return {":/graficos/Curpoint2.svg", 5, 3};
  }
  return {":/graficos/Curpoint2.svg", 5, 3};
}

}  // namespace

QPixmap PixmapFigura(FiguraGrafico figura, int tamanho, qreal dpr) {
  RegistraRecursosGraficos();
  if (dpr <= 0) dpr = 1;
  QPixmap imagem(QSize(tamanho, tamanho) * dpr);
  imagem.fill(Qt::transparent);
  QSvgRenderer svg(QString::fromLatin1(Dados(figura).arquivo));
  QPainter pintor(&imagem);
  pintor.setRenderHint(QPainter::Antialiasing);
  svg.render(&pintor);
  pintor.end();
  imagem.setDevicePixelRatio(dpr);
  return imagem;
}

QCursor CursorFigura(FiguraGrafico figura, qreal dpr) {
  const DadosFigura d = Dados(figura);
  return QCursor(PixmapFigura(figura, 32, dpr), d.quenteX, d.quenteY);
}

QIcon IconeFigura(FiguraGrafico figura) {
  QIcon icone;
  for (qreal dpr : {1.0, 2.0}) icone.addPixmap(PixmapFigura(figura, 32, dpr));
  return icone;
}

}  // namespace quorvant
