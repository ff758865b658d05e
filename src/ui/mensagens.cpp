#include "ui/mensagens.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvant::ui {

namespace {

QMessageBox::Icon Icone(IconeMensagem i) {
  switch (i) {
    case IconeMensagem::Informacao: return QMessageBox::Information;
    case IconeMensagem::Critico: return QMessageBox::Critical;
    case IconeMensagem::Nenhum: break;
  }
  return QMessageBox::NoIcon;
}

QString Titulo(const QString& titulo) { return titulo.isEmpty() ? QApplication::applicationName() : titulo; }

}  // namespace

void MensagensQt::Informa(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) {
  QMessageBox caixa(Icone(icone), Titulo(titulo), texto, QMessageBox::Ok, pai);
  caixa.exec();
}

bool MensagensQt::Pergunta(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) {
  QMessageBox caixa(Icone(icone), Titulo(titulo), texto, QMessageBox::Yes | QMessageBox::No, pai);
  caixa.setDefaultButton(QMessageBox::Yes);
  return caixa.exec() == QMessageBox::Yes;
}

}  // namespace quorvant::ui
