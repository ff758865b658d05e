#pragma once
// The data tables: mean daily irradiation of each month and the mean irradiation of the
// hours 4..21 of each month, with Ctrl+C (and Ctrl+V) copying the selection as
// tab-separated text.
#include <QDialog>
#include <QTableWidget>

#include "generation/ano_climatico.h"
#include "results/tabelas_resultados.h"

namespace quorvant::ui {

// A table whose Ctrl+C and Ctrl+V copy the selection (nothing is ever pasted).
class GradeValores : public QTableWidget {
  Q_OBJECT
 public:
  using QTableWidget::QTableWidget;

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
};

class JanelaTabelas : public QDialog {
  Q_OBJECT
 public:
  // Fills both tables from the data set as it is now, with direct and diffuse on `plano`;
  // every value column's caption names its plane.
  explicit JanelaTabelas(const DadosAnoClimatico& dados, PlanoComponentes plano = PlanoComponentes::Inclinado,
                            QWidget* parent = nullptr);

  GradeValores* grid_diario() const { return grid_diario_; }
  GradeValores* grid_horario() const { return grid_horario_; }

 private:
  GradeValores* grid_diario_;
  GradeValores* grid_horario_;
};

// Copies the selected block of `grade` to the clipboard: each cell's text followed by a
// tab, each row followed by CR LF. The block is the selection that holds the current
// cell (or the current cell alone), whichever way it was dragged; the current cell is
// left on the last cell copied.
void CopiaSelecao(QTableWidget& grade);

}  // namespace quorvant::ui
