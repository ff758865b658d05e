#pragma once
// What the result windows' file dialogs share: the folder they start in and their
// filters. The dialogs themselves are the one service of ui/comum/mensagens.h.
#include <QString>

#include "ui/comum/mensagens.h"

namespace quorvant::ui {

// Folder a file dialog of the result windows starts in: the one last used, remembered
// from one run to the next, while it exists; otherwise `padrao`.
QString PastaInicialDialogos(const QString& padrao);
// Remembers the folder of a file chosen in a file dialog (an empty name is no choice).
void LembraPastaDialogos(const QString& arquivo);

// Filter of the bar chart's export dialogs: "*.dat" first, then every file.
inline const char* kFiltroArquivosDat = "Arqs. DAT(*.dat);;Todos Arqs. (*.*)";
// Open dialog of the results window: the program's own years, the measured years of the
// outside formats, then every file (UTF-8).
inline const char* kFiltroAbrirAno =
    "Anos climáticos (*.met *.dat);;Anos medidos: EPW, SAM CSV, TMY3, CSV, INMET (*.epw *.csv *.CSV);;Todos os arquivos (*)";
// Save dialog of a copy of the year (UTF-8).
inline const char* kFiltroSalvarAno = "Anos climáticos (*.met *.dat);;Todos os arquivos (*)";

}  // namespace quorvant::ui
