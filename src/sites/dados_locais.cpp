/*
 * Loads the grids and the station list of a program folder. When the full grids are wanted, they
 * are loaded first because LeEstacoes then takes grid values from them. Otherwise LeEstacoes gets
 * only the grid file's path, and any failure returns its message.
 */
#include "sites/dados_locais.h"

#include "sites/banco_estacoes.h"

namespace quorvant {

Resultado<DadosLocais> CarregaDadosLocais(const PastaPrograma& pasta, bool comMatrizes) {
  using R = Resultado<DadosLocais>;
  DadosLocais dados;
  if (comMatrizes) {
    if (Status s = dados.matrizes.CarregaMatrizes(pasta.Caminho(kArquivoMatrizes)); !s) return R::falha(s.erro());
  }
  auto estacoes = comMatrizes ? LeEstacoes(CaminhoBancoEstacoes(pasta), dados.matrizes)
                              : LeEstacoes(CaminhoBancoEstacoes(pasta), pasta.Caminho(kArquivoMatrizes));
  if (!estacoes) return R::falha(estacoes.erro());
  dados.estacoes = std::move(*estacoes);
  return R::ok(std::move(dados));
}

}  // namespace quorvant
