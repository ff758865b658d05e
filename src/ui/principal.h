#pragma once
// The main window: choose a site on the map of Brazil and the collector surface.
#include <QMainWindow>

#include "core/estado_programa.h"

namespace quorvant::ui {

class Principal : public QMainWindow {
  Q_OBJECT
 public:
  explicit Principal(EstadoPrograma& estado, QWidget* parent = nullptr);

 private:
  EstadoPrograma& estado_;
};

}  // namespace quorvant::ui
