/*
 * Builds the fixed-size dialog that edits the azimuth and tilt of the loaded year's surface, using
 * ControleSuperficie's controls placed over an SVG background. The constructor fills the boxes
 * from the year's header without disturbing the last texts shared in EstadoPrograma, and showEvent
 * redraws both pictures when the dialog appears. Confirma parses the boxes and may ask before the
 * generated year in the default climate file is replaced. It then runs the injected reorienta_
 * callback with both buttons disabled, and on success stores the surface and accepts.
 */
#include "ui/resultados/janela_parametros.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <cmath>

#include "core/conversao.h"
#include "ui/comum/figura_svg.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {

namespace {

// The question names only the opened file's name, not its folder.
std::string TextoSubstituiAnoGerado(const std::string& aberto) {
  return "O ano aberto (" + std::filesystem::path(aberto).filename().string() +
         ") será reorientado e gravado em DadosClima.met, no lugar do ano climático gerado.\n\n"
         "Se ainda não salvou o ano gerado, responda Não e use Salvar para guardar uma cópia dele antes.\n\n"
         "Substituir o ano gerado?";
}

constexpr int kLado = 2100;  // indicator pictures, twips

// Every button in the dialog is built the same way. Strong focus lets Tab reach it, and the focus
// border shows which button Enter will press.
QToolButton* Botao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica, const char* icone) {
  auto* b = new QToolButton(pai);
  b->setObjectName(nome);
  b->setText(legenda);
  b->setToolTip(dica);
  b->setIcon(QIcon(QString(":/resultados/%1.svg").arg(icone)));
  b->setIconSize(QSize(32, 32));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setCursor(Qt::PointingHandCursor);
  b->setStyleSheet("QToolButton { background: rgba(255, 255, 255, 0.9); color: rgb(0, 60, 30); border: 1px solid"
                   " rgb(0, 80, 40); border-radius: 6px; font-weight: bold; padding: 2px 8px; }"
                   "QToolButton:hover { background: white; } QToolButton:disabled { color: gray; }"
                   "QToolButton:focus { border: 2px solid rgb(0, 120, 215); }");
  b->setFocusPolicy(Qt::StrongFocus);
  b->setFixedSize(150, 44);
  return b;
}

}  // namespace

JanelaParametros::JanelaParametros(EstadoPrograma& estado, const CabecalhoAno& cabecalho, bool anoCarregado,
                                   std::shared_ptr<ServicosDialogo> servicos, Reorientacao reorienta, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      estado_(estado),
      cabecalho_(cabecalho),
      servicos_(servicos ? std::move(servicos) : std::make_shared<ServicosDialogo>()),
      reorienta_(std::move(reorienta)) {
  setObjectName("frm_alterar_parametros");
  setWindowTitle("Alterar");
  setFixedSize(420, 350);
  auto* fundo = new FiguraSvg(QStringLiteral(":/resultados/fundo_alterar.svg"), this);
  // After setFixedSize, rect() is already 420 x 350, so the background covers the whole dialog.
  fundo->setGeometry(rect());

  controles_ = new ControleSuperficie(estado_, fundo, kLado, kLado, kLado, kLado);
  controles_->Picture2()->move(40, 44);
  // Azimuth 0 faces the equator: the compass turns with the loaded year's hemisphere.
  controles_->Picture2()->DefineLatitude(static_cast<float>(cabecalho_.latitudeGraus));
  controles_->Picture3()->move(240, 44);
  controles_->tAz()->setGeometry(70, 196, 60, 26);
  controles_->udAz()->move(132, 196);
  controles_->tSlope()->setGeometry(270, 196, 60, 26);
  controles_->udSlope()->move(332, 196);
  for (auto* caixa : {controles_->tAz(), controles_->tSlope()}) caixa->setAlignment(Qt::AlignCenter);
  // The boxes open at the loaded year's surface, so changing one angle keeps the other;
  // the last texts the main window shares are left as they were until Alterar.
  if (anoCarregado) {
    // The shared texts are saved before the two setText calls and written back after them. This is
    // what keeps them unchanged until Alterar.
    const std::string ultimaInclinacao = estado_.UltimoTextoInclinacao, ultimoAzimute = estado_.UltimoTextoAzimute;
    const double azimute = cabecalho_.superficie.azimuteGraus;
    const double inclinacao = cabecalho_.superficie.inclinacaoGraus;
    // A non-finite or out-of-range header value leaves the box as ControleSuperficie set it. For
    // example, an azimuth of -37.6 shows as -38.
    if (std::isfinite(azimute) && azimute >= -180 && azimute <= 180)
      controles_->tAz()->setText(QString::number(std::lround(azimute)));
    // Only an upper bound is checked for tilt. lround rounds halves away from zero, so 22.5 shows
    // as 23.
    if (std::isfinite(inclinacao) && inclinacao <= 90)
      controles_->tSlope()->setText(QString::number(std::lround(inclinacao)));
    estado_.UltimoTextoInclinacao = ultimaInclinacao;
    estado_.UltimoTextoAzimute = ultimoAzimute;
  }

  cmd_alterar_ = Botao(fundo, "cmd_alterar", "Alterar", "Recalcula o ano climático para a nova orientação", "confirmar");
  cmd_alterar_->move(45, 286);
  cmd_alterar_->setEnabled(anoCarregado);
  cmd_cancelar_ = Botao(fundo, "cmd_cancelar", "Cancelar", "Fecha sem alterar nada", "cancelar");
  cmd_cancelar_->move(225, 286);
  connect(cmd_alterar_, &QToolButton::clicked, this, &JanelaParametros::Confirma);
  connect(cmd_cancelar_, &QToolButton::clicked, this, &QDialog::reject);
  // Tab goes from the boxes to the buttons and round again.
  setTabOrder(controles_->tAz(), controles_->tSlope());
  setTabOrder(controles_->tSlope(), cmd_alterar_);
  setTabOrder(cmd_alterar_, cmd_cancelar_);
  // Focus starts on the azimuth box, which is not a button, so Enter at once presses Alterar.
  controles_->tAz()->setFocus();

  if (auto* tela = QGuiApplication::primaryScreen()) {
    const QRect r = tela->availableGeometry();
    move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
  }
}

JanelaParametros::~JanelaParametros() = default;

// The pictures are drawn after the base show, once the dialog is visible.
void JanelaParametros::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  controles_->DesenhaAzimute();
  controles_->DesenhaInclinacao();
}

