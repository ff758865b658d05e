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

TEST(PrincipalConfirma, ASiteWithoutJanuaryRadiationIsRefused) {
  apoio::JanelaPrincipal j;
  j.estado.LocalidadeAtual = tRad();
  j.estado.LocalidadeAtual.nome = "Sem dados";
  j.janela->bConfirma()->setEnabled(true);
  QTest::mouseClick(j.janela->bConfirma(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(), QString(kMensagemSemRadiacao));
  EXPECT_TRUE(j.estado.RecarregarDados);
  EXPECT_FALSE(j.janela->GeracaoEmCurso());
  EXPECT_TRUE(j.janela->isVisible());
}

TEST(PrincipalConfirma, AStationGeneratesTheYearAndTheResultsWindowOpens) {
  apoio::Ambiente a;
  apoio::FechaCaixas fecha;
  FluxoJanelas fluxo(a.contexto);
  fluxo.Inicia();
  QTest::mouseClick(fluxo.abertura()->cmd_alterarcidade(), Qt::LeftButton);
  QPointer<Principal> p = fluxo.principal();
  ASSERT_TRUE(p);

  const int rs = apoio::IndiceEstado(p->estados(), "Rio Grande do Sul");
  apoio::Pressiona(p->pbMapa(), CentroMarcadorEstado(p->estados()(rs)));
  int estacao = 0;
  const auto estacoes = EstacoesCarregadas(a.estado);
  for (std::size_t i = 0; i < estacoes.size() && !estacao; ++i)
    if (estacoes[i].Completo() && DentroDoEstado(p->estados()(rs), estacoes[i].latitude, estacoes[i].longitude))
      estacao = static_cast<int>(i + 1);
  ASSERT_NE(estacao, 0);
  const tRad escolhida = estacoes[static_cast<std::size_t>(estacao - 1)];
  const PontoMapa ponto = PontoDaPosicao(p->mapa()->vista(), escolhida.latitude, escolhida.longitude);
  apoio::Clica(p->mapa(), ponto);
  ASSERT_TRUE(p->bConfirma()->isEnabled());
  p->superficie()->tSlope()->setText("30");

  const auto arquivo = a.estado.ArquivoClimaPadrao();
  std::filesystem::remove(arquivo);
  QSignalSpy fim(p.data(), &Principal::GeracaoConcluida);
  QTest::mouseClick(p->bConfirma(), Qt::LeftButton);
  ASSERT_TRUE(p->GeracaoEmCurso()) << a.mensagens.Ultima().toStdString();
  // Nothing that changes the site or the surface, or starts another run, is available.
  EXPECT_FALSE(p->bConfirma()->isEnabled());
  EXPECT_FALSE(p->mapa()->isEnabled());
  EXPECT_FALSE(p->superficie()->tSlope()->isEnabled());
  EXPECT_FALSE(p->bManual()->isEnabled());
  EXPECT_FALSE(p->RetornaBotao()->isEnabled());
  EXPECT_TRUE(p->progresso()->isVisible());
  ASSERT_TRUE(fim.wait(300000));
  EXPECT_TRUE(fim.at(0).at(0).toBool()) << a.mensagens.Ultima().toStdString();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  EXPECT_FALSE(a.estado.FalhaGeracao);
  EXPECT_TRUE(std::filesystem::exists(arquivo));
  EXPECT_GT(std::filesystem::file_size(arquivo), 8760u * 20);
  EXPECT_NEAR(a.estado.InclinacaoSuperficie, -30 * kGrausParaRad, 1e-6);  // south of the equator
  EXPECT_FLOAT_EQ(a.estado.LatitudeLocal, escolhida.latitude / 100.0f);
  EXPECT_EQ(a.estado.NumAnos, 1);
  EXPECT_FALSE(p);  // unloaded
  ASSERT_TRUE(fluxo.resultados());
  EXPECT_TRUE(a.estado.ResultadosAbertos);
  fluxo.resultados()->close();
}

TEST(PrincipalConfirma, InterruptingTheRunKeepsTheWindowAndTheOldFile) {
  apoio::JanelaPrincipal j;
  j.pasta.Escreve("Projeto/DadosClima/DadosClima.met", "antigo");
  j.estado.LocalidadeAtual = SelecionaMapas(j.janela->matrizes(), -2350, 4663);
  j.estado.LocalidadeAtual.nome = "Teste";
  ASSERT_TRUE(j.estado.LocalidadeAtual.Completo());
  j.janela->bConfirma()->setEnabled(true);
  QSignalSpy fim(j.janela.get(), &Principal::GeracaoConcluida);
  QTest::mouseClick(j.janela->bConfirma(), Qt::LeftButton);
  ASSERT_TRUE(j.janela->GeracaoEmCurso());
  // Closing the window while the run goes on is refused and stops the run.
  j.janela->close();
  EXPECT_TRUE(j.janela->isVisible());
  ASSERT_TRUE(fim.wait(300000));
  EXPECT_FALSE(fim.at(0).at(0).toBool());
  EXPECT_TRUE(j.estado.FalhaGeracao);
  EXPECT_TRUE(j.janela->isVisible());
  EXPECT_TRUE(j.janela->bConfirma()->isEnabled());
  EXPECT_TRUE(j.janela->superficie()->tSlope()->isEnabled());
  EXPECT_FALSE(j.janela->progresso()->isVisible());
  EXPECT_EQ(apoio::LeArquivo(j.pasta.raiz() / "Projeto/DadosClima/DadosClima.met"), "antigo");
}
