// The maps of the main window: opening a state, picks of stations and points under both
// options, the pick marker, the option change, the return to the country map and the
// name rule of Confirm.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "apoio_principal.h"
#include "sites/avisos_local.h"
#include "sites/contornos_estados.h"
#include "sites/coordenadas_mapa.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"
#include "solar/inclinada_mensal.h"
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
using apoio::Valores;

namespace {

// The main window with Rio Grande do Sul open.
struct EstadoAberto : apoio::JanelaPrincipal {
  EstadoAberto() {
    // The constructor looks up the state's index and then presses the left button at the centre of
    // that state's marker on the country map. That one press opens the state and also picks the
    // grid values under the marker. The first test asserts that rs is nonzero before anything
    // relies on it.
    rs = apoio::IndiceEstado(escolha()->estados(), "Rio Grande do Sul");
    Pressiona(Filho<MapaPais>("pbMapa"), CentroMarcadorEstado(escolha()->estados()(rs)));
  }
  // A complete station of the list drawn inside the state's picture.
  int EstacaoCompleta() const { return apoio::EstacaoCompleta(estado, escolha()->estados()(rs)); }
  // Station numbers are 1-based, so i - 1 indexes Estacoes. Callers pass the number that
  // EstacaoCompleta returns. The position is converted through the state map's current view, so
  // the state must already be open.
  PontoMapa PontoDaEstacao(int i) const {
    const tRad& e = estado.Estacoes[static_cast<std::size_t>(i - 1)];
    return PontoDaPosicao(Filho<MapaEstado>("mapa")->vista(), e.latitude, e.longitude);
  }
  // A point of the state at least 0.5° from every station (and inside Brazil: picks
  // outside it are not taken).
  PontoMapa PontoLonge() const {
    // The positions in this scan are integers that ForaDoTerritorio receives divided by 100. A
    // station distance above 50 therefore stands for the 0.5° of the comment above.
    const InfEstados& e = escolha()->estados()(rs);
    const auto contornos = ContornosEstados::Carrega(estado.pasta.Caminho(std::string(kArquivoContornos)));
    EXPECT_TRUE(contornos);
    // The scan starts 20 units inside the south and east limits and steps 7 units at a time.
    // Longitude grows from LimLeste towards LimOeste.
    for (int lat = e.LimSul + 20; lat < e.LimNorte; lat += 7)
      for (int lon = e.LimLeste + 20; lon < e.LimOeste; lon += 7) {
        const EstacaoProxima p = EstacaoMaisProxima(EstacoesCarregadas(estado), lat, lon);
        // The first position that is far from every station and inside the territory is taken. It
        // is returned nudged by half a unit in each direction.
        if (p.distancia > 50 && contornos && !ForaDoTerritorio(*contornos, lat / 100.0, lon / 100.0)) return PontoDaPosicao(Filho<MapaEstado>("mapa")->vista(), lat + 0.5, lon - 0.5);
      }
    // If no position qualifies, or the contours failed to load (which the EXPECT above already
    // reports), the result is a default point.
    return {};
  }
  // Index of the open state. It stays 0 until the constructor fills it.
  int rs = 0;
};

}  // namespace

TEST(PrincipalMapa, PressOnAStateMarkerOpensTheStateWithItsStations) {
  EstadoAberto j;
  ASSERT_NE(j.rs, 0);
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, j.rs);
  EXPECT_TRUE(j.Filho<MapaEstado>("mapa")->isVisible());
  EXPECT_FALSE(j.Filho<MapaPais>("pbMapa")->isVisible());
  EXPECT_TRUE(j.Filho<QPushButton>("Retorna")->isEnabled());
  EXPECT_TRUE(j.Filho<QRadioButton>("optInterpolacao")->isEnabled());
  EXPECT_TRUE(j.Filho<QLabel>("cNome")->text().isEmpty());
  EXPECT_GT(j.estado.NumEstacoes, 0);
  EXPECT_EQ(j.escolha()->estados()(j.rs).Cidades, j.estado.NumEstacoes);
  const VistaMapa v = VistaEstado(j.escolha()->estados()(j.rs));
  // The state map sits at (34, 28) with the size of its own view. After Return, the country map
  // sits at (32, 28).
  EXPECT_EQ(j.Filho<MapaEstado>("mapa")->geometry(), QRect(34, 28, v.larguraPixels, v.alturaPixels));
  // The press on the marker also picked the grid values there (left button).
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
}

