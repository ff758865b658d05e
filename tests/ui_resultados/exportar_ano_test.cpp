// The results window's "Exportar ano": the menu of the save button, the proposed name and
// folder, the humidity of a year just generated, and the errors.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <algorithm>

#include "apoio_resultados.h"
#include "fixtures_medidos.h"
#include "sites/contornos_estados.h"
#include "ui/resultados/aguaquente.h"

namespace quorvant::ui {
namespace {

class ExportarAnoTeste : public ::testing::Test {
 protected:
  ExportarAnoTeste() {
    std::filesystem::create_directories(p.Caminho("dados"));
    std::filesystem::copy_file(std::filesystem::path(QUORVANT_SOURCE_DIR) / "programa" / kArquivoContornos,
                               p.Caminho(std::string(kArquivoContornos)));
  }
  // The value of field `n` (1-based) of line `linha` (0-based) of a file.
  static std::string Campo(const std::string& texto, size_t linha, size_t n) {
    size_t i = 0;
    for (size_t l = 0; l < linha; ++l) i = texto.find('\n', i) + 1;
    for (size_t k = 1; k < n; ++k) i = texto.find(',', i) + 1;
    return texto.substr(i, texto.find_first_of(",\r\n", i) - i);
  }
  ProgramaTeste p;
};

TEST_F(ExportarAnoTeste, MenuDoBotaoSalvarGravaOsTresFormatos) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  auto* salvar = w.findChild<QToolButton*>("cmd_salvar");
  ASSERT_NE(salvar, nullptr);
  ASSERT_NE(salvar->menu(), nullptr);
  EXPECT_EQ(salvar->popupMode(), QToolButton::MenuButtonPopup);
  auto* epw = w.findChild<QAction*>("exportar_epw");
  auto* sam = w.findChild<QAction*>("exportar_sam");
  auto* csv = w.findChild<QAction*>("exportar_csv");
  ASSERT_TRUE(epw && sam && csv);

  const auto pasta = p.Caminho("saidas");
  std::filesystem::create_directories(pasta);
  p.servicos->respostas = {Q(pasta / "a.epw"), Q(pasta / "b.csv"), Q(pasta / "c.csv")};
  epw->trigger();
  sam->trigger();
  csv->trigger();
  ASSERT_EQ(p.servicos->pedidos.size(), 3u);
  // The name of the site, tilt and azimuth; first in the program's folder, then the last one used.
  EXPECT_EQ(p.servicos->pedidos[0].nome, "São Tomé_25_0.epw");
  EXPECT_EQ(p.servicos->pedidos[0].pasta, Q(p.estado.pasta.Caminho("Projeto/DadosClima")));
  EXPECT_EQ(p.servicos->pedidos[1].nome, "São Tomé_25_0_sam.csv");
  EXPECT_EQ(p.servicos->pedidos[1].pasta, Q(pasta));
  EXPECT_EQ(p.servicos->pedidos[2].nome, "São Tomé_25_0.csv");

