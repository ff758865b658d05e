#include "ui/superficie/caixa_superficie.h"

#include <QKeyEvent>

namespace quorvant::ui {

CaixaSuperficieEdit::CaixaSuperficieEdit(CaixaSuperficie tipo, const QString& texto, QWidget* parent)
    : QLineEdit(texto, parent), tipo_(tipo) {
  setAlignment(Qt::AlignCenter);
}

void CaixaSuperficieEdit::keyPressEvent(QKeyEvent* e) {
  // Only keys that type a character go through the filter (Backspace included);
  // cursor keys, Delete and focus keys behave as usual.
  // Copy and select-all leave the text alone and stay available.
  if (e->modifiers() & Qt::ControlModifier && (e->key() == Qt::Key_C || e->key() == Qt::Key_A)) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  // Enter and Escape are the window's (its default button, cancel): the box lets them go.
  const QString texto = e->text();
  const bool controle = e->key() == Qt::Key_Delete || e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
                        e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape;
  const bool tecla = e->key() == Qt::Key_Backspace || (!texto.isEmpty() && !controle);
  if (tecla) {
    char c = e->key() == Qt::Key_Backspace ? '\b' : (texto.size() == 1 ? texto.at(0).toLatin1() : '\0');
    // A minus typed over the whole selected azimuth (as after Tab) starts a new number.
    const bool minusNovo = c == '-' && tipo_ == CaixaSuperficie::Azimute && hasSelectedText() &&
                           selectedText() == this->text();
    if (c == 0 || (!minusNovo && !AceitaTecla(tipo_, this->text().toStdString(), c))) {
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

}  // namespace quorvant::ui
