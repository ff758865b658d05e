// Manual station entry from the main window: a new station is stored and picked, an
// existing one altered and deleted, the captures fill the boxes, and bad input is refused.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "apoio_principal.h"
#include "fixtures_medidos.h"
#include "formatos/medidos_arquivo.h"
#include "results/estacao_medida.h"
#include "sites/banco_estacoes.h"
#include "sites/entrada_manual.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "ui/ano_tipico/janela_ano_tipico.h"
#include "ui/manual/rad_manual.h"
#include "ui/mapa/mapa_pais.h"

namespace fs = std::filesystem;
using namespace quorvant;
using namespace quorvant::ui;
using apoio::Arrasta;
using apoio::Clica;
using apoio::Pressiona;
using apoio::Solta;

namespace {

// Stations of the database file itself.
std::vector<tRad> Banco(const apoio::Ambiente& a, const Matrizes& m) {
  auto lidas = LeEstacoes(CaminhoBancoEstacoes(a.estado.pasta), m);
  EXPECT_TRUE(lidas) << lidas.erro();
  return lidas ? *lidas : std::vector<tRad>{};
}

const tRad* Procura(const std::vector<tRad>& lista, const std::string& nome) {
  for (const tRad& r : lista)
    if (r.nome == nome) return &r;
  return nullptr;
}

// A grid site picked on the country map, with the entry open for it.
struct EntradaNova : apoio::JanelaPrincipal {
  EntradaNova() {
    Clica(Filho<MapaPais>("pbMapa"), {7398 - 4800.0, 551 + 1500.0});
    QTest::mouseClick(Filho<QPushButton>("bManual"), Qt::LeftButton);
    m = Filho<RadManual>("RadManual");
  }
  RadManual* m = nullptr;
};

}  // namespace

TEST(PrincipalManual, ANewStationIsStoredAndBecomesTheNamedSite) {
  EntradaNova j;
  ASSERT_TRUE(j.m->isVisible());
  EXPECT_EQ(j.m->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(j.m->windowTitle(), "Entrada Manual de Dados - Estação Nova");
  EXPECT_TRUE(j.m->NovaEstacao());
  EXPECT_EQ(j.m->bIncluirExcluir()->text(), "Incluir");
  EXPECT_EQ(j.m->bCancelar()->text(), "&Fechar");
  EXPECT_FALSE(j.m->bOk()->isEnabled());
  EXPECT_TRUE(j.m->bImportarMapas()->isVisible());
  EXPECT_TRUE(j.m->tNome()->text().isEmpty());
  const tRad local = j.estado.LocalidadeAtual;
  EXPECT_EQ(j.m->tRad(3)->text(), QLocale::system().toString(local.Rad(3), 'f', 2));

  // Incluir without a name: "Estação sem nome.", focus on the name, nothing stored.
  const int antes = j.estado.NumEstacoes;
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(), "Estação sem nome.");
  EXPECT_EQ(j.m->focusWidget(), j.m->tNome());

  QTest::keyClicks(j.m->tNome(), "Fazenda d'Água \"Nova\"");
  EXPECT_EQ(j.m->tNome()->text(), "Fazenda dÁgua Nova");  // quotes discarded
  j.mensagens.respostas = {true};
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  ASSERT_TRUE(j.mensagens.vistas.back().pergunta);
  EXPECT_EQ(j.mensagens.vistas.back().titulo, "Nova Estação");
  EXPECT_EQ(j.mensagens.Ultima(), "Confirma incluir a nova estação Fazenda dÁgua Nova no banco de dados?");
  EXPECT_EQ(j.mensagens.vistas.back().icone, IconeMensagem::Critico);
  EXPECT_FALSE(j.m->isVisible());

  const auto banco = Banco(j, j.escolha()->matrizes());
  const tRad* nova = Procura(banco, "Fazenda dÁgua Nova");
  ASSERT_TRUE(nova);
  EXPECT_EQ(nova->latitude, local.latitude);
  EXPECT_FLOAT_EQ(nova->Rad(3), std::stof(j.m->tRad(3)->text().replace(',', '.').toStdString()));
  EXPECT_EQ(j.estado.NumEstacoes, static_cast<int>(banco.size()));
  EXPECT_GT(j.estado.NumEstacoes, antes - 1);
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Fazenda dÁgua Nova");
  EXPECT_EQ(j.Filho<QLabel>("cNome")->text(), "Fazenda dÁgua Nova");
  EXPECT_TRUE(j.Filho<QPushButton>("bConfirma")->isEnabled());
}