  const std::string textoEpw = LeArquivo(pasta / "a.epw");
  EXPECT_EQ(textoEpw.substr(0, textoEpw.find("\r\n")),
            "LOCATION,Sao Tome,SP,BRA,Quorvant 2 (ano sintetico),-,-23.50,-46.62,-3.0,0.0");
  EXPECT_EQ(std::count(textoEpw.begin(), textoEpw.end(), '\n'), 8 + 8760);
  // Humidity without the site's normals: modelled from the year's own temperatures, never missing.
  EXPECT_NE(Campo(textoEpw, 8, 9), "999");
  EXPECT_EQ(LeArquivo(pasta / "b.csv").rfind("Source,Location ID,", 0), 0u);
  EXPECT_EQ(LeArquivo(pasta / "c.csv").rfind("inicio,GLO_Wh_m2,", 0), 0u);
  ASSERT_EQ(p.servicos->mensagens.size(), 3u);
  EXPECT_EQ(p.servicos->mensagens[0].titulo, "Exportar ano");
  EXPECT_NE(p.servicos->mensagens[0].texto.indexOf("UTC-3 de SP"), -1) << p.servicos->mensagens[0].texto.toStdString();
}

TEST_F(ExportarAnoTeste, UmidadeDoLocalQuandoOAnoAcabouDeSerGerado) {
  tRad& l = p.estado.LocalidadeAtual;
  l.nome = "São Tomé";
  l.latitude = -2350;
  l.longitude = 4662;
  for (int m = 1; m <= 12; ++m) l.URel(m, static_cast<int16_t>(60 + m));
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  const auto saida = p.Caminho("u.epw");
  p.servicos->respostas = {Q(saida)};
  w.ExportarAno(FormatoAno::Epw);
  const std::string texto = LeArquivo(saida);
  // Hourly humidity modelled around the site's monthly values, within the dictionary's range.
  for (const int linha : {8, 8 + 8759}) {
    const int urel = std::stoi(Campo(texto, linha, 9));
    EXPECT_GE(urel, 0) << linha;
    EXPECT_LE(urel, 100) << linha;
  }

  // Another file opened: its year was not generated for the current site.
  const auto outro = p.Caminho("outro.met");
  ficticio::EscreveArquivo(outro);
  p.servicos->respostas = {Q(outro), Q(saida)};
  w.AbrirArquivo();
  w.ExportarAno(FormatoAno::Epw);
  EXPECT_NE(Campo(LeArquivo(saida), 8, 9), "999");
}

// A site outside every state has no official zone: the window asks it, offering the
// zone of the longitude; cancelled, nothing is written.
TEST_F(ExportarAnoTeste, ForaDoBrasilPedeOFuso) {
  ficticio::EscreveArquivo(p.estado.ArquivoClimaPadrao(), "Alto mar", "-25.5", "40");
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  const auto saida = p.Caminho("mar.epw");
  p.servicos->respostas = {Q(saida), Q(saida)};
  p.servicos->fusos = {std::nullopt, -2};
  w.ExportarAno(FormatoAno::Epw);  // the zone request cancelled
  ASSERT_EQ(p.servicos->pedidosFuso.size(), 1u);
  EXPECT_EQ(p.servicos->pedidosFuso[0].sugerido, -3);  // 40° W
  EXPECT_NE(p.servicos->pedidosFuso[0].texto.indexOf("fora de todos os estados"), -1);
  EXPECT_TRUE(p.servicos->mensagens.empty());
  EXPECT_FALSE(std::filesystem::exists(saida));

  w.ExportarAno(FormatoAno::Epw);
  const std::string epw = LeArquivo(saida);
  // No state and no country outside Brazil; the zone given.
  EXPECT_EQ(epw.substr(0, epw.find("\r\n")), "LOCATION,Alto mar,-,,Quorvant 2 (ano sintetico),-,-25.50,-40.00,-2.0,0.0");
  ASSERT_EQ(p.servicos->mensagens.size(), 1u);
  EXPECT_NE(p.servicos->mensagens[0].texto.indexOf("UTC-2."), -1) << p.servicos->mensagens[0].texto.toStdString();
}

// An opened measured year: the city without "(medido)", which the comments keep, and the
// country of the file when the site is outside Brazil.
TEST_F(ExportarAnoTeste, AnoMedidoDeForaDoBrasil) {
  std::string usa = fixtures::Epw();
  for (auto [campo, valor] : {std::pair<int, const char*>{1, "GREENSBORO"}, {3, "USA"}, {6, "36.10"}, {7, "-79.94"},
                              {8, "-5.0"}})
    usa = fixtures::TrocaCampo(usa, 1, campo, valor);
  const auto arquivo = p.Caminho("greensboro.epw");
  std::ofstream(arquivo, std::ios::binary) << usa;
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  p.servicos->respostas = {Q(arquivo)};
  w.AbrirArquivo();
  ASSERT_FALSE(w.deu_erro());
  const auto saida = p.Caminho("saida.epw");
  p.servicos->respostas = {Q(saida)};
  w.ExportarAno(FormatoAno::Epw);
  EXPECT_TRUE(p.servicos->pedidosFuso.empty());  // the file's own zone
  const std::string epw = LeArquivo(saida);
  EXPECT_EQ(Campo(epw, 0, 2), "GREENSBORO");
  EXPECT_EQ(Campo(epw, 0, 4), "USA");
  EXPECT_EQ(Campo(epw, 0, 5), "Quorvant 2 (ano medido)");
  EXPECT_NE(epw.find("COMMENTS 1,Ano medido do arquivo greensboro.epw"), std::string::npos);
  EXPECT_NE(epw.find("para GREENSBORO (medido); superficie"), std::string::npos)
      << epw.substr(0, 600);
}

TEST_F(ExportarAnoTeste, ErrosEDesistencia) {
  Aguaquente w(p.estado, nullptr, p.servicos);
  w.CarregaAno(p.estado.ArquivoClima);
  w.ExportarAno(FormatoAno::Sam);  // cancelled: no message
  EXPECT_TRUE(p.servicos->mensagens.empty());

  // Nothing loaded.
  std::ofstream(p.estado.ArquivoClimaPadrao()) << "nada";
  Aguaquente vazio(p.estado, nullptr, p.servicos);
  vazio.CarregaAno(p.estado.ArquivoClima);
  const size_t antes = p.servicos->mensagens.size();
  vazio.ExportarAno(FormatoAno::Csv);
  ASSERT_EQ(p.servicos->mensagens.size(), antes + 1);
  EXPECT_EQ(p.servicos->mensagens.back().texto, "Não há ano climático carregado para exportar.");
}

}  // namespace
}  // namespace quorvant::ui