// Enter never reaches QDialog's default-button handling. A focused button is clicked, otherwise
// Alterar is, and if that target is disabled the key is just consumed.
void JanelaParametros::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
    auto* botao = qobject_cast<QAbstractButton*>(focusWidget());
    if (!botao) botao = cmd_alterar_;
    if (botao->isEnabled()) botao->click();
    evento->accept();
    return;
  }
  QDialog::keyPressEvent(evento);
}

void JanelaParametros::Confirma() {
  // Guards direct calls too, since Confirma is public, while no year is loaded.
  if (!cmd_alterar_->isEnabled()) return;
  // LeSuperficie takes the tilt text first, then the azimuth. A parse error is shown and the
  // dialog stays open.
  const auto superficie =
      LeSuperficie(controles_->tSlope()->text().toStdString(), controles_->tAz()->text().toStdString());
  if (!superficie) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Alterar", QString::fromStdString(superficie.erro()));
    return;
  }
  const std::filesystem::path destino = estado_.ArquivoClimaPadrao();
  // An opened file is re-oriented into DadosClima.met: a generated year there is only
  // replaced when the user says so (it may not have been saved).
  if (std::filesystem::path(estado_.ArquivoClima) != destino && std::filesystem::is_regular_file(destino) &&
      !servicos_->Pergunta(this, "Alterar", QString::fromStdString(TextoSubstituiAnoGerado(estado_.ArquivoClima))))
    return;

  // Both buttons are disabled while the callback runs and re-enabled whatever its result, so a
  // failure leaves the dialog usable.
  cmd_alterar_->setEnabled(false);
  cmd_cancelar_->setEnabled(false);
  // Without a callback, the change counts as done and only the new surface is kept.
  const Status feito = reorienta_ ? reorienta_(*superficie) : Sucesso();
  cmd_alterar_->setEnabled(true);
  cmd_cancelar_->setEnabled(true);
  if (!feito) {
    servicos_->Mensagem(this, ServicosDialogo::Icone::Erro, "Alterar",
                        "Não foi possível alterar a orientação da superfície.\n" + QString::fromStdString(feito.erro()));
    return;
  }
  // superficie_ changes only here, so after a failure or a cancel it keeps its previous value.
  superficie_ = *superficie;
  accept();
}

}  // namespace quorvant::ui
