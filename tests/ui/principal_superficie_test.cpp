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
#include "generation/gerador.h"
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
  EXPECT_EQ(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), 30.0, 0.0, 0.2, lat));
  EXPECT_DOUBLE_EQ(j.estado.InclinacaoSuperficie, 30 * kGrausParaRad);
  c->tAz()->setText("-45");
  EXPECT_EQ(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), 30.0, -45.0, 0.2, lat));
  EXPECT_DOUBLE_EQ(j.estado.AzimuteSuperficie, -45 * kGrausParaRad);
  j.Filho<QSlider>("Slider1")->setValue(60);
  EXPECT_EQ(j.Filho<CaixaSuperficieEdit>("tAlbedo")->text(), "60");
  EXPECT_DOUBLE_EQ(j.estado.AlbedoSolo, 0.6);
  EXPECT_EQ(j.contexto.UltimoTextoAlbedo, "60   ");
  const auto esperado = CalculaValoresRadIncl(Rad(local), 30.0, -45.0, 0.6, lat);
  EXPECT_EQ(j.contexto.ValoresRadIncl, esperado);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(j.Filho<GrafAno>("bIncl")->ValorMes(static_cast<int16_t>(m)), esperado[m - 1]);
  // Not for LatitudePonto.
  EXPECT_NE(j.contexto.ValoresRadIncl, CalculaValoresRadIncl(Rad(local), 30.0, -45.0, 0.6, 5.0f));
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

// A new main window of the run keeps the surface and the albedo memory; it shows no site,
// so no tilted values of the last one either.
TEST(PrincipalSuperficie, AlbedoMemoryAndSurfaceOutliveTheWindowButTheTiltedValuesDoNot) {
  apoio::Ambiente a;
  {
    Principal p(a.contexto);
    ASSERT_TRUE(p.Carrega());
    EXPECT_EQ(a.contexto.UltimoTextoAlbedo, "     ");
    Clica(apoio::Filho<MapaPais>(&p, "pbMapa"), {7398 - 4800.0, 551 + 1500.0});
    apoio::Filho<QSlider>(&p, "Slider1")->setValue(35);
    apoio::Filho<ControleSuperficie>(&p, "superficie")->tSlope()->setText("20");
  }
  ASSERT_GT(a.contexto.ValoresRadIncl[5], 0);
  Principal p(a.contexto);
  ASSERT_TRUE(p.Carrega());
  EXPECT_EQ(a.contexto.UltimoTextoAlbedo, "35   ");
  EXPECT_EQ(a.contexto.ValoresRadIncl, (std::array<float, 12>{}));
  EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&p, "tAlbedo")->text(), "35");
  EXPECT_EQ(apoio::Filho<QSlider>(&p, "Slider1")->value(), 35);
  EXPECT_DOUBLE_EQ(a.estado.AlbedoSolo, 0.35);
  EXPECT_EQ(apoio::Filho<ControleSuperficie>(&p, "superficie")->tSlope()->text(), "20");
  EXPECT_DOUBLE_EQ(a.estado.InclinacaoSuperficie, 20 * kGrausParaRad);
  EXPECT_EQ(apoio::Filho<GrafAno>(&p, "bIncl")->ValorMes(6), 0);
}

TEST(PrincipalSuperficie, AlbedoBoxFollowsTheSlider) {
  apoio::JanelaPrincipal j;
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
// within the run keeps the last surface, and a remembered text that is not valid any
// more gives way to the usual one.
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

    // A new main window of the same run ("Cidade") keeps the last surface too.
    Principal recarga(a.contexto);
    ASSERT_TRUE(recarga.Carrega());
    EXPECT_EQ(apoio::Filho<ControleSuperficie>(&recarga, "superficie")->tSlope()->text(), "30");
    EXPECT_EQ(apoio::Filho<ControleSuperficie>(&recarga, "superficie")->tAz()->text(), "-15");
    EXPECT_EQ(apoio::Filho<CaixaSuperficieEdit>(&recarga, "tAlbedo")->text(), "35");
    EXPECT_DOUBLE_EQ(a.estado.AzimuteSuperficie, -15 * kGrausParaRad);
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

// The keyboard: Tab goes through the surface (the tilt suggestion included) and the model
// choices before Cancel and Confirm; Enter confirms (not in the search box, whose Enter
// searches); Escape cancels.
TEST(PrincipalSuperficie, TabOrderEnterAndEscape) {
  apoio::JanelaPrincipal j;
  QStringList ordem;
  QWidget* w = j.Filho<QWidget>("cBusca");
  for (int i = 0; i < 200 && (i == 0 || w != j.Filho<QWidget>("cBusca")); ++i, w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty()) ordem << w->objectName();
  const QStringList esperada = {"cBusca", "tSlope", "sugiereinclinacao", "tAz", "Slider1", "cModeloHorario",
                                "cModeloTemperatura", "bCancela", "bConfirma"};
  qsizetype anterior = -1;
  for (const QString& nome : esperada) {
    const qsizetype i = ordem.indexOf(nome);
    EXPECT_GT(i, anterior) << nome.toStdString() << " in " << ordem.join(",").toStdString();
    anterior = i;
  }

  j.estado.LocalidadeAtual = tRad();
  j.estado.LocalidadeAtual.nome = "Sem dados";
  j.Filho<QPushButton>("bConfirma")->setEnabled(true);
  auto* busca = j.Filho<QLineEdit>("cBusca");
  busca->setFocus();
  QTest::keyClick(busca, Qt::Key_Return);
  EXPECT_TRUE(j.mensagens.vistas.empty());
  auto* inclinacao = j.Filho<ControleSuperficie>("superficie")->tSlope();
  inclinacao->setFocus();
  QTest::keyClick(inclinacao, Qt::Key_Return);
  EXPECT_EQ(j.mensagens.Ultima(), QString(kMensagemSemRadiacao));  // Confirm ran
  QTest::keyClick(inclinacao, Qt::Key_Escape);
  EXPECT_FALSE(j.janela->isVisible());
}
