// The line chart: construction, curves and the paint pipeline.
#include "charts/cgraph.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "charts/cores.h"
#include "charts/superficie_qt.h"
#include "core/conversao.h"

namespace quorvant {

CGraph::CGraph(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  for (CAxis* eixo : {&m_XAxis, &m_YAxis}) {
    eixo->SetTickUnit(0);
    eixo->SetNumMinorTicks(2);
  }
  // The initial values of a new control.
  m_XAxis.SetScale(-10, 10);
  m_YAxis.SetScale(10, -10);
  m_XAxis.m_AxisLineColor = m_AxisLineColor;
  m_YAxis.m_AxisLineColor = m_AxisLineColor;
}

CGraph::~CGraph() = default;

int CGraph::IndiceCurva(const QString& nome) const {
  for (size_t i = 0; i < m_Curves.size(); ++i) {
    if (m_Curves[i].first.compare(nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  }
  return -1;
}

void CGraph::AddGraphData(std::shared_ptr<CLinCurve> Curve, const QString& strName) {
  if (!Curve || IndiceCurva(strName) >= 0) return;
  m_Curves.emplace_back(strName, std::move(Curve));
  Invalidate(false, true);
}

std::shared_ptr<CLinCurve> CGraph::GetGraphData(int16_t Index) const {
  if (Index < 1 || Index > GraphDataCount()) return nullptr;
  return m_Curves[static_cast<size_t>(Index - 1)].second;
}

void CGraph::RemoveGraphData(const QString& strName) {
  const int i = IndiceCurva(strName);
  if (i < 0) return;
  m_Curves.erase(m_Curves.begin() + i);
  Invalidate(false, true);
}

void CGraph::GetEquationParams(double& ax, double& ay, double& cx, double& cy) const {
  m_XAxis.GetEquationParams(ax, cx);
  m_YAxis.GetEquationParams(ay, cy);
}

void CGraph::Invalidate(bool bNeedPreDraw, bool bRedraw) {
  m_NeedPreDraw = bNeedPreDraw;
  if (bRedraw) PintaImagem(true);
}

void CGraph::Refresh() { PintaImagem(true); }

// ---- Painting ----

void CGraph::Pinta(SuperficieDesenho& s) {
  s.Limpa(m_BackgroundColor);
  const double largura = width() * kTwipsPorPixel;
  const double altura = height() * kTwipsPorPixel;
  CRect R;
  R.left = 200;
  R.top = 100;
  R.right = static_cast<int32_t>(ArredondaPar(largura - 200));
  R.bottom = static_cast<int32_t>(ArredondaPar(altura - 200));
  DrawChart(s, R);
  DrawCurves(s);
}

void CGraph::DrawChart(SuperficieDesenho& s, CRect R) {
  if (!(R == m_OuterRect)) {
    m_OuterRect = R;
    m_NeedPreDraw = true;
  }
  if (m_NeedPreDraw) {
    m_XAxis.SetViewPort(R.left, R.right, true);
    m_YAxis.SetViewPort(R.top, R.bottom, true);
    // Measure the room the labels and ticks take outside R; the first measurement of
    // each axis also chooses its major step for this layout.
    CRect W = R;
    m_XAxis.Draw(s, R.bottom, 60, CAxis::kAbaixo | CAxis::kRotulos, W, true);
    m_XAxis.Draw(s, R.top, 60, CAxis::kAcima | CAxis::kRotulos, W, true);
    m_YAxis.Draw(s, R.left, 60, CAxis::kEsquerda | CAxis::kRotulos, W, true);
    m_PlotRect.left = R.left + (R.left - W.left);
    m_PlotRect.top = R.top + (R.top - W.top);
    m_PlotRect.right = R.right + (R.right - W.right);
    m_PlotRect.bottom = R.bottom + (R.bottom - W.bottom);
    m_XAxis.SetViewPort(m_PlotRect.left, m_PlotRect.right, true);
    m_YAxis.SetViewPort(m_PlotRect.top, m_PlotRect.bottom, true);
    m_NeedPreDraw = false;
  }
  const CRect& P = m_PlotRect;
  CRect nada;
  s.Limpa(m_BackgroundColor);
  s.Caixa(P.left, P.top, P.right, P.bottom, m_GridBackColor, true);
  const Cor salva = s.CorFrente();
  s.DefineCorFrente(m_GridColor);
  constexpr int32_t kGrade = CAxis::kMantemPasso | CAxis::kParaDentro | CAxis::kTracosInteiros;
  m_YAxis.Draw(s, P.left, P.right - P.left, CAxis::kEsquerda | kGrade, nada, false);
  m_XAxis.Draw(s, P.bottom, P.bottom - P.top, CAxis::kAbaixo | kGrade, nada, false);
  s.DefineCorFrente(m_AxisColor);
  m_XAxis.Draw(s, P.bottom, 60, CAxis::kAbaixo | CAxis::kMantemPasso | CAxis::kRotulos, nada, false);
  m_YAxis.Draw(s, P.left, 60, CAxis::kEsquerda | CAxis::kMantemPasso | CAxis::kRotulos, nada, false);
  constexpr int32_t kMoldura = CAxis::kMantemPasso | CAxis::kRotulos | CAxis::kSoLinha;
  m_XAxis.Draw(s, P.top, 0, CAxis::kAcima | kMoldura, nada, false);
  m_YAxis.Draw(s, P.right, 0, CAxis::kDireita | kMoldura, nada, false);
  s.DefineCorFrente(salva);
}

void CGraph::DrawCurves(SuperficieDesenho& s) {
  // Curves are drawn only inside the plot area, in whole pixels.
  auto px = [](double twips, double ajuste) {
    return static_cast<int>(ArredondaPar(twips / kTwipsPorPixel + ajuste));
  };
  s.RestringeRegiaoPixels(px(m_PlotRect.left, 2), px(m_PlotRect.top, 2), px(m_PlotRect.right, 1),
                          px(m_PlotRect.bottom, 1));
  s.InicioCurvas();
  for (const auto& [nome, curva] : m_Curves) {
    try {
      curva->Draw(s, *this);
    } catch (...) {
      // A curve that fails to draw is skipped; the frame and the other curves stay.
    }
  }
  s.FimCurvas();
  s.LiberaRegiao();
}

void CGraph::PintaImagem(bool agendaTela) {
  const qreal dpr = devicePixelRatioF();
  const QSize tamanho = size();
  m_Figuras = Figuras{};
  if (tamanho.isEmpty()) {
    // Nothing to show yet; the layout still follows the control's size.
    SuperficieQt medida(nullptr, font(), QSizeF(tamanho));
    Pinta(medida);
    m_Imagem = QPixmap();
  } else {
    if (m_Imagem.size() != tamanho * dpr || m_Imagem.devicePixelRatio() != dpr) {
      m_Imagem = QPixmap(tamanho * dpr);
      m_Imagem.setDevicePixelRatio(dpr);
    }
    QPainter pintor(&m_Imagem);
    SuperficieQt superficie(&pintor, font(), QSizeF(tamanho));
    Pinta(superficie);
  }
  m_ImagemValida = true;
  if (agendaTela) update();
}

void CGraph::paintEvent(QPaintEvent*) {
  const qreal dpr = devicePixelRatioF();
  if (!m_ImagemValida || m_Imagem.size() != size() * dpr || m_Imagem.devicePixelRatio() != dpr) {
    PintaImagem(false);
  }
  QPainter pintor(this);
  pintor.drawPixmap(0, 0, m_Imagem);
  PintaFiguras(pintor);
}

void CGraph::resizeEvent(QResizeEvent*) {
  // The new size changes the drawing rectangle, which lays the plot out again.
  m_ImagemValida = false;
  m_Figuras = Figuras{};
}

void CGraph::PintaFiguras(QPainter& pintor) const {
  const Figuras& f = m_Figuras;
  auto px = [](double twips) { return std::floor(twips / kTwipsPorPixel + 0.5); };
  const double topo = px(m_PlotRect.top), base = px(m_PlotRect.bottom);
  const double esquerda = px(m_PlotRect.left), direita = px(m_PlotRect.right);
  const QColor branco(255, 255, 255);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  if (f.faixa) {
    const double a = px(std::min(f.x1, f.x2)), b = px(std::max(f.x1, f.x2));
    pintor.fillRect(QRectF(QPointF(a, topo), QPointF(b + 1, base + 1)), QColor(255, 255, 255, 70));
    pintor.setPen(QPen(branco, 1));
    pintor.drawLine(QPointF(a + 0.5, topo), QPointF(a + 0.5, base + 1));
    pintor.drawLine(QPointF(b + 0.5, topo), QPointF(b + 0.5, base + 1));
  }
  if (f.caixa) {
    const double a = px(std::min(f.x1, f.x2)), b = px(std::max(f.x1, f.x2));
    const double c = px(std::min(f.y1, f.y2)), d = px(std::max(f.y1, f.y2));
    pintor.fillRect(QRectF(QPointF(a, c), QPointF(b + 1, d + 1)), QColor(255, 255, 255, 40));
    pintor.setPen(QPen(branco, 1));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawRect(QRectF(a + 0.5, c + 0.5, b - a, d - c));
  }
  pintor.setPen(QPen(branco, 1));
  if (f.linhaVertical) {
    const double x = px(f.x) + 0.5;
    pintor.drawLine(QPointF(x, topo), QPointF(x, base + 1));
  }
  if (f.linhaHorizontal) {
    const double y = px(f.y) + 0.5;
    pintor.drawLine(QPointF(esquerda, y), QPointF(direita + 1, y));
  }
}

}  // namespace quorvant
