#pragma once
// "Ano típico…": a typical year from several measured years of one station, as the
// command anotipico builds it. The user picks the files (or a folder), the station, the
// method, the output format and file; the work runs off the GUI thread while the window
// shows that it is busy; then the report (the year chosen for each month and every
// candidate's statistic) is shown and the year may be opened in the results window.
#include <QDialog>
#include <QPointer>
#include <QThread>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "formatos/ano_tipico_arquivos.h"
#include "ui/comum/servicos_dialogo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace quorvant::ui {

class JanelaAnoTipico : public QDialog {
  Q_OBJECT
 public:
  // `superficie`: the collector surface of a year written in the program's own format.
  // `abrirNoResultado` opens a written year in the results window (asked after success).
  JanelaAnoTipico(std::shared_ptr<ServicosDialogo> servicos, const SuperficieAno& superficie,
                  std::function<void(const QString&)> abrirNoResultado, QString pastaInicial = {},
                  QWidget* parent = nullptr);
  ~JanelaAnoTipico() override;

  // The files to use (the file buttons end here): the list and the stations are refilled.
  void DefineArquivos(const std::vector<std::filesystem::path>& arquivos);
  // Every INMET file of a folder; a folder that cannot be read is reported.
  void DefinePasta(const std::filesystem::path& pasta);
  // Checks the choices and starts the work; the window stays responsive meanwhile.
  void Montar();
  bool Ocupada() const { return trabalho_ != nullptr; }

  // The request the boxes make (for checks).
  PedidoAnoTipico Pedido() const;
  // Closes the window, unless the work still runs.
  void reject() override;

  QListWidget* lista() const { return lista_; }
  QComboBox* estacao() const { return estacao_; }
  QComboBox* metodo() const { return metodo_; }
  QComboBox* formato() const { return formato_; }
  QLineEdit* saida() const { return saida_; }
  QPushButton* bMontar() const { return bMontar_; }
  QPushButton* bFechar() const { return bFechar_; }
  QProgressBar* ocupado() const { return ocupado_; }
  QLabel* situacao() const { return situacao_; }
  QTableWidget* tabela() const { return tabela_; }
  QPlainTextEdit* relatorio() const { return relatorio_; }

 private:
  void EscolheArquivos();
  void EscolhePasta();
  void EscolheSaida();
  void MudouFormato();
  void Terminou(Resultado<AnoTipicoGravado>&& r, const std::filesystem::path& saida);
  void MostraTabela(const TabelaAnoTipico& t);
  void HabilitaEntradas(bool livre);

  std::shared_ptr<ServicosDialogo> servicos_;
  SuperficieAno superficie_;
  std::function<void(const QString&)> abrirNoResultado_;
  QString pastaInicial_;
  std::vector<std::filesystem::path> arquivos_;
  QPointer<QThread> trabalho_;

  QListWidget* lista_ = nullptr;
  QPushButton* bArquivos_ = nullptr;
  QPushButton* bPasta_ = nullptr;
  QComboBox* estacao_ = nullptr;
  QComboBox* metodo_ = nullptr;
  QComboBox* formato_ = nullptr;
  QLineEdit* saida_ = nullptr;
  QPushButton* bSaida_ = nullptr;
  QPushButton* bMontar_ = nullptr;
  QPushButton* bFechar_ = nullptr;
  QProgressBar* ocupado_ = nullptr;
  QLabel* situacao_ = nullptr;
  QTableWidget* tabela_ = nullptr;
  QPlainTextEdit* relatorio_ = nullptr;
};

}  // namespace quorvant::ui
