#include "charts/clincurve.h"

namespace quorvant {

void CLinCurve::AllocateSizeToPoints(int32_t Size) {
  m_Points.assign(Size > 0 ? static_cast<size_t>(Size) : 1, CurvePoint{});
  m_Size = Size > 0 ? Size : 0;
}

bool CLinCurve::SetPoint(int32_t Index, double X, double Y, bool bInverse) {
  if (Index < 0 || static_cast<size_t>(Index) >= m_Points.size()) return false;
  m_Points[static_cast<size_t>(Index)] = bInverse ? CurvePoint{Y, X} : CurvePoint{X, Y};
  return true;
}

bool CLinCurve::GetPoint(int32_t Index, double& X, double& Y, bool bInverse) const {
  X = Y = 0;
  if (!IsReady() || Index < 0 || Index >= m_Size) return false;
  const CurvePoint& p = m_Points[static_cast<size_t>(Index)];
  X = bInverse ? p.y : p.x;
  Y = bInverse ? p.x : p.y;
  return true;
}

int32_t CLinCurve::FindNearest(double v, bool bInverse) const {
  const int32_t n = m_Size;
  double a0, an, outro;
  if (n <= 0 || !GetPoint(0, a0, outro, bInverse) || !GetPoint(n - 1, an, outro, bInverse)) return -2;
  if ((a0 < an && v < a0) || (an < a0 && v > a0)) return -1;
  if ((a0 < an && v > an) || (an < a0 && v < an)) return n - 1;
  if (v == a0) return 0;
  if (v == an) return n - 2;
  auto abscissa = [&](int32_t i) {
    const CurvePoint& p = m_Points[static_cast<size_t>(i)];
    return bInverse ? p.y : p.x;
  };
  for (int32_t i = 0; i <= n - 2; ++i) {
    const double a = abscissa(i);
    const double b = abscissa(i + 1);
    if (v == a || v == b || (a < v && v < b) || (b < v && v < a)) return i;
  }
  return n - 1;
}

bool CLinCurve::GetXYValue(double xy, double& Result, bool bYValue) const {
  Result = 0;
  if (!IsReady()) return false;
  const int32_t i = FindNearest(xy, bYValue);
  if (i == -2) return false;
  const int32_t n = m_Size;
  const int32_t primeiro = i < 0 ? 0 : (i >= n - 1 ? n - 2 : i);
  double a, ya, b, yb;
  GetPoint(primeiro, a, ya, bYValue);
  GetPoint(primeiro + 1, b, yb, bYValue);
  if (a == b) {
    Result = (ya + yb) / 2;
    return false;
  }
  const double inclinacao = (yb - ya) / (b - a);
  Result = xy * inclinacao + (ya - inclinacao * a);
  return true;
}

void CLinCurve::Draw(SuperficieDesenho& DC, const MapeamentoGrafico& Graph) const {
  double ax, ay, cx, cy;
  Graph.GetEquationParams(ax, ay, cx, cy);
  const Cor salva = DC.CorFrente();
  DC.DefineCorFrente(Color);
  double x0, y0;
  if (GetPoint(0, x0, y0)) {
    DC.MoveAte(cx + ax * x0, cy + ay * y0);
    for (const CurvePoint& p : m_Points) DC.LinhaAte(cx + ax * p.x, cy + ay * p.y);
  }
  DC.DefineCorFrente(salva);
}

}  // namespace quorvant
