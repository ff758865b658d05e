// Start-up and window flow: the load sequence, VELTAR.ini, the unload rule of the results
// window and the help window.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "apoio_principal.h"
#include "charts/cores.h"
#include "core/veltar_ini.h"
#include "ui/comum/ajuda.h"
#include "ui/fluxo_janelas.h"
#include "ui/mapa/mapa_pais.h"

using namespace quorvant;
using namespace quorvant::ui;

namespace {

// Counts the Aguaquente top-level windows. This shows that changing city reuses the one results
// window instead of making another.
int JanelasDeResultados() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Aguaquente*>(w)) ++n;
  return n;
}

// Processes posted deferred deletes so closed or unloaded windows are gone, and the flow's
// accessors read null.
void EsperaFecharem() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST(PrincipalInicio, LoadSetsTheInitialStateAndReadsTheExtraSurfaces) {
  apoio::Ambiente a;
  // The first line is the pair count, 2, followed by "inclination, azimuth" pairs. CRLF line ends
  // and spaces around the comma are taken: "10 , 20" gives 10 and 20, and "30,-40" gives 30 and
  // -40.
  a.pasta.Escreve("VELTAR.ini", "2\r\n10 , 20\r\n30,-40\r\n");
  // A non-default albedo is set first, so the load's reset to 0.2 can be seen.
  a.estado.AlbedoSolo = 0.7;
  Principal p(a.contexto);
  ASSERT_TRUE(p.Carrega());
  // encerramentos counts requests to end the program. Zero means the load ended nothing.
  EXPECT_EQ(a.encerramentos, 0);
  EXPECT_EQ(a.estado.SuperficiesInclinacao, (std::vector<int16_t>{10, 30}));
  EXPECT_EQ(a.estado.SuperficiesAzimute, (std::vector<int16_t>{20, -40}));
  EXPECT_GT(a.estado.NumEstacoes, 0);
  EXPECT_EQ(a.estado.Estacoes.size(), static_cast<std::size_t>(a.estado.NumEstacoes));
  // Until a site is picked, only the maps option is on. Interpolation, manual entry, confirmation
  // and return stay off.
  EXPECT_TRUE(apoio::Filho<QRadioButton>(&p, "optMapas")->isChecked());
  EXPECT_FALSE(apoio::Filho<QRadioButton>(&p, "optInterpolacao")->isEnabled());
  EXPECT_FALSE(apoio::Filho<QPushButton>(&p, "bManual")->isEnabled());
  EXPECT_FALSE(apoio::Filho<QPushButton>(&p, "bConfirma")->isEnabled());
  EXPECT_FALSE(apoio::Filho<QPushButton>(&p, "Retorna")->isEnabled());
  // The last texts are reset with padding to five characters: "45   " and "0    ".
  EXPECT_EQ(a.estado.UltimoTextoInclinacao, "45   ");
  EXPECT_EQ(a.estado.UltimoTextoAzimute, "0    ");
  EXPECT_DOUBLE_EQ(a.estado.AlbedoSolo, 0.2);
  EXPECT_EQ(a.estado.LocalidadeAtual.longitude, -1);
  EXPECT_EQ(apoio::Escolha(&p)->estados().EstadoAtual, 0);
  // The six charts, each with its scale maximum and colour. All of them start at 145×97.
  const struct {
    GrafAno* g;
    float maximo;
    Cor cor;
  } graficos[] = {{apoio::Filho<GrafAno>(&p, "bRad"), 7, CorRGB(0, 255, 0)},     {apoio::Filho<GrafAno>(&p, "bIncl"), 7, CorRGB(255, 255, 0)},
                  {apoio::Filho<GrafAno>(&p, "bUrel"), 100, CorRGB(0, 255, 255)}, {apoio::Filho<GrafAno>(&p, "bTMax"), 40, CorRGB(0, 0, 255)},
                  {apoio::Filho<GrafAno>(&p, "bTMed"), 40, CorRGB(0, 0, 255)},    {apoio::Filho<GrafAno>(&p, "bTMin"), 40, CorRGB(0, 0, 255)}};
  for (const auto& g : graficos) {
    EXPECT_EQ(g.g->Maximo, g.maximo) << g.g->objectName().toStdString();
    EXPECT_EQ(g.g->Cor, g.cor) << g.g->objectName().toStdString();
    EXPECT_EQ(g.g->size(), QSize(145, 97));
  }
  EXPECT_EQ(apoio::Filho<MapaPais>(&p, "pbMapa")->geometry(), QRect(32, 28, 316, 299));
}

