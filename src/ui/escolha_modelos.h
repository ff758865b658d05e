#pragma once
// The choice of the hourly models beside Confirm on the main window: the hourly split of
// the radiation, the temperature model and the direct/diffuse split, the default chain
// unless chosen.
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
  QComboBox* cModeloDifuso() const { return difuso_; }

 private:
  QComboBox* horario_;
  QComboBox* temperatura_;
  QComboBox* difuso_;
};

}  // namespace quorvant::ui
