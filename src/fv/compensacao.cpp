/*
 * Computes the monthly net-metering balance and the system size for a consumption. The
 * connection's minimum charge bounds what energy may offset. BalancoCompensacao carries credits
 * from month to month, starting at zero. Dimensiona divides the year's offsettable consumption by
 * the yield per kWp, then runs the balance on the months scaled to that size.
 */
#include "fv/compensacao.h"

#include <algorithm>

namespace quorvant {

double CustoDisponibilidadeKwh(Ligacao ligacao) {
  switch (ligacao) {
    case Ligacao::Monofasica: return 30;
    case Ligacao::Bifasica: return 50;
    case Ligacao::Trifasica: return 100;
  }
  // A value outside the three enumerators falls back to the single-phase charge.
  return 30;
}

double ConsumoCompensavelKwh(double consumoKwh, Ligacao ligacao) {
  return std::max(consumoKwh - CustoDisponibilidadeKwh(ligacao), 0.0);
}

std::array<MesCompensacao, 12> BalancoCompensacao(const std::array<double, 12>& energiaKwh, const ConsumoFV& consumo) {
  std::array<MesCompensacao, 12> meses{};
  const double minimo = CustoDisponibilidadeKwh(consumo.ligacao);
  double creditos = 0;
  for (size_t m = 0; m < 12; ++m) {
    MesCompensacao& x = meses[m];
    x.energia = energiaKwh[m];
    x.consumo = consumo.mensalKwh[m];
    x.saldo = x.energia - x.consumo;
    const double compensavel = ConsumoCompensavelKwh(x.consumo, consumo.ligacao);
    // Single-phase example with 250 kWh consumed and 150 kWh injected: 220 kWh is offsettable and
    // 70 kWh is missing, so no credit is made; with 100 kWh of credits, 70 kWh are used and 30 kWh
    // is billed.
    const double faltante = std::max(compensavel - x.energia, 0.0);
    x.creditoGerado = std::max(x.energia - compensavel, 0.0);
    x.creditoUsado = std::min(creditos, faltante);
    creditos += x.creditoGerado - x.creditoUsado;
    x.creditos = creditos;
    // The minimum charge is billed even when the month consumes less.
    x.faturado = minimo + (faltante - x.creditoUsado);
  }
  return meses;
}

DimensionamentoFV Dimensiona(double rendimentoP50, std::optional<double> rendimentoP90,
                             const std::array<double, 12>& mensalPorKwp, const ConsumoFV& consumo) {
  DimensionamentoFV d;
  for (double c : consumo.mensalKwh) d.consumoCompensavelKwh += ConsumoCompensavelKwh(c, consumo.ligacao);
  if (rendimentoP50 > 0) d.kwpP50 = d.consumoCompensavelKwh / rendimentoP50;
  if (rendimentoP90 && *rendimentoP90 > 0) d.kwpP90 = d.consumoCompensavelKwh / *rendimentoP90;
  double anualPorKwp = 0;
  for (double e : mensalPorKwp) anualPorKwp += e;
  // Months summing 1400 kWh/kWp with a P50 of 1330 give 0.95, so the scaled months total the P50
  // yield times kwpP50.
  const double escala = anualPorKwp > 0 ? rendimentoP50 / anualPorKwp : 0.0;
  std::array<double, 12> energia{};
  for (size_t m = 0; m < 12; ++m) energia[m] = mensalPorKwp[m] * escala * d.kwpP50;
  d.balanco = BalancoCompensacao(energia, consumo);
  return d;
}

}  // namespace quorvant
