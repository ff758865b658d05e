/*
 * Builds the results window's open-button menu and opens the two measured-data windows from it.
 * SuperficieDoEstado and ArquivoMedidoAberto read EstadoPrograma to give each window its starting
 * values. Both windows start their file dialogs in PastaInicial and run modally through the shared
 * dialog service. CriaMenuAbrir wires the three actions to lambdas that hold the state by
 * reference, so the state must outlive the menu's window.
 */
#include "ui/ano_tipico/menu_medidos.h"

#include <QMenu>
#include <QToolButton>
#include <cmath>

#include "ui/ano_tipico/janela_ano_tipico.h"
#include "ui/ano_tipico/janela_qualidade_medida.h"

namespace quorvant::ui {

namespace {

// Uses the last folder used in a file dialog while it exists, else the project's
// Projeto/DadosClima folder.
QString PastaInicial(const EstadoPrograma& estado) {
  return PastaInicialDialogos(QString::fromStdString(estado.pasta.Caminho("Projeto/DadosClima").string()));
}

}  // namespace

// All three values at zero is taken as no surface confirmed yet, so the request's default surface
// is used instead.
SuperficieAno SuperficieDoEstado(const EstadoPrograma& estado) {
  if (estado.InclinacaoSuperficie == 0 && estado.AzimuteSuperficie == 0 && estado.AlbedoSolo == 0)
    return PedidoAnoTipico{}.superficie;
  // Only the tilt is made positive: a stored -30 gives 30, while the azimuth and albedo pass as
  // stored.
  return {std::fabs(estado.InclinacaoSuperficie), estado.AzimuteSuperficie, estado.AlbedoSolo};
}

std::optional<std::filesystem::path> ArquivoMedidoAberto(const EstadoPrograma& estado) {
  // No file, a path that is not a regular file, or a file in the program's own climatic-year
  // format all give nothing, and the quality window then lets the user pick one.
  if (estado.ArquivoClima.empty()) return std::nullopt;
  const std::filesystem::path arquivo(estado.ArquivoClima);
  if (!std::filesystem::is_regular_file(arquivo) ||
      ReconheceFormatoDoArquivo(arquivo) == FormatoArquivoClima::AnoClimatico)
    return std::nullopt;
  return arquivo;
}

void MostraAnoTipico(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos,
                     std::function<void(const QString&)> abrirNoResultado) {
  // The window lives on the stack only for the modal run; abrirNoResultado is moved in, so it is
  // not used here afterwards.
  JanelaAnoTipico janela(servicos, SuperficieDoEstado(estado), std::move(abrirNoResultado), PastaInicial(estado), pai);
  servicos->ExecutaModal(janela);
}

void MostraQualidadeMedida(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos,
                           std::optional<std::filesystem::path> arquivo) {
  JanelaQualidadeMedida janela(servicos, PastaInicial(estado), pai);
  // The check runs before the modal run, so the window opens already showing the given file.
  if (arquivo) janela.Verifica(*arquivo);
  servicos->ExecutaModal(janela);
}

void CriaMenuAbrir(QToolButton* abrir, QWidget* janela, const EstadoPrograma& estado,
                   std::shared_ptr<ServicosDialogo> servicos, std::function<void()> abrirArquivo,
                   std::function<void(const QString&)> abrirNoResultado) {
  // Parented to the button, so Qt deletes the menu with it.
  auto* menu = new QMenu(abrir);
  menu->setObjectName("menu_abrir");
  QAction* arquivo = menu->addAction("Abrir arquivo de ano climático…");
  arquivo->setObjectName("abrir_arquivo");
  // The window is the connection's context, so the action stops calling into it once the window is
  // destroyed.
  QObject::connect(arquivo, &QAction::triggered, janela, abrirArquivo);
  QAction* tipico = menu->addAction("Ano típico…");
  tipico->setObjectName("abrir_ano_tipico");
  tipico->setToolTip("Montar um ano típico de vários anos medidos de uma estação");
  QObject::connect(tipico, &QAction::triggered, janela,
                   [janela, &estado, servicos, abrirNoResultado] { MostraAnoTipico(janela, estado, servicos, abrirNoResultado); });
  QAction* qualidade = menu->addAction("Controle de qualidade de um ano medido…");
  qualidade->setObjectName("abrir_controle_qualidade");
  // ArquivoMedidoAberto is evaluated when the action fires, so it follows the file shown at that
  // moment and not the one shown when the menu was built.
  QObject::connect(qualidade, &QAction::triggered, janela, [janela, &estado, servicos] {
    MostraQualidadeMedida(janela, estado, servicos, ArquivoMedidoAberto(estado));
  });
  abrir->setMenu(menu);
  // With MenuButtonPopup a click on the button body still runs its own command, and only the arrow
  // opens the menu.
  abrir->setPopupMode(QToolButton::MenuButtonPopup);
  abrir->setToolTip("Abrir outro arquivo de ano climático; a seta abre \"Ano típico…\" e o controle de qualidade de "
                    "um ano medido");
  abrir->setProperty("dica", abrir->toolTip());
  // Appends to the existing style sheet so earlier rules on the button are kept.
  abrir->setStyleSheet(abrir->styleSheet() +
                       "QToolButton::menu-button { border: none; border-left: 1px solid rgb(0, 80, 40); width: 14px; }");
}

}  // namespace quorvant::ui
