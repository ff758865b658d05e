// Line chart control: persisted properties, curves, layout of the plot area and painting.
#include <QDateTime>
#include <algorithm>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QSignalSpy>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "aplicacao_teste.h"
#include "charts/cgraph.h"
#include "charts/cores.h"
#include "superficie_falsa.h"

namespace quorvant {
namespace {

using teste::SuperficieFalsa;

// Fixture giving each test a fresh chart of 716 by 368 pixels, so the twip figures asserted below
// follow from that size at 15 twips per pixel.
class CGraphTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::AplicacaoTeste(); }
  void SetUp() override { grafico.resize(716, 368); }  // 10740 x 5520 twips
  CGraph grafico;
};

// Two-point straight curve from x = 0 to x = 720 with ordinates y0 and y1, drawn in colour cor
// (255 unless given).
std::shared_ptr<CLinCurve> Reta(double y0, double y1, Cor cor = 255) {
  auto c = std::make_shared<CLinCurve>();
  c->AllocateSizeToPoints(2);
  c->SetPoint(0, 0, y0);
  c->SetPoint(1, 720, y1);
  c->Color = cor;
  return c;
}

// The Y axis returns its scale as top then bottom, so GetScale yields 10 and -10. Nothing has been
// set yet, so saving produces an empty map.
TEST_F(CGraphTeste, ValoresIniciais) {
  EXPECT_FALSE(grafico.Enabled());
  EXPECT_EQ(grafico.ScaleLeft().toDouble(), -10);
  EXPECT_EQ(grafico.ScaleRight().toDouble(), 10);
  EXPECT_EQ(grafico.ScaleTop().toDouble(), 10);
  EXPECT_EQ(grafico.ScaleBottom().toDouble(), -10);
  EXPECT_EQ(grafico.GridBackColor(), 0u);
  EXPECT_EQ(grafico.GridColor(), CorRGB(4, 44, 79));
  EXPECT_EQ(grafico.AxisColor(), 0xFFFFFFu);
  EXPECT_EQ(grafico.AxisLineColor(), 0x808080u);
  EXPECT_EQ(grafico.BackgroundColor(), 0x4E4E4Eu);
  EXPECT_EQ(grafico.XAxis().m_AxisLineColor, 0x808080u);
  EXPECT_EQ(grafico.GetMouseState(), 7);
  EXPECT_EQ(grafico.cursor().shape(), Qt::CrossCursor);
  double s1, s2;
  grafico.YAxis().GetScale(s1, s2);
  EXPECT_EQ(s1, 10);
  EXPECT_EQ(s2, -10);
  EXPECT_TRUE(grafico.SalvaPropriedades().isEmpty());
}

// Only keys present in the map are applied. ScaleLeft and ScaleRight reach the X axis and
// AxisLineColor reaches the Y axis line. Saving returns exactly the five loaded keys, in
// QVariantMap's sorted key order.
TEST_F(CGraphTeste, PropriedadesSalvasECarregadas) {
  QVariantMap grupo;
  grupo["ScaleLeft"] = 0;
  grupo["ScaleRight"] = 720;
  grupo["GridColor"] = 255;
  grupo["AxisLineColor"] = 0x00FF00;
  grupo["Enabled"] = true;
  CGraph outro;
  outro.resize(716, 368);
  outro.CarregaPropriedades(grupo);
  EXPECT_TRUE(outro.Enabled());
  double s1, s2;
  outro.XAxis().GetScale(s1, s2);
  EXPECT_EQ(s1, 0);
  EXPECT_EQ(s2, 720);
  EXPECT_EQ(outro.GridColor(), 255u);
  EXPECT_EQ(outro.YAxis().m_AxisLineColor, 0x00FF00u);
  EXPECT_EQ(outro.BackColor(), kCorFaceBotao);  // absent: the default

  const QVariantMap salvo = outro.SalvaPropriedades();
  EXPECT_EQ(salvo.keys(), QStringList({"AxisLineColor", "Enabled", "GridColor", "ScaleLeft", "ScaleRight"}));
  EXPECT_EQ(salvo["ScaleRight"].toDouble(), 720);
}

// Each changed scale emits PropriedadeAlterada once and leaves the chart laid out and painted.
// Setting a value equal to the current one emits nothing.
TEST_F(CGraphTeste, SetterDeEscalaNotificaERedesenha) {
  QSignalSpy avisos(&grafico, &CGraph::PropriedadeAlterada);
  grafico.SetScaleRight(720);
  grafico.SetScaleLeft(0);
  EXPECT_EQ(avisos.count(), 2);
  EXPECT_FALSE(grafico.NeedPreDraw());  // laid out and painted at once
  EXPECT_FALSE(grafico.Imagem().isNull());
  grafico.SetScaleLeft(0);  // the same value does nothing
  EXPECT_EQ(avisos.count(), 2);
}

