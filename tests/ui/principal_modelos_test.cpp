// The main window's model choice beside Confirm, and its compass, which turns with the
// hemisphere of the site (azimuth 0 faces the equator).
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include "apoio_principal.h"
#include "generation/modelos_geracao.h"
#include "sites/coordenadas_mapa.h"
#include "sites/selecao_mapa.h"
#include "ui/escolha_modelos.h"
#include "ui/mapa/mapa_pais.h"
#include "ui/superficie/controle_superficie.h"

using namespace quorvant;
using namespace quorvant::ui;

TEST(PrincipalModelos, TheChosenModelsGoIntoTheGenerationAndItsRecord) {
  apoio::JanelaPrincipal j;
  auto* horario = j.Filho<QComboBox>("cModeloHorario");
  auto* temperatura = j.Filho<QComboBox>("cModeloTemperatura");
  auto* difuso = j.Filho<QComboBox>("cModeloDifuso");
  auto* diario = j.Filho<QComboBox>("cModeloDiario");
  EXPECT_EQ(diario->currentText(), "Padrão");
  EXPECT_EQ(horario->currentText(), "Padrão");
  EXPECT_EQ(temperatura->currentText(), "Padrão");
  EXPECT_EQ(difuso->currentText(), "Padrão");
  // Each of the four model boxes starts at "Padrão" and is set to a different entry by its shown
  // text.
  horario->setCurrentIndex(horario->findText("Autorregressivo"));
  temperatura->setCurrentIndex(temperatura->findText("Persistente"));
  difuso->setCurrentIndex(difuso->findText("BRL"));
  diario->setCurrentIndex(diario->findText("Céu claro"));

  // The site is set directly from the grids, and Confirm is enabled by hand, so no map pick is
  // needed. The name "Teste" is not "Interpolado".
  j.estado.LocalidadeAtual = SelecionaMapas(j.escolha()->matrizes(), -2350, 4663);
  j.estado.LocalidadeAtual.nome = "Teste";
  j.Filho<QPushButton>("bConfirma")->setEnabled(true);
  // The spy records GeracaoConcluida. Its first argument tells whether the generation succeeded.
  QSignalSpy fim(j.janela.get(), &Principal::GeracaoConcluida);
  QTest::mouseClick(j.Filho<QPushButton>("bConfirma"), Qt::LeftButton);
  // Generation runs after the click returns. While it runs, the model choice is disabled.
  ASSERT_TRUE(j.janela->GeracaoEmCurso()) << j.mensagens.Ultima().toStdString();
  EXPECT_FALSE(j.Filho<EscolhaModelos>("escolhaModelos")->isEnabled());
  // The test waits up to 300000 ms for the generation to finish.
  ASSERT_TRUE(fim.wait(300000));
  ASSERT_TRUE(fim.at(0).at(0).toBool()) << j.mensagens.Ultima().toStdString();
  // The record is read back from the default climate file. It must hold exactly the four chosen
  // models, with false in the fourth field, and the context's generation seed.
  auto registro = LeRegistroModelos(j.estado.ArquivoClimaPadrao());
  ASSERT_TRUE(registro) << registro.erro();
  EXPECT_EQ(*registro, (RegistroModelos{{ModeloHorario::Autorregressivo, ModeloTemperatura::Persistente,
                                          ModeloDifuso::Brl, false, ModeloDiario::CeuClaro},
                                         j.contexto.sementeGeracao}));
}

TEST(PrincipalModelos, TheSetOfModelsChoosesThemAllAndShowsAMix) {
  apoio::JanelaPrincipal j;
  auto* escolha = j.Filho<EscolhaModelos>("escolhaModelos");
  auto* conjunto = j.Filho<QComboBox>("cConjuntoModelos");
  EXPECT_EQ(conjunto->currentText(), "do projeto");
  EXPECT_TRUE(escolha->Opcoes().Padrao());
  conjunto->setCurrentIndex(conjunto->findText("recomendados"));
  // Setting the index alone is not enough. The set is applied on activated, as a user's choice
  // would emit it.
  emit conjunto->activated(conjunto->currentIndex());
  EXPECT_EQ(escolha->Opcoes(), ModelosDoConjunto(ConjuntoModelos::Recomendados));
  EXPECT_TRUE(escolha->cVariabilidadeInteranual()->isChecked());
  EXPECT_EQ(escolha->cModeloDiario()->currentText(), "Clima do local");
  EXPECT_TRUE(escolha->cCorrecaoAltitude()->isChecked());
  // One model changed by hand: neither set, and the choice is the hand's.
  escolha->cModeloHorario()->setCurrentIndex(escolha->cModeloHorario()->findText("Padrão"));
  // A hand change leaves the set box with no selection (-1). The other options taken from the set,
  // such as interanual, are kept.
  EXPECT_EQ(conjunto->currentIndex(), -1);
  EXPECT_EQ(escolha->Opcoes().horario, ModeloHorario::Padrao);
  EXPECT_TRUE(escolha->Opcoes().interanual);
  conjunto->setCurrentIndex(conjunto->findText("do projeto"));
  emit conjunto->activated(conjunto->currentIndex());
  // Choosing "do projeto" again brings every model back to the defaults.
  EXPECT_TRUE(escolha->Opcoes().Padrao());
}

TEST(PrincipalModelos, TheCompassFacesTheEquatorOnBothSidesOfIt) {
  apoio::JanelaPrincipal j;
  auto* pais = j.Filho<MapaPais>("pbMapa");
  auto* bussola = j.Filho<ControleSuperficie>("superficie")->Picture2();
  // North of Roraima, then a point of Bahia; both away from the state markers.
  apoio::Clica(pais, PontoDaPosicao(pais->vista(), 400, 6100));
  ASSERT_EQ(j.escolha()->estados().EstadoAtual, 0);
  EXPECT_GT(bussola->latitude(), 0.0f);
  apoio::Clica(pais, {7398 - 4800.0, 551 + 1500.0});
  ASSERT_EQ(j.escolha()->estados().EstadoAtual, 0);
  EXPECT_LT(bussola->latitude(), 0.0f);
}