TEST(PrincipalInicio, AMissingOrShortVeltarEndsTheProgramAfterItsMessage) {
  // Two cases: an empty string stands for a missing file, and a count of 3 followed by a single
  // pair is too short.
  for (const char* conteudo : {"", "3\r\n10,20\r\n"}) {
    apoio::Ambiente a;
    // An empty content cannot be told from a missing file by writing it, so the file is removed
    // instead.
    if (*conteudo) a.pasta.Escreve("VELTAR.ini", conteudo);
    else std::filesystem::remove(a.pasta.raiz() / "VELTAR.ini");
    Principal p(a.contexto);
    EXPECT_FALSE(p.Carrega()) << conteudo;
    // Each failure gives exactly one end request and one message, with no icon and an empty title.
    EXPECT_EQ(a.encerramentos, 1);
    ASSERT_EQ(a.mensagens.vistas.size(), 1u);
    EXPECT_EQ(a.mensagens.Ultima(), QString(kMensagemVeltarAusente));
    EXPECT_EQ(a.mensagens.vistas[0].icone, IconeMensagem::Nenhum);
    EXPECT_TRUE(a.mensagens.vistas[0].titulo.isEmpty());  // the application's title
  }
}

TEST(PrincipalInicio, StartWithoutVeltarRunsNoMainWindowAndEnds) {
  apoio::Ambiente a(false);
  FluxoJanelas fluxo(a.contexto);
  fluxo.Inicia();  // no installer in the executables' folder: nothing happens
  ASSERT_TRUE(fluxo.abertura());
  // The main window's load fails here. After the deferred deletes, one end was requested and
  // neither window is left.
  QTest::mouseClick(fluxo.abertura()->cmd_alterarcidade(), Qt::LeftButton);
  EsperaFecharem();
  EXPECT_EQ(a.encerramentos, 1);
  EXPECT_EQ(a.mensagens.Ultima(), QString(kMensagemVeltarAusente));
  EXPECT_FALSE(fluxo.principal());
  EXPECT_FALSE(fluxo.abertura());
}

TEST(PrincipalInicio, StartWithVeltarShowsTheMainWindowAndTheExitButtonEnds) {
  apoio::Ambiente a;
  FluxoJanelas fluxo(a.contexto);
  fluxo.Inicia();
  // The exit button requests the end, but the windows stay, so the same opening window can still
  // change city.
  QTest::mouseClick(fluxo.abertura()->cmd_sair(), Qt::LeftButton);
  EXPECT_EQ(a.encerramentos, 1);
  QTest::mouseClick(fluxo.abertura()->cmd_alterarcidade(), Qt::LeftButton);
  EsperaFecharem();
  ASSERT_TRUE(fluxo.principal());
  EXPECT_TRUE(fluxo.principal()->isVisible());
  EXPECT_FALSE(fluxo.abertura());
  // A fresh start points ArquivoClima at the default climate file.
  EXPECT_EQ(a.estado.ArquivoClima, a.estado.ArquivoClimaPadrao().string());
  fluxo.principal()->close();
  if (fluxo.resultados()) fluxo.resultados()->close();
}

