#pragma once
// One curve of the line chart: an ordered array of (x, y) points drawn as a polyline,
// with linear interpolation between points and extrapolation beyond the ends.
#include <cstdint>
#include <vector>

#include "charts/superficie_desenho.h"

namespace quorvant {

struct CurvePoint {
  double x = 0;
  double y = 0;
};

// The chart's mapping from values to device positions: (x, y) is drawn at (ax*x + cx, ay*y + cy).
class MapeamentoGrafico {
 public:
  virtual ~MapeamentoGrafico() = default;
  virtual void GetEquationParams(double& ax, double& ay, double& cx, double& cy) const = 0;
};

class CLinCurve {
 public:
  // Discards all points; Size > 0 gives Size points at (0, 0), otherwise an empty curve.
  void AllocateSizeToPoints(int32_t Size);
  void Clear() { AllocateSizeToPoints(0); }
  int32_t GetSize() const { return m_Size; }
  bool IsReady() const { return m_Size > 1; }

  bool SetPoint(int32_t Index, double X, double Y, bool bInverse = false);
  bool GetPoint(int32_t Index, double& X, double& Y, bool bInverse = false) const;

  // Segment that holds v: -2 not ready, -1 before the start, n - 1 beyond the end,
  // otherwise the first i whose segment (i, i + 1) holds v.
  int32_t FindNearest(double v, bool bInverse = false) const;
  // Ordinate at the abscissa xy (inverted with bYValue); false when the curve is not
  // ready or the segment is vertical (Result is then the mean ordinate).
  bool GetXYValue(double xy, double& Result, bool bYValue) const;
  bool GetY(double X, double& Result) const { return GetXYValue(X, Result, false); }
  bool GetX(double Y, double& Result) const { return GetXYValue(Y, Result, true); }

  void Draw(SuperficieDesenho& DC, const MapeamentoGrafico& Graph) const;

  Cor Color = 255;  // red

 private:
  int32_t m_Size = -1;  // -1 before any allocation
  std::vector<CurvePoint> m_Points;
};

}  // namespace quorvant
