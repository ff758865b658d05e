#include "estado/estado_programa.h"

#include <algorithm>

#include "core/unidades.h"
#include "sites/banco_estacoes.h"
#include "sites/estados.h"

namespace quorvant {

Status ContaEstacoes(EstadoPrograma& estado) {
  auto n = ContaEstacoesBanco(CaminhoBancoEstacoes(estado.pasta));
  if (!n) return Falha(n.erro());
  const int16_t conta = *n > 0 ? static_cast<int16_t>(*n - 1) : int16_t{0};
  estado.NumEstacoes = conta;
  estado.Estacoes.assign(static_cast<std::size_t>(conta), tRad());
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
  if (auto recusa = RecusaPedido(pedido)) return recusa;
  const VariaveisConfirma v = CalculaVariaveis(pedido);
  estado.InclinacaoSuperficie = static_cast<float>(pedido.superficie.inclinacaoGraus) * kGrausParaRad;
  estado.AzimuteSuperficie = v.AzimuteSuperficie;
  estado.AlbedoSolo = v.AlbedoSolo;
  pedido.pasta = estado.pasta;
  pedido.extras.inclinacao = estado.SuperficiesInclinacao;
  pedido.extras.azimute = estado.SuperficiesAzimute;
  return std::nullopt;
}

ResultadoGeracao ConfirmaGeracao(EstadoPrograma& estado, PedidoGeracao pedido, const ControleGeracao& controle) {
  if (auto recusa = PreparaConfirma(estado, pedido)) return *recusa;
  return ExecutaGeracao(pedido, controle);
}

}  // namespace quorvant
