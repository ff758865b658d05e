// Confirm: the refusal without radiation, and a generation for a station that writes the
// climate year, unloads the main window and opens the results window.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include "apoio_principal.h"
#include "generation/gerador.h"
#include "sites/estimativa.h"
#include "sites/selecao_mapa.h"
#include "ui/fluxo_janelas.h"
#include "ui/mapa/mapa_estado.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/superficie/controle_superficie.h"

using namespace quorvant;
using namespace quorvant::ui;

// The site is a default tRad with only a name set. The test expects the click to be refused with
// kMensagemSemRadiacao, no run to start and the main window to stay on screen.
TEST(PrincipalConfirma, ASiteWithoutJanuaryRadiationIsRefused) {
  apoio::JanelaPrincipal j;
  j.estado.LocalidadeAtual = tRad();
  j.estado.LocalidadeAtual.nome = "Sem dados";
  // No map pick has enabled the button, so it is switched on directly. This lets the click reach
  // the check behind it.
  j.Filho<QPushButton>("bConfirma")->setEnabled(true);
  QTest::mouseClick(j.Filho<QPushButton>("bConfirma"), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(), QString(kMensagemSemRadiacao));
  EXPECT_FALSE(j.janela->GeracaoEmCurso());
  EXPECT_TRUE(j.janela->isVisible());
}

// A site whose month cannot be generated as asked (minimum above the mean) is refused by
// the same rule and message as the manual entry and the command line.
TEST(PrincipalConfirma, ASiteOutsideTheMonthlyRuleIsRefused) {
  apoio::JanelaPrincipal j;
  tRad local;
  local.nome = "Fora de Ordem";
  // Positions are whole hundredths of a degree, with longitude positive to the west. So -3000 is
  // 30.00° south and 5100 is 51.00° west.
  local.latitude = -3000;
  local.longitude = 5100;
  // Every month starts ordered, 16 ≤ 22 ≤ 28. That way only the month changed below can break the
  // rule.
  for (int m = 1; m <= 12; ++m) {
    local.Rad(m, 5);
    local.URel(m, 70);
    local.TMax(m, 28);
    local.TMed(m, 22);
    local.TMin(m, 16);
  }
  // March's minimum becomes 23, which is above its mean of 22. So the refusal must name "março"
  // and quote the rule.
  local.TMin(3, 23);
  j.estado.LocalidadeAtual = local;
  j.Filho<QPushButton>("bConfirma")->setEnabled(true);
  QTest::mouseClick(j.Filho<QPushButton>("bConfirma"), Qt::LeftButton);
  EXPECT_FALSE(j.janela->GeracaoEmCurso());
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Valor Inválido.")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("março")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("mínima ≤ média ≤ máxima")) << j.mensagens.Ultima().toStdString();
}

