// The results window: load, plot, series boxes, value readout, toolbar, open, save a
// copy, change city and exit.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "apoio_resultados.h"
#include "charts/cgraph.h"
#include "charts/graph_options.h"
#include "generation/leitor_ano_climatico.h"
#include "results/medias_ano.h"
#include "ui/comum/figura_svg.h"
#include "ui/resultados/aguaquente.h"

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
  // Building the window reads nothing; the year comes in through CarregaAno.
  const std::string arquivo = p.estado.ArquivoClima;
  p.estado.ArquivoClima.clear();
  Aguaquente w(p.estado, nullptr, p.servicos);
  EXPECT_TRUE(w.deu_erro());
  EXPECT_TRUE(p.estado.ArquivoClima.empty());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
  w.CarregaAno(arquivo);
  EXPECT_EQ(p.estado.ArquivoClima, arquivo);
  EXPECT_EQ(w.windowTitle(), "Quorvant 2");
  EXPECT_EQ(w.size(), QSize(890, 740));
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
  // The first drag already reads values, and the toolbar shows it.
  EXPECT_EQ(g.GetMouseState(), CGraph::kLeituraValor);
  EXPECT_TRUE(w.BotaoToolbar("eScanPoints")->isChecked());

  // Toolbar keys and tooltips, in order.
  const char* chaves[11] = {"ePan", "eMouseNone", "eZoomBox", "eScanPoints", "Curpoint2", "zoom-",
                            "zoom+", "scaladireita", "scalaesquerda", "baixo", "alto"};
  for (const char* chave : chaves) ASSERT_NE(w.BotaoToolbar(chave), nullptr) << chave;
  EXPECT_EQ(w.BotaoToolbar("eZoomBox")->toolTip(), "Zoom seleção");
  EXPECT_EQ(w.BotaoToolbar("zoom-")->toolTip(), "Zoom -- ");
}

// The window opens at its laid-out size, which is also its least; grown, it gives the
// room to the chart and keeps the toolbar beside it and the buttons below it.
TEST_F(AguaquenteTeste, JanelaCresceComOGrafico) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.size(), QSize(890, 740));
  EXPECT_EQ(w.minimumSize(), QSize(890, 740));
  CGraph& g = *w.graficogeral();
  const QRect antes = g.geometry();
  EXPECT_EQ(antes.size(), QSize(716, 368));
  w.resize(1290, 940);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.geometry(), antes.adjusted(0, 0, 400, 200));
  auto* toolbar = w.findChild<QToolBar*>("Toolbar3");
  EXPECT_GE(toolbar->geometry().left(), g.geometry().right());
  EXPECT_LE(toolbar->geometry().right(), w.centralWidget()->width());
  for (const char* nome : {"cmd_alterarcidade", "cmd_abrir", "cmd_sair"}) {
    const QRect b = w.findChild<QToolButton*>(nome)->geometry();
    EXPECT_GT(b.top(), g.geometry().bottom()) << nome;
    EXPECT_LE(b.bottom(), w.centralWidget()->height()) << nome;
    EXPECT_LE(b.right(), w.centralWidget()->width()) << nome;
  }
  // The plot lays itself out again over the larger chart.
  EXPECT_GT(g.PlotRect().right - g.PlotRect().left, 716 * 15 - 2000);
}

TEST_F(AguaquenteTeste, TemperaturaSozinhaDe0a50EDesativaAsIrradiacoes) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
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
  EXPECT_EQ(g.ScaleTop().toDouble(), 2900);  // the test year's total on the surface reaches 2875
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(w.tipografico(i)->isEnabled());
  w.tipografico(3)->setChecked(false);
  EXPECT_TRUE(w.BotaoToolbar("eScanPoints")->isEnabled());
}

