// The chain over a year: a year made by hand against a hand calculation, the years of a
// file and their P50 and P90, and what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "fv/energia_fv.h"
#include "generation/parametros_geracao.h"

using namespace quorvant;

namespace {

constexpr size_t kHoras = kHorasPorAno;

// Every day the same: at noon 600 Wh/m² of beam at 30° of incidence and 200 of sky
// diffuse on the plane; 30 °C all day.
DadosAnoClimatico AnoDeMeioDia(double escala = 1.0) {
  DadosAnoClimatico d;
  for (size_t i = 0; i < kHoras; ++i) {
    d.serie_temp10[i] = 300;
    if (i % 24 != 12) continue;
    d.serie_glo[i] = 800 * escala;
    d.serie_tiltdir[i] = static_cast<float>(600 * escala);
    d.serie_tiltdif[i] = static_cast<float>(200 * escala);
    d.serie_tiltalb[i] = 0;
    d.serie_cosang[i] = std::cos(30 * std::numbers::pi / 180);
  }
  return d;
}

const std::vector<double> kVento2(kHoras, 2.0);

}  // namespace

TEST(EnergiaFv, AYearByHandAgainstAHandCalculation) {
  // One noon hour, 1 kWp, defaults:
  //   cover at 30°: 0.997887 (n 1.526, K 4/m, L 2 mm), so 600 · 0.997887 + 200 = 798.732 W/m²;
  //   cell: 800 · exp(−3.56 − 0.075 · 2) + 30 + 800/1000 · 3 = 51.982 °C;
  //   DC: 1000 · 0.798732 · (1 − 0.0047 · 26.982) · (1 − 0.140757) = 599.271 W;
  //   inverter: 833.33 W AC, 868.06 W DC nominal, ζ = 0.69036,
  //   η = 0.96/0.9637 · (−0.0162 ζ − 0.0059/ζ + 0.9858) = 0.962361, so 576.715 W;
  // 365 such hours give 210.501 kWh, January's 31 give 17.878.
  const std::vector<DadosAnoClimatico> anos = {AnoDeMeioDia()};
  const auto r = CalculaEnergiaFV(anos, {&kVento2, 1}, OpcoesFV{});
  ASSERT_TRUE(r) << r.erro();
  EXPECT_NEAR(r->anualKwh, 210.501, 210.501 * 0.005);
  EXPECT_NEAR(r->anualKwh, 210.50100013176737, 1e-6);
  EXPECT_NEAR(r->mensalKwh[0], 17.87816713447887, 1e-6);
  EXPECT_NEAR(r->anos[0].horas[12].celulaC, 51.98201861732213, 1e-9);
  // PR: 210.501 kWh against 1 kWp under 292 kWh/m².
  EXPECT_NEAR(r->planoKwhM2, 292, 1e-9);
  EXPECT_NEAR(r->razaoDesempenho, 210.50100013176737 / 292, 1e-9);

  // Energy grows with the size (the inverter grows with it), and clipping holds it at
  // the AC rating: a DC/AC ratio of 3 takes the noon hour to 333.3 W.
  OpcoesFV maior;
  maior.potenciaKwp = 7.5;
  EXPECT_NEAR(CalculaEnergiaFV(anos, {&kVento2, 1}, maior)->anualKwh, 7.5 * 210.50100013176737, 1e-6);
  OpcoesFV cortado;
  cortado.razaoCcCa = 3;
  EXPECT_NEAR(CalculaEnergiaFV(anos, {&kVento2, 1}, cortado)->anos[0].horas[12].caW, 1000.0 / 3, 1e-9);
  // The roof runs hotter and makes less; premium modules lose less to heat.
  OpcoesFV telhado;
  telhado.montagem = MontagemModulo::Telhado;
  EXPECT_LT(CalculaEnergiaFV(anos, {&kVento2, 1}, telhado)->anualKwh, r->anualKwh);
  OpcoesFV premium;
  premium.modulo = TipoModulo::Premium;
  EXPECT_GT(CalculaEnergiaFV(anos, {&kVento2, 1}, premium)->anualKwh, r->anualKwh);
}

