// The surface inputs of the main window: the tilted chart follows every accepted change
// for the current site's latitude, the albedo box and its memory across loads, the
// hidden years box and the tilt suggestion.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "apoio_principal.h"
#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"
#include "solar/inclinacao_otima.h"
#include "solar/inclinada_mensal.h"
#include "surface/entradas_superficie.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/superficie/controle_superficie.h"

using namespace quorvant;
using namespace quorvant::ui;
using apoio::Arrasta;
using apoio::Rad;
using apoio::Clica;
using apoio::Pressiona;
using apoio::Solta;

namespace {

// The main window with a site picked on the country map (latitude of that site,
// LatitudePonto left at an older state-map pick).
struct ComLocal : apoio::JanelaPrincipal {
  ComLocal() {
    estado.LatitudePonto = 5.0f;
    Clica(Filho<MapaPais>("pbMapa"), {7398 - 4800.0, 551 + 1500.0});  // Bahia, away from its marker
    EXPECT_EQ(escolha()->estados().EstadoAtual, 0);
  }
};

}  // namespace

TEST(PrincipalSuperficie, AcceptedTiltAzimuthAndAlbedoRecomputeTheChartForTheSite) {
  ComLocal j;
  const tRad local = j.estado.LocalidadeAtual;
  ASSERT_GT(local.Rad(1), 0);
  const float lat = local.latitude / 100.0f;
  auto* c = j.Filho<ControleSuperficie>("superficie");
  c->tSlope()->setText("30");
  EXPECT_EQ(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), "30", "0", 0.2, lat));
  EXPECT_DOUBLE_EQ(j.estado.InclinacaoSuperficie, 30 * kGrausParaRad);
  c->tAz()->setText("-45");
  EXPECT_EQ(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), "30", "-45", 0.2, lat));
  EXPECT_DOUBLE_EQ(j.estado.AzimuteSuperficie, -45 * kGrausParaRad);
  j.Filho<QSlider>("Slider1")->setValue(60);
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAlbedo")->text(), "60");
  EXPECT_DOUBLE_EQ(j.estado.AlbedoSolo, 0.6);
  EXPECT_EQ(j.contexto.UltimoTextoAlbedo, "60   ");
  const auto esperado = CalculaValoresRadIncl(Rad(local), "30", "-45", 0.6, lat);
  EXPECT_EQ(j.contexto.ValoresRadIncl, esperado);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(j.Filho<GrafAno>("bIncl")->ValorMes(static_cast<int16_t>(m)), esperado[m - 1]);
  // Not for LatitudePonto.
  EXPECT_NE(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), "30", "-45", 0.6, 5.0f));
}

TEST(PrincipalSuperficie, RefusedTextsRestoreAndLeaveTheChartAsItWas) {
  ComLocal j;
  auto* c = j.Filho<ControleSuperficie>("superficie");
  const auto antes = j.contexto.ValoresRadIncl;
  c->tSlope()->setFocus();
  c->tSlope()->end(false);
  QTest::keyClick(c->tSlope(), Qt::Key_9);  // "459"
  EXPECT_EQ(c->tSlope()->text(), "45   ");
  EXPECT_EQ(j.contexto.ValoresRadIncl, antes);
  c->tSlope()->clear();
  EXPECT_EQ(c->tSlope()->text(), "45");
  c->tAz()->setText("181");
  EXPECT_EQ(c->tAz()->text(), "0");
  EXPECT_EQ(j.contexto.ValoresRadIncl, antes);
  j.Filho<CaixaSuperficieEdit>("tAlbedo")->setText("101");
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAlbedo")->text(), "20");
  EXPECT_DOUBLE_EQ(j.estado.AlbedoSolo, 0.2);
}

TEST(PrincipalSuperficie, AlbedoMemoryAndTiltedValuesOutliveTheWindowButTheBoxesDoNot) {
  apoio::Ambiente a;
  {
    Principal p(a.contexto);
    ASSERT_TRUE(p.Carrega());
    EXPECT_EQ(a.contexto.UltimoTextoAlbedo, "     ");
    Clica(apoio::Filho<MapaPais>(&p, "pbMapa"), {7398 - 4800.0, 551 + 1500.0});
    apoio::Filho<QSlider>(&p, "Slider1")->setValue(35);
    apoio::Filho<ControleSuperficie>(&p, "superficie")->tSlope()->setText("20");
  }
  const auto valores = a.contexto.ValoresRadIncl;
  Principal p(a.contexto);
  ASSERT_TRUE(p.Carrega());
  EXPECT_EQ(a.contexto.UltimoTextoAlbedo, "35   ");
  EXPECT_EQ(a.contexto.ValoresRadIncl, valores);
  EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&p, "tAlbedo")->text(), "20");
  EXPECT_EQ(apoio::Filho<QSlider>(&p, "Slider1")->value(), 20);
  EXPECT_DOUBLE_EQ(a.estado.AlbedoSolo, 0.2);
  EXPECT_EQ(apoio::Filho<ControleSuperficie>(&p, "superficie")->tSlope()->text(), "45");
  EXPECT_DOUBLE_EQ(a.estado.InclinacaoSuperficie, 20 * kGrausParaRad);  // a load does not reset it
  p.RedesenhaGraficoIncl();
  EXPECT_EQ(apoio::Filho<GrafAno>(&p, "bIncl")->ValorMes(6), valores[5]);
}