TEST_F(AguaquenteTeste, LeituraDeValorNaBarraDeStatus) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  CGraph& g = *w.graficogeral();
  LeituraComOMouse(w);
  ASSERT_EQ(g.TrackedCurve(), 1);
  // An hourly irradiation in Wh/m², and the day and hour of its record.
  emit g.OnTrackPoint(1, 37, 0);
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 231,0 Wh/m²");
  EXPECT_EQ(w.TextoPainel(2), "02/01 13h");
  emit g.OnTrackPoint(1, 12.4, 0);  // between the records of 12 h (221) and 13 h (231)
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 221,0 Wh/m²");
  EXPECT_EQ(w.TextoPainel(2), "01/01 12h");
  emit g.OnTrackPoint(1, 349, 0);
  EXPECT_EQ(w.TextoPainel(2), "15/01 13h");

  // With two curves the value is the curve added last, whichever is nearer.
  w.tipografico(3)->setChecked(true);
  EXPECT_EQ(w.TextoPainel(1), "");  // a series change empties the panels
  LeituraComOMouse(w);
  ASSERT_EQ(g.TrackedCurve(), 2);
  emit g.OnTrackPoint(1, 12, 0);
  EXPECT_EQ(w.TextoPainel(1), "Radiação  = 125,0 Wh/m²");

  w.tipografico(4)->setChecked(true);
  LeituraComOMouse(w);
  emit g.OnTrackPoint(1, 13, 0);
  EXPECT_EQ(w.TextoPainel(1), "Temperatura  = 21,5 °C");
  EXPECT_EQ(w.TextoPainel(2), "01/01 13h");
}

TEST_F(AguaquenteTeste, LeituraComOMouseNoGrafico) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  CGraph& g = *w.graficogeral();
  w.BotaoToolbar("eScanPoints")->trigger();
  EXPECT_EQ(g.GetMouseState(), CGraph::kLeituraValor);
  const QPoint centro = g.rect().center();
  QTest::mousePress(&g, Qt::LeftButton, Qt::NoModifier, centro);
  QTest::mouseMove(&g, centro + QPoint(10, 0));
  EXPECT_TRUE(w.TextoPainel(1).startsWith("Radiação  = ")) << w.TextoPainel(1).toStdString();
  EXPECT_TRUE(w.TextoPainel(2).endsWith("h")) << w.TextoPainel(2).toStdString();
  QTest::mouseRelease(&g, Qt::LeftButton, Qt::NoModifier, centro + QPoint(10, 0));
}

TEST_F(AguaquenteTeste, BarraDeFerramentasEZoomMantidoAoMudarSerie) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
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
  EXPECT_EQ(g.GetMouseState(), CGraph::kLeituraValor);
  w.AcaoToolbar("baixo");
  Escala(g.XAxis(), 0, 720);
}

// The toolbar shows the active mouse mode, whoever chose it. A series change returns to
// value reading, or to no mode while two irradiation curves make reading ambiguous.
TEST_F(AguaquenteTeste, BarraMostraOModoAtivo) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  CGraph& g = *w.graficogeral();
  auto marcado = [&] {
    QStringList chaves;
    for (const char* chave : {"ePan", "eMouseNone", "eZoomBox", "eScanPoints", "Curpoint2"})
      if (w.BotaoToolbar(chave)->isChecked()) chaves << chave;
    return chaves;
  };
  EXPECT_EQ(marcado(), QStringList({"eScanPoints"}));
  w.BotaoToolbar("ePan")->trigger();
  EXPECT_EQ(marcado(), QStringList({"ePan"}));
  g.Opcoes()->Menu()->findChild<QAction*>("mnZoomBox")->trigger();
  EXPECT_EQ(marcado(), QStringList({"eMouseNone"}));
  w.tipografico(3)->setChecked(true);
  EXPECT_EQ(g.GetMouseState(), CGraph::kNenhum);
  EXPECT_EQ(marcado(), QStringList({"Curpoint2"}));
  w.tipografico(3)->setChecked(false);
  EXPECT_EQ(g.GetMouseState(), CGraph::kLeituraValor);
  EXPECT_EQ(marcado(), QStringList({"eScanPoints"}));
  // The zoom keys are commands, not modes.
  EXPECT_FALSE(w.BotaoToolbar("zoom+")->isCheckable());
}