TEST(PrincipalManual, AnExistingStationIsAlteredThenDeleted) {
  EntradaNova j;
  QTest::keyClicks(j.m->tNome(), "Estacao Teste");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  ASSERT_EQ(j.estado.LocalidadeAtual.nome, "Estacao Teste");

  // Altering: the name is locked, Salvar stores the new values in place.
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  EXPECT_EQ(j.m->windowTitle(), "Entrada Manual de Dados - Alterando");
  EXPECT_TRUE(j.m->tNome()->isReadOnly());
  EXPECT_EQ(j.m->bIncluirExcluir()->text(), "Excluir");
  EXPECT_EQ(j.m->bCancelar()->text(), "&Cancelar");
  EXPECT_FALSE(j.m->bImportarMapas()->isVisible());
  j.m->tRad(5)->setText("6,5");
  j.m->tURel(5)->setText("55");
  const int estacoes = j.estado.NumEstacoes;
  QTest::mouseClick(j.m->bOk(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.vistas.back().titulo, "Alteração Manual dos Dados");
  EXPECT_EQ(j.mensagens.Ultima(), "Confirma alteração no banco de dados?");
  auto banco = Banco(j, j.escolha()->matrizes());
  const tRad* alterada = Procura(banco, "Estacao Teste");
  ASSERT_TRUE(alterada);
  EXPECT_FLOAT_EQ(alterada->Rad(5), 6.5f);
  EXPECT_EQ(alterada->URel(5), 55);
  EXPECT_EQ(j.estado.NumEstacoes, estacoes);
  EXPECT_FLOAT_EQ(j.Filho<GrafAno>("bRad")->ValorMes(5), 6.5f);

  // No to the question leaves everything as it was.
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  j.mensagens.respostas = {false};
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_TRUE(j.m->isVisible());
  EXPECT_TRUE(Procura(Banco(j, j.escolha()->matrizes()), "Estacao Teste"));

  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.vistas.back().titulo, "Excluir dados");
  EXPECT_EQ(j.mensagens.Ultima(), "Confirma a exclusão da estação Estacao Teste do banco de dados?");
  EXPECT_FALSE(j.m->isVisible());
  banco = Banco(j, j.escolha()->matrizes());
  EXPECT_FALSE(Procura(banco, "Estacao Teste"));
  EXPECT_EQ(j.estado.NumEstacoes, static_cast<int>(banco.size()));
  // The site keeps showing the deleted station until the next pick.
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Estacao Teste");
}