TEST(PrincipalSuperficie, YearsBoxIsHiddenAndItsUpDownStaysWithinOneToTwenty) {
  apoio::JanelaPrincipal j;
  EXPECT_FALSE(j.Filho<CaixaSuperficieEdit>("tAno")->isVisible());
  EXPECT_FALSE(j.Filho<UpDown>("udAno")->isVisible());
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAno")->text(), "1");
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAno")->toolTip(), "Número de anos que serão gerados");
  j.Filho<UpDown>("udAno")->setValue(25);
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAno")->text(), "20");
  j.Filho<UpDown>("udAno")->setValue(0);
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAno")->text(), "1");
  EXPECT_EQ(j.Filho<QWidget>("Picture1")->toolTip(), "Reflexão do solo em %");
  EXPECT_FALSE(j.Filho<CaixaSuperficieEdit>("tAlbedo")->isEnabled());
}

TEST(PrincipalSuperficie, TiltSuggestionIsTheBestTiltForTheSitesValues) {
  {
    // No site yet: nothing to gain from a tilt, and the suggestion is raised to the minimum.
    apoio::JanelaPrincipal j;
    EXPECT_FALSE(j.Filho<QToolButton>("sugiereinclinacao")->isEnabled());
    j.Filho<QToolButton>("sugiereinclinacao")->setEnabled(true);
    QTest::mouseClick(j.Filho<QToolButton>("sugiereinclinacao"), Qt::LeftButton);
    EXPECT_EQ(j.Filho<ControleSuperficie>("superficie")->tSlope()->text(), "10");
    EXPECT_EQ(j.Filho<QToolButton>("sugiereinclinacao")->toolTip(), "Sugiere o angulo de inclinação dos paneis");
  }
  // The site's own values, latitude and the azimuth in the box; not LatitudePonto.
  ComLocal j;
  const tRad local = j.estado.LocalidadeAtual;
  const float lat = local.latitude / 100.0f;
  auto* c = j.Filho<ControleSuperficie>("superficie");
  j.Filho<QToolButton>("sugiereinclinacao")->setEnabled(true);
  for (double azimute : {0.0, -60.0}) {
    c->tAz()->setText(QString::number(azimute));
    QTest::mouseClick(j.Filho<QToolButton>("sugiereinclinacao"), Qt::LeftButton);
    const int esperado = std::max(InclinacaoOtima(Rad(local), azimute, 0.2, lat), kInclinacaoMinimaSugerida);
    EXPECT_EQ(c->tSlope()->text(), QString::number(esperado)) << azimute;
    EXPECT_EQ(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), esperado, azimute, 0.2, lat));
  }
  EXPECT_NE(c->tSlope()->text().toInt(), static_cast<int>(1.5f * std::fabs(lat)));
}

// The next run opens with the surface and the window size of the last one; a reload
// within the run starts from the usual texts, and a remembered text that is not valid
// any more gives way to the usual one.
TEST(PrincipalSuperficie, TheNextRunRemembersTheLastSurfaceAndTheWindow) {
  apoio::Ambiente a;
  QSize tamanho;
  {
    Principal p(a.contexto);
    ASSERT_TRUE(p.Carrega());
    p.show();
    auto* controle = apoio::Filho<ControleSuperficie>(&p, "superficie");
    controle->tSlope()->setText("30");
    controle->tAz()->setText("-15");
    apoio::Filho<QSlider>(&p, "Slider1")->setValue(35);
    p.resize(p.size() + QSize(40, 30));
    QApplication::processEvents();
    tamanho = p.size();
    p.close();

    Principal recarga(a.contexto);
    ASSERT_TRUE(recarga.Carrega());
    EXPECT_EQ(apoio::Filho<ControleSuperficie>(&recarga, "superficie")->tSlope()->text(), "45");
    EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&recarga, "tAlbedo")->text(), "20");
  }

  ContextoApp proxima(a.estado, a.mensagens);
  Principal p(proxima);
  ASSERT_TRUE(p.Carrega());
  const auto* controle = apoio::Filho<ControleSuperficie>(&p, "superficie");
  EXPECT_EQ(controle->tSlope()->text(), "30");
  EXPECT_EQ(controle->tAz()->text(), "-15");
  EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&p, "tAlbedo")->text(), "35");
  EXPECT_DOUBLE_EQ(a.estado.AlbedoSolo, 0.35);
  EXPECT_DOUBLE_EQ(a.estado.InclinacaoSuperficie, 30 * kGrausParaRad);
  EXPECT_EQ(p.size(), tamanho);

  Preferencias().DefineUltimaSuperficie({"95", "-15", "abc"});
  ContextoApp terceira(a.estado, a.mensagens);
  Principal q(terceira);
  ASSERT_TRUE(q.Carrega());
  EXPECT_EQ(apoio::Filho<ControleSuperficie>(&q, "superficie")->tSlope()->text().trimmed(), "45");
  EXPECT_EQ(apoio::Filho<ControleSuperficie>(&q, "superficie")->tAz()->text(), "-15");
  EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&q, "tAlbedo")->text(), "20");
}
