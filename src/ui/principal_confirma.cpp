// Confirm: the checks, then the generation in a worker thread with a progress bar; the
// window is unloaded when the climate year was written.
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include "core/conversao.h"
#include "generation/gerador.h"
#include "sites/entrada_manual.h"
#include "surface/entradas_superficie.h"
#include "ui/escolha_modelos.h"
#include "ui/mapa/escolha_local.h"
#include "ui/principal.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

void Principal::Confirma() {
  if (GeracaoEmCurso()) return;
  if (estado_.LocalidadeAtual.Rad(1) == 0) {
    contexto_.mensagens.Informa(this, "", kMensagemSemRadiacao, IconeMensagem::Nenhum);
    return;
  }
  // The one rule of a site's monthly values (as in the manual entry and the command line):
  // a month out of range or out of temperature order cannot be generated as asked.
  if (auto erro = ValidaValoresMensais(ValoresDoRegistro(estado_.LocalidadeAtual))) {
    contexto_.mensagens.Informa(this, "", QString::fromStdString(TextoErroEntradaManual(*erro)), IconeMensagem::Nenhum);
    return;
  }
  PedidoGeracao pedido;
  pedido.local = estado_.LocalidadeAtual;
  pedido.nome = cNome_->text().toStdString();
  // The boxes' texts become numbers here, once; the run is one year.
  const auto superficie =
      LeSuperficie(superficie_->tSlope()->text().toStdString(), superficie_->tAz()->text().toStdString());
  if (!superficie) {
    contexto_.mensagens.Informa(this, "", QString::fromStdString(superficie.erro()), IconeMensagem::Nenhum);
    return;
  }
  pedido.superficie = *superficie;
  pedido.albedo = ConverteNumero(tAlbedo_->text().toStdString()) / 100.0;
  pedido.semente = contexto_.sementeGeracao;
  pedido.modelos = modelos_->Opcoes();
  if (auto recusa = PreparaConfirma(estado_, pedido)) {
    // Every month needs radiation (the chain divides by it) and the years must fit.
    contexto_.mensagens.Informa(this, "", QString::fromStdString(recusa->mensagem), IconeMensagem::Nenhum);
    return;
  }

  cancelar_ = std::make_shared<std::atomic<bool>>(false);
  resultado_ = std::make_shared<ResultadoGeracao>();
  auto cancelar = cancelar_;
  auto resultado = resultado_;
  QPointer<QProgressBar> barra = progresso_;
  trabalho_ = QThread::create([pedido, cancelar, resultado, barra] {
    ControleGeracao controle;
    controle.sinalCancelar = cancelar.get();
    controle.progresso = [barra](double fracao) {
      const int valor = static_cast<int>(fracao * 1000);
      QMetaObject::invokeMethod(
          qApp,
          [barra, valor] {
            if (barra && valor > barra->value()) barra->setValue(valor);
          },
          Qt::QueuedConnection);
    };
    *resultado = ExecutaGeracao(pedido, controle);
  });
  trabalho_->setObjectName("geracao");
  trabalho_->setParent(this);
  connect(trabalho_, &QThread::finished, this, &Principal::TerminouGeracao);
  progresso_->setValue(0);
  HabilitaDuranteGeracao(false);
  QApplication::setOverrideCursor(Qt::BusyCursor);
  trabalho_->start();
}

void Principal::InterrompeGeracao() {
  if (cancelar_) cancelar_->store(true);
}

void Principal::HabilitaDuranteGeracao(bool livre) {
  // While a generation runs nothing may change the site or the surface or start
  // another run; the window itself stays responsive.
  for (QWidget* w : {static_cast<QWidget*>(escolha_), painelLocal_, painelSuperficie_,
                     static_cast<QWidget*>(bConfirma_), static_cast<QWidget*>(bCancela_),
                     static_cast<QWidget*>(cmdAjuda_), static_cast<QWidget*>(modelos_)})
    w->setEnabled(livre);
  progresso_->setVisible(!livre);
  bInterromper_->setVisible(!livre);
  bInterromper_->setEnabled(!livre);
}

void Principal::TerminouGeracao() {
  trabalho_->wait();
  trabalho_->deleteLater();
  trabalho_ = nullptr;
  QApplication::restoreOverrideCursor();
  const ResultadoGeracao r = *resultado_;
  resultado_.reset();
  cancelar_.reset();
  HabilitaDuranteGeracao(true);
  // bConfirma follows the site again (it was enabled to start the run).
  bConfirma_->setEnabled(true);
  if (!r.ok()) {
    // A month that missed its mean temperature has a box of its own title; every other
    // outcome the application's.
    const QString titulo = r.situacao == SituacaoGeracao::MesFalhou ? QStringLiteral("PROBLEMA NA GERAÇÃO") : QString();
    if (r.situacao != SituacaoGeracao::Cancelada)
      contexto_.mensagens.Informa(this, titulo, QString::fromStdString(r.mensagem), IconeMensagem::Nenhum);
    emit GeracaoConcluida(false);
    return;
  }
  progresso_->setValue(1000);
  emit GeracaoConcluida(true);
  emit AnoGerado(QString::fromStdString(r.arquivo.string()));
  close();
}

}  // namespace quorvant::ui
