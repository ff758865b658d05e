// The results window opening measured years: the file and "medido" in the title and the
// header, the year on the chart and the bars, and a malformed file refused with its line
// while the loaded year stays.
#include <gtest/gtest.h>

#include <QLabel>

#include "apoio_resultados.h"
#include "charts/cgraph.h"
#include "core/unidades.h"
#include "fixtures_medidos.h"
#include "generation/leitor_ano_climatico.h"
#include "results/medias_ano.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {
namespace {

QString Rotulo(const Aguaquente& w, const char* nome) { return w.findChild<QLabel*>(nome)->text(); }

std::filesystem::path Grava(const ProgramaTeste& p, const std::string& nome, const std::string& texto) {
  const auto caminho = p.Caminho(nome);
  std::ofstream(caminho, std::ios::binary) << texto;
  return caminho;
}

}  // namespace

TEST(AguaquenteAnoMedido, OpensAnEpwShowingTheFileAndMedido) {
  ProgramaTeste p;
  p.estado.InclinacaoSuperficie = 30 * kGrausParaRad;  // never signed: the year signs it by its latitude
  p.estado.AzimuteSuperficie = 0;
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ASSERT_FALSE(w.deu_erro());
  EXPECT_EQ(w.windowTitle(), "Quorvant 2");

  p.servicos->respostas = {Q(Grava(p, "fazenda.epw", fixtures::Epw()))};
  w.AbrirArquivo();
  ASSERT_FALSE(w.deu_erro()) << (p.servicos->mensagens.empty() ? "" : p.servicos->mensagens.back().texto.toStdString());
  EXPECT_TRUE(p.servicos->mensagens.empty());
  EXPECT_EQ(w.windowTitle(), "Quorvant 2 - fazenda.epw (EPW, medido)");
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "Fazenda Teste (medido) - arquivo fazenda.epw");
  EXPECT_EQ(Rotulo(w, "lbl_latitude"), "-29.62");
  EXPECT_EQ(Rotulo(w, "lbl_longitude"), "50.83");
  EXPECT_EQ(Rotulo(w, "lbl_inclinacao"), "30");  // as typed, whatever the hemisphere
  EXPECT_EQ(w.dados().cabecalho.nome, "Fazenda Teste (medido)");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);

  // The monthly bars carry the file's global.
  const auto barras = MediasDiariasMensais(w.dados(), SerieRadiacao::Global);
  double janeiro = 0;
  for (int i = 0; i < 31 * 24; ++i) janeiro += fixtures::Glo(i);
  EXPECT_NEAR(barras[0], janeiro / 31 / 1000, 1e-9);
  const auto inclinada = MediasDiariasMensais(w.dados(), SerieRadiacao::Inclinada);
  EXPECT_GT(inclinada[5], barras[5]);  // a tilted surface facing north gains in June

  // Back to the generated year: the ordinary title again.
  p.servicos->respostas = {Q(p.estado.ArquivoClimaPadrao())};
  w.AbrirArquivo();
  EXPECT_EQ(w.windowTitle(), "Quorvant 2");
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
}

TEST(AguaquenteAnoMedido, AMalformedFileIsRefusedWithItsLineAndTheYearStays) {
  ProgramaTeste p;
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  ASSERT_FALSE(w.deu_erro());
  const std::vector<double> antes = w.dados().serie_glo;

  p.servicos->respostas = {Q(Grava(p, "curto.epw", fixtures::RemoveLinha(fixtures::Epw(), 8768)))};
  w.AbrirArquivo();
  EXPECT_FALSE(w.deu_erro());
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Erro na leitura dos dados");
  EXPECT_EQ(p.servicos->mensagens[0].texto.toStdString(),
            "Erro no arquivo curto.epw (EPW): O arquivo acaba na linha 8767 com 8759 registros horários: um ano tem "
            "8760 (8784 com o 29 de fevereiro).");
  // Nothing changed: the year shown, its labels and its chart stay.
  EXPECT_EQ(Rotulo(w, "lbl_localidade"), "São Tomé");
  EXPECT_EQ(w.graficogeral()->GraphDataCount(), 1);
  EXPECT_EQ(p.estado.ArquivoClima, p.estado.ArquivoClimaPadrao().string());
  EXPECT_EQ(w.dados().serie_glo, antes);
}

}  // namespace quorvant::ui