// The vertical range holds every hour of the series shown: the test year's total on the
// surface reaches 2875 Wh/m² at December noon.
TEST_F(AguaquenteTeste, EscalaVerticalCabeOsDados) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  CGraph& g = *w.graficogeral();
  EXPECT_EQ(g.ScaleTop().toDouble(), 1000);
  w.tipografico(3)->setChecked(true);
  EXPECT_EQ(g.ScaleTop().toDouble(), 2900);
  EXPECT_EQ(g.ScaleBottom().toDouble(), 0);
  Escala(g.YAxis(), 2900, 0);
  w.tipografico(4)->setChecked(true);
  EXPECT_EQ(g.ScaleTop().toDouble(), 50);
  w.tipografico(4)->setChecked(false);
  w.tipografico(3)->setChecked(false);
  EXPECT_EQ(g.ScaleTop().toDouble(), 1000);
}

// A file that cannot be opened is reported and changes nothing: the file, the labels,
// the data set, the chart and the series choice stay.
TEST_F(AguaquenteTeste, AbrirQueFalhaNaoMudaNada) {
  const auto curto = p.Caminho("curto.met");
  ficticio::EscreveArquivo(curto, "Curto", "-5", "35", 100);
  const auto planilha = p.Caminho("planilha.csv");
  std::ofstream(planilha) << "inicio,2024-01-01 00:00\r\nMes,Dia,Hora,GLO\r\n1,1,0,abc\r\n";
  // Two good days of a bright January, then a value that is not a number: a load in
  // place would already have overwritten the first records.
  const auto meiaPlanilha = p.Caminho("meia.csv");
  {
    std::ofstream csv(meiaPlanilha);
    csv << "inicio,GLO_Wh_m2,DIF_Wh_m2,Temp_C\n";
    for (int h = 0; h < 48; ++h)
      csv << "2024-01-" << (h < 24 ? "01" : "02") << "T" << (h % 24 < 10 ? "0" : "") << h % 24 << ":00-03:00,"
          << (h % 24 >= 6 && h % 24 <= 18 ? 1100 : 0) << ",100,30\n";
    csv << "2024-01-03T00:00-03:00,abc,100,30\n";
  }
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.tipografico(3)->setChecked(true);
  const std::vector<double> antes = w.dados().serie_glo;
  const SerieRadiacao series[] = {SerieRadiacao::Global, SerieRadiacao::DiretaHorizontal,
                                  SerieRadiacao::DifusaHorizontal, SerieRadiacao::Inclinada};
  std::vector<std::array<double, 12>> mensaisAntes;
  for (auto s : series) mensaisAntes.push_back(MediasDiariasMensais(w.dados(), s));
  for (const auto& ruim : {curto, planilha, meiaPlanilha}) {
    SCOPED_TRACE(ruim.string());
    p.servicos->mensagens.clear();
    p.servicos->respostas = {Q(ruim)};
    w.AbrirArquivo();
    ASSERT_EQ(p.servicos->mensagens.size(), 1u);
    EXPECT_EQ(p.servicos->mensagens[0].titulo, "Erro na leitura dos dados");
    // A climate year: the loader's text, then the line that names what was wrong.
    if (ruim == curto) {
      EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith(QString::fromUtf8(kMensagemErroLeitura) + "\n"))
          << p.servicos->mensagens[0].texto.toStdString();
    }
    EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Informacao);
    if (ruim == meiaPlanilha) {
      EXPECT_TRUE(p.servicos->mensagens[0].texto.contains("Linha 50, GLO_Wh_m2")) << p.servicos->mensagens[0].texto.toStdString();
    }
    EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
    EXPECT_FALSE(w.deu_erro());
    EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
    EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-23.5");
    EXPECT_EQ(w.dados().serie_glo, antes);
    for (size_t i = 0; i < std::size(series); ++i) EXPECT_EQ(MediasDiariasMensais(w.dados(), series[i]), mensaisAntes[i]);
    EXPECT_TRUE(w.tipografico(0)->isChecked());
    EXPECT_TRUE(w.tipografico(3)->isChecked());
    EXPECT_EQ(w.graficogeral()->GraphDataCount(), 2);
  }

  // Cancelling the dialog changes nothing either.
  w.AbrirArquivo();
  EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 2);
}