// Setting the top equal to the bottom (0 and 0) stores the property, but the Y axis keeps its
// previous range of 1000 to 0 and no notification is sent.
TEST_F(CGraphTeste, EscalasIguaisMantemAFaixaAnterior) {
  grafico.SetScaleTop(1000);
  grafico.SetScaleBottom(0);
  QSignalSpy avisos(&grafico, &CGraph::PropriedadeAlterada);
  grafico.SetScaleTop(0);
  EXPECT_EQ(grafico.ScaleTop().toDouble(), 0);
  double s1, s2;
  grafico.YAxis().GetScale(s1, s2);
  EXPECT_NEAR(s1, 1000, 1e-9);
  EXPECT_NEAR(s2, 0, 1e-9);
  EXPECT_EQ(avisos.count(), 0);
}

// Paints onto a recording surface and counts the labels that contain exactly two colons, the form
// a time of day takes.
int RotulosDeHora(CGraph& grafico) {
  SuperficieFalsa s;
  grafico.Pinta(s);
  int n = 0;
  for (const auto& t : s.Rotulos()) n += std::count(t.begin(), t.end(), ':') == 2;
  return n;
}

// A QDateTime on the left scale turns the X axis into a time scale, and the axis stores it as the
// day number 45292. A plain number set afterwards turns the time scale off, and the time labels
// vanish.
TEST_F(CGraphTeste, DataNaEscalaEsquerdaMostraHoras) {
  grafico.SetScaleRight(45292.5);  // noon of 1 January 2024
  grafico.SetScaleLeft(QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
  EXPECT_TRUE(grafico.XAxis().TimeScale());
  double s1, s2;
  grafico.XAxis().GetScale(s1, s2);
  EXPECT_DOUBLE_EQ(s1, 45292);
  EXPECT_GT(RotulosDeHora(grafico), 3);
  grafico.SetScaleLeft(45292.0);
  EXPECT_FALSE(grafico.XAxis().TimeScale());
  EXPECT_EQ(RotulosDeHora(grafico), 0);
}

// A font that differs only in point size is neither kept nor notified. A font from another family
// is applied and notified once; the loop takes the last family listed that differs from the
// current one.
TEST_F(CGraphTeste, FonteSoMudaComOutraFamilia) {
  QSignalSpy avisos(&grafico, &CGraph::PropriedadeAlterada);
  QFont maior = grafico.Font();
  maior.setPointSize(maior.pointSize() + 6);
  grafico.SetFont(maior);
  EXPECT_EQ(avisos.count(), 0);
  EXPECT_NE(grafico.Font().pointSize(), maior.pointSize());

  const QStringList familias = QFontDatabase::families();
  ASSERT_FALSE(familias.isEmpty()) << "no fonts on the offscreen platform";
  QString outra;
  for (const QString& f : familias) {
    if (f != grafico.Font().family()) outra = f;
  }
  ASSERT_FALSE(outra.isEmpty());
  grafico.SetFont(QFont(outra));
  EXPECT_EQ(avisos.count(), 1);
  EXPECT_EQ(grafico.Font().family(), outra);
}

// A second curve added under an existing name leaves the first in place. Indices start at 1, so 0
// and 3 return null. Removal matches "global" to "Global" and ignores an unknown name.
TEST_F(CGraphTeste, CurvasPorNomeSemDistinguirMaiusculas) {
  auto primeira = Reta(0, 1);
  grafico.AddGraphData(primeira, "Global");
  grafico.AddGraphData(Reta(2, 3), "Global");
  grafico.AddGraphData(Reta(2, 3), "Direta");
  EXPECT_EQ(grafico.GraphDataCount(), 2);
  EXPECT_EQ(grafico.GetGraphData(1), primeira);
  EXPECT_EQ(grafico.GetGraphData(0), nullptr);
  EXPECT_EQ(grafico.GetGraphData(3), nullptr);
  grafico.RemoveGraphData("global");
  grafico.RemoveGraphData("Inexistente");
  EXPECT_EQ(grafico.GraphDataCount(), 1);
  EXPECT_NE(grafico.GetGraphData(1), primeira);
}

// Invalidate(true, false) leaves NeedPreDraw set, and a following Invalidate(false, false) clears
// it again.
TEST_F(CGraphTeste, InvalidateSemPintarCancelaOLayout) {
  grafico.Refresh();
  grafico.Invalidate(true, false);
  EXPECT_TRUE(grafico.NeedPreDraw());
  grafico.Invalidate(false, false);
  EXPECT_FALSE(grafico.NeedPreDraw());
}

// The outer rectangle is the 10740 by 5520 control inset by 200 on the left, right and bottom and
// by 100 at the top. The tick length is 60.
TEST_F(CGraphTeste, RetanguloDoGraficoNoControleDeReferencia) {
  // Labels with fixed metrics: 100 per character, 200 high.
  SuperficieFalsa s;
  grafico.Pinta(s);
  EXPECT_EQ(grafico.OuterRect(), (CRect{200, 100, 10540, 5320}));
  // Left: the widest vertical label "-10" plus the tick; top and bottom: a label height
  // plus the tick; right: half of the last horizontal label "10".
  EXPECT_EQ(grafico.PlotRect(), (CRect{200 + 300 + 60, 100 + 200 + 60, 10540 - 100, 5320 - 200 - 60}));
  // The X axis viewport spans exactly the plot rectangle's left and right edges.
  int32_t v1, v2;
  grafico.XAxis().GetViewPort(v1, v2);
  EXPECT_EQ(v1, 560);
  EXPECT_EQ(v2, 10440);
  // Curves are confined to the plot area in pixels.
  ASSERT_EQ(s.regioes.size(), 1u);
  EXPECT_EQ(s.regioes[0].esquerda, 39);
  EXPECT_EQ(s.regioes[0].topo, 26);
  EXPECT_EQ(s.regioes[0].direita, 697);
  EXPECT_EQ(s.regioes[0].base, 338);
  // The single restriction of the curve region is matched by exactly one release.
  EXPECT_EQ(s.liberacoes, 1);
}

// With the real font, the top and bottom margins are the 60 tick plus the font height converted at
// 15 twips per pixel and rounded; a 13-pixel height, for example, gives 195, putting the top at
// 355.
TEST_F(CGraphTeste, RetanguloComFonteReal) {
  grafico.Refresh();
  const QFontMetricsF m(grafico.Font());
  const int altura = static_cast<int>(std::lround(m.height() * 15));
  const CRect& p = grafico.PlotRect();
  EXPECT_EQ(p.top, 100 + 60 + altura);
  EXPECT_EQ(p.bottom, 5320 - 60 - altura);
  EXPECT_GT(p.left, 200 + 60 + altura / 2);
  EXPECT_LT(p.right, 10540);
}

// An empty chart still clears to the background colour 0x4E4E4E. The first box drawn is the filled
// grid background in GridBackColor, spanning the plot rectangle.
TEST_F(CGraphTeste, GraficoVazioPintaFundoGradeEixosEMoldura) {
  SuperficieFalsa s;
  grafico.Pinta(s);
  EXPECT_EQ(s.limpezas.back(), 0x4E4E4Eu);
  const CRect& p = grafico.PlotRect();
  ASSERT_FALSE(s.caixas.empty());
  EXPECT_TRUE(s.caixas[0].cheia);
  EXPECT_EQ(s.caixas[0].cor, 0u);
  EXPECT_EQ(s.caixas[0].x1, p.left);
  EXPECT_EQ(s.caixas[0].y2, p.bottom);
  // Lines are told apart by colour: the grid colour, the white axis colour used for ticks, and the
  // grey axis line colour.
  int grade = 0, tracos = 0, moldura = 0;
  for (const auto& l : s.linhas) {
    if (l.cor == CorRGB(4, 44, 79)) ++grade;
    else if (l.cor == 0xFFFFFF) ++tracos;
    else if (l.cor == 0x808080) ++moldura;
  }
  EXPECT_EQ(grade, 11 + 21);  // -10 ... 10 every 2 vertically, every 1 horizontally
  EXPECT_GT(tracos, grade);   // major, middle and minor ticks
  EXPECT_EQ(moldura, 6);      // two grid passes, two tick passes and two frame lines
  EXPECT_EQ(s.textos.front().cor, 0xFFFFFFu);
  EXPECT_THAT(s.Rotulos(), ::testing::Contains("-10"));
}

// The midpoint (360, 500) of the horizontal red line is mapped to twips through the equation
// parameters and then divided by 15 to get pixels. One row either way is accepted.
TEST_F(CGraphTeste, CurvaPintadaNaImagem) {
  grafico.SetScaleLeft(0);
  grafico.SetScaleRight(720);
  grafico.SetScaleTop(1000);
  grafico.SetScaleBottom(0);
  grafico.AddGraphData(Reta(500, 500, CorRGB(255, 0, 0)), "Meio");
  const QImage imagem = grafico.Imagem().toImage();
  double ax, ay, cx, cy;
  grafico.GetEquationParams(ax, ay, cx, cy);
  const int x = static_cast<int>((360 * ax + cx) / 15);
  const int y = static_cast<int>((500 * ay + cy) / 15);
  bool vermelho = false;
  for (int dy = -1; dy <= 1; ++dy) vermelho |= imagem.pixelColor(x, y + dy).red() > 200;
  EXPECT_TRUE(vermelho);
  // Pixel (2, 2), 30 twips from the corner, lies outside the outer rectangle and shows the
  // background.
  EXPECT_EQ(imagem.pixelColor(2, 2), QColor(0x4E, 0x4E, 0x4E));
}

}  // namespace
}  // namespace quorvant
