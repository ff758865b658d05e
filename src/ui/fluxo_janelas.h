#pragma once
// Moves the user between the opening window, the main window and the results window.
#include <QObject>
#include <QPointer>
#include <filesystem>

#include "core/estado_programa.h"
#include "ui/abertura.h"
#include "ui/principal.h"

namespace quorvant::ui {

class FluxoJanelas : public QObject {
  Q_OBJECT
 public:
  // `pastaExecutaveis`: where the installer program lives.
  FluxoJanelas(EstadoPrograma& estado, std::filesystem::path pastaExecutaveis, QObject* parent = nullptr);

  // Runs the installer when needed and shows the opening window.
  void Inicia();

  Abertura* abertura() const { return abertura_; }
  Principal* principal() const { return principal_; }

 private:
  void EscolherCidade();

  EstadoPrograma& estado_;
  std::filesystem::path pastaExecutaveis_;
  QPointer<Abertura> abertura_;
  QPointer<Principal> principal_;
};

}  // namespace quorvant::ui