TEST(EnergiaFv, TheYearsOfAFileAndTheirP50AndP90) {
  // Five years at 0.9, 1.0, 1.05, 0.95 and 1.1 of the noon year.
  std::vector<DadosAnoClimatico> anos;
  for (double e : {0.9, 1.0, 1.05, 0.95, 1.1}) anos.push_back(AnoDeMeioDia(e));
  const std::vector<std::vector<double>> vento(anos.size(), kVento2);
  ConsumoFV consumo;
  consumo.mensalKwh.fill(130);
  consumo.ligacao = Ligacao::Trifasica;
  const auto r = CalculaEnergiaFV(anos, vento, OpcoesFV{}, consumo);
  ASSERT_TRUE(r) << r.erro();
  ASSERT_EQ(r->NumeroAnos(), 5);
  EXPECT_TRUE(r->PoucosAnos());
  EXPECT_NEAR(*r->pAnual.p50, r->totaisAnuaisKwh[1], 1e-9);  // the median year
  EXPECT_LT(*r->pAnual.p90, *r->pAnual.p50);
  EXPECT_LT(*r->pAnual.p90Normal, *r->pAnual.p50Normal);
  EXPECT_NEAR(r->anualKwh, *r->pAnual.p50Normal, 1e-9);
  EXPECT_LT(*r->pMensal[6].p90, *r->pMensal[6].p50);
  // 30 kWh a month above the minimum: 360 a year.
  ASSERT_TRUE(r->dimensionamento);
  EXPECT_NEAR(r->dimensionamento->kwpP50 * *r->pAnual.p50, 360, 1e-9);
  EXPECT_NEAR(*r->dimensionamento->kwpP90 * *r->pAnual.p90, 360, 1e-9);
  double energia = 0;
  for (const auto& m : r->dimensionamento->balanco) energia += m.energia;
  EXPECT_NEAR(energia, 360, 1e-9);
}

TEST(EnergiaFv, RefusesWhatCannotBeComputed) {
  std::vector<DadosAnoClimatico> anos = {AnoDeMeioDia()};
  const std::span<const std::vector<double>> vento{&kVento2, 1};

  DadosAnoClimatico semTemperatura = AnoDeMeioDia();
  std::fill(semTemperatura.serie_temp10.begin(), semTemperatura.serie_temp10.end(), 0.0f);
  const auto t = CalculaEnergiaFV({&semTemperatura, 1}, vento, OpcoesFV{});
  ASSERT_FALSE(t);
  EXPECT_NE(t.erro().find("não tem temperatura do ar (a coluna Temp*10 é zero em todas as horas)"), std::string::npos);

  DadosAnoClimatico semSuperficie = AnoDeMeioDia();
  std::fill(semSuperficie.serie_tiltdir.begin(), semSuperficie.serie_tiltdir.end(), 0.0f);
  std::fill(semSuperficie.serie_tiltdif.begin(), semSuperficie.serie_tiltdif.end(), 0.0f);
  const auto s = CalculaEnergiaFV({&semSuperficie, 1}, vento, OpcoesFV{});
  ASSERT_FALSE(s);
  EXPECT_NE(s.erro().find("TiltDIR, TiltDIF e TiltAlb"), std::string::npos);

  struct Caso {
    void (*muda)(OpcoesFV&);
    const char* mensagem;
  };
  const Caso casos[] = {
      {[](OpcoesFV& o) { o.potenciaKwp = -1; }, "A potência do sistema deve estar entre 0,01 e 100000 kWp."},
      {[](OpcoesFV& o) { o.potenciaKwp = std::nan(""); }, "A potência do sistema"},
      {[](OpcoesFV& o) { o.perdaTotalPct = 101; }, "As perdas do sistema devem estar entre 0 e 99 %."},
      {[](OpcoesFV& o) { o.perdas.sujeira = -2; }, "Cada perda do sistema deve estar entre 0 e 99 %."},
      {[](OpcoesFV& o) { o.eficienciaInversorPct = 100; }, "A eficiência nominal do inversor"},
      {[](OpcoesFV& o) { o.razaoCcCa = 0; }, "A razão CC/CA deve estar entre 0,5 e 3."},
  };
  for (const Caso& c : casos) {
    OpcoesFV o;
    c.muda(o);
    const auto r = CalculaEnergiaFV(anos, vento, o);
    ASSERT_FALSE(r) << c.mensagem;
    EXPECT_NE(r.erro().find(c.mensagem), std::string::npos) << r.erro();
  }
}
