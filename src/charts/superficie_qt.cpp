#include "charts/superficie_qt.h"

#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "charts/cores.h"

namespace quorvant {

namespace {

// Pixel index of a twip coordinate, and the centre of that pixel.
double Pixel(double twips) { return std::floor(twips / kTwipsPorPixel + 0.5); }
double Centro(double twips) { return Pixel(twips) + 0.5; }

// Cuts the segment p-q to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool Recorta(const QRectF& r, QPointF& p, QPointF& q) {
  const double x0 = p.x(), y0 = p.y(), dx = q.x() - x0, dy = q.y() - y0;
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t0 = 0, t1 = 1;
  auto testa = [&](double pp, double qq) {
    if (pp == 0) return qq >= 0;
    const double t = qq / pp;
    if (pp < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!testa(-dx, x0 - r.left()) || !testa(dx, r.right() - x0) || !testa(-dy, y0 - r.top()) ||
      !testa(dy, r.bottom() - y0))
    return false;
  if (t1 < 1) q = QPointF(x0 + t1 * dx, y0 + t1 * dy);
  if (t0 > 0) p = QPointF(x0 + t0 * dx, y0 + t0 * dy);
  return true;
}

}  // namespace

SuperficieQt::SuperficieQt(QPainter* painter, const QFont& fonte, QSizeF tamanho)
    : m_Painter(painter), m_Fonte(fonte), m_Metricas(fonte), m_Tamanho(tamanho) {
  if (m_Painter) {
    m_Painter->setFont(m_Fonte);
    m_Painter->setRenderHint(QPainter::Antialiasing, false);
    m_Painter->setRenderHint(QPainter::TextAntialiasing, true);
  }
}

SuperficieQt::~SuperficieQt() { DescarregaPolilinha(); }

void SuperficieQt::DefineCorFrente(Cor cor) {
  if (cor == m_Cor) return;
  DescarregaPolilinha();
  m_Cor = cor;
}

void SuperficieQt::MoveAte(double x, double y) {
  DescarregaPolilinha();
  m_X = x;
  m_Y = y;
}

double SuperficieQt::LarguraTexto(const std::string& texto) {
  return m_Metricas.horizontalAdvance(QString::fromStdString(texto)) * kTwipsPorPixel;
}

double SuperficieQt::AlturaTexto(const std::string&) { return m_Metricas.height() * kTwipsPorPixel; }

void SuperficieQt::EscreveTexto(const std::string& texto) {
  DescarregaPolilinha();
  if (!m_Painter) return;
  m_Painter->setPen(CorParaQColor(m_Cor));
  m_Painter->drawText(QPointF(Pixel(m_X), Pixel(m_Y) + m_Metricas.ascent()), QString::fromStdString(texto));
}

void SuperficieQt::Linha(double x1, double y1, double x2, double y2) {
  DescarregaPolilinha();
  m_X = x2;
  m_Y = y2;
  if (!m_Painter) return;
  m_Painter->setPen(QPen(CorParaQColor(m_Cor), 1));
  m_Painter->drawLine(QPointF(Centro(x1), Centro(y1)), QPointF(Centro(x2), Centro(y2)));
}

void SuperficieQt::LinhaAte(double x, double y) {
  if (!m_ModoCurvas) {
    Linha(m_X, m_Y, x, y);
    return;
  }
  if (m_Polilinha.empty()) m_Polilinha.emplace_back(m_X / kTwipsPorPixel, m_Y / kTwipsPorPixel);
  m_Polilinha.emplace_back(x / kTwipsPorPixel, y / kTwipsPorPixel);
  m_X = x;
  m_Y = y;
}

void SuperficieQt::Caixa(double x1, double y1, double x2, double y2, Cor cor, bool cheia) {
  DescarregaPolilinha();
  if (!m_Painter) return;
  const double l = Pixel(std::min(x1, x2)), r = Pixel(std::max(x1, x2));
  const double t = Pixel(std::min(y1, y2)), b = Pixel(std::max(y1, y2));
  if (cheia) {
    m_Painter->fillRect(QRectF(QPointF(l, t), QPointF(r + 1, b + 1)), CorParaQColor(cor));
  } else {
    m_Painter->setPen(QPen(CorParaQColor(cor), 1));
    m_Painter->setBrush(Qt::NoBrush);
    m_Painter->drawRect(QRectF(l + 0.5, t + 0.5, r - l, b - t));
  }
}

void SuperficieQt::Limpa(Cor cor) {
  DescarregaPolilinha();
  if (m_Painter) m_Painter->fillRect(QRectF(QPointF(0, 0), m_Tamanho), CorParaQColor(cor));
}

void SuperficieQt::RestringeRegiaoPixels(int esquerda, int topo, int direita, int base) {
  DescarregaPolilinha();
  m_Recorte = true;
  m_RegiaoRecorte = QRectF(esquerda, topo, std::max(0, direita - esquerda), std::max(0, base - topo));
  if (m_Painter) m_Painter->setClipRect(m_RegiaoRecorte);
}

void SuperficieQt::LiberaRegiao() {
  DescarregaPolilinha();
  m_Recorte = false;
  if (m_Painter) m_Painter->setClipping(false);
}

void SuperficieQt::InicioCurvas() {
  DescarregaPolilinha();
  m_ModoCurvas = true;
  if (m_Painter) m_Painter->setRenderHint(QPainter::Antialiasing, true);
}

void SuperficieQt::FimCurvas() {
  DescarregaPolilinha();
  m_ModoCurvas = false;
  if (m_Painter) m_Painter->setRenderHint(QPainter::Antialiasing, false);
}

void SuperficieQt::DescarregaPolilinha() {
  if (m_Polilinha.size() < 2 || !m_Painter) {
    m_Polilinha.clear();
    return;
  }
  // A cosmetic pen of one device pixel keeps Qt on its fast line rasteriser.
  QPen caneta(CorParaQColor(m_Cor), m_EspessuraCurvas);
  caneta.setCosmetic(true);
  m_Painter->setPen(caneta);

  // Only the parts inside the visible region (with a margin for the pen) are drawn.
  const QRectF area = m_Recorte ? m_RegiaoRecorte : QRectF(QPointF(0, 0), m_Tamanho);
  const QRectF limite = area.adjusted(-4, -4, 4, 4);
  m_Trecho.clear();
  for (size_t i = 1; i < m_Polilinha.size(); ++i) {
    QPointF p = m_Polilinha[i - 1], q = m_Polilinha[i];
    if (!Recorta(limite, p, q)) {
      DesenhaTrecho(m_Trecho);
      continue;
    }
    if (m_Trecho.empty() || m_Trecho.back() != p) {
      DesenhaTrecho(m_Trecho);
      m_Trecho.push_back(p);
    }
    m_Trecho.push_back(q);
  }
  DesenhaTrecho(m_Trecho);
  m_Polilinha.clear();
}

void SuperficieQt::DesenhaTrecho(std::vector<QPointF>& trecho) {
  if (trecho.size() >= 2) {
    // Within one device pixel column a run of points draws the same as its first, lowest,
    // highest and last point.
    const double escala = m_Painter->device() ? m_Painter->device()->devicePixelRatioF() : 1.0;
    m_Reduzido.clear();
    size_t i = 0;
    while (i < trecho.size()) {
      const double coluna = std::floor(trecho[i].x() * escala);
      size_t j = i + 1;
      size_t menor = i, maior = i;
      while (j < trecho.size() && std::floor(trecho[j].x() * escala) == coluna) {
        if (trecho[j].y() < trecho[menor].y()) menor = j;
        if (trecho[j].y() > trecho[maior].y()) maior = j;
        ++j;
      }
      if (j - i <= 4) {
        m_Reduzido.insert(m_Reduzido.end(), trecho.begin() + static_cast<long>(i), trecho.begin() + static_cast<long>(j));
      } else {
        m_Reduzido.push_back(trecho[i]);
        m_Reduzido.push_back(trecho[std::min(menor, maior)]);
        m_Reduzido.push_back(trecho[std::max(menor, maior)]);
        m_Reduzido.push_back(trecho[j - 1]);
      }
      i = j;
    }
    m_Painter->drawPolyline(m_Reduzido.data(), static_cast<int>(m_Reduzido.size()));
  }
  trecho.clear();
}

}  // namespace quorvant
