#pragma once
// Where the measured-data windows are opened from: the open button's menu of the results
// window ("Abrir arquivo…", "Ano típico…", "Controle de qualidade…") and the manual entry.
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "estado/estado_programa.h"
#include "formatos/abre_ano.h"
#include "ui/comum/servicos_dialogo.h"

class QToolButton;
class QWidget;

namespace quorvant::ui {

// The surface a typical year in the program's format gets: the last confirmed one, or
// the command's default (45°, facing the equator, albedo 20 %) before any.
SuperficieAno SuperficieDoEstado(const EstadoPrograma& estado);

// The measured file (an outside format) the results window shows, if it shows one.
std::optional<std::filesystem::path> ArquivoMedidoAberto(const EstadoPrograma& estado);

// Shows "Ano típico…" modally; `abrirNoResultado` opens a written year in the results window.
void MostraAnoTipico(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos,
                     std::function<void(const QString&)> abrirNoResultado);

// Shows the quality control modally, of `arquivo` when given (else the user picks one).
void MostraQualidadeMedida(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos,
                           std::optional<std::filesystem::path> arquivo);

// Gives the results window's open button its menu: `abrirArquivo` (the button's own
// command), "Ano típico…" and "Controle de qualidade…" (of the measured file shown, else
// of one picked).
void CriaMenuAbrir(QToolButton* abrir, QWidget* janela, const EstadoPrograma& estado,
                   std::shared_ptr<ServicosDialogo> servicos, std::function<void()> abrirArquivo,
                   std::function<void(const QString&)> abrirNoResultado);

}  // namespace quorvant::ui
