// The results window: load, plot, series boxes, value readout, toolbar, open, save a
// copy, change city and exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "apoio_resultados.h"
#include "charts/cgraph.h"
#include "generation/leitor_ano_climatico.h"
#include "ui/resultados/aguaquente.h"
#include "ui/figura_svg.h"

namespace quorvant::ui {
namespace {

QString Rotulo(const Aguaquente& w, const char* nome) { return w.findChild<QLabel*>(nome)->text(); }

// The colours of the chart's curves in their order (each series has its own).
QStringList Curvas(const CGraph& g) {
  QStringList cores;
  for (int16_t i = 1; i <= g.GraphDataCount(); ++i) cores << QString::number(g.GetGraphData(i)->Color);
  return cores;
}

void Escala(const CAxis& eixo, double esperado1, double esperado2) {
  double a = 0, b = 0;
  eixo.GetScale(a, b);
  // Zooming maps through whole device positions, so ranges may differ by a few hundredths.
  EXPECT_NEAR(a, esperado1, 0.05);
  EXPECT_NEAR(b, esperado2, 0.05);
}

// One real value-reading drag on the chart, so the chart names its tracked curve; the
// tests then report exact hours through the chart's signal.
void LeituraComOMouse(Aguaquente& w) {
  CGraph& g = *w.graficogeral();
  w.AcaoToolbar("eScanPoints");
  const QPoint centro = g.rect().center();
  QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, centro);
  QTest::mouseMove(&g, centro + QPoint(5, 0));
  QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, centro + QPoint(5, 0));
}

class AguaquenteTeste : public ::testing::Test {
 protected:
  ProgramaTeste p;
};

TEST_F(AguaquenteTeste, CarregaEMostraAGlobalDasPrimeiras720Horas) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  EXPECT_EQ(w.windowTitle(), "Quorvant 2");
  EXPECT_EQ(w.size(), QSize(890, 740));
  EXPECT_TRUE(p.estado.ResultadosAbertos);
  EXPECT_FALSE(w.deu_erro());
  EXPECT_TRUE(p.servicos->mensagens.empty());
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
  EXPECT_EQ(Rotulo(w, "lbl_azimute"), "0");
  EXPECT_EQ(Rotulo(w, "lbl_inclinacao"), "25");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-23.5");
  EXPECT_EQ(Rotulo(w, "lbl_longitude"), "46.62");

  const QString legendas[5] = {"Global Horizontal", "Direta Inclinada", "Difusa Inclinada", "Inclinada",
                               "Temperatura Ambiente"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.tipografico(i)->text(), legendas[i]);
    EXPECT_EQ(w.tipografico(i)->isChecked(), i == 0);
    EXPECT_TRUE(w.tipografico(i)->isEnabled());
  }
  CGraph& g = *w.graficogeral();
  ASSERT_EQ(g.GraphDataCount(), 1);
  auto global = g.GetGraphData(1);
  EXPECT_EQ(global->Color, 2263842u);
  EXPECT_EQ(global->GetSize(), 8760);
  double x = 0, y = 0;
  ASSERT_TRUE(global->GetPoint(37, x, y));
  EXPECT_EQ(x, 37);
  EXPECT_EQ(y, ficticio::Global(1, 2, 13));
  EXPECT_EQ(g.ScaleLeft().toDouble(), 0);
  EXPECT_EQ(g.ScaleRight().toDouble(), 720);
  EXPECT_EQ(g.ScaleBottom().toDouble(), 0);
  EXPECT_EQ(g.ScaleTop().toDouble(), 1000);
  Escala(g.XAxis(), 0, 720);
  Escala(g.YAxis(), 1000, 0);
  EXPECT_TRUE(w.eixo_radiacao()->isVisibleTo(&w));
  EXPECT_FALSE(w.eixo_temperatura()->isVisibleTo(&w));
  EXPECT_EQ(g.GetMouseState(), CGraph::kNenhum);

  // Toolbar keys and tooltips, in order.
  const char* chaves[11] = {"ePan", "eMouseNone", "eZoomBox", "eScanPoints", "Curpoint2", "zoom-",
                            "zoom+", "scaladireita", "scalaesquerda", "baixo", "alto"};
  for (const char* chave : chaves) ASSERT_NE(w.BotaoToolbar(chave), nullptr) << chave;
  EXPECT_EQ(w.BotaoToolbar("eZoomBox")->toolTip(), "Zoom seleção");
  EXPECT_EQ(w.BotaoToolbar("zoom-")->toolTip(), "Zoom -- ");
}

