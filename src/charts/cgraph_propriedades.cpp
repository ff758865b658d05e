// Persisted properties of the line chart: setters, loading and saving.
#include <QApplication>
#include <QDate>
#include <QDateTime>

#include "charts/cgraph.h"
#include "charts/cores.h"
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

void CGraph::SetEnabled(bool valor) {
  if (valor == m_Enabled) return;
  m_Enabled = valor;
  Notifica("Enabled");
}

void CGraph::AplicaEscalaX(const char* nome) {
  m_XAxis.SetTimeScale(EhData(m_ScaleLeft));
  if (m_XAxis.SetScale(ValorEscala(m_ScaleLeft), ValorEscala(m_ScaleRight))) {
    if (nome) Notifica(nome);
    Invalidate(true, true);
  }
}

void CGraph::AplicaEscalaY(const char* nome) {
  if (m_YAxis.SetScale(ValorEscala(m_ScaleTop), ValorEscala(m_ScaleBottom))) {
    if (nome) Notifica(nome);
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

}  // namespace quorvant
