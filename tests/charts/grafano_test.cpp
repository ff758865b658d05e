// Twelve-month bar chart: geometry, the calling pattern and what the picture shows.
#include <QImage>
#include <gtest/gtest.h>

#include "aplicacao_teste.h"
#include "charts/cores.h"
#include "charts/grafano.h"
#include "charts/grafano_geometria.h"

namespace quorvant {
namespace {

// Twelve months all holding the same value.
std::array<float, 12> Iguais(float v) {
  std::array<float, 12> a;
  a.fill(v);
  return a;
}

// The scale is (H - 10) / maximum: (1455 - 10) / 7 = 206.43, and 1445 / 100 = 14.45 and 1445 / 40
// = 36.125 below. A bar of 3.5 tops at 1450 - 3.5 × 206.43 = 727.5. Its fill runs one unit above
// the top and four below the base.
TEST(GeometriaGrafAno, BarrasDoGraficoDaJanelaPrincipal) {
  const auto g = CalculaGeometriaGrafAno(2175, 1455, 7, 7, Iguais(3.5f), 195, 195);
  EXPECT_EQ(g.passo, 151);
  EXPECT_NEAR(g.escala, 206.43, 0.01);
  for (int i = 0; i < 12; ++i) {
    const BarraGrafAno& b = g.barras[static_cast<size_t>(i)];
    EXPECT_EQ(b.x, 355 + 151 * i);
    EXPECT_EQ(b.largura, 151);
    EXPECT_NEAR(b.topo, 727.5, 0.01);
    EXPECT_EQ(b.base, 1450);
    EXPECT_TRUE(b.cheia);
    EXPECT_NEAR(b.preencheTopo, 726.5, 0.01);
    EXPECT_NEAR(b.preencheBase, 1454, 0.01);
  }
  // Guide lines a quarter, a half, three quarters and all of H - 10 from the top.
  EXPECT_NEAR(g.guias[0], 361.25, 0.01);
  EXPECT_NEAR(g.guias[3], 1445, 0.01);
  EXPECT_EQ(g.guiaDireita, 2170);
  EXPECT_EQ(g.molduraDireita, 2165);
  EXPECT_EQ(g.molduraBase, 1450);

  EXPECT_NEAR(CalculaGeometriaGrafAno(2175, 1455, 100, 100, {}, 195, 195).escala, 14.45, 1e-4);
  EXPECT_NEAR(CalculaGeometriaGrafAno(2175, 1455, 40, 40, {}, 195, 195).escala, 36.125, 1e-4);
}

// The quarters of 7 become 7, 5,25, 3,5, 1,75 and 0, written with a decimal comma. With a maximum
// of 6.67, the three-quarter label 5.0025 is cut to two places, giving "5". Label heights are
// quarters of H minus the first margin, and the last is H minus the second margin.
TEST(GeometriaGrafAno, RotulosCortadosEmDuasCasas) {
  const auto g = CalculaGeometriaGrafAno(2175, 1455, 7, 7, {}, 195, 180);
  const char* textos[] = {"7", "5,25", "3,5", "1,75", "0"};
  const float ys[] = {0, (1455 - 195) / 4.f, (1455 - 195) / 2.f, (1455 - 195) * 3 / 4.f, 1455 - 180};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g.rotulos[i].texto, textos[i]);
    EXPECT_EQ(g.rotulos[i].x, 0);
    EXPECT_FLOAT_EQ(g.rotulos[i].y, ys[i]);
  }
  EXPECT_EQ(CalculaGeometriaGrafAno(2175, 1455, 6.67f, 6.67f, {}, 195, 195).rotulos[1].texto, "5");
}