// The open dialog lists the program's own years and the measured ones, starts in the
// program's folder and then in the folder last used; an opened year keeps the series
// the user chose.
TEST_F(AguaquenteTeste, AbrirMostraOsArquivosDoProgramaEVoltaAUltimaPasta) {
  const auto natal = p.Caminho("Natal.met");
  ficticio::EscreveArquivo(natal, "Natal", "-5.79", "35.21");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.tipografico(2)->setChecked(true);
  p.servicos->respostas = {Q(natal)};
  w.AbrirArquivo();
  ASSERT_EQ(p.servicos->pedidos.size(), 1u);
  EXPECT_EQ(p.servicos->pedidos[0].titulo, "Abrir Arquivo ...");
  EXPECT_EQ(p.servicos->pedidos[0].filtro,
            "Anos climáticos (*.met *.dat);;Anos medidos: EPW, SAM CSV, TMY3, CSV, INMET (*.epw *.csv *.CSV);;"
            "Todos os arquivos (*)");
  EXPECT_EQ(p.servicos->pedidos[0].pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
  EXPECT_EQ(p.estado.ArquivoClima, natal.string());
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Natal");
  EXPECT_EQ(w.windowTitle(), "Quorvant 2 - Natal.met");  // a saved year names its file
  EXPECT_TRUE(w.tipografico(0)->isChecked());
  EXPECT_TRUE(w.tipografico(2)->isChecked());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 2);

  w.AbrirArquivo();  // cancelled
  ASSERT_EQ(p.servicos->pedidos.size(), 2u);
  EXPECT_EQ(p.servicos->pedidos[1].pasta, Q(p.pasta.caminho()));
}

// The first run cancelled before any year: one plain message, an empty window without a
// made-up scale, and the commands that need a year off until one is generated.
TEST_F(AguaquenteTeste, SemAnoGeradoDizUmaVezEMostraAJanelaVazia) {
  std::filesystem::remove(p.estado.ArquivoClimaPadrao());
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Ainda não há um ano climático gerado"))
      << p.servicos->mensagens[0].texto.toStdString();
  EXPECT_FALSE(p.servicos->mensagens[0].texto.contains("Arquivo não encontrado"));
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), kRotuloSemAno);
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 0);
  EXPECT_EQ(w.graficogeral()->ScaleBottom().toDouble(), 0.0);
  for (const char* nome : {"cmd_qualidade", "cmd_graficobarras", "cmd_alterar_parametros", "cmd_salvar"})
    EXPECT_FALSE(w.findChild<QWidget*>(nome)->isEnabled()) << nome;
  EXPECT_TRUE(w.findChild<QWidget*>("cmd_abrir")->isEnabled());
  EXPECT_TRUE(w.findChild<QWidget*>("cmd_alterarcidade")->isEnabled());

  // Handed the missing year again: nothing more is said.
  w.CarregaAno(p.estado.ArquivoClimaPadrao());
  EXPECT_EQ(p.servicos->mensagens.size(), 1u);

  // A generated year arrives: it is shown and the commands come back.
  ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao());
  w.CarregaAno(p.estado.ArquivoClimaPadrao());
  EXPECT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
  EXPECT_TRUE(w.findChild<QWidget*>("cmd_qualidade")->isEnabled());
  EXPECT_EQ(w.findChild<QWidget*>("cmd_qualidade")->toolTip().toStdString(),
            "Estatísticas do ano comparadas com as médias mensais do local");
}

