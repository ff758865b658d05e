// The measured-data windows: "Ano típico…" (files or a folder, the station, the method,
// the format; busy while the work runs off the GUI thread; the report; the year opened in
// the results window) and the quality control of a measured year, from the results
// window's open menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "apoio_resultados.h"
#include "fixtures_medidos.h"
#include "inmet_kt.h"
#include "formatos/abre_ano.h"
#include "ui/ano_tipico/janela_ano_tipico.h"
#include "ui/ano_tipico/janela_qualidade_medida.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {
namespace {

namespace fs = std::filesystem;
namespace fx = fixtures;

bool Contem(const QString& texto, const QString& trecho) { return texto.contains(trecho); }

// A folder with three years of the fixture station (2015, 2023, 2024) and a file that is
// not a station file.
fs::path PastaDeAnos(const ProgramaTeste& p, const std::string& extra = {}) {
  const fs::path pasta = p.Caminho("inmet");
  fs::create_directories(pasta);
  std::ofstream(pasta / "INMET_SE_SP_A701_2015.CSV", std::ios::binary) << fx::InmetKt(true, false, 0.5);
  std::ofstream(pasta / "INMET_SE_SP_A701_2023.CSV", std::ios::binary) << fx::InmetKt(false, false, 0.55);
  std::ofstream(pasta / "INMET_SE_SP_A701_2024.CSV", std::ios::binary) << fx::InmetKt(false, true, 0.6);
  std::ofstream(pasta / "leia-me.txt") << "não é um ano medido\n";
  if (!extra.empty()) std::ofstream(pasta / "INMET_SE_SP_A701_ZZZZ.CSV", std::ios::binary) << extra;
  return pasta;
}

bool Espera(const std::function<bool()>& condicao) { return QTest::qWaitFor(condicao, 60000); }

}  // namespace

TEST(JanelaAnoTipico, AFolderGivesTheStationAndTheYearIsWrittenWhileTheWindowWaits) {
  ProgramaTeste p;
  QString aberto;
  JanelaAnoTipico w(p.servicos, SuperficieAno{}, [&](const QString& f) { aberto = f; }, Q(p.Caminho("")));
  w.DefinePasta(PastaDeAnos(p));
  ASSERT_EQ(w.lista()->count(), 3);
  ASSERT_EQ(w.estacao()->count(), 1);
  EXPECT_EQ(w.estacao()->currentText(), "SAO PAULO - MIRANTE (A701)");
  EXPECT_EQ(w.metodo()->currentIndex(), 0);  // ISO 15927-4 by default
  EXPECT_TRUE(w.saida()->text().endsWith("ano_tipico_A701.met")) << w.saida()->text().toStdString();
  // The proposed name follows the format.
  w.formato()->setCurrentIndex(1);
  EXPECT_TRUE(w.saida()->text().endsWith("ano_tipico_A701.epw"));
  EXPECT_EQ(*w.Pedido().formato, FormatoAno::Epw);

  p.servicos->respostasPerguntas = {true};
  w.show();
  w.Montar();
  // Busy: the inputs wait, the bar runs, and a close is refused until the work ends.
  EXPECT_TRUE(w.Ocupada());
  EXPECT_TRUE(w.ocupado()->isVisible());
  EXPECT_FALSE(w.bMontar()->isEnabled());
  QTest::keyClick(&w, Qt::Key_Escape);
  EXPECT_TRUE(w.isVisible());
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens.back().texto.toStdString();
  EXPECT_TRUE(w.bMontar()->isEnabled());
  EXPECT_FALSE(w.ocupado()->isVisible());

  // The report: a row per month with the year chosen and every candidate's statistic.
  QTableWidget* t = w.tabela();
  ASSERT_EQ(t->rowCount(), 12);
  ASSERT_EQ(t->columnCount(), 5);
  EXPECT_EQ(t->horizontalHeaderItem(2)->text(), "2015");
  EXPECT_EQ(t->horizontalHeaderItem(4)->text(), "2024");
  for (int m = 0; m < 12; ++m) {
    const QString ano = t->item(m, 1)->text();
    EXPECT_TRUE(ano == "2015" || ano == "2023" || ano == "2024") << ano.toStdString();
    EXPECT_TRUE(Contem(t->item(m, 2)->toolTip(), "FS temperatura")) << t->item(m, 2)->toolTip().toStdString();
  }
  EXPECT_TRUE(Contem(w.relatorio()->toPlainText(), "pelo método ISO 15927-4"));

  // Written with its record, and opened in the results window on Yes.
  const fs::path saida = w.saida()->text().toStdString();
  EXPECT_TRUE(fs::exists(saida));
  EXPECT_TRUE(fs::exists(saida.string() + ".registro.txt"));
  ASSERT_EQ(p.servicos->perguntas.size(), 1u);
  EXPECT_TRUE(Contem(p.servicos->perguntas[0].texto, "Abri-lo na janela de resultados?"));
  EXPECT_EQ(aberto, w.saida()->text());
  EXPECT_EQ(w.result(), QDialog::Accepted);
  const auto lido = LeAnoMedido(saida);
  ASSERT_TRUE(lido) << lido.erro();
}

