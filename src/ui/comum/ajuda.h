#pragma once
// The help window frm_ajuda: the picture that explains the main window's steps, a page
// on the station search and the generation models, a page on the results window, and a
// close button. Shown modally by the main window and by the results window.
#include <QDialog>

class QPushButton;
class QTabWidget;

namespace quorvant::ui {

class JanelaAjuda : public QDialog {
  Q_OBJECT
 public:
  // The page shown first: the main window's, or the results window's.
  enum class Pagina { Principal, Resultados };

  explicit JanelaAjuda(QWidget* parent = nullptr, Pagina inicial = Pagina::Principal);

  QPushButton* bCancela() const { return bCancela_; }
  QTabWidget* paginas() const { return paginas_; }

 private:
  QPushButton* bCancela_;
  QTabWidget* paginas_;
};

// The texts of the help pages beside the picture (HTML), for the window and for checks.
const char* TextoAjudaBuscaEModelos();
const char* TextoAjudaResultados();

}  // namespace quorvant::ui
