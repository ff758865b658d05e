// Mouse modes of the line chart: band zoom, box zoom, pan and value reading, and the
// programmatic zoom, pan and crosshair.
#include <QMenu>
#include <QMouseEvent>
#include <cmath>

#include "charts/cgraph.h"
#include "charts/cursores.h"
#include "charts/graph_options.h"
#include "charts/superficie_qt.h"
#include "core/conversao.h"

namespace quorvant {

namespace {

constexpr float kSemCursor = -1000;  // no crosshair stands on the chart
constexpr double kLimiarArrasto = 100;  // twips a pan must exceed before the plot follows

int BotaoVB(Qt::MouseButtons botoes) {
  int b = 0;
  if (botoes & Qt::LeftButton) b |= 1;
  if (botoes & Qt::RightButton) b |= 2;
  if (botoes & Qt::MiddleButton) b |= 4;
  return b;
}

int ShiftVB(Qt::KeyboardModifiers teclas) {
  int s = 0;
  if (teclas & Qt::ShiftModifier) s |= 1;
  if (teclas & Qt::ControlModifier) s |= 2;
  if (teclas & Qt::AltModifier) s |= 4;
  return s;
}

}  // namespace

GraphOptions* CGraph::Opcoes() {
  if (!m_Opcoes) {
    m_Opcoes = new GraphOptions(this);
    m_Opcoes->SetGraph(this);
  }
  return m_Opcoes;
}

void CGraph::SetMouseState(int32_t state) {
  m_MouseState = state;
  const qreal dpr = devicePixelRatioF();
  switch (state) {
    case kNenhum: setCursor(Qt::ArrowCursor); break;
    case kZoomFaixa: setCursor(CursorFigura(FiguraGrafico::curXZoom, dpr)); break;
    case kArrastar: setCursor(CursorFigura(FiguraGrafico::ImgFechada, dpr)); break;
    case kZoomCaixa: setCursor(CursorFigura(FiguraGrafico::curZoom, dpr)); break;
    case kLeituraValor: setCursor(CursorFigura(FiguraGrafico::curPointer, dpr)); break;
    default: break;  // dragging values keep the pointer
  }
  emit MudouModoMouse(state);
}

void CGraph::DesfazZoom() {
  AplicaEscalaX(nullptr);
  AplicaEscalaY(nullptr);
  Invalidate(true, true);
  double esquerda, direita, topo, base;
  m_XAxis.GetScale(esquerda, direita);
  m_YAxis.GetScale(topo, base);
  emit OnMoved(esquerda, topo, direita, base);
}

void CGraph::Zoom(double dFactor) {
  if (dFactor == 0) return;
  m_XAxis.Zoom(dFactor);
  m_YAxis.Zoom(dFactor);
  Invalidate(true, true);
}

void CGraph::ZoomScale(double dHorizontalFactor, double dVerticalFactor) {
  if (dHorizontalFactor != 0) m_XAxis.Zoom(dHorizontalFactor);
  if (dVerticalFactor != 0) m_YAxis.Zoom(dVerticalFactor);
  Invalidate(true, true);
}

void CGraph::MoveScale(double X, double Y) {
  m_XAxis.MoveScale(X);
  m_YAxis.MoveScale(Y);
  Invalidate(true, true);
}

void CGraph::TrackPointD(int16_t Index, double X) {
  // The crosshair at (m_CurX, m_CurY) is taken away first, then put where asked.
  m_Figuras.linhaVertical = m_Figuras.linhaHorizontal = false;
  if (Index == 0 && X == 0) {
    m_CurX = m_CurY = kSemCursor;
    update();
    return;
  }
  double ax, ay, cx, cy;
  GetEquationParams(ax, ay, cx, cy);
  m_CurX = static_cast<float>(X * ax + cx);
  if (const auto curva = GetGraphData(Index)) {
    double r;
    if (curva->GetY(X, r)) m_CurY = static_cast<float>(r * ay + cy);
    m_Figuras.linhaVertical = m_Figuras.linhaHorizontal = true;
    m_Figuras.x = m_CurX;
    m_Figuras.y = m_CurY;
  }
  update();
}

void CGraph::mousePressEvent(QMouseEvent* evento) {
  const QPointF p = evento->position() * kTwipsPorPixel;
  TrataMouseDown(BotaoVB(evento->button()), ShiftVB(evento->modifiers()), static_cast<float>(p.x()),
                 static_cast<float>(p.y()));
}

void CGraph::mouseMoveEvent(QMouseEvent* evento) {
  const QPointF p = evento->position() * kTwipsPorPixel;
  TrataMouseMove(BotaoVB(evento->buttons()), ShiftVB(evento->modifiers()), static_cast<float>(p.x()),
                 static_cast<float>(p.y()));
}

void CGraph::mouseReleaseEvent(QMouseEvent* evento) {
  const QPointF p = evento->position() * kTwipsPorPixel;
  TrataMouseUp(BotaoVB(evento->button()), ShiftVB(evento->modifiers()), static_cast<float>(p.x()),
               static_cast<float>(p.y()));
}

void CGraph::TrataMouseDown(int Button, int, float X, float Y) {
  if (Button == 2) {
    Opcoes()->Menu()->exec(mapToGlobal(QPointF(X / kTwipsPorPixel, Y / kTwipsPorPixel).toPoint()));
    Invalidate(true, true);
    return;
  }
  m_DownX = m_CurX = X;
  m_DownY = m_CurY = Y;
  switch (m_MouseState) {
    case kLeituraValor:
      if (m_Curves.empty()) return;
      m_MouseState = 8;
      break;
    case kZoomFaixa:
    case kArrastar:
    case kZoomCaixa:
      ++m_MouseState;
      break;
    default:
      break;
  }
  Invalidate(true, true);
  // The cursor line of value reading stands on the freshly painted chart.
  if (m_MouseState == 8) {
    m_Figuras.linhaVertical = true;
    m_Figuras.x = X;
    update();
  }
}

void CGraph::TrataMouseMove(int Button, int, float X, float Y) {
  double ax, ay, cx, cy;
  GetEquationParams(ax, ay, cx, cy);
  switch (m_MouseState) {
    case 2:
      m_CurX = X;
      m_CurY = Y;
      m_Figuras.faixa = true;
      m_Figuras.x1 = m_DownX;
      m_Figuras.x2 = X;
      update();
      break;
    case 4:
      if (std::fabs(X - m_CurX) > kLimiarArrasto) {
        m_XAxis.MoveScale((X - m_CurX) / ax);
        m_CurX = X;
      }
      if (std::fabs(Y - m_CurY) > kLimiarArrasto) {
        m_YAxis.MoveScale((Y - m_CurY) / ay);
        m_CurY = Y;
      }
      Invalidate(true, true);
      break;
    case 6:
      m_CurX = X;
      m_CurY = Y;
      m_Figuras.caixa = true;
      m_Figuras.x1 = m_DownX;
      m_Figuras.y1 = m_DownY;
      m_Figuras.x2 = X;
      m_Figuras.y2 = Y;
      update();
      break;
    case 8: {
      if (m_Curves.empty() || !(Button & 1)) break;
      const double v = (X - cx) / ax;
      m_TrackedCurve = GraphDataCount();
      int32_t melhor = 65000;
      int proxima = 0;
      int32_t linha = 0;
      double r = 0;
      for (size_t i = 0; i < m_Curves.size(); ++i) {
        if (!m_Curves[i].second->GetY(v, r)) continue;
        const double distancia = std::fabs(r * ay + cy - Y);
        if (distancia < melhor) {
          melhor = static_cast<int32_t>(ArredondaPar(distancia));
          linha = static_cast<int32_t>(ArredondaPar(r * ay + cy));
          proxima = static_cast<int>(i) + 1;
        }
      }
      m_CurX = X;
      m_CurY = static_cast<float>(linha);
      m_Figuras.linhaVertical = true;
      m_Figuras.x = X;
      update();
      emit OnTrackPoint(proxima, v, r);
      break;
    }
    default:
      break;
  }
}

void CGraph::TrataMouseUp(int Button, int Shift, float X, float Y) {
  double ax, ay, cx, cy;
  GetEquationParams(ax, ay, cx, cy);
  // Order the corners: X and Y become the larger coordinates.
  if (m_DownX > X) {
    const float antigo = m_DownX;
    m_DownX = static_cast<float>(ArredondaPar(X));
    X = antigo;
  }
  if (m_DownY > Y) {
    const float antigo = m_DownY;
    m_DownY = static_cast<float>(ArredondaPar(Y));
    Y = antigo;
  }
  const int32_t modo = m_MouseState;
  switch (modo) {
    case 2:
      m_XAxis.SetScale((m_DownX - cx) / ax, (X - cx) / ax);
      m_MouseState = kZoomFaixa;
      break;
    case 4:
      m_MouseState = kArrastar;
      break;
    case 6:
      m_XAxis.SetScale((m_DownX - cx) / ax, (X - cx) / ax);
      m_YAxis.SetScale((m_DownY - cy) / ay, (Y - cy) / ay);
      m_MouseState = kZoomCaixa;
      break;
    case 8:
      if (m_Curves.empty()) return;
      m_CurX = m_CurY = kSemCursor;
      m_MouseState = kLeituraValor;
      break;
    default:
      break;
  }
  if (modo == 2 || modo == 4 || modo == 6) {
    double esquerda, direita, topo, base;
    m_XAxis.GetScale(esquerda, direita);
    m_YAxis.GetScale(topo, base);
    emit OnMoved(esquerda, topo, direita, base);
  }
  // The repaint also clears every cursor figure.
  Invalidate(true, true);
  emit MouseUp(Button, Shift, X, Y);
}

}  // namespace quorvant
