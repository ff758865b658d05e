#pragma once
// Sizing a photovoltaic system for a consumer unit of the Brazilian distributed
// generation, and the unit's monthly balance under net metering (the energy
// compensation system): the energy injected offsets the consumption of the month, what
// is left over becomes a credit used in the months after, and the minimum charge of the
// connection ("custo de disponibilidade") is billed every month anyway, so energy only
// ever offsets the consumption above it.
#include <array>
#include <optional>

namespace quorvant {

// The unit's connection to the grid.
enum class Ligacao { Monofasica, Bifasica, Trifasica };

// The minimum charge of a connection, kWh a month: 30, 50 or 100.
double CustoDisponibilidadeKwh(Ligacao ligacao);

// The consumption of the unit: twelve monthly figures (kWh), January first.
struct ConsumoFV {
  std::array<double, 12> mensalKwh{};
  Ligacao ligacao = Ligacao::Monofasica;
};

// The part of a month's consumption that energy can offset: what lies above the minimum
// charge (none when the month consumes less).
double ConsumoCompensavelKwh(double consumoKwh, Ligacao ligacao);

// One month of the balance, kWh.
struct MesCompensacao {
  double energia = 0;       // injected (the system's energy of the month)
  double consumo = 0;
  double saldo = 0;         // energia − consumo
  double creditoGerado = 0; // energy left over after offsetting the consumption above the minimum
  double creditoUsado = 0;  // credits of earlier months used this month
  double creditos = 0;      // credits at the end of the month
  double faturado = 0;      // billed: the minimum charge plus what neither energy nor credits offset
};

// The twelve months of the first year of operation (no credit before January): each
// month offsets its consumption above the minimum charge with its energy, then with the
// credits of earlier months; energy beyond that becomes credit. The credits of a month
// last five years, longer than the year shown, so none expires here.
std::array<MesCompensacao, 12> BalancoCompensacao(const std::array<double, 12>& energiaKwh, const ConsumoFV& consumo);

// The system size that covers the unit, and its balance.
struct DimensionamentoFV {
  double consumoCompensavelKwh = 0;  // a year's consumption above the minimum charge
  double kwpP50 = 0;                 // the kWp whose P50 annual energy equals it
  std::optional<double> kwpP90;      // the same for the P90 (a file of several years)
  std::array<MesCompensacao, 12> balanco{};  // with kwpP50
};

// `rendimentoP50` and `rendimentoP90`: the P50 and P90 of the annual energy per kWp
// (kWh/kWp, above zero); `mensalPorKwp`: the energy of each month per kWp, which the
// balance scales to the P50 system so that its year's total is the P50 energy.
DimensionamentoFV Dimensiona(double rendimentoP50, std::optional<double> rendimentoP90,
                             const std::array<double, 12>& mensalPorKwp, const ConsumoFV& consumo);

}  // namespace quorvant