TEST(JanelaAnoTipico, FailuresAreReportedAndNothingIsWritten) {
  ProgramaTeste p;
  JanelaAnoTipico w(p.servicos, SuperficieAno{}, nullptr);
  // Nothing chosen yet.
  w.Montar();
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_TRUE(Contem(p.servicos->mensagens[0].texto, "Escolha os arquivos"));
  EXPECT_FALSE(w.Ocupada());
  // A folder without station files.
  fs::create_directories(p.Caminho("vazia"));
  w.DefinePasta(p.Caminho("vazia"));
  EXPECT_TRUE(Contem(p.servicos->mensagens.back().texto, "não tem nenhum arquivo do INMET"));
  EXPECT_EQ(w.lista()->count(), 0);

  // A truncated station file among the years: refused with its line, nothing written.
  w.DefinePasta(PastaDeAnos(p, fx::CortaNaLinha(fx::Inmet(false), 300)));
  ASSERT_EQ(w.lista()->count(), 4);
  const fs::path saida = w.saida()->text().toStdString();
  w.Montar();
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_EQ(p.servicos->mensagens.size(), 3u);
  EXPECT_EQ(p.servicos->mensagens.back().icone, ServicosDialogo::Icone::Erro);
  EXPECT_TRUE(Contem(p.servicos->mensagens.back().texto, "INMET_SE_SP_A701_ZZZZ.CSV"));
  EXPECT_TRUE(Contem(p.servicos->mensagens.back().texto, "Linha 300"));
  EXPECT_EQ(w.situacao()->text(), "Nada foi gravado.");
  EXPECT_FALSE(fs::exists(saida));
  EXPECT_FALSE(fs::exists(saida.string() + ".registro.txt"));
  EXPECT_TRUE(p.servicos->perguntas.empty());
  EXPECT_TRUE(w.bMontar()->isEnabled());
}

