// The change-parameters dialog: re-orientation of the loaded year and the reload of the
// results window, cancel, no year loaded, and a failed re-orientation.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "apoio_resultados.h"
#include "charts/cgraph.h"
#include "core/latin1.h"
#include "sites/contornos_estados.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/janela_parametros.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {
namespace {

// Returns the text of the QLabel with this object name. The window must hold such a label, because
// findChild gives null when none matches.
QString Rotulo(const Aguaquente& w, const char* nome) { return w.findChild<QLabel*>(nome)->text(); }

// Returns the file's header line, which is the text before the first CRLF. When there is no CRLF,
// find gives npos and substr returns the whole text.
std::string PrimeiraLinha(const std::filesystem::path& p) {
  const std::string s = LeArquivo(p);
  return s.substr(0, s.find("\r\n"));
}

// Answers the dialog: types the tilt and azimuth and presses one of its buttons.
std::function<int(QDialog&)> Responde(const QString& inclinacao, const QString& azimute, const char* botao) {
  // Captures by value because the lambda runs later, inside the test services' ExecutaModal, after
  // Responde has returned. An empty string leaves that box with the text the dialog opened with.
  // The dialog's result becomes ExecutaModal's return value.
  return [=](QDialog& janela) {
    auto& d = dynamic_cast<JanelaParametros&>(janela);
    if (!inclinacao.isEmpty()) d.controles().tSlope()->setText(inclinacao);
    if (!azimute.isEmpty()) d.controles().tAz()->setText(azimute);
    // botao is the object name of a tool button, such as "cmd_alterar" or "cmd_cancelar". Clicking
    // it sets the result that is read on the next line.
    d.findChild<QToolButton*>(botao)->click();
    return d.result();
  };
}

// Each test gets a fresh ProgramaTeste. It has a temporary program folder holding the generated
// year as DadosClima.met, shared state pointing at that file, and scripted dialog services.
class AlterarTeste : public ::testing::Test {
 protected:
  ProgramaTeste p;
};

TEST_F(AlterarTeste, ConfirmarReorientaRegravaERecarregaAJanela) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  // Ticks series 3 before the change, so the test can check that the user's choice survives the
  // reload next to series 0.
  w.tipografico(3)->setChecked(true);
  p.servicos->aoExecutar = Responde("30", "-20", "cmd_alterar");
  w.AlterarParametros();
  // Any message means the re-orientation reported a problem. Only on failure is the first message
  // printed, and then the list is not empty.
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens[0].texto.toStdString();
  const auto arquivo = p.estado.ArquivoClimaPadrao();
  // Worked example: tilt 30 typed for a year at latitude -23.5 is written as Inclinação=-30, while
  // azimuth -20 keeps its sign. ParaLatin1 is needed because the file is compared byte by byte,
  // with its accented names encoded as Latin-1.
  EXPECT_EQ(PrimeiraLinha(arquivo),
            ParaLatin1("Num_anos=1,Nome=São Tomé,Azimute=-20,Inclinação=-30,Latitude=-23.5,Longitude=46.62"));
  EXPECT_NE(LeArquivo(arquivo).find(kColunasReorientado), std::string::npos);
  // The file signs the slope by the southern latitude; the shared tilt stays unsigned.
  EXPECT_NEAR(p.estado.InclinacaoSuperficie, 30 * kGrausParaRad, 1e-6);
  // The azimuth keeps the sign the user typed and is stored in radians.
  EXPECT_NEAR(p.estado.AzimuteSuperficie, -20 * kGrausParaRad, 1e-6);
  // The window shows its re-oriented year as the rewritten file holds it: new tilt, and
  // the series the user chose plotted again.
  {
    // A second window reads the rewritten file from scratch. It must reach the same series and
    // header as w, which reloaded in place. The block destroys it before w's labels are checked.
    Aguaquente relida(p.estado, nullptr, p.servicos);
    relida.CarregaAno(arquivo);
    EXPECT_EQ(relida.dados().serie_tiltrad, w.dados().serie_tiltrad);
    EXPECT_EQ(relida.dados().serie_modif, w.dados().serie_modif);
    EXPECT_EQ(relida.dados().serie_cosang, w.dados().serie_cosang);
    EXPECT_EQ(relida.dados().serie_tiltdif, w.dados().serie_tiltdif);
    EXPECT_EQ(relida.dados().cabecalho.superficie.inclinacaoGraus, w.dados().cabecalho.superficie.inclinacaoGraus);
    EXPECT_EQ(relida.dados().cabecalho.superficie.azimuteGraus, w.dados().cabecalho.superficie.azimuteGraus);
  }
  EXPECT_EQ(Rotulo(w, "lbl_inclinacao"), "30");  // as typed; the file keeps the sign
  EXPECT_EQ(Rotulo(w, "lbl_azimute"), "-20");
  // Series 0 and the user's series 3 stay ticked and the rest stay clear, so the chart holds two
  // graphs.
  EXPECT_TRUE(w.tipografico(0)->isChecked());
  EXPECT_TRUE(w.tipografico(3)->isChecked());
  for (int i : {1, 2, 4}) EXPECT_FALSE(w.tipografico(i)->isChecked());
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 2);
  EXPECT_FALSE(w.deu_erro());
  // Horizontal quantities stay, surface ones follow the new orientation.
  EXPECT_EQ(w.dados().serie_glo[36], ficticio::Global(1, 2, 12));
  double v = 0;
  // Point 36 of graph 2 must equal the new serie_tiltrad. This shows the chart was redrawn from
  // the re-oriented data.
  ASSERT_TRUE(w.graficogeral()->GetGraphData(2)->GetY(36, v));
  EXPECT_EQ(v, w.dados().serie_tiltrad[36]);
}

