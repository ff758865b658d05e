/*
 * Remembers the last file-dialog folder across runs through Preferencias and offers it as the
 * start folder while it still exists.
 */
#include "ui/comum/servicos_dialogo.h"

#include <QFileInfo>

#include "ui/comum/preferencias.h"

namespace quorvant::ui {

QString PastaInicialDialogos(const QString& padrao) {
  const QString ultima = Preferencias().UltimaPasta();
  // Falls back to `padrao` when no folder is stored or the stored one is no longer a directory.
  return !ultima.isEmpty() && QFileInfo(ultima).isDir() ? ultima : padrao;
}

void LembraPastaDialogos(const QString& arquivo) {
  // Stores the chosen file's absolute folder, not the file itself.
  if (!arquivo.isEmpty()) Preferencias().DefineUltimaPasta(QFileInfo(arquivo).absolutePath());
}

}  // namespace quorvant::ui