TEST(PrincipalConfirma, AStationGeneratesTheYearAndTheResultsWindowOpens) {
  apoio::Ambiente a;
  FluxoJanelas fluxo(a.contexto);
  fluxo.Inicia();
  // The change-city button on the opening window makes the flow create the main window. The
  // QPointer turns null once that window is destroyed, and the final checks rely on this.
  QTest::mouseClick(fluxo.abertura()->cmd_alterarcidade(), Qt::LeftButton);
  QPointer<Principal> p = fluxo.principal();
  ASSERT_TRUE(p);

  // Pressing the country map at the centre of the state's marker opens that state's map, so its
  // stations can be picked.
  const int rs = apoio::IndiceEstado(apoio::Escolha(p)->estados(), "Rio Grande do Sul");
  apoio::Pressiona(apoio::Filho<MapaPais>(p, "pbMapa"), CentroMarcadorEstado(apoio::Escolha(p)->estados()(rs)));
  // estacao holds a 1-based index, so 0 means none was found. The loop stops at the first complete
  // station that lies inside the state.
  int estacao = 0;
  const auto estacoes = EstacoesCarregadas(a.estado);
  for (std::size_t i = 0; i < estacoes.size() && !estacao; ++i)
    if (estacoes[i].Completo() && DentroDoEstado(apoio::Escolha(p)->estados()(rs), estacoes[i].latitude, estacoes[i].longitude))
      estacao = static_cast<int>(i + 1);
  ASSERT_NE(estacao, 0);
  const tRad escolhida = estacoes[static_cast<std::size_t>(estacao - 1)];
  // The station's position is turned into a point on the state map's view, and that point is
  // clicked. The button check below shows the pick enabled confirmation.
  const PontoMapa ponto = PontoDaPosicao(apoio::Filho<MapaEstado>(p, "mapa")->vista(), escolhida.latitude, escolhida.longitude);
  apoio::Clica(apoio::Filho<MapaEstado>(p, "mapa"), ponto);
  ASSERT_TRUE(apoio::Filho<QPushButton>(p, "bConfirma")->isEnabled());
  apoio::Filho<ControleSuperficie>(p, "superficie")->tSlope()->setText("30");

  // The default climate file is removed first, so its presence afterwards proves this run wrote
  // it.
  const auto arquivo = a.estado.ArquivoClimaPadrao();
  std::filesystem::remove(arquivo);
  // The spies are attached before the click so no emission is missed. GeracaoConcluida's first
  // argument is the success flag, and AnoGerado's is the path written.
  QSignalSpy fim(p.data(), &Principal::GeracaoConcluida);
  QSignalSpy gerado(p.data(), &Principal::AnoGerado);
  QTest::mouseClick(apoio::Filho<QPushButton>(p, "bConfirma"), Qt::LeftButton);
  // The run is still going when the click returns. On failure, the last message is printed to
  // explain why.
  ASSERT_TRUE(p->GeracaoEmCurso()) << a.mensagens.Ultima().toStdString();
  // Nothing that changes the site or the surface, or starts another run, is available.
  EXPECT_FALSE(apoio::Filho<QPushButton>(p, "bConfirma")->isEnabled());
  EXPECT_FALSE(apoio::Filho<MapaEstado>(p, "mapa")->isEnabled());
  EXPECT_FALSE(apoio::Filho<ControleSuperficie>(p, "superficie")->tSlope()->isEnabled());
  EXPECT_FALSE(apoio::Filho<QPushButton>(p, "bManual")->isEnabled());
  EXPECT_FALSE(apoio::Filho<QPushButton>(p, "Retorna")->isEnabled());
  EXPECT_TRUE(apoio::Filho<QProgressBar>(p, "progresso")->isVisible());
  // Waits up to 300000 ms for the end signal. A true flag means the year was completed.
  ASSERT_TRUE(fim.wait(300000));
  EXPECT_TRUE(fim.at(0).at(0).toBool()) << a.mensagens.Ultima().toStdString();
  // Processes the posted deferred deletes so the unloaded main window is really destroyed before p
  // is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_TRUE(std::filesystem::exists(arquivo));
  // A year has 8760 hours, so the file must hold more than 20 bytes per hour, that is 175200
  // bytes.
  EXPECT_GT(std::filesystem::file_size(arquivo), 8760u * 20);
  // The typed 30 is stored in radians.
  EXPECT_NEAR(a.estado.InclinacaoSuperficie, 30 * kGrausParaRad, 1e-6);  // never signed by the hemisphere
  ASSERT_EQ(gerado.count(), 1);
  EXPECT_EQ(gerado.at(0).at(0).toString().toStdString(), arquivo.string());
  EXPECT_FALSE(p);  // unloaded
  // The results window opens on the year handed over, without a box of its own.
  ASSERT_TRUE(fluxo.resultados());
  // The flow hands the new file to the results window through ArquivoClima. The header name then
  // matches the picked station.
  EXPECT_EQ(a.estado.ArquivoClima, arquivo.string());
  EXPECT_FALSE(fluxo.resultados()->deu_erro());
  EXPECT_EQ(fluxo.resultados()->dados().cabecalho.nome, escolhida.nome);
  // Closed so the results window does not outlive the test.
  fluxo.resultados()->close();
}

TEST(PrincipalConfirma, InterruptingTheRunKeepsTheWindowAndTheOldFile) {
  apoio::JanelaPrincipal j;
  // An old climate file is written first. An interrupted run must leave its content untouched.
  j.pasta.Escreve("Projeto/DadosClima/DadosClima.met", "antigo");
  // A grid site at -23.50, 46.63 is taken from the loaded matrices. The Completo check makes sure
  // a failure here comes from the run and not from the site.
  j.estado.LocalidadeAtual = SelecionaMapas(j.escolha()->matrizes(), -2350, 4663);
  j.estado.LocalidadeAtual.nome = "Teste";
  ASSERT_TRUE(j.estado.LocalidadeAtual.Completo());
  j.Filho<QPushButton>("bConfirma")->setEnabled(true);
  QSignalSpy fim(j.janela.get(), &Principal::GeracaoConcluida);
  QTest::mouseClick(j.Filho<QPushButton>("bConfirma"), Qt::LeftButton);
  ASSERT_TRUE(j.janela->GeracaoEmCurso());
  // Closing the window while the run goes on is refused and stops the run.
  j.janela->close();
  // Still visible right after close() shows the close was refused.
  EXPECT_TRUE(j.janela->isVisible());
  ASSERT_TRUE(fim.wait(300000));
  // A false flag marks the run as stopped before it ended.
  EXPECT_FALSE(fim.at(0).at(0).toBool());
  EXPECT_TRUE(j.janela->isVisible());
  // Once stopped, the site and surface controls come back and the progress bar is hidden.
  EXPECT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
  EXPECT_TRUE(j.Filho<ControleSuperficie>("superficie")->tSlope()->isEnabled());
  EXPECT_FALSE(j.Filho<QProgressBar>("progresso")->isVisible());
  EXPECT_EQ(apoio::LeArquivo(j.pasta.raiz() / "Projeto/DadosClima/DadosClima.met"), "antigo");
}
