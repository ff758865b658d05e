#include "ui/fluxo_janelas.h"

#include <QApplication>

#include "core/instalacao.h"
#include "ui/abertura.h"
#include "ui/principal.h"

namespace quorvant::ui {

FluxoJanelas::FluxoJanelas(EstadoPrograma& estado, std::filesystem::path pastaExecutaveis, QObject* parent)
    : QObject(parent), estado_(estado), pastaExecutaveis_(std::move(pastaExecutaveis)) {}

void FluxoJanelas::Inicia() {
  VerificaInstalacao(estado_.pasta, pastaExecutaveis_);
  abertura_ = new Abertura();
  abertura_->setAttribute(Qt::WA_DeleteOnClose);
  connect(abertura_, &Abertura::EscolherCidade, this, &FluxoJanelas::EscolherCidade);
  connect(abertura_, &Abertura::Sair, qApp, &QApplication::quit, Qt::QueuedConnection);
  abertura_->show();
}

void FluxoJanelas::EscolherCidade() {
  estado_.ArquivoClima = estado_.ArquivoClimaPadrao().string();
  // The main window is shown before the opening window goes, so the application
  // never sees its last window close in between.
  estado_.ResultadosAbertos = false;
  principal_ = new Principal(estado_);
  principal_->setAttribute(Qt::WA_DeleteOnClose);
  principal_->show();
  abertura_->close();
}

}  // namespace quorvant::ui
