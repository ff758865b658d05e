#pragma once
// The twelve-month bar chart: twelve adjacent bars over a fixed scale from 0 to Maximo,
// with four scale labels, guide lines and a frame; or, after Descoisa, the empty look.
#include <QWidget>
#include <array>
#include <cstdint>

#include "charts/grafano_geometria.h"
#include "charts/superficie_desenho.h"

namespace quorvant {

class GrafAno : public QWidget {
  Q_OBJECT

 public:
  explicit GrafAno(QWidget* parent = nullptr);

  float Maximo = 0;     // value at the top of the scale
  float Minimo = 0;     // value at the bottom (0, or below 0 for values under zero)
  quorvant::Cor Cor = 0;  // bar colour (0x00BBGGRR)

  // Month position (0 ... 11) that the next Valor writes.
  void Indice(int16_t posicao) { m_Indice = posicao; }
  // Stores a value at the current position; nothing is drawn.
  void Valor(float valor);
  // Value of month 1 ... 12 (0 for any other month).
  float ValorMes(int16_t mes) const;
  // Shows the stored values (after Descoisa, all bars from zero).
  void Redesenha();
  // Shows every bar from zero.
  void desenha();
  // Clears the chart to its empty look: grey guide lines and frame only.
  void Descoisa();

  bool Desenhado() const { return m_Desenhado; }
  const std::array<float, 12>& Anteriores() const { return m_Anteriores; }
  // Geometry of the picture the chart shows, in twips.
  GeometriaGrafAno Geometria() const;

  QSize sizeHint() const override { return {145, 97}; }

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  void MontaBarras();
  void MontaVazio();
  float LarguraTwips() const;
  float AlturaTwips() const;
  // The widget's font, made smaller when needed so that the widest scale label fits the
  // left margin instead of running into the frame.
  QFont FonteRotulos() const;

  int16_t m_Indice = 0;
  std::array<float, 12> m_Valores{};
  std::array<float, 12> m_Anteriores{};
  bool m_Desenhado = true;

  // The picture the last call prepared; a paint the system asks for prepares it afresh.
  bool m_CenaPronta = false;
  bool m_CenaBarras = true;
  float m_CenaMaximoRotulos = 0;
  float m_CenaMaximoEscala = 1;
  float m_CenaMinimo = 0;
  quorvant::Cor m_CenaCor = 0;
  std::array<float, 12> m_CenaValores{};
};

}  // namespace quorvant
