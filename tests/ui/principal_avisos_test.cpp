// What the main window tells and keeps in step about the site: the tilted chart after a
// station is stored, why Confirm is off, picks outside Brazil or far from every station,
// the search of stations by name and the annual totals of the surface.
#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>

#include "apoio_principal.h"
#include "sites/avisos_local.h"
#include "sites/contornos_estados.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"
#include "solar/inclinada_mensal.h"
#include "solar/total_anual.h"
#include "ui/manual/rad_manual.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"

using namespace quorvant;
using namespace quorvant::ui;
using apoio::Arrasta;
using apoio::Clica;
using apoio::Pressiona;
using apoio::Rad;
using apoio::Solta;
using apoio::Valores;

namespace {

// The main window with a state's map open.
struct ComEstado : apoio::JanelaPrincipal {
  explicit ComEstado(const std::string& nome) {
    k = apoio::IndiceEstado(escolha()->estados(), nome);
    Pressiona(Filho<MapaPais>("pbMapa"), CentroMarcadorEstado(escolha()->estados()(k)));  // enables bManual
    EXPECT_EQ(escolha()->estados().EstadoAtual, k);
  }
  MapaEstado* mapa() const { return Filho<MapaEstado>("mapa"); }
  PontoMapa PontoDe(int latitude, int longitude) const { return PontoDaPosicao(mapa()->vista(), latitude, longitude); }
  // A complete station of the list inside the state's picture.
  int EstacaoCompleta() const { return apoio::EstacaoCompleta(estado, escolha()->estados()(k)); }
  void PegaEstacao(int i) {
    const tRad& e = estado.Estacoes[static_cast<std::size_t>(i - 1)];
    Clica(mapa(), PontoDe(e.latitude, e.longitude));
  }
  QString Aviso() const { return Filho<QLabel>("cAviso")->text(); }
  int k = 0;
};

}  // namespace

// Storing a station through the manual entry recomputes the tilted chart too.
TEST(PrincipalAvisos, EveryMiniChartFollowsTheStoredValues) {
  ComEstado j("Rio Grande do Sul");
  const int i = j.EstacaoCompleta();
  ASSERT_NE(i, 0);
  j.PegaEstacao(i);
  ASSERT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  ASSERT_GT(j.Filho<GrafAno>("bIncl")->ValorMes(2), 1);

  auto* m = j.Filho<RadManual>("RadManual");
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  ASSERT_TRUE(m->isVisible());
  m->tRad(2)->setText("0");
  QTest::mouseClick(m->bOk(), Qt::LeftButton);
  ASSERT_FALSE(m->isVisible()) << j.mensagens.Ultima().toStdString();
  const float latitude = j.estado.LocalidadeAtual.latitude / 100.0f;
  EXPECT_EQ(j.Filho<GrafAno>("bRad")->ValorMes(2), 0);
  EXPECT_EQ(j.Filho<GrafAno>("bIncl")->ValorMes(2), 0);
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")),
            CalculaValoresRadIncl(Rad(j.estado.LocalidadeAtual), 45.0, 0.0, 0.2, latitude));
  // Confirm is off by the completeness rule, and says so.
  EXPECT_FALSE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  EXPECT_TRUE(j.Filho<QPushButton>("bConfirma")->toolTip().contains("falta a radiação de fevereiro"))
      << j.Filho<QPushButton>("bConfirma")->toolTip().toStdString();

  // An all-zero station shows no tilted bars.
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  for (int mes = 1; mes <= 12; ++mes)
    for (auto* caixa : {m->tRad(mes), m->tURel(mes), m->tTMax(mes), m->tTMed(mes), m->tTMin(mes)}) caixa->setText("0");
  QTest::mouseClick(m->bOk(), Qt::LeftButton);
  ASSERT_FALSE(m->isVisible()) << j.mensagens.Ultima().toStdString();
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")), (std::array<float, 12>{}));

  // The return to the country map clears the tilted chart with the others.
  j.PegaEstacao(j.EstacaoCompleta());
  ASSERT_GT(j.Filho<GrafAno>("bIncl")->ValorMes(1), 0);
  QTest::mouseClick(j.Filho<QPushButton>("Retorna"), Qt::LeftButton);
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")), (std::array<float, 12>{}));
}

