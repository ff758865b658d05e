#pragma once
// The tilt and azimuth indicator pictures: a background drawing with a red line.
#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace quorvant::ui {

class IndicadorAngulo : public QWidget {
  Q_OBJECT
 public:
  enum class Tipo { Inclinacao, Azimute };
  // Size in twips (15 twips per pixel), as the windows lay them out.
  IndicadorAngulo(Tipo tipo, int larguraTwips, int alturaTwips, QWidget* parent = nullptr);

  // Clears the picture and draws the line for the angle in degrees.
  void Desenha(double graus);
  double angulo() const { return graus_; }
  Tipo tipo() const { return tipo_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Tipo tipo_;
  int larguraTwips_, alturaTwips_;
  double graus_ = 0;
  bool temLinha_ = false;
  QSvgRenderer fundo_;  // sky or compass, read once
};

}  // namespace quorvant::ui