TEST(PrincipalManual, TheChecksNameTheFirstBadBoxInMonthOrder) {
  EntradaNova j;
  j.m->tNome()->setText("X");
  j.m->tURel(3)->setText("101");
  j.m->tRad(2)->setText("10.01");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  // The message names the box, its month and the accepted range.
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Valor Inválido.")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("Radiação de fevereiro")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("de 0 a 10")) << j.mensagens.Ultima().toStdString();
  EXPECT_EQ(j.mensagens.vistas.back().icone, IconeMensagem::Nenhum);
  EXPECT_EQ(j.m->focusWidget(), j.m->tRad(2));
  EXPECT_TRUE(j.m->isVisible());

  // Coordinates that are not numbers (or do not fit) are refused before anything is sent.
  j.m->tRad(2)->setText("10");
  j.m->tURel(3)->setText("100");
  j.m->tLatitude()->setText("trinta");
  const std::size_t perguntas = j.mensagens.vistas.size();
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  // The refusal names the box and its range.
  const QString latitudeRecusada = "Coordenadas geográficas inválidas.\nLatitude: \"trinta\" não é um número de -90 a 90 graus.";
  EXPECT_EQ(j.mensagens.Ultima(), latitudeRecusada);
  EXPECT_EQ(j.mensagens.vistas.size(), perguntas + 1);
  EXPECT_EQ(j.m->focusWidget(), j.m->tLatitude());
  EXPECT_FALSE(Procura(Banco(j, j.escolha()->matrizes()), "X"));
  QTest::mouseClick(j.m->bImportarMapas(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(), latitudeRecusada);
  EXPECT_EQ(j.mensagens.vistas.back().icone, IconeMensagem::Informacao);
  j.m->tLatitude()->setText("-15");
  j.m->tLongitude()->setText("-400");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(),
            "Coordenadas geográficas inválidas.\nLongitude: \"-400\" não é um número de -180 a 180 graus "
            "(positiva a oeste).");
  EXPECT_EQ(j.m->focusWidget(), j.m->tLongitude());
}

// The entry uses the one rule of a site's monthly values: a month whose minimum is
// above its mean cannot be generated and is refused with the rule.
TEST(PrincipalManual, AMonthOutOfTemperatureOrderIsRefused) {
  EntradaNova j;
  j.m->tNome()->setText("Fora de Ordem");
  j.m->tTMax(1)->setText("30");
  j.m->tTMed(1)->setText("19");
  j.m->tTMin(1)->setText("25");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Valor Inválido.")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("mínima ≤ média ≤ máxima")) << j.mensagens.Ultima().toStdString();
  EXPECT_EQ(j.m->focusWidget(), j.m->tTMin(1));
  EXPECT_TRUE(j.m->isVisible());
  EXPECT_FALSE(Procura(Banco(j, j.escolha()->matrizes()), "Fora de Ordem"));
}

// The other monthly normals are shown, checked by the same rule and stored.
TEST(PrincipalManual, TheOtherNormalsAreCheckedAndStored) {
  EntradaNova j;
  j.m->tNome()->setText("Com Normais");
  // A country-map pick before any station list was read: the stations' estimate has
  // nothing to give but the standard sea-level pressure.
  EXPECT_TRUE(j.m->tNormal(1, 1)->text().isEmpty());
  EXPECT_EQ(j.m->tNormal(3, 7)->text(), QLocale::system().toString(1013.3, 'f', 1).remove(QLocale::system().groupSeparator()));
  j.m->tNormal(1, 4)->setText("-1");  // April wind
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_TRUE(j.mensagens.Ultima().startsWith("Valor Inválido.")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.mensagens.Ultima().contains("Velocidade do vento de abril")) << j.mensagens.Ultima().toStdString();
  EXPECT_EQ(j.m->focusWidget(), j.m->tNormal(1, 4));
  EXPECT_FALSE(Procura(Banco(j, j.escolha()->matrizes()), "Com Normais"));

  j.m->tNormal(1, 4)->setText("3,5");
  j.m->tNormal(5, 2)->clear();  // February rain not known
  j.m->tAltitude()->setText("812");
  j.m->tCodigo()->setText("99999");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  ASSERT_EQ(j.estado.LocalidadeAtual.nome, "Com Normais");
  EXPECT_EQ(j.estado.LocalidadeAtual.normais.ventoMs[3], 3.5);
  const auto banco = Banco(j, j.escolha()->matrizes());
  const tRad* gravada = Procura(banco, "Com Normais");
  ASSERT_TRUE(gravada);
  EXPECT_EQ(gravada->normais.ventoMs[3], 3.5);
  EXPECT_EQ(gravada->normais.altitudeM, 812);
  EXPECT_EQ(gravada->normais.codigoOmm, "99999");
}

