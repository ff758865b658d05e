/*
 * Gives the dialog service's default behaviour with real Qt boxes and dialogs, each run modally
 * and blocking until it closes. Subclasses override these virtual methods to answer without a
 * person. Message icons map to QMessageBox icons, and an empty title becomes the application's
 * name in every method but the two-button question without an icon argument.
 */
#include "ui/comum/mensagens.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "formatos/local_formato.h"

namespace quorvant::ui {

namespace {

// Nenhum, and any value outside the listed cases, end as NoIcon.
QMessageBox::Icon IconeQt(IconeMensagem i) {
  switch (i) {
    case IconeMensagem::Informacao: return QMessageBox::Information;
    case IconeMensagem::Critico: return QMessageBox::Critical;
    case IconeMensagem::Pergunta: return QMessageBox::Question;
    case IconeMensagem::Nenhum: break;
  }
  return QMessageBox::NoIcon;
}

QString Titulo(const QString& titulo) { return titulo.isEmpty() ? QApplication::applicationName() : titulo; }

}  // namespace

void ServicosDialogo::Informa(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) {
  QMessageBox caixa(IconeQt(icone), Titulo(titulo), texto, QMessageBox::Ok, pai);
  caixa.exec();
}

void ServicosDialogo::Mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto) {
  // Erro maps to Critico and any other value besides Informacao to no icon. The call goes through
  // Informa, so overriding Informa also catches Mensagem.
  const IconeMensagem i = icone == Icone::Informacao ? IconeMensagem::Informacao
                          : icone == Icone::Erro     ? IconeMensagem::Critico
                                                     : IconeMensagem::Nenhum;
  Informa(pai, titulo, texto, i);
}

bool ServicosDialogo::Pergunta(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) {
  QMessageBox caixa(IconeQt(icone), Titulo(titulo), texto, QMessageBox::Yes | QMessageBox::No, pai);
  // Yes is the default, so Enter answers yes.
  caixa.setDefaultButton(QMessageBox::Yes);
  return caixa.exec() == QMessageBox::Yes;
}

bool ServicosDialogo::Pergunta(QWidget* pai, const QString& titulo, const QString& texto) {
  // The title is passed as given here, so an empty title is not replaced.
  QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::Yes | QMessageBox::No, pai);
  caixa.setDefaultButton(QMessageBox::No);
  // Escape and closing the box both answer No.
  caixa.setEscapeButton(QMessageBox::No);
  return caixa.exec() == QMessageBox::Yes;
}

std::optional<QString> ServicosDialogo::Abrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                              const QString& filtro) {
  const QString escolhido = QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
  // getOpenFileName returns an empty name on cancel, which becomes nothing.
  if (escolhido.isEmpty()) return std::nullopt;
  return escolhido;
}

std::optional<QString> ServicosDialogo::Salvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                               const QString& nomeProposto, const QString& filtro) {
  QFileDialog dialogo(pai, titulo, pasta, filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  // The caller decides about replacing a file; the dialog never asks.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  // The proposed name is preselected inside `pasta`.
  dialogo.selectFile(QDir(pasta).filePath(nomeProposto));
  // An accepted dialog with no selected file is treated as a cancel.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

std::optional<int> ServicosDialogo::PedeFuso(QWidget* pai, const QString& titulo, const QString& texto, int sugerido) {
  bool ok = false;
  // The value moves in 1-hour steps within kFusoMinimo..kFusoMaximo; `ok` stays false on cancel.
  const int fuso = QInputDialog::getInt(pai, titulo, texto, sugerido, kFusoMinimo, kFusoMaximo, 1, &ok);
  if (!ok) return std::nullopt;
  return fuso;
}

int ServicosDialogo::ExecutaModal(QDialog& janela) { return janela.exec(); }

}  // namespace quorvant::ui
