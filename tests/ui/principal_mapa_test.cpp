// The maps of the main window: opening a state, picks of stations and points under both
// options, the pick marker, the option change, the return to the country map and the
// name rule of Confirm.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "apoio_principal.h"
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

namespace {

std::array<float, 12> Valores(const GrafAno* g) {
  std::array<float, 12> v{};
  for (int m = 1; m <= 12; ++m) v[static_cast<std::size_t>(m - 1)] = g->ValorMes(static_cast<int16_t>(m));
  return v;
}

// The main window with Rio Grande do Sul open.
struct EstadoAberto : apoio::JanelaPrincipal {
  EstadoAberto() {
    rs = apoio::IndiceEstado(janela->estados(), "Rio Grande do Sul");
    Pressiona(janela->pbMapa(), CentroMarcadorEstado(janela->estados()(rs)));
  }
  // A complete station of the list drawn inside the state's picture.
  int EstacaoCompleta() const {
    const auto estacoes = EstacoesCarregadas(estado);
    for (std::size_t i = 0; i < estacoes.size(); ++i)
      if (estacoes[i].Completo() && DentroDoEstado(janela->estados()(rs), estacoes[i].latitude, estacoes[i].longitude))
        return static_cast<int>(i + 1);
    return 0;
  }
  PontoMapa PontoDaEstacao(int i) const {
    const tRad& e = estado.Estacoes[static_cast<std::size_t>(i - 1)];
    return PontoDaPosicao(janela->mapa()->vista(), e.latitude, e.longitude);
  }
  // A point of the state at least 0.5° from every station.
  PontoMapa PontoLonge() const {
    const InfEstados& e = janela->estados()(rs);
    for (int lat = e.LimSul + 20; lat < e.LimNorte; lat += 7)
      for (int lon = e.LimLeste + 20; lon < e.LimOeste; lon += 7) {
        const EstacaoProxima p = EstacaoMaisProxima(EstacoesCarregadas(estado), lat, lon);
        if (p.distancia > 50) return PontoDaPosicao(janela->mapa()->vista(), lat + 0.5, lon - 0.5);
      }
    return {};
  }
  int rs = 0;
};

}  // namespace

TEST(PrincipalMapa, PressOnAStateMarkerOpensTheStateWithItsStations) {
  EstadoAberto j;
  ASSERT_NE(j.rs, 0);
  EXPECT_EQ(j.janela->estados().EstadoAtual, j.rs);
  EXPECT_TRUE(j.janela->mapa()->isVisible());
  EXPECT_FALSE(j.janela->pbMapa()->isVisible());
  EXPECT_TRUE(j.janela->RetornaBotao()->isEnabled());
  EXPECT_TRUE(j.janela->optInterpolacao()->isEnabled());
  EXPECT_TRUE(j.janela->cNome()->text().isEmpty());
  EXPECT_GT(j.estado.NumEstacoes, 0);
  EXPECT_EQ(j.janela->estados()(j.rs).Cidades, j.estado.NumEstacoes);
  const VistaMapa v = VistaEstado(j.janela->estados()(j.rs));
  EXPECT_EQ(j.janela->mapa()->geometry(), QRect(34, 28, v.larguraPixels, v.alturaPixels));
  // The press on the marker also picked the grid values there (left button).
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
}

TEST(PrincipalMapa, RightButtonOpensTheStateWithoutChangingTheSite) {
  apoio::JanelaPrincipal j;
  const int rs = apoio::IndiceEstado(j.janela->estados(), "Rio Grande do Sul");
  Pressiona(j.janela->pbMapa(), CentroMarcadorEstado(j.janela->estados()(rs)), Qt::RightButton);
  EXPECT_EQ(j.janela->estados().EstadoAtual, rs);
  EXPECT_EQ(j.estado.LocalidadeAtual.longitude, -1);
  EXPECT_TRUE(j.estado.LocalidadeAtual.nome.empty());
}

