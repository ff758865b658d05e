#pragma once
// The tilt and azimuth boxes with their up-downs and indicator pictures, and the rules
// that validate, restore and mirror them. Shared by the main window and the
// change-parameters dialog; the main window reacts to the accepted-change signals.
#include <QObject>

#include "estado/estado_programa.h"
#include "ui/superficie/caixa_superficie.h"
#include "ui/superficie/indicadores.h"
#include "ui/superficie/updown.h"

namespace quorvant::ui {

class ControleSuperficie : public QObject {
  Q_OBJECT
 public:
  // Creates tSlope ("45"), udSlope (0..90), tAz ("0"), udAz (−180..180) and the two
  // indicator pictures of the given twip sizes, all parented to `pai`.
  ControleSuperficie(EstadoPrograma& estado, QWidget* pai, int larguraInclinacaoTwips, int alturaInclinacaoTwips,
                     int larguraAzimuteTwips, int alturaAzimuteTwips);

  CaixaSuperficieEdit* tSlope() const { return tSlope_; }
  UpDown* udSlope() const { return udSlope_; }
  IndicadorAngulo* Picture3() const { return picture3_; }
  CaixaSuperficieEdit* tAz() const { return tAz_; }
  UpDown* udAz() const { return udAz_; }
  IndicadorAngulo* Picture2() const { return picture2_; }

  // Write the up-down's value into the box and redraw the indicator line.
  void DesenhaInclinacao();
  void DesenhaAzimute();

 signals:
  // A tilt or azimuth text passed validation and was stored as the last accepted text;
  // `valor` is its number in degrees. Emitted before the up-down follows the box.
  void inclinacaoAceita(double valor);
  void azimuteAceito(double valor);

 private:
  void MudouInclinacao();
  void MudouAzimute();
  // Puts `texto` into the box unless it is already there (a change to the same text
  // raises no change event).
  static void Restaura(QLineEdit* caixa, const QString& texto);

  EstadoPrograma& estado_;
  CaixaSuperficieEdit* tSlope_;
  UpDown* udSlope_;
  IndicadorAngulo* picture3_;
  CaixaSuperficieEdit* tAz_;
  UpDown* udAz_;
  IndicadorAngulo* picture2_;
};

}  // namespace quorvant::ui