TEST_F(AguaquenteTeste, TemperaturaSozinhaDe0a50EDesativaAsIrradiacoes) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  CGraph& g = *w.graficogeral();
  w.tipografico(3)->setChecked(true);
  EXPECT_EQ(Curvas(g), QStringList({"2263842", "1262987"}));  // Global, then Inclinada
  EXPECT_FALSE(w.BotaoToolbar("eScanPoints")->isEnabled());   // two irradiation curves

  w.tipografico(4)->setChecked(true);
  ASSERT_EQ(g.GraphDataCount(), 1);
  double v = 0;
  ASSERT_TRUE(g.GetGraphData(1)->GetY(13, v));
  EXPECT_DOUBLE_EQ(v, 21.5);
  EXPECT_EQ(g.GetGraphData(1)->Color, 3292380u);  // RGB(220, 60, 50)
  EXPECT_EQ(g.ScaleTop().toDouble(), 50);
  Escala(g.YAxis(), 50, 0);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.tipografico(i)->isEnabled());
  EXPECT_TRUE(w.tipografico(0)->isChecked());
  EXPECT_TRUE(w.tipografico(3)->isChecked());
  EXPECT_TRUE(w.BotaoToolbar("eScanPoints")->isEnabled());
  EXPECT_TRUE(w.eixo_temperatura()->isVisibleTo(&w));
  EXPECT_FALSE(w.eixo_radiacao()->isVisibleTo(&w));

  w.tipografico(4)->setChecked(false);
  EXPECT_EQ(Curvas(g), QStringList({"2263842", "1262987"}));
  EXPECT_EQ(g.ScaleTop().toDouble(), 1000);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.tipografico(i)->isEnabled());
  w.tipografico(3)->setChecked(false);
  EXPECT_TRUE(w.BotaoToolbar("eScanPoints")->isEnabled());
}

TEST_F(AguaquenteTeste, LeituraDeValorNaBarraDeStatus) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  CGraph& g = *w.graficogeral();
  LeituraComOMouse(w);
  ASSERT_EQ(g.TrackedCurve(), 1);
  emit g.OnTrackPoint(1, 37, 0);
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 231,0 kWh");
  EXPECT_EQ(w.TextoPainel(2), "Dia 02/01 Hora 13:00");
  emit g.OnTrackPoint(1, 12.5, 0);  // between 221 and 231
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 226,0 kWh");
  EXPECT_EQ(w.TextoPainel(2), "Dia 01/01 Hora 12:30");

  // With two curves the value is the curve added last, whichever is nearer.
  w.tipografico(3)->setChecked(true);
  EXPECT_EQ(w.TextoPainel(1), "");  // a series change empties the panels
  LeituraComOMouse(w);
  ASSERT_EQ(g.TrackedCurve(), 2);
  emit g.OnTrackPoint(1, 12, 0);
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 125,0 kWh");

  w.tipografico(4)->setChecked(true);
  LeituraComOMouse(w);
  emit g.OnTrackPoint(1, 13, 0);
  EXPECT_EQ(w.TextoPainel(1), "Temperatura  = 21,5 °C");
  EXPECT_EQ(w.TextoPainel(2), "Dia 01/01 Hora 13:00");
}

