// "Energia FV": opened from the results window's monthly menu, it computes off the GUI
// thread with the inputs last used, shows the bars, the band of a file of several years
// and the consumption, with the same numbers as "quorvant-cli fv"; it exports the hourly
// energy and the chart.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <map>
#include <sstream>

#include "apoio_resultados.h"
#include "cli/comandos.h"
#include "ui/fv/janela_energia_fv.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {
namespace {

namespace fs = std::filesystem;

// Espera lets Qt process events while it polls the condition for up to 60000 ms, and returns false
// on timeout, so callers ASSERT on it before they read any results.
bool Espera(const std::function<bool()>& condicao) { return QTest::qWaitFor(condicao, 60000); }

// Cli runs the command line in-process and returns what it printed. A nonzero exit fails the
// current test and shows the error stream, but the output is still returned.
std::string Cli(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(cli::ExecutaCli(args, out, err), 0) << err.str();
  return out.str();
}

// The command's lines by label (the first line of each label).
std::map<std::string, std::vector<double>> Linhas(const std::string& out) {
  // Each line is split at commas into a label and numbers parsed with atof. For example,
  // "Ano,4512.3" gives m["Ano"] = {4512.3}.
  std::map<std::string, std::vector<double>> m;
  std::istringstream in(out);
  std::string linha;
  while (std::getline(in, linha)) {
    std::istringstream campos(linha);
    std::string rotulo, campo;
    std::getline(campos, rotulo, ',');
    std::vector<double> v;
    while (std::getline(campos, campo, ',')) v.push_back(std::atof(campo.c_str()));
    // Lines with only a label are skipped, and a label that repeats keeps the values of its first
    // line.
    if (!v.empty() && !m.count(rotulo)) m[rotulo] = v;
  }
  return m;
}

// Three generated years of Brasília in the program folder of `p`.
fs::path TresAnos(const ProgramaTeste& p) {
  // The data folder and VELTAR.ini are copied into the test's program folder so that "gerar" can
  // run there. The fixed seed 4 makes the three generated years repeatable.
  const fs::path programa = fs::path(QUORVANT_SOURCE_DIR) / "programa";
  fs::copy(programa / "dados", p.Caminho("dados"), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(programa / "VELTAR.ini", p.Caminho("VELTAR.ini"), fs::copy_options::overwrite_existing);
  Cli({"gerar", "--home", p.Caminho("").string(), "--estacao", "BRASILIA", "--inclinacao", "16", "--anos", "3",
       "--semente", "4"});
  return p.estado.ArquivoClimaPadrao();
}

TEST(JanelaEnergiaFV, BarsBandAndConsumptionWithTheCommandsNumbers) {
  ProgramaTeste p;
  const fs::path met = TresAnos(p);
  JanelaEnergiaFV w(met, {}, p.estado.pasta, p.servicos);
  // Construction already starts a calculation off the GUI thread, so results are read only once
  // the window is no longer busy.
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_TRUE(w.Relatorio());
  EXPECT_EQ(w.Barras().size(), 12u);
  // No consumption has been entered yet, so there is no consumption line.
  EXPECT_TRUE(w.LinhaConsumo().empty());

  w.findChild<QDoubleSpinBox*>("txt_potencia")->setValue(3);
  w.findChild<QLineEdit*>("txt_consumo")->setText("350");
  auto* ligacao = w.findChild<QComboBox*>("combo_ligacao");
  ligacao->setCurrentIndex(ligacao->findData("bi"));
  w.findChild<QPushButton*>("cmd_calcular")->click();
  // Clicking starts the work at once, and the button stays disabled while it runs.
  EXPECT_TRUE(w.Ocupada());
  EXPECT_FALSE(w.findChild<QPushButton*>("cmd_calcular")->isEnabled());
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  // The streamed text is evaluated only when the assertion fails, so indexing mensagens[0] happens
  // only when a message exists.
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens[0].texto.toStdString();

  // The same inputs are passed to "fv". Its rows are labelled 1 to 12 per month, then "Ano", "P90"
  // and "kWp P50".
  const auto l = Linhas(Cli({"fv", "--arquivo", met.string(), "--potencia", "3", "--consumo", "350", "--ligacao", "bi"}));
  const auto barras = w.Barras(), p50 = w.FaixaP50(), p90 = w.FaixaP90();
  ASSERT_EQ(barras.size(), 12u);
  ASSERT_EQ(p50.size(), 12u);
  ASSERT_EQ(p90.size(), 12u);
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_NEAR(barras[m], l.at(std::to_string(m + 1))[0], 0.05) << m;
    // For each month, P90 (the value exceeded in 90 % of years) must not exceed P50.
    EXPECT_LE(p90[m], p50[m]) << m;
    EXPECT_GT(p90[m], 0) << m;
  }
  // A single consumption value is repeated for all twelve months.
  EXPECT_EQ(w.LinhaConsumo(), std::vector<double>(12, 350.0));
  const RelatorioFV& r = *w.Relatorio();
  EXPECT_NEAR(r.anualKwh, l.at("Ano")[0], 0.05);
  EXPECT_NEAR(*r.pAnual.p90, l.at("P90")[0], 0.05);
  ASSERT_TRUE(r.dimensionamento);
  EXPECT_NEAR(r.dimensionamento->kwpP50, l.at("kWp P50")[0], 0.005);
  EXPECT_TRUE(w.Resumo().contains("Potência sugerida (P50): " + QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                                    .toString(r.dimensionamento->kwpP50, 'f', 2)))
      << w.Resumo().toStdString();
  // Three years is fewer than ten, so the summary carries the caution.
  EXPECT_TRUE(w.Resumo().contains("Menos de 10 anos"));

  // The suggested size: the year's energy then covers the consumption above the minimum.
  w.findChild<QPushButton*>("cmd_usar_sugerida")->click();
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  // The expected 3600 kWh is 12 × 300, that is, the monthly 350 less the 50 that the two-phase
  // minimum leaves uncovered.
  EXPECT_NEAR(*w.Relatorio()->pAnual.p50, 3600, 3600 * 0.01);

  // The hourly energy and the chart, each where the user says.
  const fs::path csv = p.Caminho("energia.csv"), png = p.Caminho("grafico.png");
  // The replies are consumed in order: the first answers the CSV export and the second answers the
  // figure.
  p.servicos->respostas = {Q(csv), Q(png)};
  w.ExportaEnergiaHoraria();
  w.SalvaFigura();
  const std::string horas = LeArquivo(csv);
  // Three years of 8760 hourly rows plus one header line.
  EXPECT_EQ(std::count(horas.begin(), horas.end(), '\n'), 3 * 8760 + 1);
  EXPECT_EQ(LeArquivo(png).substr(0, 4), "\x89PNG");
  EXPECT_EQ(p.servicos->mensagens.back().icone, ServicosDialogo::Icone::Informacao);
  EXPECT_TRUE(p.servicos->mensagens.back().texto.contains("UTC-3")) << p.servicos->mensagens.back().texto.toStdString();

  // The inputs come back in the next window.
  JanelaEnergiaFV outra(met, {}, p.estado.pasta, p.servicos);
  EXPECT_EQ(outra.findChild<QLineEdit*>("txt_consumo")->text(), "350");
  EXPECT_EQ(outra.findChild<QComboBox*>("combo_ligacao")->currentData().toString(), "bi");
  EXPECT_NEAR(outra.findChild<QDoubleSpinBox*>("txt_potencia")->value(), r.dimensionamento->kwpP50, 0.005);
  // The test waits for this window's own calculation so that no work is still running when the
  // window is destroyed.
  ASSERT_TRUE(Espera([&] { return !outra.Ocupada(); }));
}

TEST(JanelaEnergiaFV, OneYearHasNoBandAndABadConsumptionIsSaid) {
  ProgramaTeste p;
  JanelaEnergiaFV w(p.estado.ArquivoClimaPadrao(), {}, p.estado.pasta, p.servicos);
  ASSERT_TRUE(Espera([&] { return !w.Ocupada(); }));
  ASSERT_TRUE(w.Relatorio()) << (p.servicos->mensagens.empty() ? "" : p.servicos->mensagens[0].texto.toStdString());
  EXPECT_EQ(w.Barras().size(), 12u);
  // A single year has no P50/P90 band.
  EXPECT_TRUE(w.FaixaP50().empty());
  EXPECT_TRUE(w.Resumo().contains("Um só ano"));

  w.findChild<QLineEdit*>("txt_consumo")->setText("300; 310; 320");
  // Three values are neither one nor twelve, so Calcula reports an error and never starts work.
  w.Calcula();
  EXPECT_FALSE(w.Ocupada());
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Erro);
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Consumo: dê doze valores mensais"));
  EXPECT_TRUE(LeConsumoDaCaixa("300,5").operator bool());
  // "300,5" uses a decimal comma, and its single value fills every month, so index 11 is 300.5.
  EXPECT_DOUBLE_EQ((**LeConsumoDaCaixa("300,5"))[11], 300.5);
  EXPECT_FALSE(LeConsumoDaCaixa("abc"));
}

TEST(JanelaEnergiaFV, OpensFromTheMonthlyMenuOfTheResultsWindow) {
  ProgramaTeste p;
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  auto* acao = w.findChild<QAction*>("mensal_energia_fv");
  ASSERT_NE(acao, nullptr);
  acao->trigger();
  // The services record the modal's object name instead of showing the dialog.
  ASSERT_EQ(p.servicos->modais.size(), 1u);
  EXPECT_EQ(p.servicos->modais[0], "frm_energia_fv");
}

}  // namespace
}  // namespace quorvant::ui
