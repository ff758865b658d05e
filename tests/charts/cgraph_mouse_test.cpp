// Mouse modes of the line chart driven by simulated mouse events: band zoom, box zoom,
// pan, value reading; programmatic zoom and pan; the context menu and the options form.
#include <QAbstractButton>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "aplicacao_teste.h"
#include "charts/cgraph.h"
#include "charts/graph_options.h"

namespace quorvant {
namespace {

struct Faixa {
  double x1, x2, y1, y2;
};

class GestosTeste : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { teste::AplicacaoTeste(); }

  // A chart of 716 x 368 pixels over 0 ... 720 hours and 1000 ... 0 vertically.
  static std::unique_ptr<CGraph> NovoGrafico() {
    auto g = std::make_unique<CGraph>();
    g->resize(716, 368);
    g->SetScaleLeft(0);
    g->SetScaleRight(720);
    g->SetScaleTop(1000);
    g->SetScaleBottom(0);
    g->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(g.get()));
    return g;
  }

  static Faixa Escalas(const CGraph& g) {
    Faixa f;
    g.XAxis().GetScale(f.x1, f.x2);
    g.YAxis().GetScale(f.y1, f.y2);
    return f;
  }

  // Value under a pixel coordinate (twips are 15 per pixel).
  static double ValorX(const CGraph& g, int px) {
    double ax, ay, cx, cy;
    g.GetEquationParams(ax, ay, cx, cy);
    return (px * 15.0 - cx) / ax;
  }
  static double ValorY(const CGraph& g, int py) {
    double ax, ay, cx, cy;
    g.GetEquationParams(ax, ay, cx, cy);
    return (py * 15.0 - cy) / ay;
  }

  static void Arrasta(CGraph& g, QPoint de, QPoint para) {
    QTest::mousePress(&g, Qt::LeftButton, {}, de);
    QTest::mouseMove(&g, para);
    QTest::mouseRelease(&g, Qt::LeftButton, {}, para);
  }

  static std::shared_ptr<CLinCurve> Constante(double y) {
    auto c = std::make_shared<CLinCurve>();
    c->AllocateSizeToPoints(2);
    c->SetPoint(0, 0, y);
    c->SetPoint(1, 720, y);
    return c;
  }
};

TEST_F(GestosTeste, ZoomDeFaixaNosDoisSentidos) {
  for (bool daDireita : {false, true}) {
    auto g = NovoGrafico();
    g->SetMouseState(CGraph::kZoomFaixa);
    const double esperado1 = ValorX(*g, 200), esperado2 = ValorX(*g, 400);
    const Faixa antes = Escalas(*g);
    QSignalSpy movido(g.get(), &CGraph::OnMoved);
    const QPoint a(daDireita ? 400 : 200, 150), b(daDireita ? 200 : 400, 150);
    QTest::mousePress(g.get(), Qt::LeftButton, {}, a);
    EXPECT_EQ(g->GetMouseState(), 2);
    QTest::mouseMove(g.get(), b);
    EXPECT_TRUE(g->FigurasCursor().faixa);
    EXPECT_EQ(g->FigurasCursor().x1, a.x() * 15);
    EXPECT_EQ(g->FigurasCursor().x2, b.x() * 15);
    QTest::mouseRelease(g.get(), Qt::LeftButton, {}, b);
    const Faixa depois = Escalas(*g);
    EXPECT_NEAR(depois.x1, esperado1, 1e-9);
    EXPECT_NEAR(depois.x2, esperado2, 1e-9);
    EXPECT_EQ(depois.y1, antes.y1);
    EXPECT_EQ(g->GetMouseState(), 1);
    EXPECT_FALSE(g->FigurasCursor().faixa);  // the repaint wipes the band
    ASSERT_EQ(movido.count(), 1);
    EXPECT_NEAR(movido[0][0].toDouble(), depois.x1, 1e-9);
    EXPECT_NEAR(movido[0][1].toDouble(), depois.y1, 1e-9);
    EXPECT_NEAR(movido[0][2].toDouble(), depois.x2, 1e-9);
    EXPECT_NEAR(movido[0][3].toDouble(), depois.y2, 1e-9);
  }
}

