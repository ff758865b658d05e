#include "ui/principal.h"

namespace quorvant::ui {

Principal::Principal(EstadoPrograma& estado, QWidget* parent) : QMainWindow(parent), estado_(estado) {
  setObjectName("Principal");
  setWindowTitle("Quorvant 2");
  resize(800, 600);
}

}  // namespace quorvant::ui
