/*
 * Opens the photovoltaic energy window from the results window. MostraEnergiaFV checks that a
 * climate-year file exists, builds the opening options from the state's surface tilt, azimuth and
 * ground albedo, and runs the window modally through the dialog services. CriaMenuMensal gives the
 * monthly button a menu holding the button's own bar-chart command and an entry that calls
 * MostraEnergiaFV.
 */
#include "ui/fv/menu_fv.h"

#include <QMenu>
#include <QToolButton>

#include "ui/fv/janela_energia_fv.h"

namespace quorvant::ui {

void MostraEnergiaFV(QWidget* pai, const EstadoPrograma& estado, std::shared_ptr<ServicosDialogo> servicos) {
  // The empty path is tested before the file check; either failure shows an error and opens
  // nothing.
  if (estado.ArquivoClima.empty() || !std::filesystem::is_regular_file(estado.ArquivoClima)) {
    servicos->Mensagem(pai, ServicosDialogo::Icone::Erro, "Energia FV", "Não há ano climático carregado.");
    return;
  }
  OpcoesAbertura abertura;
  abertura.superficie = {estado.InclinacaoSuperficie, estado.AzimuteSuperficie, estado.AlbedoSolo};
  JanelaEnergiaFV janela(estado.ArquivoClima, abertura, estado.pasta, servicos, pai);
  servicos->ExecutaModal(janela);
}

void CriaMenuMensal(QToolButton* mensal, QWidget* janela, const EstadoPrograma& estado,
                    std::shared_ptr<ServicosDialogo> servicos, std::function<void()> graficoBarras) {
  auto* menu = new QMenu(mensal);
  menu->setObjectName("menu_mensal");
  QAction* barras = menu->addAction("Radiação mensal em barras…");
  barras->setObjectName("mensal_barras");
  QObject::connect(barras, &QAction::triggered, janela, graficoBarras);
  QAction* fv = menu->addAction("Energia FV…");
  fv->setObjectName("mensal_energia_fv");
  fv->setToolTip("A energia de um sistema fotovoltaico com este ano, o P50 e o P90, e a potência que cobre um consumo");
  // estado is captured by reference, so each trigger reads the file and surface current at that
  // moment, and the state must outlive the menu.
  QObject::connect(fv, &QAction::triggered, janela, [janela, &estado, servicos] { MostraEnergiaFV(janela, estado, servicos); });
  mensal->setMenu(menu);
  mensal->setPopupMode(QToolButton::MenuButtonPopup);
  // The extended tooltip is also copied into the "dica" property.
  mensal->setToolTip(mensal->toolTip() + "; a seta abre \"Energia FV…\"");
  mensal->setProperty("dica", mensal->toolTip());
  mensal->setStyleSheet(mensal->styleSheet() +
                        "QToolButton::menu-button { border: none; border-left: 1px solid rgb(0, 80, 40); width: 14px; }");
}

}  // namespace quorvant::ui
