#pragma once
// A fixed picture drawn from an SVG resource, scaled to the widget.
#include <QString>
#include <QWidget>

namespace quorvant::ui {

class FiguraSvg : public QWidget {
  Q_OBJECT
 public:
  FiguraSvg(const QString& recurso, QWidget* parent = nullptr);
  const QString& recurso() const { return recurso_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString recurso_;
};

// Places a widget at a position and size given in twips (15 twips per pixel).
void PoeEmTwips(QWidget* w, int x, int y, int largura = -1, int altura = -1);

}  // namespace quorvant::ui
