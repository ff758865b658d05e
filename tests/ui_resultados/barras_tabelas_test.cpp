// The monthly bar chart with its export, and the data tables with their copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QToolButton>

#include "apoio_resultados.h"
#include "core/latin1.h"
#include "ui/comum/figura_svg.h"
#include "ui/resultados/janela_barras.h"
#include "ui/resultados/janela_tabelas.h"

namespace quorvant::ui {
namespace {


// Each test gets a program folder plus the fixture year from ficticio::Dados, which all the
// expected bar values below are computed from.
class BarrasTeste : public ::testing::Test {
 protected:
  ProgramaTeste p;
  DadosAnoClimatico dados = ficticio::Dados();
};

// Checks the size first. On a mismatch, the ASSERT returns from this helper before any element is
// read. Each value is compared within 1e-9, and the failing index is printed.
void EsperaValores(const std::vector<double>& v, const std::vector<double>& esperado) {
  ASSERT_EQ(v.size(), esperado.size());
  for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], esperado[i], 1e-9) << i;
}

// Calls f for months 1 to 12, so that expected values can be written as formulas of the month. For
// example, 0.125 + 0.25 * (m - 1) gives 0.125 for January and 2.875 for December.
std::vector<double> Mensal(double (*f)(int)) {
  std::vector<double> v;
  for (int m = 1; m <= 12; ++m) v.push_back(f(m));
  return v;
}

TEST_F(BarrasTeste, AberturaMostraMediasMensaisComAsComponentesDaSuperficie) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  EXPECT_EQ(janela.windowTitle(), "Radiação Solar Mensal");
  // Thirteen entries: the all-months view at index 0 and the months at 1 to 12, so index 3 is
  // March.
  EXPECT_EQ(janela.combo_mes()->count(), 13);
  EXPECT_EQ(janela.combo_mes()->itemText(0), "Todos os Meses ");
  EXPECT_EQ(janela.combo_mes()->itemText(3), "Março");
  // Series are numbered from 1: global, direct, diffuse, total tilted. Each is checked against its
  // own colour below.
  ASSERT_EQ(janela.NumeroSeries(), 4);
  EXPECT_EQ(janela.RotulosLinhas(),
            QStringList({"Jan", "Fev", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}));
  EsperaValores(janela.Valores(1), {2.599, 2.617, 2.623, 2.641, 2.647, 2.665, 2.671, 2.683, 2.701, 2.707, 2.725, 2.731});
  // Opening view, on the surface: the beam in month m is 0.5·m.
  EsperaValores(janela.Valores(2), Mensal([](int m) { return 0.5 * m; }));  // beam on the surface
  EsperaValores(janela.Valores(3), Mensal([](int) { return 0.618; }));
  EsperaValores(janela.Valores(4), Mensal([](int m) { return 0.125 + 0.25 * (m - 1); }));
  const QColor cores[4] = {QColor(34, 139, 34), QColor(255, 140, 0), QColor(16, 78, 136), QColor(139, 69, 19)};
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(janela.CorDaSerie(s), cores[s - 1]);
  // Monthly views use the first radiation axis; the hourly view below uses the second.
  EXPECT_TRUE(janela.eixo_radiacao()->isVisibleTo(&janela));
  EXPECT_FALSE(janela.eixo_radiacao2()->isVisibleTo(&janela));

  // Choosing "Todos os Meses " again takes direct and diffuse on the horizontal.
  janela.MudouMes(0);
  // Index 0 now gives horizontal direct 0.3·m and diffuse 0.378, unlike the surface's 0.5·m and
  // 0.618 at opening.
  EsperaValores(janela.Valores(2), Mensal([](int m) { return 0.3 * m; }));
  EsperaValores(janela.Valores(3), Mensal([](int) { return 0.378; }));
}

