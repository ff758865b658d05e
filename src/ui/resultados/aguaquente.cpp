#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {

Aguaquente::Aguaquente(EstadoPrograma& estado, QWidget* parent) : QMainWindow(parent), estado_(estado) {
  setObjectName("Aguaquente");
  setWindowTitle("Quorvant 2");
  setFixedSize(13350 / 15, 11100 / 15);
  estado_.ResultadosAbertos = true;
}

}  // namespace quorvant::ui
