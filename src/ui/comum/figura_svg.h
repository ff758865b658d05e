#pragma once
// A picture drawn from a bundled SVG over the widget's whole area, and the placement of
// widgets in twips (15 twips per pixel), as the window layouts give them.
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

#include "charts/superficie_qt.h"  // kTwipsPorPixel

namespace quorvant::ui {

// Pixels of a length in twips (truncated).
inline constexpr int Px(int twips) { return static_cast<int>(twips / kTwipsPorPixel); }

class FiguraSvg : public QWidget {
  Q_OBJECT
 public:
  // The picture takes the drawing's own size until it is resized.
  explicit FiguraSvg(const QString& recurso, QWidget* parent = nullptr);
  const QString& recurso() const { return recurso_; }
  QSize sizeHint() const override { return desenho_.defaultSize(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString recurso_;
  QSvgRenderer desenho_;
};

// Places a widget at a position and, when given, a fixed size, all in twips.
void PoeEmTwips(QWidget* w, int x, int y, int largura = -1, int altura = -1);

}  // namespace quorvant::ui
