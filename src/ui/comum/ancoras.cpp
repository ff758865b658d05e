/*
 * Moves and stretches a widget's children by fixed shares of how much the widget grew past its
 * laid-out size. Each child's geometry at registration is its reference, and an event filter
 * reapplies every rule on each resize. Children deleted elsewhere are skipped through QPointer.
 */
#include "ui/comum/ancoras.h"

#include <QEvent>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorvant::ui {

Ancoras::Ancoras(QWidget* area, QSize projeto) : QObject(area), area_(area), projeto_(projeto) {
  area_->installEventFilter(this);
}

void Ancoras::Ancora(QWidget* filho, quorvant::ui::Ancora regra) {
  // The geometry is read now, so the child must already sit at its laid-out place.
  const QRect projeto = filho->geometry();
  // A child with a fixed size is freed to grow when its rule lets it.
  if (regra.cresceL > 0 || regra.cresceA > 0) {
    filho->setMinimumSize(0, 0);
    filho->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  filhos_.push_back({filho, projeto, regra});
  Aplica();
}

void Ancoras::Distribui(QWidget* filho, double moveY) {
  const QRect g = filho->geometry();
  // The centre is a share of the laid-out width: x 100 and width 50 in a 500-wide layout give
  // 125/500 = 0.25. max(1, …) avoids dividing by zero.
  const double centro = (g.x() + g.width() / 2.0) / std::max(1, projeto_.width());
  Ancora(filho, {centro, moveY, 0, 0});
}

bool Ancoras::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == area_ && evento->type() == QEvent::Resize) Aplica();
  return QObject::eventFilter(objeto, evento);
}

void Ancoras::Aplica() {
  // A window smaller than its laid-out size keeps that layout (its minimum size).
  const int dl = std::max(0, area_->width() - projeto_.width());
  const int da = std::max(0, area_->height() - projeto_.height());
  for (const Filho& f : filhos_) {
    if (!f.w) continue;
    const QRect& p = f.projeto;
    // With moveX 0.25 and 40 pixels gained, x moves by 10.
    const int x = p.x() + static_cast<int>(std::lround(f.regra.moveX * dl));
    const int y = p.y() + static_cast<int>(std::lround(f.regra.moveY * da));
    const int l = p.width() + static_cast<int>(std::lround(f.regra.cresceL * dl));
    const int a = p.height() + static_cast<int>(std::lround(f.regra.cresceA * da));
    f.w->setGeometry(x, y, l, a);
  }
}

}  // namespace quorvant::ui
