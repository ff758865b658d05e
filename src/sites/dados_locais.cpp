#include "sites/dados_locais.h"

#include "sites/banco_estacoes.h"

namespace quorvant {

Resultado<DadosLocais> CarregaDadosLocais(const PastaPrograma& pasta) {
  using R = Resultado<DadosLocais>;
  DadosLocais dados;
  if (Status s = dados.matrizes.CarregaMatrizes(pasta.Caminho(kArquivoMatrizes)); !s) return R::falha(s.erro());
  auto estacoes = LeEstacoes(CaminhoBancoEstacoes(pasta), dados.matrizes);
  if (!estacoes) return R::falha(estacoes.erro());
  dados.estacoes = std::move(*estacoes);
  return R::ok(std::move(dados));
}

}  // namespace quorvant
