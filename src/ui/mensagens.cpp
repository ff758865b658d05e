/*
 * Shows the message service's questions and notices as modal Qt boxes. Each call builds a
 * QMessageBox on the stack, runs it with exec() and reads its answer. Two helpers map the
 * program's icon to Qt's and fill in an empty title. The base service's file chooser answers as a
 * cancel, so only MensagensQt opens a file dialog.
 */
#include "ui/mensagens.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace quorvant::ui {

namespace {

QMessageBox::Icon Icone(IconeMensagem i) {
  switch (i) {
    case IconeMensagem::Informacao: return QMessageBox::Information;
    case IconeMensagem::Critico: return QMessageBox::Critical;
    case IconeMensagem::Pergunta: return QMessageBox::Question;
    case IconeMensagem::Nenhum: break;
  }
  // Nenhum, and any value outside the enum, falls through to a box without an icon.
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
  // Yes is the default button, so Enter in the box answers true.
  caixa.setDefaultButton(QMessageBox::Yes);
  return caixa.exec() == QMessageBox::Yes;
}

std::optional<QString> ServicoMensagens::EscolheArquivo(QWidget*, const QString&, const QString&) { return std::nullopt; }

std::optional<QString> MensagensQt::EscolheArquivo(QWidget* pai, const QString& titulo, const QString& filtro) {
  // A cancelled dialog returns an empty string, which becomes no value below.
  const QString escolhido = QFileDialog::getOpenFileName(pai, titulo, QString(), filtro);
  if (escolhido.isEmpty()) return std::nullopt;
  return escolhido;
}

}  // namespace quorvant::ui
