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
  // A generation wrote a year: the results window shows it, at once when it is open,
  // else when the main window unloads.
  void RecebeAno(const QString& arquivo);
  // The main window's unload: the results window is shown the first time only, on the
  // year just generated or else on ArquivoClima (an earlier run's year).
  void DescarregouPrincipal();

  ContextoApp& contexto_;
  QPointer<Abertura> abertura_;
  QPointer<Principal> principal_;
  QPointer<Aguaquente> resultados_;
  QString anoRecebido_;  // the year generated before the results window opened
};

}  // namespace quorvant::ui
