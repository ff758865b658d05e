// The results window's quality view: the table of the year's statistics and its two plots.
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QIcon>
#include <QLabel>
#include <QLineSeries>
#include <QTableWidget>
#include <QToolButton>
#include <QValueAxis>

#include "apoio_resultados.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/janela_qualidade.h"

namespace quorvant::ui {
namespace {


tRad Local(const std::string& nome) {
  tRad l;
  l.nome = nome;
  for (int m = 1; m <= 12; ++m) {
    l.Rad(m, 2.5f);
    l.TMax(m, 30);
    l.TMed(m, 20);
    l.TMin(m, 12);
    l.URel(m, 70);
  }
  return l;
}

std::vector<QBarSet*> Barras(QChart* g) {
  std::vector<QBarSet*> conjuntos;
  for (QAbstractSeries* s : g->series())
    if (auto* b = qobject_cast<QBarSeries*>(s))
      for (QBarSet* c : b->barSets()) conjuntos.push_back(c);
  return conjuntos;
}

int Linhas(QChart* g) {
  int n = 0;
  for (QAbstractSeries* s : g->series()) n += qobject_cast<QLineSeries*>(s) != nullptr;
  return n;
}

TEST(Qualidade, TheYearsTableAndPlotsBesideTheSitesInputs) {
  const DadosAnoClimatico dados = ficticio::Dados();
  const EntradasMensais entradas = EntradasDoLocal(Local("São Tomé"), ficticio::Dados().cabecalho);
  ASSERT_TRUE(entradas.radiacao.has_value());
  JanelaQualidade janela(dados, entradas, nullptr);

  // The same sections as quorvant-cli avaliar, numbers with a decimal comma.
  ASSERT_EQ(janela.tabela().secoes.size(), 8u);
  QTableWidget* mensal = janela.TabelaDaSecao(0);
  ASSERT_NE(mensal, nullptr);
  EXPECT_EQ(mensal->rowCount(), 12);
  EXPECT_EQ(mensal->verticalHeaderItem(0)->text(), "Jan");
  EXPECT_EQ(mensal->horizontalHeaderItem(1)->text(), "GLO ent. (kWh/m² dia)");
  EXPECT_EQ(mensal->item(0, 1)->text(), "2,500");
  // January of the test year: 100 + 10h + 1 Wh/m² at h = 6..17 and 7 Wh/m² at 23 h.
  EXPECT_EQ(mensal->item(0, 0)->text(), "2,599");
  EXPECT_EQ(janela.TabelaDaSecao(5)->item(4, 0)->text(), "0");  // no hour outside the day bounds
  // TiltRad at noon of July to December (1625 Wh/m² and more) exceeds GLO plus the
  // extraterrestrial normal irradiance: 184 days.
  EXPECT_EQ(janela.TabelaDaSecao(5)->item(5, 0)->text(), "184");
  // The year's total, its P50 and P90, the number of years and the caution that one
  // year is too few for a P90.
  QTableWidget* anos = janela.TabelaDaSecao(6);
  ASSERT_NE(anos, nullptr);
  ASSERT_EQ(anos->rowCount(), 7);
  EXPECT_EQ(anos->verticalHeaderItem(0)->text(), "Ano 1");
  EXPECT_EQ(anos->verticalHeaderItem(2)->text(), "P90 empírico");
  EXPECT_EQ(anos->item(0, 0)->text(), anos->item(1, 0)->text());  // one year: it is its own P50
  EXPECT_TRUE(anos->verticalHeaderItem(6)->text().startsWith("Atenção: menos de 10 anos"));

  const auto mensais = Barras(janela.grafico_mensal());
  ASSERT_EQ(mensais.size(), 2u);
  EXPECT_EQ(mensais[0]->count(), 12);
  EXPECT_DOUBLE_EQ(mensais[1]->at(6), 2.5);
  EXPECT_EQ(Linhas(janela.grafico_mensal()), 2);
  // Generated and input temperature in different colours.
  std::vector<QColor> cores;
  for (QAbstractSeries* s : janela.grafico_mensal()->series())
    if (auto* l = qobject_cast<QLineSeries*>(s)) cores.push_back(l->pen().color());
  ASSERT_EQ(cores.size(), 2u);
  EXPECT_NE(cores[0], cores[1]);
  const auto kt = Barras(janela.grafico_kt());
  ASSERT_EQ(kt.size(), 1u);
  ASSERT_EQ(kt[0]->count(), kClassesKtDiario);
  double soma = 0;
  for (int i = 0; i < kt[0]->count(); ++i) soma += kt[0]->at(i);
  EXPECT_NEAR(soma, 100.0, 1e-9);
}

// Every header says its unit, every table has the reference of its rows beside them
// (a figure outside its band says so), and no bar reaches the top of its axis.
TEST(Qualidade, UnitsReferencesAndRoomAboveTheBars) {
  const EntradasMensais entradas = EntradasDoLocal(Local("São Tomé"), ficticio::Dados().cabecalho);
  JanelaQualidade janela(ficticio::Dados(), entradas, nullptr);
  for (int s = 0; s < 6; ++s) {
    if (s == 1) continue;  // the distribution of the daily clearness has no band per bin
    QTableWidget* t = janela.TabelaDaSecao(s);
    ASSERT_NE(t, nullptr);
    const int ultima = t->columnCount() - 1;
    EXPECT_EQ(t->horizontalHeaderItem(ultima)->text(), "Referência") << s;
    for (int c = 0; c < ultima; ++c) EXPECT_TRUE(t->horizontalHeaderItem(c)->text().contains('(')) << s << " " << c;
  }
  // The test year's GLO is 4 % above the input of 2,5 and its mean temperature far from 20 °C.
  QTableWidget* mensal = janela.TabelaDaSecao(0);
  const QString janeiro = mensal->item(0, mensal->columnCount() - 1)->text();
  EXPECT_TRUE(janeiro.startsWith("fora: GLO 4,0 %")) << janeiro.toStdString();
  QTableWidget* limites = janela.TabelaDaSecao(5);
  EXPECT_EQ(limites->item(4, limites->columnCount() - 1)->text(), "dentro: deve ser 0");

  for (QChart* g : {janela.grafico_mensal(), janela.grafico_kt()}) {
    double maior = 0;
    for (QBarSet* c : Barras(g))
      for (int i = 0; i < c->count(); ++i) maior = std::max(maior, c->at(i));
    auto* eixo = qobject_cast<QValueAxis*>(g->axes(Qt::Vertical).first());
    ASSERT_NE(eixo, nullptr);
    EXPECT_GE(eixo->max(), 1.05 * maior);
  }
}

TEST(Qualidade, AnOpenedYearOfAnotherSiteShowsItsOwnValuesOnly) {
  const EntradasMensais entradas = EntradasDoLocal(Local("Recife"), ficticio::Dados().cabecalho);
  EXPECT_FALSE(entradas.radiacao || entradas.tmax || entradas.tmed || entradas.tmin);
  tRad semRadiacao = Local("São Tomé");
  semRadiacao.Rad(7, 0);
  EXPECT_FALSE(EntradasDoLocal(semRadiacao, ficticio::Dados().cabecalho).radiacao);

  JanelaQualidade janela(ficticio::Dados(), entradas, nullptr);
  EXPECT_EQ(janela.TabelaDaSecao(0)->item(0, 1)->text(), "-");
  EXPECT_EQ(Barras(janela.grafico_mensal()).size(), 1u);
  EXPECT_EQ(Linhas(janela.grafico_mensal()), 1);
  EXPECT_TRUE(janela.findChild<QLabel*>("lbl_entradas")->text().startsWith("Sem as médias mensais"));
}

TEST(Qualidade, TheResultsWindowOpensIt) {
  EXPECT_FALSE(QIcon(":/resultados/qualidade.svg").pixmap(48, 48).isNull());
  ProgramaTeste p;
  p.estado.LocalidadeAtual = Local("São Tomé");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  QDialog* vista = nullptr;
  p.servicos->aoExecutar = [&](QDialog& d) {
    vista = &d;
    const auto* q = dynamic_cast<JanelaQualidade*>(&d);
    EXPECT_NE(q, nullptr);
    if (q) {
      EXPECT_EQ(Barras(q->grafico_mensal()).size(), 2u);  // the current site's inputs
    }
    return QDialog::Accepted;
  };
  w.findChild<QToolButton*>("cmd_qualidade")->click();
  ASSERT_EQ(p.servicos->modais.size(), 1u);
  EXPECT_EQ(p.servicos->modais[0], "frm_qualidade");
  EXPECT_NE(vista, nullptr);
}

}  // namespace
}  // namespace quorvant::ui