TEST(JanelaQualidadeMedida, ShowsTheMonthsAndASampleOfEachFlagAsVerificarPrintsThem) {
  ProgramaTeste p;
  // One hour above 4000 kJ/m² (14 January 15:00 UTC, noon at the station).
  std::string texto = fx::InmetKt(false);
  const int linha = 10 + 13 * 24 + 15;
  auto linhas = fx::Linhas(texto);
  std::string& l = linhas.at(static_cast<size_t>(linha - 1));
  size_t inicio = 0;
  for (int c = 0; c < 6; ++c) inicio = l.find(';', inicio) + 1;
  l.replace(inicio, l.find(';', inicio) - inicio, "4300");
  const fs::path arquivo = p.Caminho("INMET_SE_SP_A701_2023.CSV");
  std::ofstream(arquivo, std::ios::binary) << fx::Junta(linhas);

  JanelaQualidadeMedida w(p.servicos);
  w.Verifica(arquivo);
  EXPECT_TRUE(w.Ocupada());
  EXPECT_FALSE(w.bArquivo()->isEnabled());
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens.back().texto.toStdString();
  EXPECT_EQ(w.titulo()->text(), "Controle de qualidade: SAO PAULO - MIRANTE (A701), 2023");
  QTableWidget* t = w.tabela();
  EXPECT_EQ(t->item(0, 0)->text(), "janeiro");
  EXPECT_EQ(t->item(0, 1)->text(), "744");
  EXPECT_EQ(t->item(1, 1)->text(), "672");
  EXPECT_EQ(t->item(0, 5)->text(), "1") << w.sinais()->toPlainText().toStdString();
  EXPECT_EQ(t->item(1, 5)->text(), "0");
  EXPECT_TRUE(Contem(t->item(0, 5)->toolTip(), "global acima de 4000 kJ/m² na hora, 1 hora; ex.: 14/01 das 11:00 às 12:00 (1194,4 Wh/m²)")) << t->item(0, 5)->toolTip().toStdString();
  const QString sinais = w.sinais()->toPlainText();
  EXPECT_TRUE(Contem(sinais, "janeiro: global acima de 4000 kJ/m² na hora, 1 hora; ex.: 14/01 das 11:00 às 12:00 (1194,4 Wh/m²)")) << sinais.toStdString();
  EXPECT_TRUE(Contem(sinais, "Envelope de céu claro")) << sinais.toStdString();

  // A file that cannot be read is reported with its line.
  const fs::path ruim = p.Caminho("ruim.CSV");
  std::ofstream(ruim, std::ios::binary) << fx::CortaNaLinha(fx::Inmet(true), 300);
  w.Verifica(ruim);
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_TRUE(Contem(p.servicos->mensagens[0].texto, "Linha 300")) << p.servicos->mensagens[0].texto.toStdString();
}

TEST(AguaquenteMedidos, TheOpenMenuRunsTheTypicalYearAndTheQualityControlOfTheShownFile) {
  ProgramaTeste p;
  Aguaquente w(p.estado, nullptr, p.servicos);
  auto* abrir = w.findChild<QToolButton*>("cmd_abrir");
  ASSERT_TRUE(abrir && abrir->menu());
  auto* tipico = abrir->menu()->findChild<QAction*>("abrir_ano_tipico");
  auto* qualidade = abrir->menu()->findChild<QAction*>("abrir_controle_qualidade");
  ASSERT_TRUE(tipico && qualidade);

  // "Ano típico…": the year built is opened in the results window.
  const fs::path pasta = PastaDeAnos(p);
  QString saida;
  p.servicos->aoExecutar = [&](QDialog& janela) {
    auto& j = dynamic_cast<JanelaAnoTipico&>(janela);
    j.DefinePasta(pasta);
    j.formato()->setCurrentIndex(1);  // EPW
    saida = j.saida()->text();
    j.Montar();
    EXPECT_TRUE(Espera([&] { return !j.Ocupada(); }));
    return j.result();
  };
  tipico->trigger();
  ASSERT_EQ(p.servicos->modais, std::vector<QString>{"JanelaAnoTipico"});
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens.back().texto.toStdString();
  EXPECT_EQ(w.windowTitle(), "Quorvant 2 - ano_tipico_A701.epw (EPW, medido)");
  EXPECT_FALSE(w.deu_erro());
  // Proposed in the folder of the program's climate years.
  EXPECT_EQ(p.estado.ArquivoClima, (p.estado.pasta.Caminho("Projeto/DadosClima") / "ano_tipico_A701.epw").string());
  EXPECT_EQ(saida.toStdString(), p.estado.ArquivoClima);

  // The quality control checks the measured file shown, without asking for one.
  p.servicos->aoExecutar = [&](QDialog& janela) {
    auto& j = dynamic_cast<JanelaQualidadeMedida&>(janela);
    EXPECT_TRUE(Espera([&] { return !j.Ocupada(); }));
    EXPECT_TRUE(Contem(j.titulo()->text(), "SAO PAULO - MIRANTE")) << j.titulo()->text().toStdString();
    return QDialog::Rejected;
  };
  const size_t pedidos = p.servicos->pedidos.size();
  qualidade->trigger();
  EXPECT_EQ(p.servicos->modais.back(), "JanelaQualidadeMedida");
  EXPECT_EQ(p.servicos->pedidos.size(), pedidos);
}

}  // namespace quorvant::ui