// The file keeps the tilt signed by the southern latitude; the label, the EPW comment and
// the proposed export name show it as typed.
TEST_F(AlterarTeste, AInclinacaoApareceComoDigitadaDepoisDeReorientar) {
  // dados is created first so that copy_file has a folder to write into. The contour file from the
  // source tree is then placed under the same relative name in the test folder.
  std::filesystem::create_directories(p.Caminho("dados"));
  std::filesystem::copy_file(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa" / kArquivoContornos,
                             p.Caminho(std::string(kArquivoContornos)));
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->aoExecutar = Responde("35", "10", "cmd_alterar");
  w.AlterarParametros();
  ASSERT_TRUE(p.servicos->mensagens.empty()) << p.servicos->mensagens[0].texto.toStdString();
  // In this southern year, tilt 35 reaches the file header as Inclinação=-35.
  EXPECT_NE(PrimeiraLinha(p.estado.ArquivoClimaPadrao()).find(ParaLatin1("Inclinação=-35,")), std::string::npos);
  EXPECT_EQ(Rotulo(w, "lbl_inclinacao"), "35");
  const auto epw = p.Caminho("saida.epw");
  // The next file dialog answers with saida.epw, so the triggered export writes there.
  p.servicos->respostas = {Q(epw)};
  w.findChild<QAction*>("exportar_epw")->trigger();
  ASSERT_EQ(p.servicos->pedidos.size(), 1u);
  // The proposed name joins the place with tilt and azimuth as typed, for example "São
  // Tomé_35_10.epw", never -35.
  EXPECT_EQ(p.servicos->pedidos[0].nome, "São Tomé_35_10.epw");
  const std::string texto = LeArquivo(epw);
  EXPECT_NE(texto.find("inclinacao 35 graus"), std::string::npos) << texto.substr(0, 600);
  EXPECT_EQ(texto.find("inclinacao -35"), std::string::npos);
}

TEST_F(AlterarTeste, DepoisDeAbrirOutroArquivoAJanelaMostraOArquivoReorientado) {
  const auto outro = p.Caminho("natal.met");
  // A second year for Natal, at latitude -5.79, is written outside the DadosClima folder.
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {Q(outro)};
  w.AbrirArquivo();
  ASSERT_EQ(Rotulo(w, "lbl_localidade"), "Natal");
  const std::string antes = LeArquivo(outro);

  p.servicos->aoExecutar = Responde("45", "0", "cmd_alterar");
  w.AlterarParametros();
  // No answers are scripted for questions, so Pergunta answers Yes. The re-oriented year then goes
  // to DadosClima.met and the state points there, while the labels keep showing Natal.
  EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
  EXPECT_EQ(LeArquivo(outro), antes);  // the opened file is never rewritten
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Natal");
  EXPECT_EQ(Rotulo(w, "lbl_inclinacao"), "45");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-5.79");
}

TEST_F(AlterarTeste, CancelarNaoMudaNada) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  const std::string antes = LeArquivo(p.estado.ArquivoClimaPadrao());
  // A marker value in the shared tilt, so any write, even of the same tilt, would show.
  p.estado.InclinacaoSuperficie = 0.5;
  p.servicos->aoExecutar = Responde("10", "90", "cmd_cancelar");
  w.AlterarParametros();
  EXPECT_EQ(LeArquivo(p.estado.ArquivoClimaPadrao()), antes);
  EXPECT_EQ(p.estado.InclinacaoSuperficie, 0.5);
  EXPECT_TRUE(w.tipografico(0)->isChecked());
  // Cancelling redraws nothing: only the first series' graph remains.
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
}

