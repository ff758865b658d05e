// A station that "importar" makes from a measured file is one of the main window's
// stations: its state's map counts it, and a press on it picks it like any other.
#include "apoio_principal.h"
#include "cli/argumentos.h"
#include "executa_cli.h"
#include "fixtures_medidos.h"
#include "sites/coordenadas_mapa.h"
#include "sites/selecao_mapa.h"

namespace fs = std::filesystem;
using namespace quorvant;
using namespace quorvant::ui;

TEST(PrincipalImportar, AnImportedStationIsPickedOnItsStateMap) {
  apoio::Ambiente ambiente;
  const fs::path epw = ambiente.pasta.raiz() / "fazenda.epw";
  std::ofstream(epw, std::ios::binary) << fixtures::Epw();
  const teste::Saida s = teste::Executa({"importar", "--home", ambiente.pasta.raiz().string(), "--arquivo", epw.string()});
  ASSERT_EQ(s.codigo, cli::kSaidaOk) << s.err;

  Principal janela(ambiente.contexto);
  ASSERT_TRUE(janela.Carrega());
  janela.show();
  // The stations are read when a state opens.
  EscolhaLocal* escolha = apoio::Escolha(&janela);
  const int rs = apoio::IndiceEstado(escolha->estados(), "Rio Grande do Sul");
  apoio::Pressiona(apoio::Filho<MapaPais>(&janela, "pbMapa"), CentroMarcadorEstado(escolha->estados()(rs)), Qt::RightButton);
  ASSERT_EQ(escolha->estados().EstadoAtual, rs);
  EXPECT_EQ(escolha->estados()(rs).Cidades, ambiente.estado.NumEstacoes);

  const auto estacoes = EstacoesCarregadas(ambiente.estado);
  int i = 0;
  for (std::size_t k = 0; k < estacoes.size(); ++k)
    if (estacoes[k].nome == "Fazenda Teste") i = static_cast<int>(k + 1);
  ASSERT_NE(i, 0);
  const tRad importada = estacoes[static_cast<std::size_t>(i - 1)];
  EXPECT_EQ(importada.latitude, -2962);
  EXPECT_EQ(importada.longitude, 5083);
  EXPECT_TRUE(DentroDoEstado(escolha->estados()(rs), importada.latitude, importada.longitude));

  auto* mapa = apoio::Filho<MapaEstado>(&janela, "mapa");
  const PontoMapa ponto = PontoDaPosicao(mapa->vista(), importada.latitude, importada.longitude);
  apoio::Pressiona(mapa, ponto);
  EXPECT_EQ(ambiente.estado.LocalidadeAtual.nome, "Fazenda Teste");
  EXPECT_EQ(escolha->EstacaoDoLocal(), i);
  apoio::Solta(mapa, ponto);
}