TEST(PrincipalAvisos, ADisabledConfirmSaysWhy) {
  apoio::JanelaPrincipal j;
  auto* confirma = j.Filho<QPushButton>("bConfirma");
  ASSERT_FALSE(confirma->isEnabled());
  EXPECT_TRUE(confirma->toolTip().contains("escolha primeiro um local")) << confirma->toolTip().toStdString();

  Clica(j.Filho<MapaPais>("pbMapa"), {7398 - 4800.0, 551 + 1500.0});  // a grid pick in Bahia
  ASSERT_FALSE(confirma->isEnabled());
  EXPECT_TRUE(confirma->toolTip().contains("\"Interpolado\"")) << confirma->toolTip().toStdString();
  EXPECT_EQ(j.Filho<QLabel>("cAviso")->text(), confirma->toolTip());
}

TEST(PrincipalAvisos, APickOutsideBrazilChangesNothingAndSaysSo) {
  apoio::JanelaPrincipal j;
  auto* pais = j.Filho<MapaPais>("pbMapa");
  Clica(pais, {7398 - 4800.0, 551 + 1500.0});  // Bahia
  const tRad antes = j.estado.LocalidadeAtual;
  const auto radAntes = Valores(j.Filho<GrafAno>("bRad"));
  j.mensagens.vistas.clear();

  // 400 km off the coast of Bahia.
  Clica(pais, {7398 - 3480.0, 551 + 1300.0});
  EXPECT_EQ(j.mensagens.Ultima(), "O ponto escolhido está fora do território brasileiro.");
  EXPECT_EQ(j.estado.LocalidadeAtual.latitude, antes.latitude);
  EXPECT_EQ(j.estado.LocalidadeAtual.longitude, antes.longitude);
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), radAntes);
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, 0);

  // On a state's map the same: a drag into Uruguay keeps the last site in Brazil.
  ComEstado rs("Rio Grande do Sul");
  Pressiona(rs.mapa(), rs.PontoDe(-3100, 5400));  // near Bagé
  const tRad brasil = rs.estado.LocalidadeAtual;
  ASSERT_FALSE(brasil.nome.empty());
  rs.mensagens.vistas.clear();
  Arrasta(rs.mapa(), rs.PontoDe(-3200, 5550));  // Uruguay, south of Rivera
  EXPECT_EQ(rs.estado.LocalidadeAtual.nome, brasil.nome);
  EXPECT_EQ(rs.estado.LocalidadeAtual.latitude, brasil.latitude);
  EXPECT_TRUE(rs.mensagens.vistas.empty());  // no box in the middle of a drag
  EXPECT_EQ(rs.Aviso(), "O ponto escolhido está fora do território brasileiro.");
  Solta(rs.mapa(), rs.PontoDe(-3200, 5550));
  EXPECT_EQ(rs.mensagens.Ultima(), "O ponto escolhido está fora do território brasileiro.");
}

