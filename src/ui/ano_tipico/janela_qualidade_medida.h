#pragma once
// The quality control of a measured year in a window, as the command verificar prints
// it: per month the hours present, filled and flagged, the clear-sky envelope, a sample
// of each flag, and the verdicts on the envelope and the timing. Reading the file and
// the checks run off the GUI thread.
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <filesystem>
#include <memory>

#include "formatos/medidos_arquivo.h"
#include "results/controle_qualidade.h"
#include "ui/comum/servicos_dialogo.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quorvant::ui {

class JanelaQualidadeMedida : public QDialog {
  Q_OBJECT
 public:
  JanelaQualidadeMedida(std::shared_ptr<ServicosDialogo> servicos, QString pastaInicial = {},
                        QWidget* parent = nullptr);
  ~JanelaQualidadeMedida() override;

  // Reads `arquivo` and checks it (off the GUI thread); the window shows the result.
  void Verifica(const std::filesystem::path& arquivo);
  bool Ocupada() const { return trabalho_ != nullptr; }
  // Closes the window, unless the work still runs.
  void reject() override;

  QLabel* titulo() const { return titulo_; }
  QTableWidget* tabela() const { return tabela_; }
  QPlainTextEdit* sinais() const { return sinais_; }
  QProgressBar* ocupado() const { return ocupado_; }
  QPushButton* bArquivo() const { return bArquivo_; }

 private:
  void EscolheArquivo();
  void Mostra(const QualidadeDoArquivo& q);

  std::shared_ptr<ServicosDialogo> servicos_;
  QString pastaInicial_;
  QPointer<QThread> trabalho_;
  QLabel* titulo_ = nullptr;
  QTableWidget* tabela_ = nullptr;
  QPlainTextEdit* sinais_ = nullptr;
  QProgressBar* ocupado_ = nullptr;
  QPushButton* bArquivo_ = nullptr;
  QPushButton* bFechar_ = nullptr;
};

}  // namespace quorvant::ui
