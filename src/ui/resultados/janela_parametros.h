#pragma once
// The change-parameters dialog: new azimuth and tilt for the loaded climate year. Its
// confirm reads the boxes into a surface and has the results window re-orient its own
// year to it.
#include <QDialog>
#include <functional>
#include <memory>

#include "core/resultado.h"
#include "estado/estado_programa.h"
#include "generation/ano_climatico.h"
#include "surface/entradas_superficie.h"
#include "ui/comum/servicos_dialogo.h"

class QToolButton;

namespace quorvant::ui {

class ControleSuperficie;

class JanelaParametros : public QDialog {
  Q_OBJECT
 public:
  // What re-orients the loaded year to a surface (the results window's ReorientaAno).
  using Reorientacao = std::function<Status(const Superficie&)>;

  // `anoCarregado` false (no year loaded) disables the confirm button.
  JanelaParametros(EstadoPrograma& estado, const CabecalhoAno& cabecalho, bool anoCarregado,
                         std::shared_ptr<ServicosDialogo> servicos, Reorientacao reorienta = {},
                         QWidget* parent = nullptr);
  ~JanelaParametros() override;

  // Reads the boxes; re-orients (after asking, when an opened file would replace the
  // generated year) and closes with the new surface. A failure is reported, with the
  // dialog still open.
  void Confirma();
  // The surface of the last Alterar that succeeded.
  const Superficie& superficie() const { return superficie_; }

  ControleSuperficie& controles() const { return *controles_; }
  QToolButton* cmd_alterar() const { return cmd_alterar_; }
  QToolButton* cmd_cancelar() const { return cmd_cancelar_; }

 protected:
  void showEvent(QShowEvent* evento) override;
  // Enter presses the focused button, else Alterar; Escape cancels (QDialog).
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  EstadoPrograma& estado_;
  CabecalhoAno cabecalho_;  // the loaded year's
  std::shared_ptr<ServicosDialogo> servicos_;
  Reorientacao reorienta_;
  Superficie superficie_;
  ControleSuperficie* controles_ = nullptr;
  QToolButton* cmd_alterar_ = nullptr;
  QToolButton* cmd_cancelar_ = nullptr;
};

}  // namespace quorvant::ui
