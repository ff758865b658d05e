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
  const QString texto = e->text();
  const bool tecla = e->key() == Qt::Key_Backspace || (!texto.isEmpty() && e->key() != Qt::Key_Delete &&
                                                       e->key() != Qt::Key_Tab && e->key() != Qt::Key_Backtab);
  if (tecla) {
    char c = e->key() == Qt::Key_Backspace ? '\b' : (texto.size() == 1 ? texto.at(0).toLatin1() : '\0');
    if (c == 0 || !AceitaTecla(tipo_, this->text().toStdString(), c)) {
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

}  // namespace quorvant::ui