TEST_F(BarrasTeste, VisaoHorariaDeUmMes) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  janela.MudouMes(2);  // February: means over 28 days
  ASSERT_EQ(janela.NumeroSeries(), 4);
  QStringList horas;
  // The hourly rows are 4 h to 21 h, eighteen labels. Index = hour − 4, so global[6 - 4] is 6 h.
  for (int h = 4; h <= 21; ++h) horas << QString::number(h);
  EXPECT_EQ(janela.RotulosLinhas(), horas);
  const auto global = janela.Valores(1);
  ASSERT_EQ(global.size(), 18u);
  EXPECT_DOUBLE_EQ(global[0], 0);
  // The February 6 h mean is 162.5; the March value below, 163, comes from averaging over 31 days.
  EXPECT_DOUBLE_EQ(global[6 - 4], 162.5);
  EXPECT_DOUBLE_EQ(global[17 - 4], 272.5);
  EXPECT_DOUBLE_EQ(janela.Valores(2)[7 - 4], 100);  // beam on the surface, 50 m
  EXPECT_DOUBLE_EQ(janela.Valores(3)[12 - 4], 52);
  EXPECT_DOUBLE_EQ(janela.Valores(4)[12 - 4], 375);
  EXPECT_FALSE(janela.eixo_radiacao()->isVisibleTo(&janela));
  EXPECT_TRUE(janela.eixo_radiacao2()->isVisibleTo(&janela));

  janela.MudouMes(3);  // March: 31 days
  EXPECT_DOUBLE_EQ(janela.Valores(1)[6 - 4], 163);
}

// Direct and diffuse are on the horizontal in the monthly view of the list and on the
// surface otherwise: the legend and the buttons' tooltips say which.
TEST_F(BarrasTeste, LegendasEDicasDizemOPlanoMostrado) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  // dica reads a button's tooltip. nomes collects the names of series 1 to NumeroSeries.
  auto dica = [&](const char* botao) { return janela.findChild<QToolButton*>(botao)->toolTip(); };
  auto nomes = [&] {
    QStringList n;
    for (int s = 1; s <= janela.NumeroSeries(); ++s) n << janela.NomeDaSerie(s);
    return n;
  };
  const QStringList superficie = {"Global Horizontal", "Direta Inclinada", "Difusa Inclinada", "Inclinada"};
  const QStringList horizontal = {"Global Horizontal", "Direta Horizontal", "Difusa Horizontal", "Inclinada"};
  const QString difusaInclinada = "Radiação Difusa incidente no plano inclinado";
  const QString difusaHorizontal = "Radiação Difusa incidente sobre um plano horizontal";
  const QString diretaHorizontal = "Radiação Direta incidente sobre um plano horizontal";

  EXPECT_EQ(nomes(), superficie);  // the opening view
  janela.MudouMes(0);
  EXPECT_EQ(nomes(), horizontal);
  EXPECT_EQ(dica("cmd_difusa"), difusaHorizontal);
  EXPECT_EQ(dica("cmd_direta"), diretaHorizontal);
  // A component button leaves only its own series, named after the plane of the current view.
  janela.findChild<QToolButton*>("cmd_difusa")->click();
  EXPECT_EQ(nomes(), QStringList({"Difusa Horizontal"}));

  // Month 5 is an hourly view, so the surface names and tooltips return.
  janela.MudouMes(5);
  EXPECT_EQ(nomes(), superficie);
  EXPECT_EQ(dica("cmd_difusa"), difusaInclinada);
  EXPECT_EQ(dica("cmd_direta"), "Radiação Direta incidente sobre o plano inclinado");
  janela.findChild<QToolButton*>("cmd_direta")->click();
  EXPECT_EQ(nomes(), QStringList({"Direta Inclinada"}));
  janela.findChild<QToolButton*>("cmd_inclinada")->click();
  EXPECT_EQ(nomes(), QStringList({"Inclinada"}));
}

