#pragma once
// The change-parameters dialog: new azimuth and tilt for the loaded climate year. Its
// confirm re-orients the year, rewrites the program folder's DadosClima.met, points
// ArquivoClima at it and marks the results window for reloading.
#include <QDialog>
#include <memory>

#include "ui/estado_programa.h"
#include "generation/ano_climatico.h"
#include "ui/resultados/servicos_dialogo.h"

class QToolButton;

namespace quorvant::ui {

class ControleSuperficie;

class frm_alterar_parametros : public QDialog {
  Q_OBJECT
 public:
  // `anoCarregado` false (no year loaded) disables the confirm button.
  frm_alterar_parametros(EstadoPrograma& estado, DadosAnoClimatico& dados, bool anoCarregado, std::shared_ptr<ServicosDialogo> servicos, QWidget* parent = nullptr);
  ~frm_alterar_parametros() override;

  // Re-orients and closes; a failure is reported and leaves file, data set and shared
  // variables as they were, with the dialog still open.
  void Confirma();

  ControleSuperficie& controles() const { return *controles_; }
  QToolButton* cmd_alterar() const { return cmd_alterar_; }
  QToolButton* cmd_cancelar() const { return cmd_cancelar_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  // Enter presses the focused button, else Alterar; Escape cancels (QDialog).
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  EstadoPrograma& estado_;
  DadosAnoClimatico& dados_;
  std::shared_ptr<ServicosDialogo> servicos_;
  ControleSuperficie* controles_ = nullptr;
  QToolButton* cmd_alterar_ = nullptr;
  QToolButton* cmd_cancelar_ = nullptr;
};

}  // namespace quorvant::ui
