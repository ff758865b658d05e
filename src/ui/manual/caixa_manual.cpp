#include "ui/manual/caixa_manual.h"

#include <QKeyEvent>

namespace quorvant::ui {

CaixaManual::CaixaManual(Tipo tipo, int maxDigitados, QWidget* parent)
    : QLineEdit(parent), tipo_(tipo), maxDigitados_(maxDigitados) {}

bool CaixaManual::AceitaCaractere(Tipo tipo, QChar c) {
  switch (tipo) {
    case Tipo::Valor:
      // The boxes are filled in the system's number format, so its decimal comma must be
      // typeable too.
      return (c >= QChar('0') && c <= QChar('9')) || c == QChar('.') || c == QChar(',') || c == QChar('-');
    case Tipo::Nome: return c != '\'' && c != '"';
    case Tipo::Coordenada: return true;
  }
  return true;
}

void CaixaManual::keyPressEvent(QKeyEvent* e) {
  const QString texto = e->text();
  // Keys that type no character (cursor keys, Backspace, Delete, shortcuts) pass.
  const bool digita = texto.size() == 1 && texto.at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier);
  if (digita) {
    if (!AceitaCaractere(tipo_, texto.at(0))) {
      e->accept();
      return;
    }
    if (maxDigitados_ > 0 && text().size() - selectedText().size() >= maxDigitados_) {
      e->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

}  // namespace quorvant::ui
