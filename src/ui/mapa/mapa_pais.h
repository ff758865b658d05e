#pragma once
// The country map pbMapa: the picture of Brazil with one red marker per state. A hover
// over a marker names the state.
#include <QImage>
#include <QSvgRenderer>
#include <filesystem>

#include "sites/estados.h"
#include "ui/mapa/quadro_mapa.h"

namespace quorvant::ui {

class MapaPais : public QuadroMapa {
  Q_OBJECT
 public:
  explicit MapaPais(QWidget* parent = nullptr);

  // The regions whose markers are drawn (owned by the main window).
  void DefineEstados(const Estados* estados);
  // The picture of the program folder (Figuras/Brasil.png); without it the bundled
  // outline of the country is shown.
  void DefineFigura(const std::filesystem::path& figura);

 protected:
  bool event(QEvent* e) override;
  void DesenhaFundo(QPainter& p) override;
  void DesenhaMarcadores(QPainter& p) override;

 private:
  const Estados* estados_ = nullptr;
  QSvgRenderer fundo_;
  QImage figura_;
};

// Two-letter abbreviation of a state's name ("Rio Grande do Sul" → "RS"); empty when
// the name is not one of the 26 states.
QString SiglaEstado(const QString& nome);

}  // namespace quorvant::ui