TEST(PrincipalManual, CapturesFillTheBoxesFromTheGridsAndTheStations) {
  EntradaNova j;
  j.m->tLatitude()->setText("-15,8");
  j.m->tLongitude()->setText("47.9");
  QTest::mouseClick(j.m->bImportarMapas(), Qt::LeftButton);
  tRad grade;
  ValoresMatrizPonto(j.escolha()->matrizes(), -15.8f, 47.9f, grade);
  EXPECT_EQ(j.m->tRad(1)->text(), QLocale::system().toString(grade.Rad(1), 'f', 2));
  EXPECT_EQ(j.m->tURel(8)->text(), QString::number(grade.URel(8)));
  EXPECT_EQ(j.m->tTMax(12)->text(), QLocale::system().toString(grade.TMax(12), 'f', 1));

  QTest::mouseClick(j.m->bImportarInterpolacao(), Qt::LeftButton);
  const tRad estimado = InterpolaLocalidade(EstacoesCarregadas(j.estado), -1580, 4790);
  EXPECT_EQ(j.m->tTMin(7)->text(), QLocale::system().toString(estimado.TMin(7), 'f', 1));
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Interpolado");  // the site is not touched
}

// The boxes are filled with the system's decimal separator, so a typed comma is taken
// as well as a point; other characters are still discarded.
TEST(PrincipalManual, ValueBoxesTakeDigitsADecimalSeparatorAndMinus) {
  EntradaNova j;
  auto* caixa = j.m->tTMin(1);
  caixa->clear();
  QTest::keyClicks(caixa, "-1,5a");
  EXPECT_EQ(caixa->text(), "-1,5");
  caixa->clear();
  QTest::keyClicks(caixa, "12.5x");
  EXPECT_EQ(caixa->text(), "12.5");
  auto* umidade = j.m->tURel(1);
  umidade->clear();
  QTest::keyClicks(umidade, "123");
  EXPECT_EQ(umidade->text(), "12");
  j.m->PreencheValores([] {
    tRad r;
    r.URel(1, 100);
    return r;
  }());
  EXPECT_EQ(umidade->text(), "100");  // text written by the program is not cut

  // What the box shows can be typed again and is stored as shown.
  j.m->PreencheValores(j.estado.LocalidadeAtual);
  j.m->tRad(1)->clear();
  QTest::keyClicks(j.m->tRad(1), "5,88");
  EXPECT_EQ(j.m->tRad(1)->text(), "5,88");
  QTest::keyClicks(j.m->tNome(), "Virgula");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  const tRad* nova = Procura(Banco(j, j.escolha()->matrizes()), "Virgula");
  ASSERT_TRUE(nova) << j.mensagens.Ultima().toStdString();
  EXPECT_FLOAT_EQ(nova->Rad(1), 5.88f);

  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  QTest::keyClick(j.m, Qt::Key_Escape);
  EXPECT_FALSE(j.m->isVisible());
}

