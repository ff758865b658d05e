#pragma once
// What the program remembers from one run to the next, kept with QSettings under the
// organisation "Quorvant" and the application "Quorvant 2". Each remembered value has
// its own getter and setter; a value never stored reads as empty.
#include <QSettings>
#include <QString>

namespace quorvant::ui {

class Preferencias {
 public:
  Preferencias();

  // The folder of the file last opened, saved or exported through a file dialog.
  QString UltimaPasta() const;
  void DefineUltimaPasta(const QString& pasta);

 private:
  QSettings settings_;
};

}  // namespace quorvant::ui
