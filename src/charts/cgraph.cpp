#include "charts/cgraph.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "charts/cores.h"
#include "charts/superficie_qt.h"
#include "core/conversao.h"

namespace quorvant {

namespace {

constexpr Cor kPadraoBackColor = kCorFaceBotao;
constexpr Cor kPadraoGridBackColor = 0;
constexpr Cor kPadraoGridColor = 5188612;
constexpr Cor kPadraoAxisColor = 0xFFFFFF;
constexpr Cor kPadraoAxisLineColor = 8421504;
constexpr Cor kPadraoBackgroundColor = 5131854;

bool EhData(const QVariant& v) {
  const int tipo = v.metaType().id();
  return tipo == QMetaType::QDateTime || tipo == QMetaType::QDate;
}

// A date as its day number: days since 30 December 1899 with the time as a fraction
// (before that day the time still counts forwards, as the day numbers are negative).
double NumeroDoDia(const QDateTime& data) {
  const double dias = static_cast<double>(data.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay());
  const double fracao = data.time().msecsSinceStartOfDay() / 86400000.0;
  return dias < 0 ? dias - fracao : dias + fracao;
}

double ValorEscala(const QVariant& v) {
  if (v.metaType().id() == QMetaType::QDate) return NumeroDoDia(QDateTime(v.toDate(), QTime(0, 0)));
  if (v.metaType().id() == QMetaType::QDateTime) return NumeroDoDia(v.toDateTime());
  if (v.metaType().id() == QMetaType::QString) return ConverteNumero(v.toString().toStdString());
  return v.toDouble();
}

Cor LeCor(const QVariantMap& grupo, const char* nome, Cor padrao) {
  const auto it = grupo.constFind(QString::fromLatin1(nome));
  if (it == grupo.constEnd()) return padrao;
  bool ok = false;
  const qlonglong valor = it->toLongLong(&ok);
  return ok ? static_cast<Cor>(valor & 0xFFFFFFFF) : padrao;
}

}  // namespace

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

// ---- Properties ----

void CGraph::SetEnabled(bool valor) {
  if (valor == m_Enabled) return;
  m_Enabled = valor;
  Notifica("Enabled");
}

void CGraph::AplicaEscalaX(const char* nome) {
  m_XAxis.SetTimeScale(EhData(m_ScaleLeft));
  if (m_XAxis.SetScale(ValorEscala(m_ScaleLeft), ValorEscala(m_ScaleRight))) {
    Notifica(nome);
    Invalidate(true, true);
  }
}

void CGraph::AplicaEscalaY(const char* nome) {
  if (m_YAxis.SetScale(ValorEscala(m_ScaleTop), ValorEscala(m_ScaleBottom))) {
    Notifica(nome);
    Invalidate(true, true);
  }
}

void CGraph::SetScaleLeft(const QVariant& valor) {
  if (valor == m_ScaleLeft && EhData(valor) == EhData(m_ScaleLeft)) return;
  m_ScaleLeft = valor;
  AplicaEscalaX("ScaleLeft");
}

void CGraph::SetScaleRight(const QVariant& valor) {
  if (valor == m_ScaleRight) return;
  m_ScaleRight = valor;
  AplicaEscalaX("ScaleRight");
}

void CGraph::SetScaleTop(const QVariant& valor) {
  if (valor == m_ScaleTop) return;
  m_ScaleTop = valor;
  AplicaEscalaY("ScaleTop");
}

void CGraph::SetScaleBottom(const QVariant& valor) {
  if (valor == m_ScaleBottom) return;
  m_ScaleBottom = valor;
  AplicaEscalaY("ScaleBottom");
}

void CGraph::SetBackColor(Cor cor) {
  // The chart surface covers the whole control, so this colour is only kept.
  if (cor == m_BackColor) return;
  m_BackColor = cor;
  Notifica("BackColor");
}

void CGraph::AlteraCor(Cor& campo, Cor valor, const char* nome) {
  if (valor == campo) return;
  campo = valor;
  Notifica(nome);
  Invalidate(false, true);
}

void CGraph::SetGridBackColor(Cor cor) { AlteraCor(m_GridBackColor, cor, "GridBackColor"); }
void CGraph::SetGridColor(Cor cor) { AlteraCor(m_GridColor, cor, "GridColor"); }
void CGraph::SetAxisColor(Cor cor) { AlteraCor(m_AxisColor, cor, "AxisColor"); }
void CGraph::SetBackgroundColor(Cor cor) { AlteraCor(m_BackgroundColor, cor, "BackgroundColor"); }

void CGraph::SetAxisLineColor(Cor cor) {
  if (cor == m_AxisLineColor) return;
  m_AxisLineColor = cor;
  m_XAxis.m_AxisLineColor = cor;
  m_YAxis.m_AxisLineColor = cor;
  Notifica("AxisLineColor");
  Invalidate(false, true);
}

void CGraph::SetFont(const QFont& fonte) {
  if (fonte.family() == font().family()) return;
  setFont(fonte);
  Notifica("Font");
  Invalidate(false, true);
}

void CGraph::CarregaPropriedades(const QVariantMap& grupo) {
  auto le = [&](const char* nome, const QVariant& padrao) { return grupo.value(QString::fromLatin1(nome), padrao); };
  m_Enabled = le("Enabled", false).toBool();
  SetScaleRight(le("ScaleRight", 10));
  SetScaleLeft(le("ScaleLeft", -10));
  SetScaleTop(le("ScaleTop", 10));
  SetScaleBottom(le("ScaleBottom", -10));
  m_BackColor = LeCor(grupo, "BackColor", kPadraoBackColor);
  m_GridBackColor = LeCor(grupo, "GridBackColor", kPadraoGridBackColor);
  m_GridColor = LeCor(grupo, "GridColor", kPadraoGridColor);
  m_AxisColor = LeCor(grupo, "AxisColor", kPadraoAxisColor);
  m_AxisLineColor = LeCor(grupo, "AxisLineColor", kPadraoAxisLineColor);
  m_XAxis.m_AxisLineColor = m_AxisLineColor;
  m_YAxis.m_AxisLineColor = m_AxisLineColor;
  const QFont doContainer = parentWidget() ? parentWidget()->font() : QApplication::font();
  const QVariant fonte = le("Font", doContainer);
  SetFont(fonte.canConvert<QFont>() ? fonte.value<QFont>() : doContainer);
  m_BackgroundColor = LeCor(grupo, "BackgroundColor", kPadraoBackgroundColor);
  // The loaded colours show at the next paint, as when the control is first shown.
  m_ImagemValida = false;
  update();
}

QVariantMap CGraph::SalvaPropriedades() const {
  QVariantMap grupo;
  auto cor = [&](const char* nome, Cor valor, Cor padrao) {
    if (valor != padrao) grupo.insert(QString::fromLatin1(nome), static_cast<qlonglong>(valor));
  };
  if (m_Enabled) grupo.insert("Enabled", true);
  if (m_ScaleRight != QVariant(10)) grupo.insert("ScaleRight", m_ScaleRight);
  if (m_ScaleLeft != QVariant(-10)) grupo.insert("ScaleLeft", m_ScaleLeft);
  if (m_ScaleTop != QVariant(10)) grupo.insert("ScaleTop", m_ScaleTop);
  if (m_ScaleBottom != QVariant(-10)) grupo.insert("ScaleBottom", m_ScaleBottom);
  cor("BackColor", m_BackColor, kPadraoBackColor);
  cor("GridBackColor", m_GridBackColor, kPadraoGridBackColor);
  cor("GridColor", m_GridColor, kPadraoGridColor);
  cor("AxisColor", m_AxisColor, kPadraoAxisColor);
  cor("AxisLineColor", m_AxisLineColor, kPadraoAxisLineColor);
  const QFont doContainer = parentWidget() ? parentWidget()->font() : QApplication::font();
  if (font() != doContainer) grupo.insert("Font", font());
  cor("BackgroundColor", m_BackgroundColor, kPadraoBackgroundColor);
  return grupo;
}

// ---- Curves ----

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
