#pragma once
// Message boxes behind an interface, so the windows can be driven by tests without a
// modal box ever waiting for a person.
#include <QString>
#include <optional>

class QWidget;

namespace quorvant::ui {

enum class IconeMensagem { Nenhum, Informacao, Critico, Pergunta };

class ServicoMensagens {
 public:
  virtual ~ServicoMensagens() = default;
  // A message with an OK button. An empty title stands for the application's own.
  virtual void Informa(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) = 0;
  // A question with Yes and No buttons; true for Yes.
  virtual bool Pergunta(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) = 0;
  // A file to open (filter in Qt form); nothing when cancelled. Without a dialog of its
  // own a service answers as a cancel.
  virtual std::optional<QString> EscolheArquivo(QWidget* pai, const QString& titulo, const QString& filtro);
};

// The real boxes (QMessageBox, modal).
class MensagensQt : public ServicoMensagens {
 public:
  void Informa(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) override;
  bool Pergunta(QWidget* pai, const QString& titulo, const QString& texto, IconeMensagem icone) override;
  std::optional<QString> EscolheArquivo(QWidget* pai, const QString& titulo, const QString& filtro) override;
};

}  // namespace quorvant::ui