TEST(PrincipalMapa, CountryMapPickAwayFromMarkersTakesTheGrids) {
  apoio::JanelaPrincipal j;
  // The middle of the Amazon forest, far from every marker.
  const PontoMapa alvo{7398 - 6500.0, 551 + 500.0};
  ASSERT_EQ(EstadoSobPonto(j.janela->estados(), alvo.x, alvo.y), 0);
  Clica(j.janela->pbMapa(), alvo);
  const PontoMapa lido = apoio::PontoLido(j.janela->pbMapa(), alvo);
  const tRad esperado = SelecionaMapas(j.janela->matrizes(), VistaPais(), lido.x, lido.y);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(j.estado.LocalidadeAtual.latitude, esperado.latitude);
  EXPECT_EQ(Valores(j.janela->bRad()), Rad(esperado));
  EXPECT_GT(j.janela->bRad()->ValorMes(1), 0);
  EXPECT_EQ(j.janela->cNome()->text(), "Interpolado");
  EXPECT_FALSE(j.janela->bConfirma()->isEnabled());
  EXPECT_TRUE(j.janela->bManual()->isEnabled());
  EXPECT_EQ(j.janela->pbMapa()->toolTip().toStdString(),
            TextoDicaPonto(esperado.latitude / 100.0, esperado.longitude / 100.0));
  EXPECT_EQ(j.janela->estados().EstadoAtual, 0);
  // bIncl for the site's own latitude.
  EXPECT_EQ(Valores(j.janela->bIncl()), CalculaValoresRadIncl(Rad(esperado), "45", "0", 0.2, esperado.latitude / 100.0f));
}

TEST(PrincipalMapa, StationPickUnderEitherOptionTakesTheStation) {
  for (bool interpolacao : {false, true}) {
    EstadoAberto j;
    if (interpolacao) j.janela->optInterpolacao()->setChecked(true);
    const int i = j.EstacaoCompleta();
    ASSERT_NE(i, 0);
    const tRad estacao = j.estado.Estacoes[static_cast<std::size_t>(i - 1)];
    Pressiona(j.janela->mapa(), j.PontoDaEstacao(i));
    EXPECT_EQ(j.estado.LocalidadeAtual.nome, estacao.nome) << interpolacao;
    EXPECT_EQ(j.janela->EstacaoDoLocal(), i);
    EXPECT_EQ(j.janela->cNome()->text().toStdString(), estacao.nome);
    EXPECT_EQ(Valores(j.janela->bRad()), Rad(estacao));
    EXPECT_EQ(j.janela->bTMax()->ValorMes(7), estacao.TMax(7));
    EXPECT_EQ(j.janela->bUrel()->ValorMes(3), estacao.URel(3));
    EXPECT_TRUE(j.janela->bConfirma()->isEnabled());
    EXPECT_TRUE(j.janela->sugiereinclinacao()->isEnabled());
    EXPECT_EQ(Valores(j.janela->bIncl()), CalculaValoresRadIncl(Rad(estacao), "45", "0", 0.2, estacao.latitude / 100.0f));
    // The pick's own position and its tooltip.
    const PontoMapa lido = apoio::PontoLido(j.janela->mapa(), j.PontoDaEstacao(i));
    const Posicao pos = PosicaoDoPonto(j.janela->mapa()->vista(), lido.x, lido.y);
    EXPECT_FLOAT_EQ(j.estado.LatitudePonto, static_cast<float>(pos.latitude / 100.0));
    EXPECT_EQ(j.janela->mapa()->toolTip().toStdString(), TextoDicaPonto(pos.latitude / 100.0, pos.longitude / 100.0));
    Solta(j.janela->mapa(), j.PontoDaEstacao(i));
  }
}

TEST(PrincipalMapa, PointPickAwayFromStationsFollowsTheOption) {
  EstadoAberto j;
  const int i = j.EstacaoCompleta();
  Pressiona(j.janela->mapa(), j.PontoDaEstacao(i));
  ASSERT_TRUE(j.janela->bConfirma()->isEnabled());
  const PontoMapa longe = j.PontoLonge();
  const PontoMapa lido = apoio::PontoLido(j.janela->mapa(), longe);
  const Posicao pos = PosicaoDoPonto(j.janela->mapa()->vista(), lido.x, lido.y);

  // Maps: the grid values, and the change of name to "Interpolado" disables Confirm.
  Arrasta(j.janela->mapa(), longe);
  const tRad grade = SelecionaMapas(j.janela->matrizes(), pos.latitude, pos.longitude);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(Valores(j.janela->bRad()), Rad(grade));
  EXPECT_FALSE(j.janela->bConfirma()->isEnabled());
  EXPECT_EQ(j.janela->EstacaoDoLocal(), 0);

  // Switching the option keeps the site until the next pick.
  j.janela->optInterpolacao()->setChecked(true);
  EXPECT_EQ(Valores(j.janela->bRad()), Rad(grade));

  // Interpolation: the stations' estimate; the name is unchanged, so Confirm follows
  // the completeness of the estimate.
  Arrasta(j.janela->mapa(), longe);
  const tRad estimado = InterpolaLocalidade(EstacoesCarregadas(j.estado), static_cast<int16_t>(pos.latitude),
                                            static_cast<int16_t>(pos.longitude));
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");
  EXPECT_EQ(Valores(j.janela->bRad()), Rad(estimado));
  EXPECT_EQ(j.janela->bTMin()->ValorMes(7), estimado.TMin(7));
  EXPECT_EQ(j.janela->bConfirma()->isEnabled(), estimado.Completo());
  EXPECT_EQ(Valores(j.janela->bIncl()), CalculaValoresRadIncl(Rad(estimado), "45", "0", 0.2, pos.latitude / 100.0f));
}

