#pragma once
// The one dialog service of the windows: message boxes, questions, file dialogs and
// modal windows behind one interface, held by ContextoApp and given to every window,
// so tests drive the windows without a modal box ever waiting for a person. The
// defaults are the real Qt boxes and dialogs.
#include <QString>
#include <optional>

class QDialog;
class QWidget;

namespace quorvant::ui {

enum class IconeMensagem { Nenhum, Informacao, Critico, Pergunta };

class ServicosDialogo {
 public:
  enum class Icone { Nenhum, Informacao, Erro };

  virtual ~ServicosDialogo() = default;

  // A message with an OK button. An empty title stands for the application's own.
  virtual void Informa(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone);
  // The same with the result windows' icons; by default through Informa.
  virtual void Mensagem(QWidget* pai, Icone icone, const QString& titulo, const QString& texto);
  // A question with Yes (the default) and No buttons; true for Yes.
  virtual bool Pergunta(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone);
  // A question with Yes and No (the default) and the question icon; true for Yes.
  virtual bool Pergunta(QWidget* pai, const QString& titulo, const QString& texto);
  // Open and save dialogs starting in `pasta`; nothing when the user cancels. `filtro` in
  // Qt form ("Arqs. DAT(*.dat);;Todos Arqs. (*.*)"). The save dialog never asks before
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

}  // namespace quorvant::ui