TEST_F(AlterarTeste, DialogoComeca45e0ERecusaConfirmarSemAno) {
  DadosAnoClimatico dados;
  // Built with false and an empty header, the dialog opens at tilt 45 and azimuth 0, with Alterar
  // disabled.
  JanelaParametros sem(p.estado, dados.cabecalho, false, p.servicos);
  EXPECT_EQ(sem.windowTitle(), "Alterar");
  EXPECT_EQ(sem.controles().tSlope()->text(), "45");
  EXPECT_EQ(sem.controles().tAz()->text(), "0");
  EXPECT_EQ(sem.controles().Picture3()->width(), 140);
  EXPECT_FALSE(sem.cmd_alterar()->isEnabled());
  EXPECT_TRUE(sem.cmd_cancelar()->isEnabled());

  // Without the default file, CarregaAno fails and the window holds no year. A dialog opened from
  // it must show Alterar disabled.
  std::filesystem::remove(p.estado.ArquivoClimaPadrao());
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ASSERT_TRUE(w.deu_erro());
  bool desativado = false;
  // Only records the button state and rejects, so nothing is rewritten.
  p.servicos->aoExecutar = [&](QDialog& d) {
    desativado = !dynamic_cast<JanelaParametros&>(d).cmd_alterar()->isEnabled();
    return int(QDialog::Rejected);
  };
  w.AlterarParametros();
  EXPECT_TRUE(desativado);
}

TEST_F(AlterarTeste, ODialogoAbreNaSuperficieDoAnoCarregado) {
  // A southern year re-oriented to 35 / 10: changing only the tilt must keep the azimuth.
  DadosAnoClimatico dados;
  dados.cabecalho.nome = "Recife";
  dados.cabecalho.latitudeGraus = -8.05;
  dados.cabecalho.longitudeGraus = 34.9;
  // The loaded surface is tilt 35, azimuth 10, with no third value. The dialog must open on these
  // values rather than 45 and 0.
  dados.cabecalho.superficie = {35, 10, std::nullopt};
  const std::string antes = p.estado.UltimoTextoAzimute;
  JanelaParametros d(p.estado, dados.cabecalho, true, p.servicos);
  EXPECT_EQ(d.controles().tSlope()->text(), "35");
  EXPECT_EQ(d.controles().tAz()->text(), "10");
  EXPECT_EQ(p.estado.UltimoTextoAzimute, antes) << "opening the dialog changes nothing the main window shares";
}

TEST_F(AlterarTeste, ABussolaSegueOHemisferioDoAnoCarregado) {
  // Azimuth 0 faces the equator: south at Boa Vista, north at Recife.
  DadosAnoClimatico dados;
  dados.cabecalho.latitudeGraus = 2.83;
  JanelaParametros norte(p.estado, dados.cabecalho, true, p.servicos);
  // The compass latitude follows the sign of the loaded year: positive at 2.83, negative at -8.05.
  EXPECT_GT(norte.controles().Picture2()->latitude(), 0.0f);
  dados.cabecalho.latitudeGraus = -8.05;
  JanelaParametros sul(p.estado, dados.cabecalho, true, p.servicos);
  EXPECT_LT(sul.controles().Picture2()->latitude(), 0.0f);
}

TEST_F(AlterarTeste, FalhaNaReorientacaoAvisaEMantemArquivoEDados) {
  // The window shows a file outside the program folder, whose DadosClima folder is gone:
  // the rewrite cannot happen.
  const auto outro = p.Caminho("natal.met");
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  p.estado.ArquivoClima = outro.string();
  // Removing Projeto takes away the DadosClima folder that the rewrite targets.
  std::filesystem::remove_all(p.pasta.caminho() / "Projeto");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ASSERT_FALSE(w.deu_erro());
  const std::vector<double> tiltAntes = w.dados().serie_tiltrad;
  const double inclinacaoAntes = p.estado.InclinacaoSuperficie;

  bool continuouAberto = false;
  // Confirma is called directly so the test can see that a failed rewrite leaves the dialog not
  // Accepted. Cancel then closes it, so that ExecutaModal returns.
  p.servicos->aoExecutar = [&](QDialog& janela) {
    auto& d = dynamic_cast<JanelaParametros&>(janela);
    d.controles().tSlope()->setText("10");
    d.Confirma();
    continuouAberto = d.result() != QDialog::Accepted;
    d.cmd_cancelar()->click();
    return d.result();
  };
  w.AlterarParametros();
  EXPECT_TRUE(continuouAberto);
  // One error titled Alterar, and nothing else changes: the series, the state's file and tilt, the
  // missing Projeto folder, and the single graph.
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Alterar");
  EXPECT_EQ(p.servicos->mensagens[0].icone, ServicosDialogo::Icone::Erro);
  EXPECT_TRUE(p.servicos->mensagens[0].texto.startsWith("Não foi possível alterar a orientação da superfície."));
  EXPECT_EQ(w.dados().serie_tiltrad, tiltAntes);
  EXPECT_EQ(p.estado.ArquivoClima, outro.string());
  EXPECT_EQ(p.estado.InclinacaoSuperficie, inclinacaoAntes);
  EXPECT_FALSE(std::filesystem::exists(p.pasta.caminho() / "Projeto"));
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
}

}  // namespace
}  // namespace quorvant::ui