TEST_F(BarrasTeste, BotoesDeComponenteMantemOsRotulos) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  // January hourly view. The diffuse button leaves one series in the diffuse colour and keeps the
  // 18 hour labels.
  janela.MudouMes(1);
  janela.findChild<QToolButton*>("cmd_difusa")->click();
  ASSERT_EQ(janela.NumeroSeries(), 1);
  EXPECT_EQ(janela.CorDaSerie(1), QColor(16, 78, 136));
  EXPECT_EQ(janela.RotulosLinhas().size(), 18);
  EXPECT_DOUBLE_EQ(janela.Valores(1)[12 - 4], 52);  // serie_tiltdif

  janela.MudouMes(0);
  janela.findChild<QToolButton*>("cmd_difusa")->click();
  // In the monthly view, the same button gives the horizontal diffuse, 0.378.
  EsperaValores(janela.Valores(1), Mensal([](int) { return 0.378; }));  // serie_dif
  janela.findChild<QToolButton*>("cmd_direta")->click();
  EXPECT_EQ(janela.CorDaSerie(1), QColor(255, 140, 0));
  // cmd_todas restores all four series and the twelve month rows.
  janela.findChild<QToolButton*>("cmd_todas")->click();
  EXPECT_EQ(janela.NumeroSeries(), 4);
  EXPECT_EQ(janela.RotulosLinhas().size(), 12);

  // The tooltips are compared character for character, exactly as the window holds them.
  EXPECT_EQ(janela.findChild<QToolButton*>("cmd_todas")->toolTip(), "Exibe todas as componetes de radiação");
  EXPECT_EQ(janela.findChild<QToolButton*>("cmd_global")->toolTip(), "Radiação Global incidente sobre um plano horizontal");
}

TEST_F(BarrasTeste, FixarEscala) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  // The automatic scale covers the largest opening value, 2.731, yet stays below the fixed 8.
  EXPECT_GE(janela.EscalaMaxima(), 2.731);  // automatic
  EXPECT_LT(janela.EscalaMaxima(), 8);
  // Fixed scale: 8 with 8 divisions in the monthly view, and 1000 with 10 divisions from 0 in the
  // hourly view.
  janela.checkbox_fixarescala()->click();
  EXPECT_DOUBLE_EQ(janela.EscalaMaxima(), 8);
  EXPECT_EQ(janela.DivisoesPrincipais(), 8);
  janela.MudouMes(1);
  EXPECT_DOUBLE_EQ(janela.EscalaMaxima(), 1000);
  EXPECT_EQ(janela.DivisoesPrincipais(), 10);
  EXPECT_DOUBLE_EQ(janela.EscalaMinima(), 0);
  janela.MostraComponente(1);
  EXPECT_DOUBLE_EQ(janela.EscalaMaxima(), 1000);  // the buttons leave the axis alone
  // Unticking the box returns to the automatic scale, which lies between the January peak of 271
  // and 1000.
  janela.checkbox_fixarescala()->click();
  EXPECT_LT(janela.EscalaMaxima(), 1000);  // automatic again: the January global peaks at 271
  EXPECT_GE(janela.EscalaMaxima(), 271);
}

