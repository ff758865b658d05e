#pragma once
// Moves the user between the opening window, the main window and the results window.
#include <QObject>
#include <QPointer>

#include "ui/abertura.h"
#include "ui/contexto.h"
#include "ui/principal.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {

class FluxoJanelas : public QObject {
  Q_OBJECT
 public:
  explicit FluxoJanelas(ContextoApp& contexto, QObject* parent = nullptr);

  // Runs the installer when VELTAR.ini is missing and shows the opening window.
  void Inicia();

  // Loads and shows a new main window (modal when asked from the results window).
  // False when its load ended the program.
  bool MostraPrincipal(bool modal);

  Abertura* abertura() const { return abertura_; }
  Principal* principal() const { return principal_; }
  Aguaquente* resultados() const { return resultados_; }

 private:
  void EscolherCidade();
  // The main window's unload: the results window is shown the first time only.
  void DescarregouPrincipal();

  ContextoApp& contexto_;
  QPointer<Abertura> abertura_;
  QPointer<Principal> principal_;
  QPointer<Aguaquente> resultados_;
};

}  // namespace quorvant::ui