// A right-button press opens the state but picks nothing. The site keeps the window's starting
// values: an empty name and longitude -1.
TEST(PrincipalMapa, RightButtonOpensTheStateWithoutChangingTheSite) {
  apoio::JanelaPrincipal j;
  const int rs = apoio::IndiceEstado(j.escolha()->estados(), "Rio Grande do Sul");
  Pressiona(j.Filho<MapaPais>("pbMapa"), CentroMarcadorEstado(j.escolha()->estados()(rs)), Qt::RightButton);
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, rs);
  EXPECT_EQ(j.estado.LocalidadeAtual.longitude, -1);
  EXPECT_TRUE(j.estado.LocalidadeAtual.nome.empty());
}

TEST(PrincipalMapa, CountryMapPickAwayFromMarkersTakesTheGrids) {
  apoio::JanelaPrincipal j;
  // The middle of the Amazon forest, far from every marker.
  const PontoMapa alvo{7398 - 6500.0, 551 + 500.0};
  // No state marker may lie under the target. Otherwise the click would open a state instead of
  // taking the grids.
  ASSERT_EQ(EstadoSobPonto(j.escolha()->estados(), alvo.x, alvo.y), 0);
  Clica(j.Filho<MapaPais>("pbMapa"), alvo);
  // The expected values use the point the map actually read from the click, so the test and the
  // window convert the same point.
  const PontoMapa lido = apoio::PontoLido(j.Filho<MapaPais>("pbMapa"), alvo);
  const tRad esperado = SelecionaMapas(j.escolha()->matrizes(), VistaPais(), lido.x, lido.y);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(j.estado.LocalidadeAtual.latitude, esperado.latitude);
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), Rad(esperado));
  EXPECT_GT(j.Filho<GrafAno>("bRad")->ValorMes(1), 0);
  EXPECT_EQ(j.Filho<QLabel>("cNome")->text(), "Interpolado");
  // A site named "Interpolado" keeps Confirm disabled, even though its values are present.
  EXPECT_FALSE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  EXPECT_TRUE(j.Filho<QPushButton>("bManual")->isEnabled());
  EXPECT_EQ(j.Filho<MapaPais>("pbMapa")->toolTip().toStdString(),
            TextoDicaPonto(esperado.latitude / 100.0, esperado.longitude / 100.0));
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, 0);
  // bIncl for the site's own latitude.
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")), CalculaValoresRadIncl(Rad(esperado), 45.0, 0.0, 0.2, esperado.latitude / 100.0f));
}

