#pragma once
// The map of one state (mapa): the state's picture with one marker per station (yellow
// complete, red incomplete) and the cyan cross of the last pick.
#include <QImage>
#include <optional>

#include "estado/estado_programa.h"
#include "sites/estados.h"
#include "ui/mapa/quadro_mapa.h"

namespace quorvant::ui {

class MapaEstado : public QuadroMapa {
  Q_OBJECT
 public:
  explicit MapaEstado(const EstadoPrograma& estado, QWidget* parent = nullptr);

  // Loads the state's picture and takes its view. False when the picture cannot be read.
  // The region is read again at every paint (its Cidades follows the station list).
  bool Abre(const InfEstados* estado, const std::filesystem::path& figura);

  // Draws the pick cross at a map point (the marker timer's tick), or removes it.
  void MostraCruz(PontoMapa ponto);
  void ApagaCruz();
  std::optional<PontoMapa> cruz() const { return cruz_; }

 protected:
  bool event(QEvent* e) override;
  void DesenhaFundo(QPainter& p) override;
  void DesenhaMarcadores(QPainter& p) override;

 private:
  const EstadoPrograma& estado_;
  const InfEstados* aberto_ = nullptr;
  QImage figura_;
  std::optional<PontoMapa> cruz_;
};

}  // namespace quorvant::ui
