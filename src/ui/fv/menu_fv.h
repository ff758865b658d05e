#pragma once
// Where "Energia FV" is opened from: the menu of the results window's monthly button.
#include <functional>
#include <memory>

#include "estado/estado_programa.h"
#include "ui/comum/servicos_dialogo.h"

class QToolButton;
class QWidget;

namespace quorvant::ui {

// Shows "Energia FV" modally for the year the results window shows (estado.ArquivoClima,
// every year of the program's own file; a measured year on the current surface).
void MostraEnergiaFV(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos);

// Gives the monthly button its menu: `graficoBarras` (the button's own command) and
// "Energia FV…".
void CriaMenuMensal(QToolButton* mensal, QWidget* janela, const EstadoPrograma& estado,
                    std::shared_ptr<ServicosDialogo> servicos, std::function<void()> graficoBarras);

}  // namespace quorvant::ui