// Longitudes are positive to the west; the box says so, and a negative longitude that
// would lie in Brazil with the other sign is questioned before anything is stored.
TEST(PrincipalManual, ANegativeLongitudeInBrazilsSpanAsksWhetherWestWasMeant) {
  EntradaNova j;
  EXPECT_TRUE(j.m->tLongitude()->toolTip().contains("positiva a oeste")) << j.m->tLongitude()->toolTip().toStdString();
  auto* dica = j.m->findChild<QLabel*>("dicaLongitude");
  ASSERT_TRUE(dica);
  EXPECT_TRUE(dica->text().contains("oeste")) << dica->text().toStdString();

  QTest::keyClicks(j.m->tNome(), "Oeste Sim");
  j.m->tLatitude()->setText("-15,8");
  j.m->tLongitude()->setText("-47,93");
  j.mensagens.respostas = {true, true};  // west? yes; store? yes
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  ASSERT_GE(j.mensagens.vistas.size(), 2u);
  const auto& pergunta = j.mensagens.vistas[j.mensagens.vistas.size() - 2];
  EXPECT_TRUE(pergunta.pergunta);
  EXPECT_TRUE(pergunta.texto.contains("Quis dizer 47,93 (oeste)?")) << pergunta.texto.toStdString();
  const tRad* sim = Procura(Banco(j, j.escolha()->matrizes()), "Oeste Sim");
  ASSERT_TRUE(sim);
  EXPECT_EQ(sim->longitude, 4793);

  // No keeps the longitude as typed.
  EntradaNova k;
  QTest::keyClicks(k.m->tNome(), "Oeste Nao");
  k.m->tLatitude()->setText("-15,8");
  k.m->tLongitude()->setText("-47,93");
  k.mensagens.respostas = {false, true};
  QTest::mouseClick(k.m->bIncluirExcluir(), Qt::LeftButton);
  const tRad* nao = Procura(Banco(k, k.escolha()->matrizes()), "Oeste Nao");
  ASSERT_TRUE(nao);
  EXPECT_EQ(nao->longitude, -4793);
}

// A measured file from outside Brazil is taken only when the user says so.
TEST(PrincipalManual, ImportingASiteOutsideBrazilAsksFirst) {
  EntradaNova j;
  const fs::path eua = fs::path(j.estado.pasta.Caminho(".")) / "eua.epw";
  std::ofstream(eua, std::ios::binary) << fixtures::TrocaCampo(fixtures::TrocaCampo(fixtures::Epw(), 1, 6, "36.10"), 1, 7,
                                                               "-79.94");
  j.mensagens.arquivos = {QString::fromStdString(eua.string()), QString::fromStdString(eua.string())};
  j.mensagens.respostas = {false, true};
  QTest::mouseClick(j.m->bImportarArquivo(), Qt::LeftButton);
  ASSERT_FALSE(j.mensagens.vistas.empty());
  EXPECT_TRUE(j.mensagens.vistas.back().pergunta);
  EXPECT_TRUE(j.mensagens.Ultima().contains("fica fora do território brasileiro")) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(j.m->tNome()->text().isEmpty());  // refused: nothing filled

  QTest::mouseClick(j.m->bImportarArquivo(), Qt::LeftButton);
  EXPECT_EQ(j.m->tNome()->text(), "Fazenda Teste");
  EXPECT_EQ(j.m->tLatitude()->text(), QLocale::system().toString(36.1, 'g', 7));
}

// After the return to the country map the site has no name: the entry opens for a new
// station (never to alter or delete a station without a name).
TEST(PrincipalManual, AfterTheReturnTheEntryOpensForANewStation) {
  EntradaNova j;
  j.m->Fechar();
  j.janela->Retorna();
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  EXPECT_TRUE(j.m->NovaEstacao());
  EXPECT_EQ(j.m->windowTitle(), "Entrada Manual de Dados - Estação Nova");
  EXPECT_FALSE(j.m->tNome()->isReadOnly());
  EXPECT_EQ(j.m->bIncluirExcluir()->text(), "Incluir");
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.Ultima(), "Estação sem nome.");
  for (const auto& caixa : j.mensagens.vistas) EXPECT_FALSE(caixa.texto.startsWith("Confirma a exclusão"));

  QTest::keyClicks(j.m->tNome(), "Do Zero");
  j.m->tLatitude()->setText("-15,8");
  j.m->tLongitude()->setText("47,9");
  QTest::mouseClick(j.m->bImportarMapas(), Qt::LeftButton);
  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  EXPECT_FALSE(j.m->isVisible()) << j.mensagens.Ultima().toStdString();
  EXPECT_TRUE(Procura(Banco(j, j.escolha()->matrizes()), "Do Zero"));
  EXPECT_EQ(j.estado.LocalidadeAtual.nome, "Do Zero");
}

