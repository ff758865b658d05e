#pragma once
// The results window: plots the loaded climate year and opens the other result windows.
#include <QMainWindow>

#include "core/estado_programa.h"

namespace quorvant::ui {

class Aguaquente : public QMainWindow {
  Q_OBJECT
 public:
  explicit Aguaquente(EstadoPrograma& estado, QWidget* parent = nullptr);

 signals:
  // The user asked to choose another site: the window flow shows the main window modally.
  void MudarCidade();
  // The user asked to end the program.
  void Sair();

 private:
  EstadoPrograma& estado_;
};

}  // namespace quorvant::ui
