#pragma once
// The choice of the models beside Confirm on the main window: the daily model, the hourly split of
// the radiation, the temperature model, the direct/diffuse split and years that differ,
// the default chain unless chosen; "Modelos" sets them all at once to the project's chain
// or to the recommended models, and shows which of the two they are (blank for a mix).
#include <QWidget>

#include "generation/modelos_geracao.h"

class QCheckBox;
class QComboBox;

namespace quorvant::ui {

class EscolhaModelos : public QWidget {
  Q_OBJECT
 public:
  explicit EscolhaModelos(QWidget* parent = nullptr);

  OpcoesModelo Opcoes() const;

  QComboBox* cModeloDiario() const { return diario_; }
  QComboBox* cModeloHorario() const { return horario_; }
  QComboBox* cModeloTemperatura() const { return temperatura_; }
  QComboBox* cModeloDifuso() const { return difuso_; }
  QComboBox* cConjuntoModelos() const { return conjunto_; }
  QCheckBox* cVariabilidadeInteranual() const { return interanual_; }
  QCheckBox* cCorrecaoAltitude() const { return altitude_; }

 private:
  void MostraOpcoes(const OpcoesModelo& o);
  void MostraConjunto();

  QComboBox* conjunto_;
  QComboBox* diario_;
  QComboBox* horario_;
  QComboBox* temperatura_;
  QComboBox* difuso_;
  QCheckBox* interanual_;
  QCheckBox* altitude_;
};

}  // namespace quorvant::ui