TEST(PrincipalMapa, StationPickUnderEitherOptionTakesTheStation) {
  // The same checks run under both options. A press on a station takes the station's own record
  // whichever option is chosen.
  for (bool interpolacao : {false, true}) {
    EstadoAberto j;
    if (interpolacao) j.Filho<QRadioButton>("optInterpolacao")->setChecked(true);
    const int i = j.EstacaoCompleta();
    ASSERT_NE(i, 0);
    const tRad estacao = j.estado.Estacoes[static_cast<std::size_t>(i - 1)];
    Pressiona(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
    EXPECT_EQ(j.estado.LocalidadeAtual.nome, estacao.nome) << interpolacao;
    // EstacaoDoLocal returns the same 1-based number used to pick the station.
    EXPECT_EQ(j.escolha()->EstacaoDoLocal(), i);
    EXPECT_EQ(j.Filho<QLabel>("cNome")->text().toStdString(), estacao.nome);
    EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), Rad(estacao));
    EXPECT_EQ(j.Filho<GrafAno>("bTMax")->ValorMes(7), estacao.TMax(7));
    EXPECT_EQ(j.Filho<GrafAno>("bUrel")->ValorMes(3), estacao.URel(3));
    EXPECT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
    EXPECT_TRUE(j.Filho<QToolButton>("sugiereinclinacao")->isEnabled());
    EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")), CalculaValoresRadIncl(Rad(estacao), 45.0, 0.0, 0.2, estacao.latitude / 100.0f));
    // The pick's own position and its tooltip.
    const PontoMapa lido = apoio::PontoLido(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
    const Posicao pos = PosicaoDoPonto(j.Filho<MapaEstado>("mapa")->vista(), lido.x, lido.y);
    // LatitudePonto holds the latitude of the pressed point in degrees. It is kept even though the
    // site is the station's.
    EXPECT_FLOAT_EQ(j.estado.LatitudePonto, static_cast<float>(pos.latitude / 100.0));
    EXPECT_EQ(j.Filho<MapaEstado>("mapa")->toolTip().toStdString(), TextoDicaPonto(pos.latitude / 100.0, pos.longitude / 100.0));
    Solta(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
  }
}

TEST(PrincipalMapa, PointPickAwayFromStationsFollowsTheOption) {
  EstadoAberto j;
  const int i = j.EstacaoCompleta();
  // A station is picked first so that Confirm is enabled, and the later move away can be seen to
  // disable it.
  Pressiona(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
  ASSERT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  const PontoMapa longe = j.PontoLonge();
  const PontoMapa lido = apoio::PontoLido(j.Filho<MapaEstado>("mapa"), longe);
  const Posicao pos = PosicaoDoPonto(j.Filho<MapaEstado>("mapa")->vista(), lido.x, lido.y);

  // Maps: the grid values, and the change of name to "Interpolado" disables Confirm.
  Arrasta(j.Filho<MapaEstado>("mapa"), longe);
  const tRad grade = SelecionaMapas(j.escolha()->matrizes(), pos.latitude, pos.longitude);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), Rad(grade));
  EXPECT_FALSE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  // A site that is not a station has station number 0.
  EXPECT_EQ(j.escolha()->EstacaoDoLocal(), 0);

  // Switching the option keeps the site until the next pick.
  j.Filho<QRadioButton>("optInterpolacao")->setChecked(true);
  // Changing the option alone does not recompute anything. The grid values stay until the next
  // pick.
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), Rad(grade));

  // Interpolation: the stations' estimate; the name is unchanged, so Confirm follows
  // the completeness of the estimate.
  Arrasta(j.Filho<MapaEstado>("mapa"), longe);
  // Under interpolation the expected values come from the stations' estimate at the read position,
  // cast to int16_t as the window does.
  const tRad estimado = InterpolaLocalidade(EstacoesCarregadas(j.estado), static_cast<int16_t>(pos.latitude),
                                            static_cast<int16_t>(pos.longitude));
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bRad")), Rad(estimado));
  EXPECT_EQ(j.Filho<GrafAno>("bTMin")->ValorMes(7), estimado.TMin(7));
  EXPECT_EQ(j.Filho<QPushButton>("bConfirma")->isEnabled(), estimado.Completo());
  // The tilted chart uses the read point's latitude.
  EXPECT_EQ(Valores(j.Filho<GrafAno>("bIncl")), CalculaValoresRadIncl(Rad(estimado), 45.0, 0.0, 0.2, pos.latitude / 100.0f));
}