TEST_F(AguaquenteTeste, LeituraComOMouseNoGrafico) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  CGraph& g = *w.graficogeral();
  w.BotaoToolbar("eScanPoints")->trigger();
  EXPECT_EQ(g.GetMouseState(), CGraph::kLeituraValor);
  const QPoint centro = g.rect().center();
  QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, centro);
  QTest::mouseMove(&g, centro + QPoint(10, 0));
  EXPECT_TRUE(w.TextoPainel(1).startsWith("Radiação  = ")) << w.TextoPainel(1).toStdString();
  EXPECT_TRUE(w.TextoPainel(2).startsWith("Dia ")) << w.TextoPainel(2).toStdString();
  QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, centro + QPoint(10, 0));
}

TEST_F(AguaquenteTeste, BarraDeFerramentasEZoomMantidoAoMudarSerie) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  CGraph& g = *w.graficogeral();
  const std::pair<const char*, int> modos[] = {
      {"ePan", 3}, {"eMouseNone", 5}, {"eZoomBox", 1}, {"eScanPoints", 7}, {"Curpoint2", 0}};
  for (const auto& [chave, modo] : modos) {
    w.BotaoToolbar(chave)->trigger();
    EXPECT_EQ(g.GetMouseState(), modo) << chave;
  }
  w.AcaoToolbar("zoom+");
  Escala(g.XAxis(), 180, 540);
  w.AcaoToolbar("scaladireita");
  Escala(g.XAxis(), 178, 538);
  w.AcaoToolbar("scalaesquerda");
  w.AcaoToolbar("qualquer");  // unknown keys do nothing
  Escala(g.XAxis(), 180, 540);
  w.tipografico(2)->setChecked(true);  // the replot sets the same scales: the zoom stays
  Escala(g.XAxis(), 180, 540);
  w.AcaoToolbar("eZoomBox");
  EXPECT_EQ(g.GetMouseState(), CGraph::kZoomFaixa);
  w.tipografico(2)->setChecked(false);  // every series change ends the mouse mode
  EXPECT_EQ(g.GetMouseState(), CGraph::kNenhum);
  w.AcaoToolbar("baixo");
  Escala(g.XAxis(), 0, 720);
}

TEST_F(AguaquenteTeste, FalhaDeCarregamentoMostraMensagemEJanelaContinuaUtil) {
  const auto curto = p.Caminho("curto.met");
  ficticio::EscreveArquivo(curto, "Curto", "-5", "35", 100);
  Aguaquente w(p.estado, nullptr, p.servicos);
  p.servicos->respostas = {Q(curto)};
  w.AbrirArquivo();
  ASSERT_EQ(p.servicos->pedidos.size(), 1u);
  EXPECT_EQ(p.servicos->pedidos[0].titulo, "Abrir Arquivo ...");
  EXPECT_EQ(p.servicos->pedidos[0].filtro, "Arqs. DAT(*.dat);;Todos Arqs. (*.*)");
  EXPECT_EQ(p.servicos->pedidos[0].pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
  EXPECT_EQ(p.estado.ArquivoClima, curto.string());
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Erro na leitura dos dados");
  EXPECT_EQ(p.servicos->mensagens[0].texto, QString::fromUtf8(kMensagemErroLeitura));
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Informacao);
  EXPECT_TRUE(w.deu_erro());
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Ocorreu um erro nos dados escolhidos");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.tipografico(i)->isChecked());
  w.tipografico(1)->setChecked(true);  // nothing stale is drawn
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);

  // The window stays usable: another file loads and plots.
  p.servicos->respostas = {Q(p.estado.ArquivoClimaPadrao())};
  w.AbrirArquivo();
  EXPECT_FALSE(w.deu_erro());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");

  // Cancelling the dialog changes nothing.
  w.AbrirArquivo();
  EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
  EXPECT_EQ(p.servicos->mensagens.size(), 1u);
}

TEST_F(AguaquenteTeste, SemArquivoAJanelaAbreComAMensagem) {
  std::filesystem::remove(p.estado.ArquivoClimaPadrao());
  Aguaquente w(p.estado, nullptr, p.servicos);
  EXPECT_TRUE(w.deu_erro());
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Erro na leitura dos dados");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
}

