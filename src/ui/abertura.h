#pragma once
// The opening window: a borderless picture with "choose a city" and "exit" buttons.
#include <QWidget>

class QPushButton;

namespace quorvant::ui {

class Abertura : public QWidget {
  Q_OBJECT
 public:
  explicit Abertura(QWidget* parent = nullptr);

  QPushButton* cmd_alterarcidade() const { return alterarCidade_; }
  QPushButton* cmd_sair() const { return sair_; }

 signals:
  void EscolherCidade();
  void Sair();

 private:
  QPushButton* alterarCidade_;
  QPushButton* sair_;
};

}  // namespace quorvant::ui
