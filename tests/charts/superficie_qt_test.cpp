// The Qt drawing surface: curves cut to the visible region and thinned per pixel column
// cover the same pixels as the plain polyline through every point.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "aplicacao_teste.h"
#include "charts/superficie_qt.h"

namespace quorvant {
namespace {

constexpr int kLargura = 400, kAltura = 200;

// A dense curve: 8760 points across the image, in twips, partly beyond its edges.
std::vector<QPointF> CurvaDensa() {
  std::vector<QPointF> pontos;
  for (int i = 0; i < 8760; ++i) {
    const double x = -40 + i * (kLargura + 80) / 8760.0;
    const double y = 100 + 90 * std::sin(i * 0.26) * std::cos(i * 0.0021) + (i % 24 < 8 ? 60 : 0);
    pontos.emplace_back(x * kTwipsPorPixel, y * kTwipsPorPixel);
  }
  return pontos;
}

QImage Vazia() {
  QImage imagem(kLargura, kAltura, QImage::Format_ARGB32_Premultiplied);
  imagem.fill(Qt::black);
  return imagem;
}

int PixelsAcesos(const QImage& a) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += qGray(a.pixel(x, y)) > 40;
  return n;
}

TEST(SuperficieQt, CurvaReduzidaCobreOsMesmosPixels) {
  teste::AplicacaoTeste();
  const auto pontos = CurvaDensa();

  QImage pelaSuperficie = Vazia();
  {
    QPainter pintor(&pelaSuperficie);
    SuperficieQt s(&pintor, QFont(), QSizeF(kLargura, kAltura));
    s.RestringeRegiaoPixels(20, 10, 380, 190);
    s.InicioCurvas();
    s.DefineCorFrente(0xFFFFFF);
    s.MoveAte(pontos[0].x(), pontos[0].y());
    for (const QPointF& p : pontos) s.LinhaAte(p.x(), p.y());
    s.FimCurvas();
  }

  QImage direta = Vazia();
  {
    QPainter pintor(&direta);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setClipRect(QRect(20, 10, 360, 180));
    QPen caneta(Qt::white, 1);
    caneta.setCosmetic(true);
    pintor.setPen(caneta);
    std::vector<QPointF> px;
    for (const QPointF& p : pontos) px.emplace_back(p / kTwipsPorPixel);
    pintor.drawPolyline(px.data(), static_cast<int>(px.size()));
  }

  int diferentes = 0;
  for (int y = 0; y < kAltura; ++y)
    for (int x = 0; x < kLargura; ++x) diferentes += (qGray(pelaSuperficie.pixel(x, y)) > 40) != (qGray(direta.pixel(x, y)) > 40);
  const int acesos = PixelsAcesos(direta);
  ASSERT_GT(acesos, 5000);
  EXPECT_LT(diferentes, acesos / 1000) << diferentes << " of " << acesos;
  // Nothing outside the visible region.
  EXPECT_EQ(qGray(pelaSuperficie.pixel(5, 100)), 0);
  EXPECT_EQ(qGray(pelaSuperficie.pixel(390, 100)), 0);
}

TEST(SuperficieQt, CoordenadasEnormesNaoDesenhamForaDaRegiao) {
  teste::AplicacaoTeste();
  QImage imagem = Vazia();
  QPainter pintor(&imagem);
  SuperficieQt s(&pintor, QFont(), QSizeF(kLargura, kAltura));
  s.RestringeRegiaoPixels(0, 0, kLargura, kAltura);
  s.InicioCurvas();
  s.DefineCorFrente(0xFFFFFF);
  s.MoveAte(-1e15, 1500);
  s.LinhaAte(3000, 1500);     // from far left to x = 200 px, y = 100 px
  s.LinhaAte(3000, 1e300);    // straight down and out
  s.LinhaAte(NAN, 0);         // no line to a point without a value
  s.LinhaAte(1500, 750);
  s.FimCurvas();
  pintor.end();
  EXPECT_GT(qGray(imagem.pixel(100, 100)), 100);
  EXPECT_GT(qGray(imagem.pixel(200, 150)), 100);
}

}  // namespace
}  // namespace quorvant
