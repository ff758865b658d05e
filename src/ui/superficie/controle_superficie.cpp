/*
 * Keeps the tilt and azimuth boxes, their up-down spinners and their angle pictures in step. When
 * a box's text changes, the new text is checked. Out-of-range or non-numeric text is restored to
 * the last accepted text kept in `estado_`. The value is then announced, and the spinner is moved
 * to the rounded value. When a spinner changes, it writes its value into the box, which runs that
 * same check again.
 */
#include "ui/superficie/controle_superficie.h"

#include "core/conversao.h"
#include "surface/entradas_superficie.h"

namespace quorvant::ui {

namespace {

// Parses the box text with `ConverteNumero`; `Numero` says whether that text counts as a number.
double Valor(const QLineEdit* caixa) { return ConverteNumero(caixa->text().toStdString()); }
bool Numero(const QLineEdit* caixa) { return EhNumero(caixa->text().toStdString()); }

}  // namespace

ControleSuperficie::ControleSuperficie(EstadoPrograma& estado, QWidget* pai, int larguraInclinacaoTwips,
                                       int alturaInclinacaoTwips, int larguraAzimuteTwips, int alturaAzimuteTwips)
    : QObject(pai), estado_(estado) {
  // The tilt starts at 45 and its spinner runs from 0 to 90.
  tSlope_ = new CaixaSuperficieEdit(CaixaSuperficie::Inclinacao, "45", pai);
  tSlope_->setObjectName("tSlope");
  tSlope_->setToolTip("Ângulo sugerido");
  udSlope_ = new UpDown(0, 90, 45, pai);
  udSlope_->setObjectName("udSlope");
  picture3_ = new IndicadorAngulo(IndicadorAngulo::Tipo::Inclinacao, larguraInclinacaoTwips, alturaInclinacaoTwips, pai);
  tAz_ = new CaixaSuperficieEdit(CaixaSuperficie::Azimute, "0", pai);
  tAz_->setObjectName("tAz");
  // The azimuth starts at 0 and its spinner runs from -180 to 180.
  udAz_ = new UpDown(-180, 180, 0, pai);
  udAz_->setObjectName("udAz");
  picture2_ = new IndicadorAngulo(IndicadorAngulo::Tipo::Azimute, larguraAzimuteTwips, alturaAzimuteTwips, pai);
  for (auto* caixa : {tSlope_, tAz_})
    caixa->setStyleSheet("QLineEdit { color: white; background: rgb(0, 100, 60); font-weight: bold; }");

  connect(tSlope_, &QLineEdit::textChanged, this, &ControleSuperficie::MudouInclinacao);
  connect(tAz_, &QLineEdit::textChanged, this, &ControleSuperficie::MudouAzimute);
  connect(tAz_, &QLineEdit::editingFinished, this, [this] {
    // A lone minus left when editing ends is replaced by the last accepted azimuth.
    if (tAz_->text().trimmed() == "-") Restaura(tAz_, QString::fromStdString(estado_.UltimoTextoAzimute).trimmed());
  });
  connect(udSlope_, &UpDown::valueChanged, this, [this] {
    // Setting the text fires `textChanged`, so the spinner's value also goes through
    // `MudouInclinacao`.
    tSlope_->setText(QString::number(udSlope_->value()));
    DesenhaInclinacao();
  });
  connect(udAz_, &UpDown::valueChanged, this, [this] {
    tAz_->setText(QString::number(udAz_->value()));
    DesenhaAzimute();
  });
}

void ControleSuperficie::Restaura(QLineEdit* caixa, const QString& texto) {
  // Writes only when the text differs, so restoring a text that is already shown causes no further
  // change signal.
  if (caixa->text() != texto) caixa->setText(texto);
}

void ControleSuperficie::DesenhaInclinacao() {
  tSlope_->setText(QString::number(udSlope_->value()));
  picture3_->Desenha(udSlope_->value());
}

void ControleSuperficie::DesenhaAzimute() {
  tAz_->setText(QString::number(udAz_->value()));
  picture2_->Desenha(udAz_->value());
}

// Each restore re-enters this handler through the box's change signal and is handled
// in full before the next test, which reads the box afresh.
void ControleSuperficie::MudouInclinacao() {
  const QString ultimo = QString::fromStdString(estado_.UltimoTextoInclinacao);
  // For example, typing "95" fails the first test and brings back the last accepted tilt. The next
  // tests then read the restored text.
  if (Valor(tSlope_) > 90) Restaura(tSlope_, ultimo);
  if (Valor(tSlope_) < 0) Restaura(tSlope_, ultimo);
  // A restored non-number is trimmed, unlike the range restores above it.
  if (!Numero(tSlope_)) Restaura(tSlope_, ultimo.trimmed());
  const QString texto = tSlope_->text();
  estado_.UltimoTextoInclinacao = TextoFixo5(texto.toStdString());
  emit inclinacaoAceita(Valor(tSlope_));
  if (Numero(tSlope_) && tSlope_->text() != "-") {
    // The spinner takes the integer produced by `ArredondaPar`, so a typed 30.7 moves it to an
    // integer near that value.
    udSlope_->setValue(static_cast<int>(ArredondaPar(Valor(tSlope_))));
    DesenhaAzimute();
  }
}

void ControleSuperficie::MudouAzimute() {
  // A minus typed over the selected text (as after Tab) starts a western azimuth: the box
  // waits for its digits, and a lone minus left behind is restored when editing ends.
  if (tAz_->text().trimmed() == "-" && tAz_->isModified()) return;
  const QString ultimo = QString::fromStdString(estado_.UltimoTextoAzimute).trimmed();
  // The same three tests as for the tilt, with -180..180 as the range.
  if (Valor(tAz_) > 180) Restaura(tAz_, ultimo);
  if (Valor(tAz_) < -180) Restaura(tAz_, ultimo);
  if (!Numero(tAz_)) Restaura(tAz_, ultimo);
  estado_.UltimoTextoAzimute = TextoFixo5(tAz_->text().toStdString());
  emit azimuteAceito(Valor(tAz_));
  if (Numero(tAz_) && tAz_->text() != "-") {
    udAz_->setValue(static_cast<int>(ArredondaPar(Valor(tAz_))));
    DesenhaAzimute();
  }
}

}  // namespace quorvant::ui