TEST(PrincipalAvisos, AnInterpolationFarFromTheStationsTellsTheDistance) {
  ComEstado j("Amazonas");
  j.Filho<QRadioButton>("optInterpolacao")->setChecked(true);
  const auto contornos = ContornosEstados::Carrega(j.estado.pasta.Caminho(std::string(kArquivoContornos)));
  ASSERT_TRUE(contornos);
  // A point of the state more than 80 km from every station.
  const InfEstados& e = j.escolha()->estados()(j.k);
  std::optional<std::pair<int, int>> longe;
  for (int lat = e.LimSul + 50; lat < e.LimNorte && !longe; lat += 25)
    for (int lon = e.LimLeste + 50; lon < e.LimOeste && !longe; lon += 25)
      if (!ForaDoTerritorio(*contornos, lat / 100.0, lon / 100.0) &&
          EstacaoMaisProximaKm(EstacoesCarregadas(j.estado), lat, lon)->km > 80)
        longe = std::pair{lat, lon};
  ASSERT_TRUE(longe);
  const int largura = j.janela->width();
  Clica(j.mapa(), j.PontoDe(longe->first, longe->second));
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");  // the pick proceeds
  EXPECT_TRUE(j.Aviso().contains(" km do ponto escolhido")) << j.Aviso().toStdString();
  const auto proxima = EstacaoMaisProximaKm(EstacoesCarregadas(j.estado), j.estado.LocalidadeAtual.latitude,
                                            j.estado.LocalidadeAtual.longitude);
  EXPECT_TRUE(j.Aviso().contains(QString::fromStdString(j.estado.Estacoes[proxima->posicao - 1].nome)));
  // However long, a warning never widens the window; its tooltip holds it whole.
  j.janela->Avisa(QString(400, QChar('x')));
  QApplication::processEvents();
  EXPECT_EQ(j.janela->width(), largura);
  EXPECT_EQ(j.Filho<QLabel>("cAviso")->toolTip(), QString(400, QChar('x')));

  // Near a station: no warning.
  j.PegaEstacao(j.EstacaoCompleta());
  EXPECT_FALSE(j.Aviso().contains(" km do ponto escolhido"));
}

TEST(PrincipalAvisos, TheSearchFindsAStationWithoutAccentsAndOpensItsState) {
  apoio::JanelaPrincipal j;
  auto* busca = j.Filho<QLineEdit>("cBusca");
  ASSERT_TRUE(busca);
  // Typing suggests the stations found.
  QTest::keyClicks(busca, "joaq");
  ASSERT_TRUE(busca->completer());
  auto* modelo = qobject_cast<QStringListModel*>(busca->completer()->model());
  ASSERT_TRUE(modelo);
  const QStringList sugeridas = modelo->stringList();
  EXPECT_TRUE(sugeridas.contains("SAO JOAQUIM")) << sugeridas.join(";").toStdString();
  if (busca->completer()->popup()) busca->completer()->popup()->hide();
  // Enter takes the first station found (keyClicks types ASCII only).
  busca->setText("são joaquim");
  QTest::keyClick(busca, Qt::Key_Return);
  EXPECT_EQ(j.escolha()->estados()(j.escolha()->estados().EstadoAtual).nome, "Santa Catarina");
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "SAO JOAQUIM");
  EXPECT_EQ(j.Filho<QLabel>("cNome")->text(), "SAO JOAQUIM");
  EXPECT_GT(j.escolha()->EstacaoDoLocal(), 0);
  EXPECT_TRUE(j.Filho<QPushButton>("Retorna")->isEnabled());
  EXPECT_GT(j.Filho<GrafAno>("bIncl")->ValorMes(1), 0);

  // Enter with the suggestions open: the completer hands the key to the box past its
  // event filters, and the search must still run.
  j.Filho<QPushButton>("Retorna")->click();
  busca->clear();
  QTest::keyClicks(busca, "porto aleg");
  QAbstractItemView* sugestoes = busca->completer()->popup();
  ASSERT_TRUE(sugestoes);
  sugestoes->show();
  QTest::keyClick(sugestoes, Qt::Key_Return);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "PORTO ALEGRE");

  busca->setText("Atlântida do Norte");
  QTest::keyClick(busca, Qt::Key_Return);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "PORTO ALEGRE");  // nothing found, nothing changed
  EXPECT_TRUE(j.Filho<QLabel>("cAviso")->text().contains("Nenhuma estação")) << j.Filho<QLabel>("cAviso")->text().toStdString();
}

