#pragma once
// The drawing surface on a QPainter. Coordinates come in twips and are drawn at 15 twips
// per pixel; frame lines and boxes snap to whole pixels so they stay crisp, curves are
// smoothed and batched into polylines, cut to the visible region and thinned to a few
// points per pixel column (which keeps their look while drawing far fewer segments).
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "charts/superficie_desenho.h"

class QPainter;

namespace quorvant {

inline constexpr double kTwipsPorPixel = 15;

class SuperficieQt : public SuperficieDesenho {
 public:
  // painter may be null: the surface then only measures text and draws nothing.
  // tamanho is the logical size of the painted area in pixels.
  SuperficieQt(QPainter* painter, const QFont& fonte, QSizeF tamanho);
  ~SuperficieQt() override;

  Cor CorFrente() const override { return m_Cor; }
  void DefineCorFrente(Cor cor) override;
  void MoveAte(double x, double y) override;
  double PosicaoX() const override { return m_X; }
  double PosicaoY() const override { return m_Y; }
  double LarguraTexto(const std::string& texto) override;
  double AlturaTexto(const std::string& texto) override;
  void EscreveTexto(const std::string& texto) override;
  void Linha(double x1, double y1, double x2, double y2) override;
  void LinhaAte(double x, double y) override;
  void Caixa(double x1, double y1, double x2, double y2, Cor cor, bool cheia) override;
  void Limpa(Cor cor) override;
  void RestringeRegiaoPixels(int esquerda, int topo, int direita, int base) override;
  void LiberaRegiao() override;
  void InicioCurvas() override;
  void FimCurvas() override;


 private:
  void DescarregaPolilinha();
  void DesenhaTrecho(std::vector<QPointF>& trecho);

  QPainter* m_Painter;
  QFont m_Fonte;
  QFontMetricsF m_Metricas;
  QSizeF m_Tamanho;
  Cor m_Cor = 0;
  double m_X = 0;
  double m_Y = 0;
  bool m_ModoCurvas = false;
  double m_EspessuraCurvas = 1.0;  // device pixels
  bool m_Recorte = false;
  QRectF m_RegiaoRecorte;
  std::vector<QPointF> m_Polilinha;  // pending curve points, in pixels
  std::vector<QPointF> m_Trecho;     // scratch buffers reused between polylines
  std::vector<QPointF> m_Reduzido;
};

}  // namespace quorvant
