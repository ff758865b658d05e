#pragma once
// The help window frm_ajuda: one picture that explains the program, and a close button.
// Shown modally by the main window and by the results window.
#include <QDialog>

class QPushButton;

namespace quorvant::ui {

class FrmAjuda : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAjuda(QWidget* parent = nullptr);

  QPushButton* bCancela() const { return bCancela_; }

 private:
  QPushButton* bCancela_;
};

}  // namespace quorvant::ui
