#pragma once
// A picture box showing a bundled SVG drawing over its whole area.
#include <QSvgRenderer>
#include <QWidget>

namespace quorvant::ui {

class QuadroSvg : public QWidget {
  Q_OBJECT
 public:
  // The box takes the drawing's own size unless resized.
  explicit QuadroSvg(const QString& recurso, QWidget* parent = nullptr);
  QSize sizeHint() const override { return desenho_.defaultSize(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QSvgRenderer desenho_;
};

}  // namespace quorvant::ui