TEST_F(BarrasTeste, ExportaOsDoisArquivos) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  // Names typed without an extension get the ".dat" of the dialogs' filter.
  const auto horaria = p.Caminho("Horaria - São Tomé.dat"), diaria = p.Caminho("Diaria - São Tomé.dat");
  // Two answers, in order: the hourly name and then the daily name. The first has no extension, so
  // the window appends .dat, and no extensionless file is ever created.
  p.servicos->respostas = {Q(p.Caminho("Horaria - São Tomé")), Q(diaria)};
  janela.findChild<QToolButton*>("cmd_exportar")->click();
  ASSERT_EQ(p.servicos->pedidos.size(), 2u);
  EXPECT_EQ(p.servicos->pedidos[0].filtro, "Arqs. DAT(*.dat);;Todos Arqs. (*.*)");
  EXPECT_FALSE(std::filesystem::exists(p.Caminho("Horaria - São Tomé")));
  EXPECT_EQ(p.servicos->pedidos[0].titulo, "Escolha um nome para o arquivo da Irradiação Horária Média ...");
  EXPECT_EQ(p.servicos->pedidos[0].nome, "Horaria - São Tomé");
  EXPECT_EQ(p.servicos->pedidos[1].titulo, "Escolha um nome para o arquivo da Irradiação Diária em Média Mensal ...");
  EXPECT_EQ(p.servicos->pedidos[1].nome, "Diaria - São Tomé");
  // The first name is asked in the program's folder, the second in the folder of the first.
  EXPECT_EQ(p.servicos->pedidos[0].pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
  // The second dialog opens in the folder of the first answer.
  EXPECT_EQ(p.servicos->pedidos[1].pasta, Q(p.pasta.caminho()));

  const std::string h = LeArquivo(horaria), d = LeArquivo(diaria);
  // The contents are compared byte for byte with the expected texts encoded as Latin-1, and then
  // by their count of newlines.
  EXPECT_EQ(h, ParaLatin1(ficticio::HorariaEsperada(ficticio::kLocalizacaoPadrao)));
  EXPECT_EQ(d, ParaLatin1(ficticio::DiariaEsperada(ficticio::kLocalizacaoPadrao)));
  EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 219);
  EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 15);

  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Exportação Concluída");
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Informacao);
  // The success message names the folder with a trailing slash and then each file.
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Arquivos exportados com sucesso!\nForam criados dois arquivos na pasta " +
                                                          Q(p.pasta.caminho()) + "/\n"));
  EXPECT_TRUE(p.servicos->mensagens[0].texto.contains("O arquivo " + Q(horaria) + " possui dados"));

  // The next export, in another window, starts in the folder last used.
  JanelaBarras outra(dados, p.estado.pasta, p.servicos);
  // With no answers scripted, Proxima returns nullopt and the export is cancelled. The folder it
  // was asked in is the one remembered from the export before, even from another window.
  outra.Exportar();  // cancelled
  EXPECT_EQ(p.servicos->pedidos.back().pasta, Q(p.pasta.caminho()));
}

// An export that cannot be written says why, and reports no success.
TEST_F(BarrasTeste, ExportacaoQueFalhaDizPorque) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  const auto semPasta = p.Caminho("sem-pasta");
  // Both names point into sem-pasta, which does not exist. The export must report it and must not
  // create the folder.
  p.servicos->respostas = {Q(semPasta / "h.dat"), Q(semPasta / "d.dat")};
  janela.Exportar();
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Erro);
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Exportação não realizada: A pasta de " + Q(semPasta / "h.dat") +
                                                         " não existe."))
      << p.servicos->mensagens[0].texto.toStdString();
  EXPECT_FALSE(std::filesystem::exists(semPasta));
}

TEST_F(BarrasTeste, CancelarOSegundoNomeNaoCriaNenhumArquivo) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  const auto horaria = p.Caminho("h.dat");
  // The second answer is nullopt. Cancelling it means the first name is not written either, and no
  // message is shown.
  p.servicos->respostas = {Q(horaria), std::nullopt};
  janela.Exportar();
  EXPECT_FALSE(std::filesystem::exists(horaria));
  EXPECT_TRUE(p.servicos->mensagens.empty());
}

TEST_F(BarrasTeste, TabelasAbertasPeloBotao) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  // cmd_grid opens the tables through ExecutaModal, which records the dialog's object name.
  janela.findChild<QToolButton*>("cmd_grid")->click();
  ASSERT_EQ(p.servicos->modais.size(), 1u);
  EXPECT_EQ(p.servicos->modais[0], "frm_grid_valores");
}

