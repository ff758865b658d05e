#pragma once
// Pointers and pictures of the chart's mouse modes, drawn as SVG and rendered at the
// screen's pixel density so they stay crisp on high-density screens.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace quorvant {

enum class FiguraGrafico {
  curXZoom,    // horizontal zoom to a band
  ImgFechada,  // closed hand: pan
  curZoom,     // zoom to a box
  curPointer,  // value reading
  curPan,      // open hand
  Curpoint2,   // plain arrow: no mouse mode
};

// The picture at a logical size in pixels, rendered for the pixel ratio dpr.
QPixmap PixmapFigura(FiguraGrafico figura, int tamanho, qreal dpr);
// The mouse pointer of the picture, with its hot spot where the picture points.
QCursor CursorFigura(FiguraGrafico figura, qreal dpr);
QIcon IconeFigura(FiguraGrafico figura);

}  // namespace quorvant