namespace quorvant::ui {
namespace {

// Enter in a box presses Alterar, Escape cancels, and Tab reaches both buttons.
TEST_F(AlterarTeste, EnterAlteraEscapeCancelaETabChegaAosBotoes) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  const std::string antes = LeArquivo(p.estado.ArquivoClimaPadrao());
  // The first run checks the Tab order and Escape. The second run types 20 and presses Return.
  p.servicos->aoExecutar = [](QDialog& janela) {
    auto& d = dynamic_cast<JanelaParametros&>(janela);
    // Shown first, because the focus walk below skips widgets that are not visible.
    d.show();
    // The next control Tab reaches.
    const auto proximo = [](QWidget* c) {
      // Follows nextInFocusChain until it finds a widget that takes Tab focus and is enabled and
      // visible. The last check expects the walk from cmd_cancelar to come back to tAz.
      do c = c->nextInFocusChain();
      while (!(c->focusPolicy() & Qt::TabFocus) || !c->isEnabled() || !c->isVisible());
      return c;
    };
    EXPECT_EQ(proximo(d.controles().tAz()), d.controles().tSlope());
    EXPECT_EQ(proximo(d.controles().tSlope()), d.cmd_alterar());
    EXPECT_EQ(proximo(d.cmd_alterar()), d.cmd_cancelar());
    EXPECT_EQ(proximo(d.cmd_cancelar()), d.controles().tAz());
    // Escape in a box rejects the dialog, so the file must stay byte-identical.
    QTest::keyClick(d.controles().tAz(), Qt::Key_Escape);
    return d.result();
  };
  w.AlterarParametros();
  EXPECT_EQ(LeArquivo(p.estado.ArquivoClimaPadrao()), antes);

  p.servicos->aoExecutar = [](QDialog& janela) {
    auto& d = dynamic_cast<JanelaParametros&>(janela);
    d.show();
    d.controles().tSlope()->setText("20");
    // Return in the tilt box confirms as cmd_alterar does. In this southern year, 20 is written as
    // -20.
    QTest::keyClick(d.controles().tSlope(), Qt::Key_Return);
    return d.result();
  };
  w.AlterarParametros();
  EXPECT_NE(PrimeiraLinha(p.estado.ArquivoClimaPadrao()).find(ParaLatin1("Inclinação=-20,")), std::string::npos);
}

// An opened file is re-oriented into DadosClima.met only after the user agrees to replace
// the generated year there.
TEST_F(AlterarTeste, PerguntaAntesDeSubstituirOAnoGerado) {
  const auto outro = p.Caminho("natal.met");
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {Q(outro)};
  w.AbrirArquivo();
  const std::string gerado = LeArquivo(p.estado.ArquivoClimaPadrao());
  // The one question is answered No. natal.met stays shown and DadosClima.met is not replaced.
  p.servicos->respostasPerguntas = {false};
  p.servicos->aoExecutar = Responde("30", "0", "cmd_alterar");
  w.AlterarParametros();
  ASSERT_EQ(p.servicos->perguntas.size(), 1u);
  EXPECT_TRUE(p.servicos->perguntas[0].texto.contains("natal.met"));
  EXPECT_TRUE(p.servicos->perguntas[0].texto.contains("Salvar"));
  EXPECT_EQ(LeArquivo(p.estado.ArquivoClimaPadrao()), gerado);
  EXPECT_EQ(p.estado.ArquivoClima, outro.string());

  // The generated year shown is re-oriented without a question.
  ProgramaTeste q;
  Aguaquente v(q.estado, nullptr, q.servicos);
  v.CarregaAno(q.estado.ArquivoClima);
  q.servicos->aoExecutar = Responde("30", "0", "cmd_alterar");
  v.AlterarParametros();
  EXPECT_TRUE(q.servicos->perguntas.empty());
}

}  // namespace
}  // namespace quorvant::ui
