#include "ui/superficie/updown.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvant::ui {

UpDown::UpDown(int minimo, int maximo, int valor, QWidget* parent)
    : QWidget(parent), minimo_(minimo), maximo_(maximo), valor_(std::clamp(valor, minimo, maximo)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  acima_ = new QToolButton(this);
  acima_->setArrowType(Qt::UpArrow);
  abaixo_ = new QToolButton(this);
  abaixo_->setArrowType(Qt::DownArrow);
  for (auto* b : {acima_, abaixo_}) {
    b->setAutoRepeat(true);
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setFixedWidth(18);
    b->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(b);
  }
  connect(acima_, &QToolButton::clicked, this, [this] { setValue(valor_ + 1); });
  connect(abaixo_, &QToolButton::clicked, this, [this] { setValue(valor_ - 1); });
}

void UpDown::setValue(int valor) {
  valor = std::clamp(valor, minimo_, maximo_);
  if (valor == valor_) return;
  valor_ = valor;
  emit valueChanged(valor_);
}

}  // namespace quorvant::ui