TEST(PrincipalMapa, ThePickMarkerAppearsAfterASecondOrAtTheRelease) {
  EstadoAberto j;
  const PontoMapa longe = j.PontoLonge();
  Pressiona(j.janela->mapa(), longe);
  EXPECT_TRUE(j.janela->TimerDesenhaBolinhaClick()->isActive());
  EXPECT_EQ(j.janela->TimerDesenhaBolinhaClick()->interval(), 1000);
  EXPECT_FALSE(j.janela->mapa()->cruz());
  QTRY_VERIFY_WITH_TIMEOUT(j.janela->mapa()->cruz().has_value(), 3000);
  EXPECT_FALSE(j.janela->TimerDesenhaBolinhaClick()->isActive());
  const PontoMapa lido = apoio::PontoLido(j.janela->mapa(), longe);
  EXPECT_FLOAT_EQ(static_cast<float>(j.janela->mapa()->cruz()->x), static_cast<float>(lido.x));

  const int i = j.EstacaoCompleta();
  Pressiona(j.janela->mapa(), j.PontoDaEstacao(i));
  Solta(j.janela->mapa(), j.PontoDaEstacao(i));
  EXPECT_FALSE(j.janela->TimerDesenhaBolinhaClick()->isActive());
  EXPECT_FLOAT_EQ(static_cast<float>(j.janela->mapa()->cruz()->x),
                  static_cast<float>(apoio::PontoLido(j.janela->mapa(), j.PontoDaEstacao(i)).x));
}

TEST(PrincipalMapa, ReturnClearsTheSiteAndGoesBackToTheCountryMap) {
  EstadoAberto j;
  j.janela->optInterpolacao()->setChecked(true);
  Pressiona(j.janela->mapa(), j.PontoDaEstacao(j.EstacaoCompleta()));
  ASSERT_TRUE(j.janela->bConfirma()->isEnabled());
  QTest::mouseClick(j.janela->RetornaBotao(), Qt::LeftButton);
  EXPECT_EQ(j.janela->estados().EstadoAtual, 0);
  EXPECT_TRUE(j.janela->pbMapa()->isVisible());
  EXPECT_FALSE(j.janela->mapa()->isVisible());
  EXPECT_TRUE(j.estado.LocalidadeAtual.nome.empty());
  EXPECT_EQ(j.estado.LocalidadeAtual.latitude, 0);
  EXPECT_EQ(j.janela->bRad()->ValorMes(1), 0);
  EXPECT_FALSE(j.janela->bConfirma()->isEnabled());
  EXPECT_FALSE(j.janela->RetornaBotao()->isEnabled());
  EXPECT_FALSE(j.janela->sugiereinclinacao()->isEnabled());
  EXPECT_FALSE(j.janela->optInterpolacao()->isEnabled());
  EXPECT_TRUE(j.janela->optMapas()->isChecked());
  EXPECT_TRUE(j.janela->bManual()->isEnabled());
  EXPECT_EQ(j.janela->pbMapa()->geometry(), QRect(32, 28, 316, 299));
}

TEST(PrincipalMapa, AStatePictureThatCannotBeReadKeepsTheCountryMap) {
  apoio::JanelaPrincipal j;
  const int rs = apoio::IndiceEstado(j.janela->estados(), "Rio Grande do Sul");
  std::filesystem::remove(j.pasta.raiz() / "Figuras" / j.janela->estados()(rs).filename);
  Pressiona(j.janela->pbMapa(), CentroMarcadorEstado(j.janela->estados()(rs)), Qt::RightButton);
  EXPECT_EQ(j.janela->estados().EstadoAtual, 0);
  EXPECT_TRUE(j.janela->pbMapa()->isVisible());
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Não foi possível abrir a figura do estado Rio Grande do Sul"));
}