TEST_F(AguaquenteTeste, SalvarCopiaDoArquivoGerado) {
  // The window shows another file; the copy is still the generated one.
  const auto outro = p.Caminho("outro.met");
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  p.estado.ArquivoClima = outro.string();
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  std::filesystem::create_directories(p.Caminho("copias"));
  const auto destino = p.Caminho("copias") / "copia.met";
  p.servicos->respostas = {Q(destino), Q(destino), QString(), std::nullopt};
  w.SalvarCopia();
  const QDate hoje = QDate::currentDate();
  ASSERT_EQ(p.servicos->pedidos.size(), 1u);
  EXPECT_EQ(p.servicos->pedidos[0].titulo, "Pasta para salvar ...");
  // The name ends in .met, so the copy is listed by the open dialog.
  EXPECT_EQ(p.servicos->pedidos[0].nome,
            QString("Natal %1-%2-%3.met").arg(hoje.day()).arg(hoje.month()).arg(hoje.year()));
  EXPECT_EQ(p.servicos->pedidos[0].filtro, "Anos climáticos (*.met *.dat);;Todos os arquivos (*)");
  EXPECT_EQ(p.servicos->pedidos[0].pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
  EXPECT_EQ(LeArquivo(destino), LeArquivo(p.estado.ArquivoClimaPadrao()));
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Cópia de Arquivo");
  EXPECT_EQ(p.servicos->mensagens[0].texto, "Cópia realizada com sucesso!");

  std::ofstream(destino) << "antigo";
  w.SalvarCopia();  // the second copy replaces the first without asking, from the folder last used
  EXPECT_EQ(LeArquivo(destino), LeArquivo(p.estado.ArquivoClimaPadrao()));
  EXPECT_EQ(p.servicos->pedidos[1].nome, p.servicos->pedidos[0].nome);
  EXPECT_EQ(p.servicos->pedidos[1].pasta, Q(p.Caminho("copias")));

  w.SalvarCopia();  // an empty name
  ASSERT_EQ(p.servicos->mensagens.size(), 3u);
  EXPECT_EQ(p.servicos->mensagens[2].icone, ServicosDialogo::Icone::Erro);
  EXPECT_EQ(p.servicos->mensagens[2].texto, "Você deve definir uma pasta para que o arquivo seja salvo com sucesso!.");

  w.SalvarCopia();  // cancelled
  EXPECT_EQ(p.servicos->mensagens.size(), 3u);
}

// Without a generated year there is nothing to copy: the user is told, and no dialog
// opens. A copy that fails is reported with its cause.
TEST_F(AguaquenteTeste, SalvarSemAnoGeradoOuComFalhaAvisa) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {Q(p.Caminho("sem-pasta") / "copia.met")};
  w.SalvarCopia();
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Erro);
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Não foi possível salvar a cópia"))
      << p.servicos->mensagens[0].texto.toStdString();
  EXPECT_FALSE(std::filesystem::exists(p.Caminho("sem-pasta") / "copia.met"));

  std::filesystem::remove(p.estado.ArquivoClimaPadrao());
  w.SalvarCopia();
  EXPECT_EQ(p.servicos->pedidos.size(), 1u);  // no second dialog
  ASSERT_EQ(p.servicos->mensagens.size(), 2u);
  EXPECT_EQ(p.servicos->mensagens[1].texto,
            "Ainda não há um ano climático gerado para salvar: escolha um local e confirme para gerá-lo.");
}

