#pragma once
// A box of the manual entry with its keystroke filter.
#include <QLineEdit>

namespace quorvant::ui {

class CaixaManual : public QLineEdit {
  Q_OBJECT
 public:
  enum class Tipo {
    Valor,       // digits, the decimal point or comma, "-" and Backspace only
    Nome,        // anything but the apostrophe and the double quote
    Coordenada,  // anything
  };
  // maxDigitados: how many characters typing may leave in the box (0: no limit); text
  // written by the program is never cut.
  CaixaManual(Tipo tipo, int maxDigitados = 0, QWidget* parent = nullptr);

  // Whether a typed character passes the filter of a kind of box.
  static bool AceitaCaractere(Tipo tipo, QChar c);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  Tipo tipo_;
  int maxDigitados_;
};

}  // namespace quorvant::ui
