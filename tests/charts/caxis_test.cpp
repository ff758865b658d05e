// Axis arithmetic: the equation guard, scale and viewport changes, nice steps, tick and
// label layout, label skipping and the measuring mode.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charts/caxis.h"
#include "charts/formato_numero.h"
#include "superficie_falsa.h"

namespace quorvant {
namespace {

using teste::SuperficieFalsa;
using ::testing::ElementsAre;

// Draws the axis (horizontal, labels below) and returns what was recorded.
SuperficieFalsa Desenha(CAxis& eixo, int32_t flags = CAxis::kAbaixo | CAxis::kRotulos, int32_t X = 0) {
  SuperficieFalsa s;
  CRect r;
  eixo.Draw(s, X, 60, flags, r, false);
  return s;
}

CAxis Eixo(int32_t v1, int32_t v2, double s1, double s2) {
  CAxis eixo;
  EXPECT_TRUE(eixo.SetViewPort(v1, v2, true));
  EXPECT_TRUE(eixo.SetScale(s1, s2));
  return eixo;
}

TEST(CAxis, NovoEixoMapeiaZeroADez) {
  CAxis eixo;
  double ax, cx, s1, s2;
  eixo.GetEquationParams(ax, cx);
  eixo.GetScale(s1, s2);
  int32_t v1, v2;
  eixo.GetViewPort(v1, v2);
  EXPECT_EQ(ax, 1);
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(s1, 0);
  EXPECT_EQ(s2, 10);
  EXPECT_EQ(v1, 0);
  EXPECT_EQ(v2, 10);
  EXPECT_EQ(eixo.TickLen(), 8);
  EXPECT_EQ(eixo.NumMinorTicks(), 2);
  EXPECT_TRUE(eixo.ShowMinorTicks());
  EXPECT_FALSE(eixo.TimeScale());
  EXPECT_EQ(eixo.m_AxisLineColor, 0u);
}

TEST(CAxis, EscalaInvertidaDaInclinacaoNegativa) {
  CAxis eixo = Eixo(100, 500, 10, -10);
  double ax, cx, s1, s2;
  eixo.GetEquationParams(ax, cx);
  eixo.GetScale(s1, s2);
  EXPECT_EQ(ax, -20);
  EXPECT_EQ(cx, 300);
  EXPECT_EQ(s1, 10);
  EXPECT_EQ(s2, -10);
}

TEST(CAxis, MudancasRecusadasNaoAlteramNada) {
  CAxis eixo = Eixo(0, 7200, 0, 720);
  EXPECT_FALSE(eixo.SetScale(1000000, 1000000.05));  // range under a ten-millionth of its ends
  EXPECT_FALSE(eixo.SetScale(5, 5));
  EXPECT_FALSE(eixo.SetScale(0, 1e251));
  EXPECT_FALSE(eixo.Zoom(0));
  EXPECT_FALSE(eixo.Zoom(1e-300));
  EXPECT_FALSE(eixo.SetViewPort(30, 30, true));
  double s1, s2;
  eixo.GetScale(s1, s2);
  int32_t v1, v2;
  eixo.GetViewPort(v1, v2);
  EXPECT_EQ(s1, 0);
  EXPECT_EQ(s2, 720);
  EXPECT_EQ(v1, 0);
  EXPECT_EQ(v2, 7200);
  EXPECT_TRUE(eixo.SetScale(1000000, 1000000.5));  // a ratio just below the limit passes
}

TEST(CAxis, ZoomEDeslocamento) {
  CAxis eixo = Eixo(0, 7200, 0, 720);
  ASSERT_TRUE(eixo.Zoom(2));
  double s1, s2;
  eixo.GetScale(s1, s2);
  EXPECT_DOUBLE_EQ(s1, 180);
  EXPECT_DOUBLE_EQ(s2, 540);

  CAxis outro = Eixo(0, 7200, 0, 720);
  ASSERT_TRUE(outro.MoveScale(2));
  outro.GetScale(s1, s2);
  EXPECT_DOUBLE_EQ(s1, -2);
  EXPECT_DOUBLE_EQ(s2, 718);
  EXPECT_TRUE(outro.NeedTicks());
}

TEST(CAxis, ViewportComESemAutoEscala) {
  // With auto scale the same values span the new ends (given in either order).
  CAxis eixo = Eixo(0, 1000, 0, 100);
  ASSERT_TRUE(eixo.SetViewPort(2000, 0, true));
  double s1, s2, ax, cx;
  eixo.GetScale(s1, s2);
  eixo.GetEquationParams(ax, cx);
  EXPECT_DOUBLE_EQ(s1, 0);
  EXPECT_DOUBLE_EQ(s2, 100);
  EXPECT_DOUBLE_EQ(ax, 20);
  // Without it the slope stays: the start value moves to the new start, the range grows.
  ASSERT_TRUE(eixo.SetViewPort(1000, 3000, false));
  eixo.GetScale(s1, s2);
  eixo.GetEquationParams(ax, cx);
  EXPECT_DOUBLE_EQ(ax, 20);
  EXPECT_DOUBLE_EQ(s1, 0);
  EXPECT_DOUBLE_EQ(s2, 100);
  ASSERT_TRUE(eixo.SetViewPort(1000, 5000, false));
  eixo.GetScale(s1, s2);
  EXPECT_DOUBLE_EQ(s2, 200);
}

TEST(CAxis, TetoEPisoComTolerancia) {
  EXPECT_EQ(CAxis::Ceil(2.0000000000000004), 2);
  EXPECT_EQ(CAxis::Ceil(2.1), 3);
  EXPECT_EQ(CAxis::Ceil(-2.5), -2);
  EXPECT_EQ(CAxis::Floor(1.9999999999999996), 2);
  EXPECT_EQ(CAxis::Floor(-3.49), -4);
  EXPECT_EQ(CAxis::DoubleToInt(-2.9), -2);
  EXPECT_EQ(CAxis::DoubleToInt(47.99), 47);
}

struct CasoPasso {
  double fim;
  double passo;
};

class PassoRedondo : public ::testing::TestWithParam<CasoPasso> {};

// A tick unit of -1 asks for about one interval over the range: the step is the nice
// step of the whole range.
TEST_P(PassoRedondo, ArredondaParaUmPassoBonito) {
  CAxis eixo = Eixo(0, 10000, 0, GetParam().fim);
  eixo.SetTickUnit(-1);
  Desenha(eixo);
  EXPECT_DOUBLE_EQ(eixo.TickStep(), GetParam().passo);
}

INSTANTIATE_TEST_SUITE_P(CAxis, PassoRedondo,
                         ::testing::Values(CasoPasso{47, 50}, CasoPasso{0.0032, 0.0025}, CasoPasso{1000, 1000},
                                           CasoPasso{36, 25}, CasoPasso{8, 7.5}, CasoPasso{70, 75},
                                           CasoPasso{100, 100}, CasoPasso{16, 20}, CasoPasso{13, 10},
                                           CasoPasso{11, 10}, CasoPasso{95, 100}));

TEST(CAxis, TracosAutomaticosEmSetecentasEVinteHoras) {
  CAxis eixo = Eixo(0, 10000, 0, 720);
  SuperficieFalsa s = Desenha(eixo);
  EXPECT_DOUBLE_EQ(eixo.TickStep(), 25);
  EXPECT_DOUBLE_EQ(eixo.MinorStep(), 25.0 / 3);
  EXPECT_EQ(eixo.FirstTick(), 0);
  EXPECT_EQ(eixo.LastTick(), 29);  // 725 lies beyond the end: no tick at 720
  // The last label "700" needs 1.5 x 300 units, more than the 347 between ticks:
  // every other tick is labelled.
  EXPECT_EQ(eixo.LabelSkip(), 1);
  const auto rotulos = s.Rotulos();
  ASSERT_EQ(rotulos.size(), 14u);
  EXPECT_EQ(rotulos.front(), "25");
  EXPECT_EQ(rotulos[1], "75");
  EXPECT_EQ(rotulos.back(), "675");
  // Labels are centred on their tick with the top edge at the label line.
  EXPECT_EQ(s.textos[0].x, 347 - 100);
  EXPECT_EQ(s.textos[0].y, 60);
}

TEST(CAxis, RotulosLargosNoFimEspacamOsRotulos) {
  // Ticks every 100 units from 0 to 1000: "0" alone would fit every tick, "1000" does not.
  CAxis eixo = Eixo(0, 1000, 0, 1000);
  eixo.SetTickUnit(100);
  SuperficieFalsa s = Desenha(eixo);
  EXPECT_EQ(eixo.LabelSkip(), 6);  // 1.5 x 400 / 100
  EXPECT_EQ(s.Rotulos(), (std::vector<std::string>{"600"}));
}

TEST(CAxis, TracoNoFimDaFaixaEDesenhado) {
  CAxis eixo = Eixo(0, 7200, 0, 720);
  eixo.SetTickUnit(20);
  SuperficieFalsa s = Desenha(eixo, CAxis::kAbaixo);
  EXPECT_EQ(eixo.LastTick(), 37);
  int noFim = 0;
  for (const auto& l : s.linhas) noFim += l.x1 == 7200 && l.y2 > 0;
  EXPECT_EQ(noFim, 1);  // the major tick at 720; minor ticks get no such correction
}

TEST(CAxis, EscalaDeTempoMostraHoras) {
  CAxis eixo = Eixo(0, 24000, 0, 1);
  eixo.SetTimeScale(true);
  eixo.SetTickUnit(3600);
  SuperficieFalsa s = Desenha(eixo);
  EXPECT_DOUBLE_EQ(eixo.TickStep(), 1.0 / 24);
  const auto rotulos = s.Rotulos();
  ASSERT_GE(rotulos.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(rotulos.begin(), rotulos.begin() + 3), ElementsAre("0:0:0", "1:0:0", "2:0:0"));
  EXPECT_EQ(eixo.FormatTickValue(0.25), "6:0:0");
  EXPECT_EQ(eixo.FormatTickValue(1.5 + 1.0 / 86400 * 61), "12:1:1");
}

TEST(CAxis, ContadorDeRotulosComecaNoRestoComSinal) {
  // Ticks -3 ... 3 every 200 units; the first label "-3" needs 300: every other tick.
  CAxis eixo = Eixo(0, 1200, -3, 3);
  eixo.SetTickUnit(1);
  SuperficieFalsa s = Desenha(eixo);
  EXPECT_EQ(eixo.FirstTick(), -3);
  EXPECT_EQ(eixo.LabelSkip(), 1);
  EXPECT_THAT(s.Rotulos(), ElementsAre("-1", "1", "3"));
  // Labelled ticks are full length (60), the others 0.75 of it; minor ticks half.
  int inteiros = 0, medios = 0, menores = 0;
  for (const auto& l : s.linhas) {
    const double comprimento = l.y2 - l.y1;
    if (comprimento == 60) ++inteiros;
    else if (comprimento == 45) ++medios;
    else if (comprimento == 30) ++menores;
  }
  EXPECT_EQ(inteiros, 3);
  EXPECT_EQ(medios, 4);
  EXPECT_EQ(menores, 3 * 6);  // minor indices -9 ... 8 at a third of the step
}

TEST(CAxis, SemRotuloNoZeroETracosParaDentro) {
  CAxis eixo = Eixo(0, 2000, 0, 10);
  eixo.SetTickUnit(2);
  SuperficieFalsa s = Desenha(eixo, CAxis::kAbaixo | CAxis::kRotulos | CAxis::kSemRotuloZero | CAxis::kParaDentro, 500);
  EXPECT_THAT(s.Rotulos(), ElementsAre("2", "4", "6", "8", "10"));
  EXPECT_EQ(s.textos[0].y, 502);  // 2 units below the line
  EXPECT_EQ(s.linhas[0].y1, 500);
  EXPECT_EQ(s.linhas[0].y2, 440);  // pointing up, into the plot
}

TEST(CAxis, CoresDeTracosEDaLinha) {
  CAxis eixo = Eixo(0, 1000, 0, 10);
  eixo.m_AxisLineColor = 0x808080;
  SuperficieFalsa s;
  s.DefineCorFrente(0xFFFFFF);
  CRect r;
  eixo.Draw(s, 0, 60, CAxis::kAbaixo | CAxis::kRotulos, r, false);
  EXPECT_EQ(s.CorFrente(), 0xFFFFFFu);
  ASSERT_FALSE(s.linhas.empty());
  EXPECT_EQ(s.linhas.front().cor, 0xFFFFFFu);
  EXPECT_EQ(s.linhas.back().cor, 0x808080u);  // the axis line comes last
  EXPECT_EQ(s.linhas.back().x1, 0);
  EXPECT_EQ(s.linhas.back().x2, 1000);
  EXPECT_EQ(s.textos.front().cor, 0xFFFFFFu);

  // A line-only draw leaves the axis-line colour on the surface.
  SuperficieFalsa so;
  so.DefineCorFrente(0xFFFFFF);
  eixo.Draw(so, 7, 0, CAxis::kAcima | CAxis::kSoLinha, r, false);
  ASSERT_EQ(so.linhas.size(), 1u);
  EXPECT_EQ(so.CorFrente(), 0x808080u);
}

TEST(CAxis, TracosInteirosSemMenores) {
  CAxis eixo = Eixo(0, 1000, 0, 10);
  eixo.SetTickUnit(2);
  SuperficieFalsa s = Desenha(eixo, CAxis::kAbaixo | CAxis::kParaDentro | CAxis::kTracosInteiros, 900);
  // Ticks 0 ... 10 across the whole length, plus the axis line.
  ASSERT_EQ(s.linhas.size(), 7u);
  for (size_t i = 0; i + 1 < s.linhas.size(); ++i) EXPECT_EQ(s.linhas[i].y2, 840);
}

TEST(CAxis, MedidaHorizontalSoOsRotulosDasPontas) {
  CAxis eixo = Eixo(200, 10540, -10, 10);
  SuperficieFalsa s;
  CRect r{200, 100, 10540, 5320};
  eixo.Draw(s, 5320, 60, CAxis::kAbaixo | CAxis::kRotulos, r, true);
  EXPECT_TRUE(s.textos.empty());
  EXPECT_TRUE(s.linhas.empty());
  EXPECT_EQ(r.bottom, 5320 + 60 + 200);
  EXPECT_EQ(r.left, 200 - 150);    // "-10" centred on the start
  EXPECT_EQ(r.right, 10540 + 100);  // "10" centred on the end
  EXPECT_EQ(r.top, 100);
}

TEST(CAxis, MedidaVerticalDoLadoEsquerdo) {
  CAxis eixo = Eixo(100, 5320, 10, -10);
  SuperficieFalsa s;
  CRect r{200, 100, 10540, 5320};
  eixo.Draw(s, 200, 60, CAxis::kEsquerda | CAxis::kRotulos, r, true);
  EXPECT_EQ(r.left, 200 - 60 - 300);  // the widest label "-10" plus the tick
  EXPECT_EQ(r.top, 0);                // "10" vertically centred on the top end
  EXPECT_EQ(r.bottom, 5320 + 100);
}

TEST(FormatoNumero, VirgulaDecimalEAteQuinzeDigitos) {
  EXPECT_EQ(FormataGeral(0.1 * 3), "0,3");
  EXPECT_EQ(FormataGeral(-2.5), "-2,5");
  EXPECT_EQ(FormataGeral(1234567), "1234567");
  EXPECT_EQ(FormataGeral(-0.0), "0");
  EXPECT_EQ(FormataGeral(1e16), "1E+16");
  EXPECT_EQ(FormataGeralSimples(5.25f), "5,25");
  EXPECT_EQ(FormataGeralSimples(0.1f), "0,1");
}

}  // namespace
}  // namespace quorvant