TEST(PrincipalAvisos, TheTiltedChartShowsTheAnnualTotalsAndTheGain) {
  ComEstado j("Santa Catarina");
  j.PegaEstacao(j.EstacaoCompleta());
  const TotaisAnuais t = CalculaTotaisAnuais(Valores(j.Filho<GrafAno>("bRad")), Valores(j.Filho<GrafAno>("bIncl")));
  ASSERT_TRUE(t.ganhoPercentual);
  const QString texto = j.Filho<QLabel>("cTotais")->text();
  QLocale local = QLocale::system();
  local.setNumberOptions(QLocale::OmitGroupSeparator);
  EXPECT_TRUE(texto.contains("kWh/m²")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("horizontal " + local.toString(t.horizontal, 'f', 0))) << texto.toStdString();
  EXPECT_TRUE(texto.contains("superfície " + local.toString(t.superficie, 'f', 0))) << texto.toStdString();
  EXPECT_TRUE(texto.contains(local.toString(*t.ganhoPercentual, 'f', 1) + " %")) << texto.toStdString();
  QTest::mouseClick(j.Filho<QPushButton>("Retorna"), Qt::LeftButton);
  EXPECT_FALSE(j.Filho<QLabel>("cTotais")->text().contains("%"));
}

// A station found by the search opens the manual entry; a new main window of the same
// run ("Cidade") shows no site: the manual entry says why it is off, and a press on the
// sea leaves the tilted chart as empty as the others.
TEST(PrincipalAvisos, ANewWindowShowsNothingOfTheLastSiteAndTheManualEntryFollowsTheSite) {
  apoio::Ambiente a;
  {
    Principal p(a.contexto);
    ASSERT_TRUE(p.Carrega());
    p.show();
    auto* busca = apoio::Filho<QLineEdit>(&p, "cBusca");
    busca->setText("porto alegre");
    QTest::keyClick(busca, Qt::Key_Return);
    ASSERT_EQ(a.estado.LocalidadeAtual.nome, "PORTO ALEGRE");
    EXPECT_TRUE(apoio::Filho<QPushButton>(&p, "bManual")->isEnabled());
    ASSERT_GT(apoio::Filho<GrafAno>(&p, "bIncl")->ValorMes(1), 0);
    p.close();
  }
  Principal p(a.contexto);
  ASSERT_TRUE(p.Carrega());
  p.show();
  auto* manual = apoio::Filho<QPushButton>(&p, "bManual");
  EXPECT_FALSE(manual->isEnabled());
  EXPECT_TRUE(manual->toolTip().contains("Escolha antes um local")) << manual->toolTip().toStdString();
  // The Atlantic off Espírito Santo, 36° W 20° S.
  apoio::Clica(apoio::Filho<MapaPais>(&p, "pbMapa"), PontoMapa{7398 - 3600.0, 551 + 2000.0});
  EXPECT_EQ(a.mensagens.Ultima().toStdString(), kMensagemForaDoBrasil);
  const std::array<float, 12> vazio{};
  EXPECT_EQ(Valores(apoio::Filho<GrafAno>(&p, "bIncl")), vazio);
  EXPECT_EQ(Valores(apoio::Filho<GrafAno>(&p, "bRad")), vazio);
}

// Without its grid file the window still opens, and the status line says that the map
// values are 0 instead of leaving the user to find out from an empty chart.
TEST(PrincipalAvisos, AMissingGridFileIsNamedOnTheStatusLine) {
  apoio::Ambiente a;
  std::filesystem::remove(a.pasta.raiz() / "dados" / "matriz.dad");
  Principal janela(a.contexto);
  EXPECT_TRUE(janela.Carrega());
  const QString aviso = apoio::Filho<QLabel>(&janela, "cAviso")->text();
  EXPECT_TRUE(aviso.contains("Arquivo de mapas não encontrado")) << aviso.toStdString();
  EXPECT_TRUE(aviso.contains("ficam em 0")) << aviso.toStdString();
}
