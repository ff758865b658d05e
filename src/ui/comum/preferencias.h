#pragma once
// What the program remembers from one run to the next, kept with QSettings under the
// organisation "Quorvant" and the application "Quorvant 2". Each remembered value has
// its own getter and setter; a value never stored reads as empty.
#include <QByteArray>
#include <QSettings>
#include <QString>

namespace quorvant::ui {

class Preferencias {
 public:
  Preferencias();

  // The folder of the file last opened, saved or exported through a file dialog.
  QString UltimaPasta() const;
  void DefineUltimaPasta(const QString& pasta);

  // The collector surface last accepted on the main window, as its boxes show it.
  struct Superficie {
    QString inclinacao, azimute, albedo;
  };
  Superficie UltimaSuperficie() const;
  void DefineUltimaSuperficie(const Superficie& superficie);

  // The main window's geometry (QWidget::saveGeometry).
  QByteArray GeometriaPrincipal() const;
  void DefineGeometriaPrincipal(const QByteArray& geometria);

  // Forgets what the main window stored (its surface and geometry).
  void EsquecePrincipal();

  // The inputs of the "Energia FV" window last computed, as its boxes show them (empty:
  // never computed, the window's defaults).
  struct EntradasFV {
    QString potencia, modulo, montagem, perdas, eficiencia, razao, consumo, ligacao;
  };
  EntradasFV UltimasEntradasFV() const;
  void DefineUltimasEntradasFV(const EntradasFV& entradas);

 private:
  QSettings settings_;
};

}  // namespace quorvant::ui
