// The windows' shared state: the station list and Confirm's two halves around the
// generation, without any window.
#include "estado/estado_programa.h"

#include <gtest/gtest.h>

#include "apoio_sites.h"
#include "core/unidades.h"
#include "fixture_geracao.h"
#include "pasta_temporaria.h"
#include "sites/banco_estacoes.h"
#include "sites/estados.h"
#include "sites/matrizes.h"

using namespace quorvant;
namespace fs = std::filesystem;

TEST(EstadoPrograma, StationListFollowsTheDatabase) {
  PastaTemporaria pasta;
  EstadoPrograma estado;
  estado.pasta = PastaPrograma(pasta.caminho());
  const fs::path banco = CaminhoBancoEstacoes(estado.pasta);
  apoio::CriaBanco(banco);
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("X", -100, 4000)));
  ASSERT_TRUE(GravaEstacao(banco, apoio::Estacao("Y", -200, 4100)));

  // Before the first load: as many empty records as there are stations.
  ASSERT_TRUE(ContaEstacoes(estado));
  EXPECT_EQ(estado.NumEstacoes, 2);
  ASSERT_EQ(estado.Estacoes.size(), 2u);
  EXPECT_TRUE(estado.Estacoes[0].nome.empty());

  Matrizes matrizes;
  InfEstados aberto;
  ASSERT_TRUE(CarregaEstacoes(estado, matrizes, &aberto));
  EXPECT_EQ(estado.NumEstacoes, 2);
  EXPECT_EQ(aberto.Cidades, 2);
  ASSERT_EQ(EstacoesCarregadas(estado).size(), 2u);
  EXPECT_EQ(EstacoesCarregadas(estado)[1].nome, "Y");

  // Only records that exist are searched, and no more than NumEstacoes of them.
  estado.NumEstacoes = 5;
  EXPECT_EQ(EstacoesCarregadas(estado).size(), 2u);
  estado.NumEstacoes = 1;
  EXPECT_EQ(EstacoesCarregadas(estado).size(), 1u);
  estado.NumEstacoes = -1;
  EXPECT_TRUE(EstacoesCarregadas(estado).empty());

  // A database that cannot be read changes nothing.
  estado.NumEstacoes = 2;
  fs::remove(banco);
  EXPECT_FALSE(CarregaEstacoes(estado, matrizes, &aberto));
  EXPECT_FALSE(ContaEstacoes(estado));
  EXPECT_EQ(estado.NumEstacoes, 2);
  EXPECT_EQ(aberto.Cidades, 2);
  EXPECT_EQ(estado.Estacoes[0].nome, "X");
}

TEST(EstadoPrograma, ConfirmSetsTheSharedVariablesAndRunsInTheProgramFolder) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  EstadoPrograma estado;
  estado.pasta = PastaPrograma(pasta.caminho());
  estado.SuperficiesInclinacao = {20};
  estado.SuperficiesAzimute = {10};

  PedidoGeracao p;
  p.local = fixture::Local();
  p.superficie = {45, -15};
  p.albedo = 0.25;
  p.semente = 1234;
  ASSERT_FALSE(PreparaConfirma(estado, p));
  EXPECT_EQ(p.pasta.raiz(), estado.pasta.raiz());
  EXPECT_EQ(p.extras.inclinacao, estado.SuperficiesInclinacao);
  EXPECT_EQ(p.extras.azimute, estado.SuperficiesAzimute);

  // The run names the year it wrote; the file the results window shows is its own
  // business.
  estado.ArquivoClima = (pasta.caminho() / "Porto Alegre.met").string();
  const ResultadoGeracao r = ConfirmaGeracao(estado, p);
  ASSERT_TRUE(r.ok()) << r.mensagem;
  EXPECT_EQ(r.arquivo, estado.ArquivoClimaPadrao());
  EXPECT_TRUE(fs::exists(estado.ArquivoClimaPadrao()));
  EXPECT_EQ(estado.ArquivoClima, (pasta.caminho() / "Porto Alegre.met").string());
  // The tilt is kept unsigned, whatever the hemisphere (the engine signs it).
  const VariaveisConfirma v = CalculaVariaveis(p);
  EXPECT_NEAR(v.InclinacaoSuperficie, -45 * kGrausParaRad, 1e-6);
  EXPECT_EQ(estado.InclinacaoSuperficie, -v.InclinacaoSuperficie);
  EXPECT_EQ(estado.AzimuteSuperficie, v.AzimuteSuperficie);
  EXPECT_EQ(estado.AlbedoSolo, 0.25);

  // A refusal changes nothing.
  EstadoPrograma outro;
  outro.pasta = estado.pasta;
  PedidoGeracao sem = p;
  sem.local.Rad(1, 0.0f);
  EXPECT_EQ(ConfirmaGeracao(outro, sem).situacao, SituacaoGeracao::Recusada);
  EXPECT_EQ(outro.InclinacaoSuperficie, 0);
  EXPECT_EQ(outro.AlbedoSolo, 0);
}
