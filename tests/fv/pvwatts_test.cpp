// The steps of the PVWatts chain against pvlib's functions (pvlib.iam.physical,
// pvlib.temperature.sapm_cell, pvlib.pvsystem.pvwatts_dc and pvwatts_losses,
// pvlib.inverter.pvwatts), whose values are written here; and the sizing rules.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fv/compensacao.h"
#include "fv/pvwatts.h"

using namespace quorvant;

namespace {

double CosGraus(double graus) { return std::cos(graus * std::numbers::pi / 180.0); }

}  // namespace

TEST(Pvwatts, EachStepAgreesWithPvlib) {
  const std::pair<double, double> modificadores[] = {
      {0, 1.0},   {30, 0.9978868630200606}, {60, 0.9460029142226126}, {75, 0.7740606749083979},
      {85, 0.40087915031774424}, {89.9, 0.010448711210737314}};
  for (auto [graus, esperado] : modificadores)
    EXPECT_NEAR(ModificadorIncidenciaFisico(CosGraus(graus)), esperado, 1e-9) << graus;
  // A beam from behind the plane does not enter the module.
  EXPECT_EQ(ModificadorIncidenciaFisico(0), 0);
  EXPECT_EQ(ModificadorIncidenciaFisico(-0.3), 0);

  EXPECT_NEAR(TemperaturaCelulaSandia(800, 30, 2, kSandiaRackAberto), 51.98201861732213, 1e-9);
  EXPECT_NEAR(TemperaturaCelulaSandia(800, 30, 2, kSandiaTelhado), 73.97457947103408, 1e-9);
  EXPECT_NEAR(TemperaturaCelulaSandia(0, 18, 5, kSandiaRackAberto), 18, 1e-12);

  EXPECT_NEAR(PotenciaCcPvwatts(800, 55, 5000, -0.0047), 3436.0, 1e-9);
  EXPECT_EQ(PotenciaCcPvwatts(0, 20, 5000, -0.0047), 0);

  EXPECT_NEAR(PerdaTotalPct(PerdasSistema{}), 14.075660688264469, 1e-9);
  EXPECT_EQ(PerdaTotalPct(PerdasSistema{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);

  // A 5 kWp array on an inverter of 5/1.2 kW AC: low power below zero efficiency, the
  // curve, and clipping at the AC rating.
  const double nominalCa = 5000 / 1.2;
  const std::pair<double, double> inversor[] = {{0, 0},
                                                {10, 0},
                                                {500, 464.5687158520978},
                                                {2000, 1923.6483796478847},
                                                {4000, 3843.060883954204},
                                                {4500, nominalCa},
                                                {6000, nominalCa}};
  for (auto [cc, esperado] : inversor) EXPECT_NEAR(PotenciaCaPvwatts(cc, nominalCa, 0.96), esperado, 1e-9) << cc;
}

TEST(Compensacao, SizeCoversTheConsumptionAboveTheMinimumCharge) {
  // 350 kWh a month on a two-phase connection: 300 a month to offset, 3600 a year.
  ConsumoFV consumo;
  consumo.mensalKwh.fill(350);
  consumo.ligacao = Ligacao::Bifasica;
  std::array<double, 12> mensalPorKwp = {150, 140, 135, 120, 110, 100, 105, 120, 130, 140, 145, 155};
  double anual = 0;
  for (double e : mensalPorKwp) anual += e;
  const DimensionamentoFV d = Dimensiona(anual, anual * 0.95, mensalPorKwp, consumo);
  EXPECT_DOUBLE_EQ(d.consumoCompensavelKwh, 3600);
  EXPECT_NEAR(d.kwpP50 * anual, 3600, 1e-9);
  ASSERT_TRUE(d.kwpP90);
  EXPECT_NEAR(*d.kwpP90, d.kwpP50 / 0.95, 1e-9);

  // The year's energy equals the year's consumption above the minimum, and the year
  // starts without credit: what the winter bills above the minimum charge is exactly what
  // the spring's surplus leaves as credit in December.
  double acimaDoMinimo = 0;
  for (const MesCompensacao& m : d.balanco) {
    acimaDoMinimo += m.faturado - 50;
    EXPECT_NEAR(m.saldo, m.energia - m.consumo, 1e-9);
    EXPECT_GE(m.faturado, 50);
  }
  EXPECT_GT(acimaDoMinimo, 0);
  EXPECT_NEAR(d.balanco[11].creditos, acimaDoMinimo, 1e-9);
  // January (150 kWh/kWp) makes more than it offsets; June (100) uses what was left.
  EXPECT_GT(d.balanco[0].creditoGerado, 0);
  EXPECT_DOUBLE_EQ(d.balanco[0].faturado, 50);
  EXPECT_GT(d.balanco[5].creditoUsado, 0);
  EXPECT_GT(d.balanco[5].faturado, 50);
}

TEST(Compensacao, MonthByMonthNetMetering) {
  // Minimum 30 (single phase). Months: a surplus that becomes credit, a shortfall paid
  // from it, a shortfall beyond the credits, a month below the minimum charge.
  ConsumoFV consumo;
  consumo.ligacao = Ligacao::Monofasica;
  consumo.mensalKwh = {100, 200, 300, 20, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::array<double, 12> energia = {150, 130, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto b = BalancoCompensacao(energia, consumo);
  // January: 70 to offset, 150 made: 80 of credit, the minimum billed.
  EXPECT_DOUBLE_EQ(b[0].creditoGerado, 80);
  EXPECT_DOUBLE_EQ(b[0].faturado, 30);
  EXPECT_DOUBLE_EQ(b[0].saldo, 50);
  // February: 170 to offset, 130 made: 40 of the credits.
  EXPECT_DOUBLE_EQ(b[1].creditoUsado, 40);
  EXPECT_DOUBLE_EQ(b[1].creditos, 40);
  EXPECT_DOUBLE_EQ(b[1].faturado, 30);
  // March: 270 to offset, 100 made, 40 of credit: 130 billed above the minimum.
  EXPECT_DOUBLE_EQ(b[2].creditoUsado, 40);
  EXPECT_DOUBLE_EQ(b[2].creditos, 0);
  EXPECT_DOUBLE_EQ(b[2].faturado, 160);
  // April consumes less than the minimum: all 50 become credit, the minimum is billed.
  EXPECT_DOUBLE_EQ(b[3].creditoGerado, 50);
  EXPECT_DOUBLE_EQ(b[3].faturado, 30);
  EXPECT_DOUBLE_EQ(b[11].creditos, 50);

  EXPECT_EQ(CustoDisponibilidadeKwh(Ligacao::Trifasica), 100);
  // Nothing to offset: no system.
  consumo.mensalKwh.fill(25);
  EXPECT_EQ(Dimensiona(1500, std::nullopt, {}, consumo).kwpP50, 0);
}
