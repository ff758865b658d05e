#pragma once
// A surface box (tilt, azimuth, albedo, years) with the keystroke filter of its kind.
#include <QLineEdit>

#include "surface/entradas_superficie.h"

namespace quorvant::ui {

class CaixaSuperficieEdit : public QLineEdit {
  Q_OBJECT
 public:
  CaixaSuperficieEdit(CaixaSuperficie tipo, const QString& texto, QWidget* parent = nullptr);
  CaixaSuperficie tipo() const { return tipo_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  CaixaSuperficie tipo_;
};

}  // namespace quorvant::ui
