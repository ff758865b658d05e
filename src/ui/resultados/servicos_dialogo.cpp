/*
 * Gives the default Qt form of each dialog service. Messages go through `MensagensQt`, and file
 * choices use `QFileDialog`. A cancelled file dialog is reported as an empty optional. Modal
 * windows are run with `exec`.
 */
#include "ui/resultados/servicos_dialogo.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>

#include "ui/mensagens.h"

namespace quorvant::ui {

void ServicosDialogo::Mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto) {
  // `Nenhum` and any other value map to no icon.
  const IconeMensagem i = icone == Icone::Informacao ? IconeMensagem::Informacao
                          : icone == Icone::Erro     ? IconeMensagem::Critico
                                                     : IconeMensagem::Nenhum;
  MensagensQt().Informa(pai, titulo, texto, i);
}

std::optional<QString> ServicosDialogo::Abrir(QWidget* pai, const QString& titulo, const QString& pasta,
                                              const QString& filtro) {
  const QString escolhido = QFileDialog::getOpenFileName(pai, titulo, pasta, filtro);
  // An empty name is how the static dialog reports a cancel.
  if (escolhido.isEmpty()) return std::nullopt;
  return escolhido;
}

std::optional<QString> ServicosDialogo::Salvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                               const QString& nomeProposto, const QString& filtro) {
  QFileDialog dialogo(pai, titulo, pasta, filtro);
  dialogo.setAcceptMode(QFileDialog::AcceptSave);
  dialogo.setOption(QFileDialog::DontConfirmOverwrite, true);
  // The proposed name is joined to the start folder, so the dialog opens with it filled in.
  dialogo.selectFile(QDir(pasta).filePath(nomeProposto));
  // A rejected dialog, or one that returns no files, counts as a cancel.
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return std::nullopt;
  return dialogo.selectedFiles().first();
}

int ServicosDialogo::ExecutaModal(QDialog& janela) { return janela.exec(); }

}  // namespace quorvant::ui
