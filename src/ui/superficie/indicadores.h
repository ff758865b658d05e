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
  // The site's latitude (degrees, south negative): the azimuth line turns with the
  // hemisphere, since azimuth 0 faces the equator. South until told otherwise.
  void DefineLatitude(float latitude);
  float latitude() const { return latitude_; }
  double angulo() const { return graus_; }
  Tipo tipo() const { return tipo_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  Tipo tipo_;
  int larguraTwips_, alturaTwips_;
  double graus_ = 0;
  float latitude_ = -1.0f;
  bool temLinha_ = false;
  QSvgRenderer fundo_;  // sky or compass, read once
};

}  // namespace quorvant::ui
