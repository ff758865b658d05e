#pragma once
// One linear axis of the line chart: maps values to device positions (position =
// m_ax * value + m_cx), keeps the value range and the device range consistent, chooses
// tick steps and labelled ticks, and draws or measures ticks, labels and the axis line.
#include <cstdint>
#include <string>

#include "charts/crect.h"
#include "charts/superficie_desenho.h"

namespace quorvant {

class CAxis {
 public:
  // Draw flags (a sum of these).
  enum : int32_t {
    kAcima = 2,              // horizontal, ticks and labels above the line
    kEsquerda = 4,           // vertical, left of the line
    kAbaixo = 8,             // horizontal, below the line
    kDireita = 16,           // vertical, right of the line
    kMantemPasso = 32,       // keep the major step when ticks are recomputed
    kSemRotuloZero = 64,     // no label at the value 0
    kParaDentro = 128,       // ticks point inwards, labels 2 units from the line
    kTracosInteiros = 256,   // every major tick full length, no minor ticks (grid lines)
    kRotulos = 512,          // draw or measure labels
    kSoLinha = 1024,         // only the axis line
  };

  CAxis();

  Cor m_AxisLineColor = 0;

  static int32_t DoubleToInt(double d);
  static double Ceil(double d);
  static double Floor(double d);

  void GetScale(double& dX1, double& dX2) const;
  void GetViewPort(int32_t& iX1, int32_t& iX2) const;
  bool SetScale(double dX1, double dX2);
  bool SetViewPort(int32_t iX1, int32_t iX2, bool bAutoScale);
  bool MoveScale(double dx);
  bool Zoom(double dFator);
  void GetEquationParams(double& ax, double& cx) const;

  // Draws the axis with its line at X (across the axis direction), or with bRect only
  // measures labels and tick ends into pRect.
  void Draw(SuperficieDesenho& pDC, int32_t X, int32_t TickLen, int32_t Flags, CRect& pRect, bool bRect);

  void SetTickUnit(double TickUnit) { m_TickUnit = TickUnit; }
  void SetNumMinorTicks(int16_t NumMinorTicks) { m_NumMinorTicks = NumMinorTicks; }
  void SetTimeScale(bool bValue) { m_TimeScale = bValue; }

  // Read-only view of the tick state.
  bool TimeScale() const { return m_TimeScale; }
  bool NeedTicks() const { return m_NeedTicks; }
  double TickStep() const { return m_TickStep; }
  double MinorStep() const { return m_MinorStep; }
  int32_t FirstTick() const { return m_FirstTick; }
  int32_t LastTick() const { return m_LastTick; }
  int32_t FirstMinor() const { return m_FirstMinor; }
  int32_t LastMinor() const { return m_LastMinor; }
  int32_t LabelSkip() const { return m_LabelSkip; }
  int16_t TickLen() const { return m_TickLen; }
  int16_t NumMinorTicks() const { return m_NumMinorTicks; }
  bool ShowMinorTicks() const { return m_ShowMinorTicks; }

  // Label text of a tick value: a time of day on a time scale, else the general number format.
  std::string FormatTickValue(double valor) const;

 private:
  bool SetEquation(double ax, double cx);
  double NiceStep(double r) const;
  void ComputeTicks(SuperficieDesenho& pDC, bool bMantemPasso, bool bVertical);
  void DrawLabel(SuperficieDesenho& pDC, int32_t x, int32_t y, const std::string& texto, int alinhamento,
                 bool bRect, CRect& pRect) const;

  int32_t m_LabelSkip = 0;
  int32_t m_LineStart = 0;
  int32_t m_LineEnd = 0;
  int32_t m_FirstTick = 0;
  int32_t m_LastTick = 0;
  int32_t m_FirstMinor = 0;
  int32_t m_LastMinor = 0;
  double m_Scale1 = 0;
  double m_Scale2 = 10;
  int32_t m_ViewPort1 = 0;
  int32_t m_ViewPort2 = 10;
  double m_MinorStep = 0;
  double m_ax = 1;
  double m_cx = 0;
  double m_TickUnit = 0;
  int16_t m_TickLen = 8;
  int16_t m_NumMinorTicks = 2;
  bool m_ShowMinorTicks = true;
  bool m_TimeScale = false;
  bool m_NeedTicks = true;
  double m_TickStep = 0;
};

}  // namespace quorvant