// "Importar arquivo…" fills position, name and values from a measured file for review;
// a malformed file is reported with its line and the boxes stay as they were.
TEST(PrincipalManual, ImportingAMeasuredFileFillsTheBoxesForReview) {
  EntradaNova j;
  ASSERT_TRUE(j.m->bImportarArquivo()->isVisible());
  EXPECT_EQ(j.m->bImportarArquivo()->text(), "Importar arquivo…");
  const fs::path pasta = fs::path(j.estado.pasta.Caminho("."));
  const fs::path bom = pasta / "fazenda.epw", ruim = pasta / "ruim.epw";
  std::ofstream(bom, std::ios::binary) << fixtures::Epw();
  std::ofstream(ruim, std::ios::binary) << fixtures::TrocaCampo(fixtures::Epw(), 300, 6, "quente");

  const QString radAntes = j.m->tRad(1)->text();
  j.mensagens.arquivos = {QString::fromStdString(ruim.string())};
  QTest::mouseClick(j.m->bImportarArquivo(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.vistas.back().titulo, "Importar arquivo");
  EXPECT_TRUE(j.mensagens.Ultima().contains("ruim.epw (EPW): Linha 300, campo 7")) << j.mensagens.Ultima().toStdString();
  EXPECT_EQ(j.m->tRad(1)->text(), radAntes);
  EXPECT_TRUE(j.m->tNome()->text().isEmpty());

  j.mensagens.arquivos = {QString::fromStdString(bom.string())};
  const std::size_t vistas = j.mensagens.vistas.size();
  QTest::mouseClick(j.m->bImportarArquivo(), Qt::LeftButton);
  EXPECT_EQ(j.mensagens.vistas.size(), vistas);
  EXPECT_EQ(j.m->tNome()->text(), "Fazenda Teste");
  EXPECT_EQ(j.m->tLatitude()->text(), QLocale::system().toString(-29.62, 'g', 7));
  EXPECT_EQ(j.m->tLongitude()->text(), QLocale::system().toString(50.83, 'g', 7));
  const auto registro = RegistroDoArquivo(bom, std::nullopt, std::nullopt);
  ASSERT_TRUE(registro);
  EXPECT_EQ(j.m->tRad(2)->text(), QLocale::system().toString(registro->Rad(2), 'f', 2));
  EXPECT_EQ(j.m->tURel(2)->text(), "62");
  EXPECT_TRUE(j.m->isVisible());  // nothing stored until "Incluir"
  EXPECT_FALSE(Procura(Banco(j, j.escolha()->matrizes()), "Fazenda Teste"));

  QTest::mouseClick(j.m->bIncluirExcluir(), Qt::LeftButton);
  const tRad* nova = Procura(Banco(j, j.escolha()->matrizes()), "Fazenda Teste");
  ASSERT_TRUE(nova);
  EXPECT_EQ(nova->latitude, -2962);
  EXPECT_EQ(nova->longitude, 5083);

  // The new station is now the site: the entry opens to alter it, without the import.
  QTest::mouseClick(j.Filho<QPushButton>("bManual"), Qt::LeftButton);
  EXPECT_FALSE(j.m->bImportarArquivo()->isVisible());
}

// "Ano típico…" is offered beside the entry's buttons and opens the typical-year window.
TEST(PrincipalManual, TheTypicalYearWindowOpensFromTheEntry) {
  EntradaNova j;
  ASSERT_TRUE(j.m->bAnoTipico()->isVisible());
  QString aberta;
  QTimer::singleShot(0, [&] {
    if (auto* w = qobject_cast<JanelaAnoTipico*>(QApplication::activeModalWidget())) {
      aberta = w->objectName();
      w->reject();
    }
  });
  QTest::mouseClick(j.m->bAnoTipico(), Qt::LeftButton);
  EXPECT_EQ(aberta, "JanelaAnoTipico");
  EXPECT_TRUE(j.m->isVisible());  // the entry stays open
}