TEST_F(AguaquenteTeste, SalvarCopiaDoArquivoGerado) {
  // The window shows another file; the copy is still the generated one.
  const auto outro = p.Caminho("outro.met");
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  p.estado.ArquivoClima = outro.string();
  Aguaquente w(p.estado, nullptr, p.servicos);
  const auto destino = p.Caminho("copia.met");
  p.servicos->respostas = {Q(destino), Q(destino), QString(), std::nullopt};
  w.SalvarCopia();
  const QDate hoje = QDate::currentDate();
  ASSERT_EQ(p.servicos->pedidos.size(), 1u);
  EXPECT_EQ(p.servicos->pedidos[0].titulo, "Pasta para salvar ...");
  EXPECT_EQ(p.servicos->pedidos[0].nome,
            QString("Natal %1-%2-%3").arg(hoje.day()).arg(hoje.month()).arg(hoje.year()));
  EXPECT_EQ(LeArquivo(destino), LeArquivo(p.estado.ArquivoClimaPadrao()));
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Cópia de Arquivo");
  EXPECT_EQ(p.servicos->mensagens[0].texto, "Cópia realizada com sucesso!");

  std::ofstream(destino) << "antigo";
  w.SalvarCopia();  // the second copy replaces the first without asking
  EXPECT_EQ(LeArquivo(destino), LeArquivo(p.estado.ArquivoClimaPadrao()));
  EXPECT_EQ(p.servicos->pedidos[1].nome, p.servicos->pedidos[0].nome);

  w.SalvarCopia();  // an empty name
  ASSERT_EQ(p.servicos->mensagens.size(), 3u);
  EXPECT_EQ(p.servicos->mensagens[2].icone, ServicosDialogo::Icone::Erro);
  EXPECT_EQ(p.servicos->mensagens[2].texto, "Você deve definir uma pasta para que o arquivo seja salvo com sucesso!.");

  w.SalvarCopia();  // cancelled
  EXPECT_EQ(p.servicos->mensagens.size(), 3u);
}

TEST_F(AguaquenteTeste, MudarCidadeRecarregaAposNovaGeracaoESairAvisaOFluxo) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  QSignalSpy sair(&w, &Aguaquente::Sair);
  // A main window that generates a new year (Confirm) and closes.
  QObject::connect(&w, &Aguaquente::MudarCidade, [&] {
    ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao(), "Recife", "-8.05", "34.9");
    p.estado.RecarregarDados = true;
  });
  w.findChild<QToolButton*>("cmd_alterarcidade")->click();
  EXPECT_FALSE(p.estado.RecarregarDados);
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Recife");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-8.05");
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.tipografico(i)->isChecked());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
  w.tipografico(0)->setChecked(true);
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);

  w.findChild<QToolButton*>("cmd_sair")->click();
  EXPECT_EQ(sair.count(), 1);
}

TEST_F(AguaquenteTeste, AtivacaoSoRecarregaQuandoPedido) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao(), "Recife", "-8.05", "34.9");
  w.Ativada();
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
  p.estado.RecarregarDados = true;
  w.Ativada();
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Recife");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
}

TEST_F(AguaquenteTeste, BotoesAbremAsJanelasModais) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  for (const char* botao : {"cmd_graficobarras", "cmd_alterar_parametros", "cmd_ajuda"})
    w.findChild<QToolButton*>(botao)->click();
  ASSERT_EQ(p.servicos->modais.size(), 3u);
  EXPECT_EQ(p.servicos->modais[0], "frm_graficobarras");
  EXPECT_EQ(p.servicos->modais[1], "frm_alterar_parametros");
  EXPECT_EQ(p.servicos->modais[2], "frm_ajuda");
  for (const char* botao : {"cmd_alterarcidade", "cmd_alterar_parametros", "cmd_abrir", "cmd_salvar",
                            "cmd_graficobarras", "cmd_ajuda", "cmd_sair"})
    EXPECT_FALSE(w.findChild<QToolButton*>(botao)->toolTip().isEmpty()) << botao;
}

}  // namespace
}  // namespace quorvant::ui
