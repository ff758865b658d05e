// The record of a year's models follows the year in the results window: into a saved
// copy, and into the year a change of orientation rewrites from an opened file.
#include <gtest/gtest.h>

#include <QToolButton>

#include "apoio_resultados.h"
#include "generation/modelos_geracao.h"
#include "ui/resultados/aguaquente.h"
#include "ui/resultados/janela_parametros.h"
#include "ui/superficie/controle_superficie.h"

namespace quorvant::ui {
namespace {

const RegistroModelos kRegistro{{ModeloHorario::Autorregressivo, ModeloTemperatura::Persistente}, 42};

TEST(RegistroModelosJanela, ASavedCopyTakesTheRecordAlong) {
  ProgramaTeste p;
  ASSERT_TRUE(GravaRegistroModelos(p.estado.ArquivoClimaPadrao(), kRegistro));
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  const auto destino = p.Caminho("copia.dat");
  p.servicos->respostas = {QString::fromStdString(destino.string())};
  w.SalvarCopia();
  EXPECT_EQ(*LeRegistroModelos(destino), kRegistro);
}

TEST(RegistroModelosJanela, AReorientedOpenedYearKeepsItsRecord) {
  ProgramaTeste p;
  const auto outro = p.Caminho("natal.met");
  ficticio::EscreveArquivo(outro, "Natal", "-5.79", "35.21");
  ASSERT_TRUE(GravaRegistroModelos(outro, kRegistro));
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {QString::fromStdString(outro.string())};
  w.AbrirArquivo();
  p.servicos->aoExecutar = [](QDialog& d) {
    auto& janela = dynamic_cast<JanelaParametros&>(d);
    janela.controles().tSlope()->setText("20");
    janela.findChild<QToolButton*>("cmd_alterar")->click();
    return janela.result();
  };
  w.AlterarParametros();
  EXPECT_TRUE(p.servicos->mensagens.empty());
  EXPECT_EQ(*LeRegistroModelos(p.estado.ArquivoClimaPadrao()), kRegistro);
}

}  // namespace
}  // namespace quorvant::ui