// The folder last used is remembered from one window, and one run, to the next; a
// remembered folder that is gone gives way to the program's.
TEST_F(AguaquenteTeste, UltimaPastaLembradaEntreExecucoes) {
  std::filesystem::create_directories(p.Caminho("copias"));
  {
    Aguaquente w(p.estado, nullptr, p.servicos);
    w.CarregaAno(p.estado.ArquivoClima);
    p.servicos->respostas = {Q(p.Caminho("copias") / "copia.met")};
    w.SalvarCopia();
    ASSERT_TRUE(std::filesystem::exists(p.Caminho("copias") / "copia.met"));
  }
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.AbrirArquivo();  // cancelled
  EXPECT_EQ(p.servicos->pedidos.back().pasta, Q(p.Caminho("copias")));
  w.ExportarAno(FormatoAno::Epw);  // cancelled
  EXPECT_EQ(p.servicos->pedidos.back().pasta, Q(p.Caminho("copias")));
  std::filesystem::remove_all(p.Caminho("copias"));
  w.SalvarCopia();  // cancelled
  EXPECT_EQ(p.servicos->pedidos.back().pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
}

// After an opened file, a new Confirm shows the year it generated, with the series the
// user had chosen.
TEST_F(AguaquenteTeste, MudarCidadeMostraOAnoGeradoComAsMesmasSeries) {
  const auto portoAlegre = p.Caminho("Porto Alegre.met");
  ficticio::EscreveArquivo(portoAlegre, "Porto Alegre", "-30.03", "51.23");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  QSignalSpy sair(&w, &Aguaquente::Sair);
  p.servicos->respostas = {Q(portoAlegre)};
  w.AbrirArquivo();
  ASSERT_EQ(Rotulo(w, "lbl_localidade"), "Porto Alegre");
  w.tipografico(3)->setChecked(true);
  // A main window that generates a new year (Confirm) and hands it over, as the window
  // flow does.
  QObject::connect(&w, &Aguaquente::MudarCidade, [&] {
    ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao(), "Avaré", "-23.1", "48.93");
    w.CarregaAno(p.estado.ArquivoClimaPadrao());
  });
  w.findChild<QToolButton*>("cmd_alterarcidade")->click();
  EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Avaré");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-23.1");
  EXPECT_TRUE(w.tipografico(0)->isChecked());
  EXPECT_TRUE(w.tipografico(3)->isChecked());
  EXPECT_EQ(Curvas(*w.graficogeral()), QStringList({"2263842", "1262987"}));

  w.findChild<QToolButton*>("cmd_sair")->click();
  EXPECT_EQ(sair.count(), 1);
}

TEST_F(AguaquenteTeste, SoRecarregaQuandoRecebeUmAno) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao(), "Recife", "-8.05", "34.9");
  w.activateWindow();
  QCoreApplication::processEvents();
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
  w.CarregaAno(p.estado.ArquivoClimaPadrao());
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Recife");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
}

TEST_F(AguaquenteTeste, BotoesAbremAsJanelasModais) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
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

namespace quorvant::ui {
namespace {

// A file of a format the program does not read (here a TMY2) is named as such, with the
// formats that do open, not by its first field that is not a number.
TEST_F(AguaquenteTeste, AbrirUmFormatoNaoSuportadoListaOsQueAbrem) {
  const auto tmy2 = p.Caminho("12839.tm2");
  std::ofstream(tmy2) << " 12839 MIAMI                FL  -5 N 25 48 W  80 16     2\n"
                         "62010101000000000000?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0?0\n";
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {Q(tmy2)};
  w.AbrirArquivo();
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  const QString texto = p.servicos->mensagens[0].texto;
  EXPECT_TRUE(texto.contains("12839.tm2 não está num formato suportado")) << texto.toStdString();
  for (const char* formato : {"EPW", "SAM CSV", "TMY3", ".met"}) EXPECT_TRUE(texto.contains(formato)) << formato;
  EXPECT_FALSE(texto.contains("não é um número")) << texto.toStdString();
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
}

}  // namespace
}  // namespace quorvant::ui