TEST_F(GestosTeste, FaixaDeLarguraZeroNaoMudaAFaixa) {
  auto g = NovoGrafico();
  g->SetMouseState(CGraph::kZoomFaixa);
  const Faixa antes = Escalas(*g);
  QSignalSpy movido(g.get(), &CGraph::OnMoved);
  QSignalSpy solto(g.get(), &CGraph::MouseUp);
  g->Invalidate(true, false);
  QTest::mouseClick(g.get(), Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_FALSE(g->NeedPreDraw());  // laid out and painted again
  const Faixa depois = Escalas(*g);
  EXPECT_NEAR(depois.x1, antes.x1, 1e-9);
  EXPECT_NEAR(depois.x2, antes.x2, 1e-9);
  ASSERT_EQ(movido.count(), 1);
  EXPECT_NEAR(movido[0][2].toDouble(), antes.x2, 1e-9);
  ASSERT_EQ(solto.count(), 1);
  EXPECT_EQ(solto[0][0].toInt(), 1);
  EXPECT_EQ(solto[0][2].toFloat(), 4500.f);
}

TEST_F(GestosTeste, ZoomDeCaixaIndependeDoCantoInicial) {
  Faixa resultado[2];
  for (int i = 0; i < 2; ++i) {
    auto g = NovoGrafico();
    g->SetMouseState(CGraph::kZoomCaixa);
    const QPoint topoEsquerda(200, 100), baseDireita(500, 300);
    if (i == 0) Arrasta(*g, topoEsquerda, baseDireita);
    else {
      QTest::mousePress(g.get(), Qt::LeftButton, {}, baseDireita);
      QTest::mouseMove(g.get(), topoEsquerda);
      EXPECT_TRUE(g->FigurasCursor().caixa);
      QTest::mouseRelease(g.get(), Qt::LeftButton, {}, topoEsquerda);
    }
    resultado[i] = Escalas(*g);
    EXPECT_EQ(g->GetMouseState(), 5);
  }
  auto referencia = NovoGrafico();
  EXPECT_NEAR(resultado[0].x1, ValorX(*referencia, 200), 1e-9);
  EXPECT_NEAR(resultado[0].y1, ValorY(*referencia, 100), 1e-9);
  EXPECT_NEAR(resultado[0].y2, ValorY(*referencia, 300), 1e-9);
  EXPECT_GT(resultado[0].y1, resultado[0].y2);  // the larger value stays at the top
  EXPECT_NEAR(resultado[1].x1, resultado[0].x1, 1e-9);
  EXPECT_NEAR(resultado[1].x2, resultado[0].x2, 1e-9);
  EXPECT_NEAR(resultado[1].y1, resultado[0].y1, 1e-9);
  EXPECT_NEAR(resultado[1].y2, resultado[0].y2, 1e-9);
}

TEST_F(GestosTeste, ArrastoSoSegueAcimaDeCemTwips) {
  auto g = NovoGrafico();
  g->SetMouseState(CGraph::kArrastar);
  const Faixa antes = Escalas(*g);
  double ax, ay, cx, cy;
  g->GetEquationParams(ax, ay, cx, cy);
  QTest::mousePress(g.get(), Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(g->GetMouseState(), 4);
  g->Invalidate(true, false);
  QTest::mouseMove(g.get(), QPoint(306, 200));  // 90 twips: no shift, but a repaint
  EXPECT_FALSE(g->NeedPreDraw());
  EXPECT_NEAR(Escalas(*g).x1, antes.x1, 1e-9);
  QTest::mouseMove(g.get(), QPoint(307, 193));  // 105 twips across, 105 up
  const Faixa depois = Escalas(*g);
  EXPECT_NEAR(depois.x1, antes.x1 - 105 / ax, 1e-9);
  EXPECT_NEAR(depois.x2, antes.x2 - 105 / ax, 1e-9);
  EXPECT_NEAR(depois.y1, antes.y1 + 105 / ay, 1e-9);
  QSignalSpy movido(g.get(), &CGraph::OnMoved);
  QTest::mouseRelease(g.get(), Qt::LeftButton, {}, QPoint(307, 193));
  EXPECT_EQ(g->GetMouseState(), 3);
  EXPECT_EQ(movido.count(), 1);
}

TEST_F(GestosTeste, LeituraDeValorSobreDuasCurvas) {
  auto g = NovoGrafico();
  g->AddGraphData(Constante(200), "Global");
  g->AddGraphData(Constante(600), "Inclinada");
  double ax, ay, cx, cy;
  g->GetEquationParams(ax, ay, cx, cy);
  const int linha200 = static_cast<int>((200 * ay + cy) / 15);

  // The host answers each reading with the crosshair on the tracked curve.
  int movimentos = 0;
  QObject::connect(g.get(), &CGraph::OnTrackPoint, g.get(), [&](int, double X, double) {
    ++movimentos;
    g->TrackPointD(g->TrackedCurve(), X);
  });
  QSignalSpy leitura(g.get(), &CGraph::OnTrackPoint);
  QSignalSpy solto(g.get(), &CGraph::MouseUp);

  QTest::mousePress(g.get(), Qt::LeftButton, {}, QPoint(300, linha200 + 3));
  EXPECT_EQ(g->GetMouseState(), 8);
  EXPECT_TRUE(g->FigurasCursor().linhaVertical);
  EXPECT_EQ(g->FigurasCursor().x, 4500);
  EXPECT_FALSE(g->FigurasCursor().linhaHorizontal);

  QTest::mouseMove(g.get(), QPoint(320, linha200 + 3));
  ASSERT_EQ(leitura.count(), 1);
  EXPECT_EQ(leitura[0][0].toInt(), 1);  // the curve nearest to the mouse
  const double v = (320 * 15 - cx) / ax;
  EXPECT_NEAR(leitura[0][1].toDouble(), v, 1e-9);
  EXPECT_DOUBLE_EQ(leitura[0][2].toDouble(), 600);  // the value of the last curve
  EXPECT_EQ(g->TrackedCurve(), 2);
  // One vertical line and the crosshair's horizontal line on the tracked curve.
  const auto& f = g->FigurasCursor();
  EXPECT_TRUE(f.linhaVertical);
  EXPECT_NEAR(f.x, 320 * 15, 0.01);
  EXPECT_TRUE(f.linhaHorizontal);
  EXPECT_NEAR(f.y, 600 * ay + cy, 0.01);

  QTest::mouseRelease(g.get(), Qt::LeftButton, {}, QPoint(320, linha200 + 3));
  EXPECT_EQ(g->GetMouseState(), 7);
  EXPECT_EQ(g->CurX(), -1000);
  EXPECT_EQ(g->CurY(), -1000);
  EXPECT_FALSE(g->FigurasCursor().linhaVertical);
  EXPECT_FALSE(g->FigurasCursor().linhaHorizontal);
  EXPECT_EQ(solto.count(), 1);
  EXPECT_EQ(movimentos, 1);
}

TEST_F(GestosTeste, LeituraSemCurvasNaoFazNada) {
  auto g = NovoGrafico();
  g->Invalidate(true, false);
  QTest::mousePress(g.get(), Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_EQ(g->GetMouseState(), 7);
  EXPECT_TRUE(g->NeedPreDraw());  // no repaint
  EXPECT_FALSE(g->FigurasCursor().linhaVertical);
}

TEST_F(GestosTeste, CruzSobreCurvaInexistenteFicaRemovida) {
  auto g = NovoGrafico();
  g->AddGraphData(Constante(500), "Global");
  g->TrackPointD(1, 360);
  EXPECT_TRUE(g->FigurasCursor().linhaHorizontal);
  g->TrackPointD(5, 360);
  EXPECT_FALSE(g->FigurasCursor().linhaVertical);
  EXPECT_FALSE(g->FigurasCursor().linhaHorizontal);
  g->TrackPointD(1, 100);
  g->TrackPointD(0, 0);
  EXPECT_FALSE(g->FigurasCursor().linhaVertical);
  EXPECT_EQ(g->CurX(), -1000);
}

TEST_F(GestosTeste, EstadoDeArrastoDefinidoPeloPrograma) {
  auto g = NovoGrafico();
  g->SetMouseState(CGraph::kNenhum);
  EXPECT_EQ(g->cursor().shape(), Qt::ArrowCursor);
  g->SetMouseState(2);
  EXPECT_EQ(g->cursor().shape(), Qt::ArrowCursor);  // no pointer change
  const double esperado1 = ValorX(*g, 100), esperado2 = ValorX(*g, 250);
  Arrasta(*g, QPoint(100, 200), QPoint(250, 200));
  EXPECT_EQ(g->GetMouseState(), 1);
  EXPECT_NEAR(Escalas(*g).x1, esperado1, 1e-9);
  EXPECT_NEAR(Escalas(*g).x2, esperado2, 1e-9);
}

TEST_F(GestosTeste, PonteirosDosModos) {
  auto g = NovoGrafico();
  for (int modo : {1, 3, 5, 7}) {
    g->SetMouseState(modo);
    EXPECT_EQ(g->cursor().shape(), Qt::BitmapCursor) << modo;
    EXPECT_FALSE(g->cursor().pixmap().isNull());
    EXPECT_EQ(g->cursor().pixmap().devicePixelRatio(), g->devicePixelRatioF());
  }
}

TEST_F(GestosTeste, ZoomEDeslocamentoProgramados) {
  auto g = NovoGrafico();
  g->Zoom(2);
  EXPECT_NEAR(Escalas(*g).x1, 180, 0.05);
  EXPECT_NEAR(Escalas(*g).x2, 540, 0.05);
  EXPECT_NEAR(Escalas(*g).y1, 750, 0.05);

  auto h = NovoGrafico();
  h->ZoomScale(0.5, 0);
  EXPECT_NEAR(Escalas(*h).x1, -360, 0.05);
  EXPECT_NEAR(Escalas(*h).x2, 1080, 0.05);
  EXPECT_NEAR(Escalas(*h).y1, 1000, 1e-9);
  EXPECT_NEAR(Escalas(*h).y2, 0, 1e-9);

  auto m = NovoGrafico();
  m->MoveScale(2, 0);
  EXPECT_NEAR(Escalas(*m).x1, -2, 1e-9);
  EXPECT_NEAR(Escalas(*m).x2, 718, 1e-9);
}

TEST_F(GestosTeste, MenuDeContexto) {
  auto g = NovoGrafico();
  QMenu* menu = g->Opcoes()->Menu();
  EXPECT_EQ(menu->title(), "menu");
  QStringList legendas;
  for (QAction* a : menu->actions()) legendas << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(legendas, QStringList({QString::fromUtf8("Arrastar Gráfico"), "Zoom Box", QString::fromUtf8("Zoom Seleção"),
                                   "Leitura Valor", "Ponteiro Original", "-", "Zoom In", "Zoom Out", "Move -->",
                                   " <-- Move", "-", "Zoom horizontal --", "Zoom horizontal +", "Zoom Inicial"}));
  auto aciona = [&](const char* nome) { menu->findChild<QAction*>(QString::fromLatin1(nome))->trigger(); };
  const Faixa antes = Escalas(*g);
  aciona("mnZoomBox");
  EXPECT_EQ(g->GetMouseState(), 5);
  aciona("mnMoveEscalaEsquerda");
  EXPECT_NEAR(Escalas(*g).x1, antes.x1 + 2, 1e-9);
}

// "Zoom Inicial" goes back to the ranges the host set through the scale properties,
// after any zoom and pan, and tells the host like a gesture does.
TEST_F(GestosTeste, ZoomInicialVoltaAsEscalasDoHospedeiro) {
  auto g = NovoGrafico();
  QSignalSpy movido(g.get(), &CGraph::OnMoved);
  g->Zoom(2);
  g->MoveScale(50, 100);
  Arrasta(*g, QPoint(100, 100), QPoint(300, 250));  // in value reading: no zoom
  g->SetMouseState(CGraph::kZoomCaixa);
  Arrasta(*g, QPoint(100, 100), QPoint(300, 250));
  movido.clear();
  g->Opcoes()->Menu()->findChild<QAction*>("mnRetornaZoomInicial")->trigger();
  const Faixa f = Escalas(*g);
  const double esperado[4] = {0, 1000, 720, 0};  // left, top, right, bottom
  EXPECT_NEAR(f.x1, esperado[0], 1e-9);
  EXPECT_NEAR(f.y1, esperado[1], 1e-9);
  EXPECT_NEAR(f.x2, esperado[2], 1e-9);
  EXPECT_NEAR(f.y2, esperado[3], 1e-9);
  ASSERT_EQ(movido.count(), 1);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(movido[0][i].toDouble(), esperado[i], 1e-9) << i;
  EXPECT_EQ(g->GetMouseState(), CGraph::kZoomCaixa);  // the mode stays
}

// Every mode set by the program, the menu or the options form is announced, so a
// toolbar can show the active one.
TEST_F(GestosTeste, MudancaDeModoAnunciada) {
  auto g = NovoGrafico();
  QSignalSpy modo(g.get(), &CGraph::MudouModoMouse);
  g->SetMouseState(CGraph::kArrastar);
  g->Opcoes()->Menu()->findChild<QAction*>("mnZoomSelecao")->trigger();
  Arrasta(*g, QPoint(100, 100), QPoint(300, 100));  // a drag passes through 2 and back
  ASSERT_EQ(modo.count(), 2);
  EXPECT_EQ(modo[0][0].toInt(), CGraph::kArrastar);
  EXPECT_EQ(modo[1][0].toInt(), CGraph::kZoomFaixa);
}

TEST_F(GestosTeste, FormularioDeOpcoesMostraOModoAtual) {
  auto g = NovoGrafico();
  GraphOptions opcoes;
  opcoes.SetGraph(g.get());
  g->SetMouseState(6);  // a drag counts as its ready mode
  opcoes.show();
  EXPECT_EQ(opcoes.windowTitle(), QString::fromUtf8("Opções"));
  EXPECT_TRUE(opcoes.BotaoModo(5)->isChecked());
  opcoes.BotaoModo(3)->click();
  EXPECT_EQ(g->GetMouseState(), 3);
  EXPECT_EQ(opcoes.BotaoModo(3)->toolTip(), "Zoom");
  opcoes.hide();
}

}  // namespace
}  // namespace quorvant