// The window opens at its laid-out size, which is also its least; grown, it gives the
// room to the chart and keeps the buttons below it.
// The tables show direct and diffuse on the plane the bars show, and say which.
TEST_F(BarrasTeste, TabelasSeguemOPlanoDasBarras) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  QStringList vistas;
  p.servicos->aoExecutar = [&](QDialog& d) {
    // static_cast relies on the only modal here being JanelaTabelas. Each run records six cells
    // joined by '|': the header and first value of daily columns 2 and 3, and hourly column 3 at
    // row 3.
    auto& t = static_cast<JanelaTabelas&>(d);
    vistas << QStringList{t.grid_diario()->horizontalHeaderItem(2)->text(), t.grid_diario()->item(0, 2)->text(),
                          t.grid_diario()->horizontalHeaderItem(3)->text(), t.grid_diario()->item(0, 3)->text(),
                          t.grid_horario()->horizontalHeaderItem(3)->text(), t.grid_horario()->item(3, 3)->text()}
                  .join('|');
    return QDialog::Rejected;
  };
  auto* tabelas = janela.findChild<QToolButton*>("cmd_grid");
  tabelas->click();  // as opened: the surface
  janela.MudouMes(0);
  EXPECT_EQ(janela.PlanoMostrado(), PlanoComponentes::Horizontal);
  tabelas->click();  // the monthly view of the list: the horizontal, as the bars (January 0,3)
  janela.MudouMes(1);
  tabelas->click();  // the hourly view: the surface
  ASSERT_EQ(vistas.size(), 3);
  // The cells use a decimal comma and rounding: the surface diffuse 0.618 shows as 0,62, and the
  // beam at 7 h shows as 50.
  EXPECT_EQ(vistas[0], "Direta\ninclinada|0,5|Difusa\ninclinada|0,62|Direta\ninclinada|50");
  EXPECT_EQ(vistas[1], "Direta\nhorizontal|0,3|Difusa\nhorizontal|0,38|Direta\nhorizontal|30");
  EXPECT_EQ(vistas[2], vistas[0]);
  // The bars of the January hourly view agree with the table's 50 at 7 h.
  EsperaValores({janela.Valores(2)[3]}, {50});
}

TEST_F(BarrasTeste, JanelaCresceComOGrafico) {
  JanelaBarras janela(dados, p.estado.pasta, p.servicos);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // It opens at 800×720, which is also its minimum.
  EXPECT_EQ(janela.size(), QSize(800, 720));
  EXPECT_EQ(janela.minimumSize(), QSize(800, 720));
  auto* grafico = janela.findChild<QWidget*>("mschart_rad");
  const QRect antes = grafico->geometry();
  janela.resize(1100, 920);
  QCoreApplication::processEvents();
  // Growing the window by 300×200 goes entirely to the chart; its top-left corner stays put.
  EXPECT_EQ(grafico->geometry(), antes.adjusted(0, 0, 300, 200));
  // Each named button stays below the chart and within the window.
  for (const char* nome : {"cmd_global", "cmd_exportar", "cmd_sair"}) {
    const QRect b = janela.findChild<QToolButton*>(nome)->geometry();
    EXPECT_GT(b.top(), grafico->geometry().bottom()) << nome;
    EXPECT_LE(b.bottom(), janela.height()) << nome;
    EXPECT_LE(b.right(), janela.width()) << nome;
  }
  EXPECT_LE(janela.combo_mes()->geometry().right(), janela.width());
  janela.hide();
}

