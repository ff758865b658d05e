// The windows' shared state: the station list and Confirm's two halves around the
// generation, without any window.
#include "ui/estado_programa.h"

#include <gtest/gtest.h>

#include "apoio_sites.h"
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

  // Before the first load: as many empty records as the count says (count + 1).
  ASSERT_TRUE(ContaEstacoes(estado));
  EXPECT_EQ(estado.NumEstacoes, 3);
  ASSERT_EQ(estado.Estacoes.size(), 3u);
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
  p.textoInclinacao = "45";
  p.textoAzimute = " -15 ";
  p.textoAlbedo = "25";
  p.semente = 1234;
  ASSERT_FALSE(PreparaConfirma(estado, p));
  EXPECT_EQ(p.pasta.raiz(), estado.pasta.raiz());
  EXPECT_EQ(p.extras.inclinacao, estado.SuperficiesInclinacao);
  EXPECT_EQ(p.extras.azimute, estado.SuperficiesAzimute);

  // The results window showed a year opened from elsewhere; the new year replaces it.
  estado.ArquivoClima = (pasta.caminho() / "Porto Alegre.met").string();
  const ResultadoGeracao r = ConfirmaGeracao(estado, p);
  ASSERT_TRUE(r.ok()) << r.mensagem;
  EXPECT_TRUE(fs::exists(estado.ArquivoClimaPadrao()));
  EXPECT_EQ(estado.ArquivoClima, estado.ArquivoClimaPadrao().string());
  EXPECT_TRUE(estado.RecarregarDados);
  EXPECT_FALSE(estado.FalhaGeracao);
  const VariaveisConfirma v = CalculaVariaveis(p);
  EXPECT_EQ(estado.InclinacaoSuperficie, v.InclinacaoSuperficie);
  EXPECT_EQ(estado.AzimuteSuperficie, v.AzimuteSuperficie);
  EXPECT_EQ(estado.AlbedoSolo, 0.25);
  EXPECT_EQ(estado.NumAnos, 1);
  EXPECT_EQ(estado.LatitudeLocal, v.LatitudeLocal);
  EXPECT_EQ(estado.LongitudeLocal, 5117);

  // A failed run is remembered for the hand-over to the results window, which keeps
  // showing the year it had.
  ResultadoGeracao falha;
  falha.situacao = SituacaoGeracao::Erro;
  estado.ArquivoClima = (pasta.caminho() / "Porto Alegre.met").string();
  ConcluiConfirma(estado, falha);
  EXPECT_TRUE(estado.FalhaGeracao);
  EXPECT_EQ(estado.ArquivoClima, (pasta.caminho() / "Porto Alegre.met").string());

  // A refusal changes only RecarregarDados.
  EstadoPrograma outro;
  outro.pasta = estado.pasta;
  PedidoGeracao sem = p;
  sem.local.Rad(1, 0.0f);
  EXPECT_EQ(ConfirmaGeracao(outro, sem).situacao, SituacaoGeracao::Recusada);
  EXPECT_TRUE(outro.RecarregarDados);
  EXPECT_EQ(outro.NumAnos, 0);
  EXPECT_EQ(outro.InclinacaoSuperficie, 0);
  EXPECT_FALSE(outro.FalhaGeracao);
}
