#include "ui/fluxo_janelas.h"

#include "core/instalacao.h"

namespace quorvant::ui {

FluxoJanelas::FluxoJanelas(ContextoApp& contexto, QObject* parent) : QObject(parent), contexto_(contexto) {}

void FluxoJanelas::Inicia() {
  VerificaInstalacao(contexto_.estado.pasta, contexto_.pastaExecutaveis);
  abertura_ = new Abertura();
  abertura_->setAttribute(Qt::WA_DeleteOnClose);
  connect(abertura_, &Abertura::EscolherCidade, this, &FluxoJanelas::EscolherCidade);
  connect(abertura_, &Abertura::Sair, this, [this] { contexto_.Encerra(); });
  abertura_->show();
}

void FluxoJanelas::EscolherCidade() {
  EstadoPrograma& estado = contexto_.estado;
  estado.ArquivoClima = estado.ArquivoClimaPadrao().string();
  // The main window is shown before the opening window goes, so the application never
  // sees its last window close in between.
  MostraPrincipal(false);
  if (abertura_) abertura_->close();
}

bool FluxoJanelas::MostraPrincipal(bool modal) {
  auto* p = new Principal(contexto_);
  p->setAttribute(Qt::WA_DeleteOnClose);
  if (!p->Carrega()) {
    delete p;
    return false;
  }
  principal_ = p;
  connect(p, &Principal::AnoGerado, this, &FluxoJanelas::RecebeAno);
  connect(p, &Principal::Descarregada, this, &FluxoJanelas::DescarregouPrincipal);
  if (modal) p->setWindowModality(Qt::ApplicationModal);
  p->show();
  return true;
}

void FluxoJanelas::RecebeAno(const QString& arquivo) {
  if (resultados_) resultados_->CarregaAno(std::filesystem::path(arquivo.toStdString()));
  else anoRecebido_ = arquivo;
}

void FluxoJanelas::DescarregouPrincipal() {
  if (resultados_) return;
  resultados_ = new Aguaquente(contexto_.estado, nullptr, contexto_.Servicos());
  resultados_->setAttribute(Qt::WA_DeleteOnClose);
  connect(resultados_, &Aguaquente::MudarCidade, this, [this] { MostraPrincipal(true); });
  connect(resultados_, &Aguaquente::Sair, this, [this] { contexto_.Encerra(); });
  const std::string ano = anoRecebido_.isEmpty() ? contexto_.estado.ArquivoClima : anoRecebido_.toStdString();
  anoRecebido_.clear();
  resultados_->CarregaAno(std::filesystem::path(ano));
  resultados_->show();
}

}  // namespace quorvant::ui
