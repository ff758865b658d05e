#include "charts/caxis.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/formato_numero.h"
#include "core/conversao.h"

namespace quorvant {

namespace {

constexpr double kTolerancia = 1e-15;

double Limita(double d, double minimo, double maximo) {
  if (std::isnan(d)) return 0;
  return std::clamp(d, minimo, maximo);
}

int32_t Arredonda(double d) {
  return static_cast<int32_t>(ArredondaPar(Limita(d, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max())));
}

}  // namespace

CAxis::CAxis() {
  // The initial state is a viewport (0, 10) with the scale 0 ... 10.
  SetScale(0, 10);
}

int32_t CAxis::DoubleToInt(double d) {
  return static_cast<int32_t>(
      Limita(std::trunc(d), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

double CAxis::Ceil(double d) {
  d = Limita(d, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  const double inteiro = std::nearbyint(d);
  if (std::fabs(d - inteiro) < kTolerancia) return inteiro;
  return std::ceil(d);
}

double CAxis::Floor(double d) {
  d = Limita(d, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  const double inteiro = std::nearbyint(d);
  if (std::fabs(d - inteiro) < kTolerancia) return inteiro;
  return std::floor(d);
}

void CAxis::GetScale(double& dX1, double& dX2) const {
  dX1 = m_Scale1;
  dX2 = m_Scale2;
}

void CAxis::GetViewPort(int32_t& iX1, int32_t& iX2) const {
  iX1 = m_ViewPort1;
  iX2 = m_ViewPort2;
}

void CAxis::GetEquationParams(double& ax, double& cx) const {
  ax = m_ax;
  cx = m_cx;
}

bool CAxis::SetEquation(double ax, double cx) {
  const double v1 = (m_ViewPort1 - cx) / ax;
  const double v2 = (m_ViewPort2 - cx) / ax;
  if (!std::isfinite(v1) || !std::isfinite(v2) || v1 == v2) return false;
  // The visible range may not be smaller than a ten-millionth of the magnitude of its ends.
  if (std::max(std::fabs(v1), std::fabs(v2)) / std::fabs(v1 - v2) > 10000000.0) return false;
  if (std::fabs(v1) > 1e250 || std::fabs(v2) > 1e250) return false;
  m_ax = ax;
  m_cx = cx;
  m_Scale1 = v1;
  m_Scale2 = v2;
  m_NeedTicks = true;
  return true;
}

bool CAxis::SetScale(double dX1, double dX2) {
  if (dX1 == dX2) return false;
  const double ax = (m_ViewPort2 - m_ViewPort1) / (dX2 - dX1);
  return SetEquation(ax, m_ViewPort1 - dX1 * ax);
}

bool CAxis::SetViewPort(int32_t iX1, int32_t iX2, bool bAutoScale) {
  if (iX1 > iX2) std::swap(iX1, iX2);
  if (iX1 == iX2) return false;
  const int32_t antigo1 = m_ViewPort1;
  const int32_t antigo2 = m_ViewPort2;
  m_ViewPort1 = iX1;
  m_ViewPort2 = iX2;
  const bool ok = bAutoScale ? SetScale(m_Scale1, m_Scale2) : SetEquation(m_ax, iX1 - m_Scale1 * m_ax);
  if (!ok) {
    m_ViewPort1 = antigo1;
    m_ViewPort2 = antigo2;
  }
  return ok;
}

bool CAxis::MoveScale(double dx) { return SetEquation(m_ax, m_cx + dx * m_ax); }

bool CAxis::Zoom(double dFator) {
  if (dFator == 0) return false;
  const double ax = m_ax * dFator;
  const double meio = static_cast<double>(Arredonda((m_ViewPort1 + m_ViewPort2) / 2.0));
  const double centro = (m_Scale1 + m_Scale2) / 2;
  return SetEquation(ax, meio - centro * ax);
}

double CAxis::NiceStep(double r) const {
  if (m_TimeScale) return r;
  if (!(r > 0) || !std::isfinite(r)) return r;
  const double e = Floor(std::log(r) / std::log(10.0) - 1);
  const double p = std::pow(10.0, e);
  const int32_t n = DoubleToInt(r / p);  // 10 ... 99
  double multiplicador = 5;
  if (n > 87.5) multiplicador = 100;
  else if (n > 62.5) multiplicador = 75;
  else if (n > 37.5) multiplicador = 50;
  else if (n > 22.5) multiplicador = 25;
  else if (n > 15) multiplicador = 20;
  else if (n > 7.5) multiplicador = 10;
  return multiplicador * p;
}

std::string CAxis::FormatTickValue(double valor) const {
  return m_TimeScale ? FormataHoraDoDia(valor) : FormataGeral(valor);
}

void CAxis::ComputeTicks(SuperficieDesenho& pDC, bool bMantemPasso, bool bVertical) {
  const double s1 = std::min(m_Scale1, m_Scale2);
  const double s2 = std::max(m_Scale1, m_Scale2);
  const int32_t i1 = m_ViewPort1;
  const int32_t i2 = m_ViewPort2;

  double u = m_TickUnit;
  if (m_TimeScale && u > 0) u /= 86400;  // seconds to days

  // A kept step must still be usable: never computed yet, or far too dense for the
  // present mapping, it is chosen afresh (otherwise the tick loops would not end).
  const bool passoUtil = m_TickStep > 0 && std::isfinite(m_TickStep) && std::fabs(m_TickStep * m_ax) >= 1;
  if (!bMantemPasso || !passoUtil) {
    if (u == 0) m_TickStep = NiceStep(std::fabs(500 / m_ax));
    else if (u > 0) m_TickStep = u;
    else m_TickStep = NiceStep((s2 - s1) / std::fabs(u));
    if (!(std::fabs(m_TickStep * m_ax) >= 5)) m_TickStep = 2 / std::fabs(m_ax);
  }
  m_MinorStep = m_NumMinorTicks <= 0 ? m_TickStep : m_TickStep / (m_NumMinorTicks + 1);

  m_FirstTick = static_cast<int32_t>(Ceil(s1 / m_TickStep));
  m_LastTick = static_cast<int32_t>(Ceil(s2 / m_TickStep));
  m_FirstMinor = static_cast<int32_t>(Ceil(s1 / m_MinorStep));
  m_LastMinor = static_cast<int32_t>(Ceil(s2 / m_MinorStep));

  // A major tick exactly on the end of the range is drawn too.
  const int32_t p = DoubleToInt(m_LastTick * m_TickStep * m_ax + m_cx);
  if (i1 <= p && p <= i2 && m_LastTick != m_FirstTick) ++m_LastTick;

  m_LineStart = i1;
  m_LineEnd = i2;

  // Label spacing from the extent of the larger of the first and the last label: the
  // first alone (often a narrow "0") lets longer labels further on run into each other.
  auto extensaoRotulo = [&](int32_t j) {
    const std::string texto = FormatTickValue(j * m_TickStep);
    return bVertical ? pDC.AlturaTexto(texto) : pDC.LarguraTexto(texto);
  };
  double extensao = extensaoRotulo(m_FirstTick);
  if (m_LastTick - 1 > m_FirstTick) extensao = std::max(extensao, extensaoRotulo(m_LastTick - 1));
  const int32_t necessario = DoubleToInt(1.5 * extensao);
  const double espacamento = m_ax * m_TickStep;
  m_LabelSkip = necessario > espacamento ? DoubleToInt(std::fabs(necessario / espacamento)) : 0;

  m_NeedTicks = false;
}

void CAxis::DrawLabel(SuperficieDesenho& pDC, int32_t x, int32_t y, const std::string& texto, int alinhamento,
                      bool bRect, CRect& pRect) const {
  const int32_t w = Arredonda(pDC.LarguraTexto(texto));
  const int32_t h = Arredonda(pDC.AlturaTexto(texto));
  switch (alinhamento) {
    case 1:  // right of a vertical axis
      y = Arredonda(y - h / 2.0);
      break;
    case 2:  // below a horizontal axis
      x = Arredonda(x - w / 2.0);
      break;
    case 3:  // left of a vertical axis
      x = x - w;
      y = Arredonda(y - h / 2.0);
      break;
    case 4:  // above a horizontal axis
      x = Arredonda(x - w / 2.0);
      y = y - h;
      break;
    default:
      break;
  }
  if (bRect) {
    pRect.left = std::min(pRect.left, x);
    pRect.right = std::max(pRect.right, x + w);
    pRect.top = std::min(pRect.top, y);
    pRect.bottom = std::max(pRect.bottom, y + h);
  } else {
    pDC.MoveAte(x, y);
    pDC.EscreveTexto(texto);
  }
}

void CAxis::Draw(SuperficieDesenho& pDC, int32_t X, int32_t TickLen, int32_t Flags, CRect& pRect, bool bRect) {
  bool vertical = false;
  int d = 0;
  int alinhamento = 0;
  if (Flags & kAcima) {
    d = -1, alinhamento = 4;
  } else if (Flags & kEsquerda) {
    vertical = true, d = -1, alinhamento = 3;
  } else if (Flags & kAbaixo) {
    d = 1, alinhamento = 2;
  } else if (Flags & kDireita) {
    vertical = true, d = 1, alinhamento = 1;
  }

  auto linhaDoEixo = [&] {
    if (vertical) pDC.Linha(X, m_LineStart, X, m_LineEnd);
    else pDC.Linha(m_LineStart, X, m_LineEnd, X);
  };

  const Cor salva = pDC.CorFrente();
  pDC.DefineCorFrente(m_AxisLineColor);
  if (Flags & kSoLinha) {
    if (!bRect) linhaDoEixo();
    return;  // the surface keeps the axis-line colour
  }
  pDC.DefineCorFrente(salva);

  if (m_NeedTicks) ComputeTicks(pDC, (Flags & kMantemPasso) != 0, vertical);
  if (TickLen < 1) TickLen = m_TickLen;

  int32_t t, o;
  if (Flags & kParaDentro) {
    t = -d * TickLen;
    o = 2 * d;
  } else {
    t = d * TickLen;
    o = t;
  }
  int32_t inteiro = t, medio = t, menor = t;
  if (!(Flags & kTracosInteiros)) {
    medio = Arredonda(0.75 * t);
    menor = Arredonda(t / 2.0);
  }

  auto rotulo = [&](int32_t j) {
    const std::string texto = FormatTickValue(j * m_TickStep);
    const int32_t p = Arredonda(m_ax * j * m_TickStep + m_cx);
    if (vertical) DrawLabel(pDC, X + o, p, texto, alinhamento, bRect, pRect);
    else DrawLabel(pDC, p, X + o, texto, alinhamento, bRect, pRect);
  };

  if (Flags & kRotulos) {
    if (!vertical && bRect) {
      // Only the outermost labels can reach beyond the ends of a horizontal axis.
      if (m_LastTick > m_FirstTick) {
        rotulo(m_FirstTick);
        rotulo(m_LastTick - 1);
      }
    } else {
      int32_t contador = m_FirstTick % (m_LabelSkip + 1);
      for (int32_t j = m_FirstTick; j < m_LastTick; ++j) {
        if (++contador > m_LabelSkip) {
          contador = 0;
          if (!((Flags & kSemRotuloZero) && j == 0)) rotulo(j);
        }
      }
    }
  }

  if (t == 0) return;

  if (bRect) {
    X += t;
    if (vertical) {
      if (X < pRect.left) pRect.left = X;
      else if (X > pRect.right) pRect.right = X;
    } else {
      if (X < pRect.top) pRect.top = X;
      else if (X > pRect.bottom) pRect.bottom = X;
    }
    return;
  }

  auto traco = [&](int32_t p, int32_t comprimento) {
    if (vertical) pDC.Linha(X, p, X + comprimento, p);
    else pDC.Linha(p, X, p, X + comprimento);
  };

  int32_t contador = m_FirstTick % (m_LabelSkip + 1);
  for (int32_t j = m_FirstTick; j < m_LastTick; ++j) {
    int32_t comprimento = medio;
    if (++contador > m_LabelSkip) {
      contador = 0;
      comprimento = inteiro;
    }
    traco(Arredonda(j * m_TickStep * m_ax + m_cx), comprimento);
  }

  if (!(Flags & kTracosInteiros) && m_MinorStep < m_TickStep && m_ShowMinorTicks) {
    for (int32_t k = m_FirstMinor; k < m_LastMinor; ++k) traco(Arredonda(k * m_MinorStep * m_ax + m_cx), menor);
  }

  pDC.DefineCorFrente(m_AxisLineColor);
  linhaDoEixo();
  pDC.DefineCorFrente(salva);
}

}  // namespace quorvant