TEST(PrincipalMapa, ThePickMarkerAppearsAfterASecondOrAtTheRelease) {
  EstadoAberto j;
  const PontoMapa longe = j.PontoLonge();
  Pressiona(j.Filho<MapaEstado>("mapa"), longe);
  // The press starts a 1000 ms single wait before the marker is drawn. Until then cruz() is empty.
  EXPECT_TRUE(j.Filho<QTimer>("TimerDesenhaBolinhaClick")->isActive());
  EXPECT_EQ(j.Filho<QTimer>("TimerDesenhaBolinhaClick")->interval(), 1000);
  EXPECT_FALSE(j.Filho<MapaEstado>("mapa")->cruz());
  // The check polls for up to 3000 ms, enough for the timer to fire. Once it fires, the timer is
  // inactive and the marker stands at the read point.
  QTRY_VERIFY_WITH_TIMEOUT(j.Filho<MapaEstado>("mapa")->cruz().has_value(), 3000);
  EXPECT_FALSE(j.Filho<QTimer>("TimerDesenhaBolinhaClick")->isActive());
  const PontoMapa lido = apoio::PontoLido(j.Filho<MapaEstado>("mapa"), longe);
  EXPECT_FLOAT_EQ(static_cast<float>(j.Filho<MapaEstado>("mapa")->cruz()->x), static_cast<float>(lido.x));

  const int i = j.EstacaoCompleta();
  Pressiona(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
  // A release before the second has passed draws the marker at once and stops the timer.
  Solta(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i));
  EXPECT_FALSE(j.Filho<QTimer>("TimerDesenhaBolinhaClick")->isActive());
  EXPECT_FLOAT_EQ(static_cast<float>(j.Filho<MapaEstado>("mapa")->cruz()->x),
                  static_cast<float>(apoio::PontoLido(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(i)).x));
}

TEST(PrincipalMapa, ReturnClearsTheSiteAndGoesBackToTheCountryMap) {
  EstadoAberto j;
  j.Filho<QRadioButton>("optInterpolacao")->setChecked(true);
  Pressiona(j.Filho<MapaEstado>("mapa"), j.PontoDaEstacao(j.EstacaoCompleta()));
  ASSERT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  // Return clears the site and its charts, disables every control that needs a site, and sets the
  // option back to Maps. It leaves Manual enabled.
  QTest::mouseClick(j.Filho<QPushButton>("Retorna"), Qt::LeftButton);
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, 0);
  EXPECT_TRUE(j.Filho<MapaPais>("pbMapa")->isVisible());
  EXPECT_FALSE(j.Filho<MapaEstado>("mapa")->isVisible());
  EXPECT_TRUE(j.estado.LocalidadeAtual.nome.empty());
  EXPECT_EQ(j.estado.LocalidadeAtual.latitude, 0);
  EXPECT_EQ(j.Filho<GrafAno>("bRad")->ValorMes(1), 0);
  EXPECT_FALSE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  EXPECT_FALSE(j.Filho<QPushButton>("Retorna")->isEnabled());
  EXPECT_FALSE(j.Filho<QToolButton>("sugiereinclinacao")->isEnabled());
  EXPECT_FALSE(j.Filho<QRadioButton>("optInterpolacao")->isEnabled());
  EXPECT_TRUE(j.Filho<QRadioButton>("optMapas")->isChecked());
  EXPECT_TRUE(j.Filho<QPushButton>("bManual")->isEnabled());
  EXPECT_EQ(j.Filho<MapaPais>("pbMapa")->geometry(), QRect(32, 28, 316, 299));
}

TEST(PrincipalMapa, AStatePictureThatCannotBeReadKeepsTheCountryMap) {
  apoio::JanelaPrincipal j;
  const int rs = apoio::IndiceEstado(j.escolha()->estados(), "Rio Grande do Sul");
  // The state's picture file is removed from Figuras, so opening that state must fail.
  std::filesystem::remove(j.pasta.raiz() / "Figuras" / j.escolha()->estados()(rs).filename);
  // With the right button no site is picked, so the test covers only the failed opening: the
  // country map stays and a message names the state.
  Pressiona(j.Filho<MapaPais>("pbMapa"), CentroMarcadorEstado(j.escolha()->estados()(rs)), Qt::RightButton);
  EXPECT_EQ(j.escolha()->estados().EstadoAtual, 0);
  EXPECT_TRUE(j.Filho<MapaPais>("pbMapa")->isVisible());
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Não foi possível abrir a figura do estado Rio Grande do Sul"));
}