TEST(Tabelas, CelulasCabecalhosELarguras) {
  const DadosAnoClimatico dados = ficticio::Dados();
  JanelaTabelas janela(dados);
  EXPECT_EQ(janela.windowTitle(), "Tabela de Dados");
  auto* d = janela.grid_diario();
  auto* h = janela.grid_horario();
  ASSERT_EQ(d->rowCount(), 12);
  ASSERT_EQ(d->columnCount(), 5);
  // Twelve daily rows with the month plus four values. 216 hourly rows = 12 months × 18 hours, so
  // month m at hour h is row (m − 1)·18 + h − 4.
  ASSERT_EQ(h->rowCount(), 216);
  ASSERT_EQ(h->columnCount(), 6);
  EXPECT_EQ(d->horizontalHeaderItem(0)->text(), "Mês");
  // Every value column names its plane.
  const QStringList colunas = {"Global\nhorizontal", "Direta\ninclinada", "Difusa\ninclinada", "Total\ninclinada"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(d->horizontalHeaderItem(c + 1)->text(), colunas[c]);
    EXPECT_EQ(h->horizontalHeaderItem(c + 2)->text(), colunas[c]);
  }
  // Fixed pixel widths and header height.
  EXPECT_EQ(d->columnWidth(2), 112);
  EXPECT_EQ(h->columnWidth(2), 93);
  EXPECT_EQ(d->horizontalHeader()->height(), 33);

  // The January daily row uses a decimal comma: 2.599 shows as 2,6 and 0.125 as 0,12.
  const QStringList janeiro = {"1", "2,6", "0,5", "0,62", "0,12"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(d->item(0, c)->text(), janeiro[c]);
  EXPECT_EQ(d->item(8, 2)->text(), "4,5");
  EXPECT_EQ(d->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
  // February 6 h: 162.5 rounds to 162; September 6 h: 169.5 to 170.
  EXPECT_EQ(h->item(18 + 2, 0)->text(), "2");
  EXPECT_EQ(h->item(18 + 2, 1)->text(), "6");
  EXPECT_EQ(h->item(18 + 2, 2)->text(), "162");
  EXPECT_EQ(h->item(8 * 18 + 2, 2)->text(), "170");
  // Row 215 is December at 21 h, the last hour.
  EXPECT_EQ(h->item(215, 1)->text(), "21");
}

// All twelve months of the daily table are in view at the laid-out size, which is also
// the least; a taller window gives its room to the hourly table, a wider one centres both.
TEST(Tabelas, DozeMesesVisiveisEJanelaQueCresce) {
  const DadosAnoClimatico dados = ficticio::Dados();
  JanelaTabelas janela(dados);
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
  // It opens at 620×548, its minimum, with the bottom of December's row inside the daily viewport.
  EXPECT_EQ(janela.size(), QSize(620, 548));
  EXPECT_EQ(janela.minimumSize(), QSize(620, 548));
  auto* d = janela.grid_diario();
  auto* h = janela.grid_horario();
  EXPECT_LE(d->rowViewportPosition(11) + d->rowHeight(11), d->viewport()->height());
  EXPECT_LT(d->geometry().bottom(), h->geometry().top());
  EXPECT_LE(h->geometry().bottom(), janela.height());
  const QRect antes = h->geometry();
  const int alturaDiaria = d->height();
  janela.resize(820, 848);
  QCoreApplication::processEvents();
  // Growing by 200×300 moves the hourly table right by 100, half of the extra width, and gives it
  // all 300 of the extra height. The daily table keeps its height and stays left-aligned with the
  // hourly one.
  EXPECT_EQ(h->geometry(), antes.translated(100, 0).adjusted(0, 0, 0, 300));
  EXPECT_EQ(d->height(), alturaDiaria);
  EXPECT_EQ(d->geometry().left(), h->geometry().left());
  janela.hide();
}

TEST(Tabelas, CopiaASelecaoComCtrlCECtrlV) {
  const DadosAnoClimatico dados = ficticio::Dados();
  JanelaTabelas janela(dados);
  auto* h = janela.grid_horario();
  QClipboard* area = QApplication::clipboard();

  h->setCurrentCell(0, 0);
  h->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
  QTest::keyClick(h, Qt::Key_C, Qt::ControlModifier);
  // Each row of the selection is copied as its cells, each followed by a tab, and the row ends
  // with CRLF. The current cell is expected at (1,1) afterwards.
  EXPECT_EQ(area->text(), "1\t4\t\r\n1\t5\t\r\n");
  EXPECT_EQ(h->currentRow(), 1);
  EXPECT_EQ(h->currentColumn(), 1);

  area->setText("outro");
  QTest::keyClick(h, Qt::Key_V, Qt::ControlModifier);  // copies too; nothing is pasted
  EXPECT_EQ(area->text(), "1\t4\t\r\n1\t5\t\r\n");
  EXPECT_EQ(h->item(0, 0)->text(), "1");

  // A block dragged upwards copies the same block.
  h->clearSelection();
  // NoUpdate places the current cell at the bottom-right without selecting anything. The copy
  // still runs top to bottom: rows 20 and 21 of columns 2 and 3.
  h->setCurrentCell(21, 3, QItemSelectionModel::NoUpdate);
  h->setRangeSelected(QTableWidgetSelectionRange(20, 2, 21, 3), true);
  CopiaSelecao(*h);
  EXPECT_EQ(area->text(), "162\t0\t\r\n172\t100\t\r\n");

  auto* d = janela.grid_diario();
  // A single cell copies as its text plus a tab and CRLF.
  d->setCurrentCell(11, 4);
  QTest::keyClick(d, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(area->text(), "2,88\t\r\n");
}

}  // namespace
}  // namespace quorvant::ui
