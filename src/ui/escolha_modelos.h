#pragma once
// The choice of the hourly models beside Confirm on the main window: the hourly split of
// the radiation and the temperature model, the default chain unless chosen.
#include <QWidget>

#include "generation/modelos_geracao.h"

class QComboBox;

namespace quorvant::ui {

class EscolhaModelos : public QWidget {
  Q_OBJECT
 public:
  explicit EscolhaModelos(QWidget* parent = nullptr);

  OpcoesModelo Opcoes() const;

  QComboBox* cModeloHorario() const { return horario_; }
  QComboBox* cModeloTemperatura() const { return temperatura_; }

 private:
  QComboBox* horario_;
  QComboBox* temperatura_;
};

}  // namespace quorvant::ui
