#include "ui/estado_programa.h"

#include <algorithm>

#include "sites/banco_estacoes.h"
#include "sites/estados.h"

namespace quorvant {

Status ContaEstacoes(EstadoPrograma& estado) {
  auto n = ContaEstacoesBanco(CaminhoBancoEstacoes(estado.pasta));
  if (!n) return Falha(n.erro());
  estado.NumEstacoes = *n;
  estado.Estacoes.assign(static_cast<std::size_t>(*n), tRad());
  return Sucesso();
}

Status CarregaEstacoes(EstadoPrograma& estado, const Matrizes& matrizes, InfEstados* estadoAberto) {
  auto lidas = LeEstacoes(CaminhoBancoEstacoes(estado.pasta), matrizes);
  if (!lidas) return Falha(lidas.erro());
  estado.NumEstacoes = static_cast<int16_t>(lidas->size());
  estado.Estacoes = std::move(*lidas);
  if (estadoAberto) estadoAberto->Cidades = estado.NumEstacoes;
  return Sucesso();
}

std::span<const tRad> EstacoesCarregadas(const EstadoPrograma& estado) {
  std::size_t n = std::min<std::size_t>(estado.Estacoes.size(), estado.NumEstacoes > 0 ? estado.NumEstacoes : 0);
  return std::span<const tRad>(estado.Estacoes.data(), n);
}

std::optional<ResultadoGeracao> PreparaConfirma(EstadoPrograma& estado, PedidoGeracao& pedido) {
  estado.RecarregarDados = true;
  if (auto recusa = RecusaPedido(pedido)) return recusa;
  const VariaveisConfirma v = CalculaVariaveis(pedido);
  estado.InclinacaoSuperficie = v.InclinacaoSuperficie;
  estado.AzimuteSuperficie = v.AzimuteSuperficie;
  estado.AlbedoSolo = v.AlbedoSolo;
  estado.NumAnos = v.NumAnos;
  estado.LatitudeLocal = v.LatitudeLocal;
  estado.LongitudeLocal = v.LongitudeLocal;
  pedido.pasta = estado.pasta;
  pedido.extras.inclinacao = estado.SuperficiesInclinacao;
  pedido.extras.azimute = estado.SuperficiesAzimute;
  return std::nullopt;
}

void ConcluiConfirma(EstadoPrograma& estado, const ResultadoGeracao& resultado) {
  estado.FalhaGeracao = !resultado.ok();
  // The results window shows the year just written, even when it showed an opened file.
  if (resultado.ok()) estado.ArquivoClima = estado.ArquivoClimaPadrao().string();
}

ResultadoGeracao ConfirmaGeracao(EstadoPrograma& estado, PedidoGeracao pedido, const ControleGeracao& controle) {
  if (auto recusa = PreparaConfirma(estado, pedido)) return *recusa;
  ResultadoGeracao r = ExecutaGeracao(pedido, controle);
  ConcluiConfirma(estado, r);
  return r;
}

}  // namespace quorvant
