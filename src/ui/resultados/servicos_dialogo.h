#pragma once
// The message boxes, file dialogs and modal windows of the result windows, behind one
// small interface so that tests can answer them without blocking.
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace quorvant::ui {

class ServicosDialogo {
 public:
  enum class Icone { Nenhum, Informacao, Erro };

  virtual ~ServicosDialogo() = default;

  // A message box with one OK button.
  virtual void Mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto);
  // A question with Yes and No (the default) and the question icon; true for Yes.
  virtual bool Pergunta(QWidget* pai, const QString& titulo, const QString& texto);
  // Open and save dialogs; nothing when the user cancels. `filtro` in Qt form
  // ("Arqs. DAT(*.dat);;Todos Arqs. (*.*)"). The save dialog never asks before
  // replacing a file and adds no extension.
  virtual std::optional<QString> Abrir(QWidget* pai, const QString& titulo, const QString& pasta, const QString& filtro);
  virtual std::optional<QString> Salvar(QWidget* pai, const QString& titulo, const QString& pasta,
                                        const QString& nomeProposto, const QString& filtro);
  // Asks a whole-hour time zone (kFusoMinimo..kFusoMaximo hours from UTC), offering
  // `sugerido`; nothing when the user cancels.
  virtual std::optional<int> PedeFuso(QWidget* pai, const QString& titulo, const QString& texto, int sugerido);
  // Shows `janela` modally and returns its result once it closed.
  virtual int ExecutaModal(QDialog& janela);
};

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