// A temperature chart with a month below 0 °C (São Joaquim's July): the scale moves down
// by quarters, the bars stand on the zero line and the one below it is filled too.
TEST(GeometriaGrafAno, EscalaComMesesAbaixoDeZero) {
  // Each case gives the value of month 6, the value of the other months and the expected range. A
  // month below zero lowers the minimum to the next quarter of 40 under it: -0.5 gives -10 and -12
  // gives -20.
  struct Caso {
    float menor, maior, minimo, maximo;
  } casos[] = {{3, 25, 0, 40}, {-0.5f, 25, -10, 30}, {-12, 8, -20, 20}, {-3, 38, -10, 40}};
  for (const Caso& c : casos) {
    auto v = Iguais(c.maior);
    v[6] = c.menor;
    const FaixaGrafAno f = FaixaComNegativos(v, 40);
    EXPECT_EQ(f.minimo, c.minimo) << c.menor;
    EXPECT_EQ(f.maximo, c.maximo) << c.menor;
  }
  // With minimum -10 and maximum 30, the scale covers 40 units, so it is 1445 / 40. The zero line
  // sits 10 units above the base at 1450. Month 6, at -5, hangs below that line, filled, with a
  // fill height of 5 units.
  auto v = Iguais(10);
  v[6] = -5;
  const auto g = CalculaGeometriaGrafAno(2175, 1455, 30, 30, v, 195, 195, -10);
  const float zero = 1450 - 10 * g.escala;
  EXPECT_NEAR(g.escala, 1445 / 40.0, 1e-3);
  EXPECT_NEAR(g.barras[0].base, zero, 0.01);
  EXPECT_NEAR(g.barras[0].topo, zero - 10 * g.escala, 0.01);
  EXPECT_TRUE(g.barras[6].cheia);
  EXPECT_NEAR(g.barras[6].topo, zero + 5 * g.escala, 0.01);
  EXPECT_NEAR(g.barras[6].preencheBase - g.barras[6].preencheTopo, 5 * g.escala, 0.01);
  const char* textos[] = {"30", "20", "10", "0", "-10"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(g.rotulos[i].texto, textos[i]);
}

// Without a minimum argument, a negative value gives a bar whose top lies below its base, and it
// is left unfilled.
TEST(GeometriaGrafAno, ValoresNegativosDesenhamParaBaixoSemPreenchimento) {
  auto valores = Iguais(1);
  valores[4] = -2;
  const auto g = CalculaGeometriaGrafAno(2175, 1455, 7, 7, valores, 195, 195);
  EXPECT_FALSE(g.barras[4].cheia);
  EXPECT_GT(g.barras[4].topo, g.barras[4].base);
}

// 145 by 97 pixels is the 2175 by 1455 twip area used by the geometry tests, so bar positions
// match.
class GrafAnoTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::AplicacaoTeste(); }
  void SetUp() override {
    grafico.resize(145, 97);  // 2175 x 1455 twips
    grafico.Maximo = 7;
    grafico.Cor = CorRGB(0, 255, 0);
  }
  // Indice selects a zero-based position and Valor stores at it, so month m is written at index m
  // - 1.
  void Preenche(float v) {
    for (int16_t m = 1; m <= 12; ++m) {
      grafico.Indice(static_cast<int16_t>(m - 1));
      grafico.Valor(v);
    }
  }
  QImage Imagem() { return grafico.grab().toImage(); }
  // Pixel in the middle of bar i at the height of a value.
  QColor Pixel(const QImage& img, int barra, float valor) {
    const auto g = grafico.Geometria();
    const auto& b = g.barras[static_cast<size_t>(barra)];
    // A value is turned into a twip height above the bar's base and then divided by 15 to give a
    // pixel row.
    const float y = b.base - valor * g.escala;
    return img.pixelColor(static_cast<int>((b.x + b.largura / 2) / 15), static_cast<int>(y / 15));
  }
  GrafAno grafico;
};

// Indices 12 and -1 store nothing, so months 2 to 12 stay 0 and month 13 reads as 0.
TEST_F(GrafAnoTeste, ValoresPorPosicaoEMes) {
  grafico.Indice(0);
  grafico.Valor(4.5f);
  EXPECT_EQ(grafico.ValorMes(1), 4.5f);
  grafico.Indice(12);
  grafico.Valor(9);  // outside 0 ... 11: nothing stored
  grafico.Indice(-1);
  grafico.Valor(9);
  for (int16_t m = 2; m <= 12; ++m) EXPECT_EQ(grafico.ValorMes(m), 0);
  EXPECT_EQ(grafico.ValorMes(13), 0);
}

// After a redraw, Anteriores holds the values drawn. Lowering bar 0 repaints its cut-off top as
// white background, while bar 1 stays green.
TEST_F(GrafAnoTeste, BarrasCrescemEEncolhemNoLugar) {
  Preenche(3.5f);
  grafico.Redesenha();
  QImage img = Imagem();
  EXPECT_EQ(Pixel(img, 0, 2), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(img, 0, 5), QColor(Qt::white));
  EXPECT_EQ(grafico.Anteriores()[0], 3.5f);

  grafico.Indice(0);
  grafico.Valor(1);
  grafico.Redesenha();
  img = Imagem();
  EXPECT_EQ(Pixel(img, 0, 2.5f), QColor(Qt::white));  // the top part is background again
  EXPECT_EQ(Pixel(img, 1, 2.5f), QColor(0, 255, 0));
  EXPECT_EQ(grafico.Anteriores()[0], 1);
}

// Descoisa clears the bars and a repaint keeps that look. The frame's right edge is grey while
// cleared and black once Redesenha draws the bars again.
TEST_F(GrafAnoTeste, AspectoLimpoEVoltaAsBarras) {
  Preenche(5);
  grafico.Redesenha();
  grafico.Descoisa();
  EXPECT_FALSE(grafico.Desenhado());
  grafico.Descoisa();  // already cleared: nothing happens
  EXPECT_FALSE(grafico.Desenhado());
  QImage img = Imagem();
  EXPECT_FALSE(grafico.Desenhado());  // a paint keeps the cleared look
  EXPECT_EQ(Pixel(img, 3, 2), QColor(Qt::white));
  const auto g = grafico.Geometria();
  EXPECT_EQ(img.pixelColor(static_cast<int>(g.molduraDireita / 15 + 0.5), 40), QColor(128, 128, 128));

  grafico.Redesenha();
  EXPECT_TRUE(grafico.Desenhado());
  img = Imagem();
  EXPECT_EQ(Pixel(img, 3, 2), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(static_cast<int>(g.molduraDireita / 15 + 0.5), 40), QColor(Qt::black));
}

// Redesenha raises Maximo from 0 to 1, so the scale becomes 1445 / 1, yet the top label still
// reads "0".
TEST_F(GrafAnoTeste, MaximoZeroViraUmMasOsRotulosMostramZero) {
  grafico.Maximo = 0;
  Preenche(0.5f);
  grafico.Redesenha();
  EXPECT_EQ(grafico.Maximo, 1);
  const auto g = grafico.Geometria();
  EXPECT_EQ(g.rotulos[0].texto, "0");
  EXPECT_NEAR(g.escala, (1455 - 10) / 1.f, 1e-3);
}

}  // namespace
}  // namespace quorvant
