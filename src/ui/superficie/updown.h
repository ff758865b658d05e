#pragma once
// An up-down control: two arrow buttons stepping a whole value inside a range. It shows
// no text of its own; the box beside it shows the value.
#include <QWidget>

class QToolButton;

namespace quorvant::ui {

class UpDown : public QWidget {
  Q_OBJECT
 public:
  UpDown(int minimo, int maximo, int valor, QWidget* parent = nullptr);

  int value() const { return valor_; }
  int minimum() const { return minimo_; }
  int maximum() const { return maximo_; }
  // Clamped to the range; emits valueChanged only when the value changes.
  void setValue(int valor);

  QToolButton* botaoAcima() const { return acima_; }
  QToolButton* botaoAbaixo() const { return abaixo_; }

 signals:
  void valueChanged(int valor);

 private:
  int minimo_, maximo_, valor_;
  QToolButton* acima_;
  QToolButton* abaixo_;
};

}  // namespace quorvant::ui