TEST(PrincipalInicio, TheResultsWindowOpensOnceAndChangeCityReloadsTheMainWindowModal) {
  apoio::Ambiente a;
  FluxoJanelas fluxo(a.contexto);
  fluxo.Inicia();
  QTest::mouseClick(fluxo.abertura()->cmd_alterarcidade(), Qt::LeftButton);
  ASSERT_TRUE(fluxo.principal());
  // Cancel: the unload shows the results window, which was never loaded.
  QTest::mouseClick(apoio::Filho<QPushButton>(fluxo.principal(), "bCancela"), Qt::LeftButton);
  EsperaFecharem();
  EXPECT_FALSE(fluxo.principal());
  ASSERT_TRUE(fluxo.resultados());
  Aguaquente* resultados = fluxo.resultados();
  // No year was generated: the window says so through the context's service.
  EXPECT_TRUE(a.mensagens.Ultima().startsWith("Ainda não há um ano climático gerado")) << a.mensagens.Ultima().toStdString();

  // Change city: a fresh main window, modal, with its initial texts.
  a.estado.UltimoTextoInclinacao = "30   ";
  emit resultados->MudarCidade();
  ASSERT_TRUE(fluxo.principal());
  Principal* p = fluxo.principal();
  EXPECT_EQ(p->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(a.estado.UltimoTextoInclinacao, "45   ");
  p->close();
  EsperaFecharem();
  // Closing the modal main window returns to the same results window, and only one exists.
  EXPECT_EQ(fluxo.resultados(), resultados);
  EXPECT_EQ(JanelasDeResultados(), 1);
  // Sair requests the end exactly once.
  emit resultados->Sair();
  EXPECT_EQ(a.encerramentos, 1);
  resultados->close();
}

TEST(PrincipalInicio, HelpOpensModalWithItsPictureAndCloses) {
  apoio::JanelaPrincipal j;
  bool vista = false;
  // The click blocks in the help window's modal loop, so a zero timer runs these checks inside
  // that loop and closes the window with bCancela. A failed ASSERT only leaves the lambda, which
  // is why vista is checked after the click.
  QTimer::singleShot(0, [&] {
    auto* ajuda = qobject_cast<JanelaAjuda*>(QApplication::activeModalWidget());
    ASSERT_TRUE(ajuda);
    vista = true;
    EXPECT_EQ(ajuda->windowTitle(), "Ajuda");
    EXPECT_TRUE(ajuda->isModal());
    EXPECT_FALSE(ajuda->windowFlags() & Qt::WindowCloseButtonHint);
    QTest::mouseClick(ajuda->bCancela(), Qt::LeftButton);
  });
  QTest::mouseClick(j.Filho<QPushButton>("cmd_ajuda"), Qt::LeftButton);
  EXPECT_TRUE(vista);
  // No modal window is left once help is closed.
  EXPECT_FALSE(QApplication::activeModalWidget());
}

// The window opens at its usual size; made larger (maximised), the six charts take the
// room while the maps keep their scale.
TEST(PrincipalInicio, TheChartsGrowWithTheWindow) {
  apoio::JanelaPrincipal j;
  // Events are processed so the layout settles before sizes are read.
  QApplication::processEvents();
  const QSize inicial = j.janela->size();
  auto* rad = j.Filho<GrafAno>("bRad");
  ASSERT_EQ(rad->size(), QSize(145, 97));
  const QSize mapa = j.escolha()->size();
  // Growing by 480×300 must give each chart at least 60 more width and 200 more height. The map
  // area must keep its size.
  j.janela->resize(inicial + QSize(480, 300));
  QApplication::processEvents();
  for (const char* nome : {"bRad", "bIncl", "bTMax", "bTMed", "bTMin", "bUrel"}) {
    const QSize s = j.Filho<GrafAno>(nome)->size();
    EXPECT_GE(s.width(), 145 + 60) << nome;
    EXPECT_GE(s.height(), 97 + 200) << nome;
  }
  EXPECT_EQ(j.escolha()->size(), mapa);
  // Shrinking back restores the charts' 145×97.
  j.janela->resize(inicial);
  QApplication::processEvents();
  EXPECT_EQ(rad->size(), QSize(145, 97));
}
