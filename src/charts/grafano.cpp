#include "charts/grafano.h"

#include <QFontMetricsF>
#include <QPainter>

#include "charts/cores.h"
#include "charts/superficie_qt.h"

namespace quorvant {

namespace {
constexpr Cor kPreto = 0;
constexpr Cor kBranco = 0xFFFFFF;
constexpr Cor kCinza = CorRGB(128, 128, 128);
}  // namespace

GrafAno::GrafAno(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void GrafAno::Valor(float valor) {
  if (m_Indice >= 0 && m_Indice < 12) m_Valores[static_cast<size_t>(m_Indice)] = valor;
}

float GrafAno::ValorMes(int16_t mes) const {
  if (mes < 1 || mes > 12) return 0;
  return m_Valores[static_cast<size_t>(mes - 1)];
}

float GrafAno::LarguraTwips() const { return static_cast<float>(width() * kTwipsPorPixel); }
float GrafAno::AlturaTwips() const { return static_cast<float>(height() * kTwipsPorPixel); }

void GrafAno::MontaBarras() {
  // After the empty look every bar is drawn again from zero.
  if (!m_Desenhado) {
    m_Desenhado = true;
    m_Anteriores.fill(0);
  }
  m_CenaMaximoRotulos = Maximo;  // the labels of this call still show a Maximo of 0
  if (Maximo == 0) Maximo = 1;
  m_CenaMaximoEscala = Maximo;
  m_CenaMinimo = Minimo;
  m_CenaCor = Cor;
  m_CenaValores = m_Valores;
  m_Anteriores = m_Valores;
  m_CenaBarras = true;
  m_CenaPronta = true;
}

void GrafAno::MontaVazio() {
  m_CenaBarras = false;
  m_CenaMaximoEscala = Maximo == 0 ? 1 : Maximo;
  m_CenaMinimo = Minimo;
  m_Desenhado = false;
  m_CenaPronta = true;
}

void GrafAno::Redesenha() {
  MontaBarras();
  update();
}

void GrafAno::desenha() {
  m_Anteriores.fill(0);
  Redesenha();
}

void GrafAno::Descoisa() {
  if (!m_Desenhado) return;
  MontaVazio();
  update();
}

QFont GrafAno::FonteRotulos() const {
  constexpr double kMargemPx = 355.0 / kTwipsPorPixel - 1;
  QFont fonte = font();
  double pontos = fonte.pointSizeF();
  if (pontos <= 0) return fonte;  // a pixel-sized font is used as it is
  const QString maisLargo = QStringLiteral("8,88");
  while (pontos > 5 && QFontMetricsF(fonte).horizontalAdvance(maisLargo) > kMargemPx) {
    pontos -= 0.5;
    fonte.setPointSizeF(pontos);
  }
  return fonte;
}

GeometriaGrafAno GrafAno::Geometria() const {
  const QFontMetricsF metricas(FonteRotulos());
  const float alturaTexto = static_cast<float>(metricas.height() * kTwipsPorPixel);
  return CalculaGeometriaGrafAno(LarguraTwips(), AlturaTwips(), m_CenaMaximoRotulos, m_CenaMaximoEscala,
                                 m_CenaValores, alturaTexto, alturaTexto, m_CenaMinimo);
}

void GrafAno::paintEvent(QPaintEvent*) {
  if (!m_CenaPronta) {
    // The system asks for the picture (shown, uncovered, resized): the bars are drawn
    // again from zero with the current values, or the empty look again.
    if (m_Desenhado) {
      m_Anteriores.fill(0);
      MontaBarras();
    } else {
      MontaVazio();
    }
  }
  m_CenaPronta = false;

  QPainter pintor(this);
  SuperficieQt s(&pintor, FonteRotulos(), QSizeF(size()));
  s.Limpa(kBranco);
  const GeometriaGrafAno g = Geometria();
  const quorvant::Cor linhas = m_CenaBarras ? kPreto : kCinza;
  if (m_CenaBarras) {
    s.DefineCorFrente(kPreto);
    for (const RotuloGrafAno& r : g.rotulos) {
      s.MoveAte(r.x, r.y);
      s.EscreveTexto(r.texto);
    }
    for (const BarraGrafAno& b : g.barras) {
      if (b.cheia) s.Caixa(b.x, b.preencheTopo, b.x + b.largura, b.preencheBase, m_CenaCor, true);
      s.Caixa(b.x, b.base, b.x + b.largura, b.topo, kPreto, false);
    }
  }
  s.DefineCorFrente(linhas);
  for (float y : g.guias) s.Linha(g.guiaEsquerda, y, g.guiaDireita, y);
  s.Caixa(g.molduraEsquerda, g.molduraBase, g.molduraDireita, g.molduraTopo, linhas, false);
}

}  // namespace quorvant
