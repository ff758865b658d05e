// The clear-sky daily model option: the site's clear sky bounds the daily clearness the
// Markov chain draws and every hour's clearness, and the months still hold their inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calendario.h"
#include "fixture_geracao.h"
#include "generation/gerador.h"
#include "generation/teto_ceu_claro.h"
#include "pasta_temporaria.h"
#include "results/qualidade_ano.h"
#include "results/registros_clima.h"
#include "solar/ceu_claro.h"
#include "solar/geometria.h"

using namespace quorvant;

TEST(CeuClaro, PublishedFiguresAndTheirDirections) {
  // Precipitable water (Gueymard 1994): about 1 cm in a cool dry month, about 5 cm in a
  // humid equatorial one.
  EXPECT_NEAR(AguaPrecipitavel(10, 50), 1.02, 0.05);
  EXPECT_NEAR(AguaPrecipitavel(28, 82), 4.9, 0.3);
  // Ineichen-Perez at sea level, sun overhead, TL 3: 0.868·exp(-0.0387·3)·exp(0.01).
  EXPECT_NEAR(IndiceCeuClaro(1.0, 0, 3.0), 0.7807, 0.0005);
  EXPECT_EQ(IndiceCeuClaro(0.0, 0, 3.0), 0.0);
  // More water or aerosol, more turbidity; a turbid sky, a higher sun and a higher site
  // change the clear sky the way they should.
  EXPECT_GT(TurbidezLinke(0, 5.0), TurbidezLinke(0, 1.0));
  EXPECT_GT(TurbidezLinke(0, 2.0, 0.3), TurbidezLinke(0, 2.0, 0.05));
  EXPECT_LT(IndiceCeuClaro(0.9, 0, 5.0), IndiceCeuClaro(0.9, 0, 3.0));
  EXPECT_LT(IndiceCeuClaro(0.3, 0, 3.0), IndiceCeuClaro(0.9, 0, 3.0));
  EXPECT_GT(IndiceCeuClaro(0.9, 1500, 3.0), IndiceCeuClaro(0.9, 0, 3.0));
  // The daily clear-sky clearness of a tropical day sits well below the Markov
  // library's ceiling of 0.85.
  const double kd = KtDiarioCeuClaro(80, 0.0f, 0, TurbidezLinke(0, AguaPrecipitavel(26, 80)));
  EXPECT_GT(kd, 0.68);
  EXPECT_LT(kd, 0.78);
  // A polar night has no clear sky to give.
  EXPECT_EQ(KtDiarioCeuClaro(172, -1.45f, 0, 3.0), 0.0);
}

TEST(CeuClaro, TheHourlyBoundKeepsTheDaysTotal) {
  const CeuClaroLocal ceu = CeuClaroDoLocal(0, MensaisSimples{25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25, 25},
                                            std::array<double, 12>{});
  const float latitude = -0.4f;
  std::vector<int16_t> kt(48, 0);
  for (int h = 7; h <= 16; ++h) kt[h] = kt[24 + h] = 500;
  kt[12] = 1000;  // one hour far above any clear sky
  kt[24 + 12] = 990;
  auto total = [&](const std::vector<int16_t>& k, int dia) {
    double s = 0;
    for (int h = 0; h < 24; ++h) {
      double i0 = 0;
      KtHorarioCeuClaro(static_cast<int16_t>(dia + 1), h, latitude, 0, ceu.linke[0], &i0);
      s += k[dia * 24 + h] * i0;
    }
    return s;
  };
  const double antes0 = total(kt, 0), antes1 = total(kt, 1);
  LimitaKtHorario(kt, latitude, ceu);
  for (int d = 0; d < 2; ++d) {
    for (int h = 0; h < 24; ++h) {
      const double kc = KtHorarioCeuClaro(static_cast<int16_t>(d + 1), h, latitude, 0, ceu.linke[0]);
      EXPECT_LE(kt[d * 24 + h], 1000.0 * kc * (1 + kMargemRealceNuvens) + 0.5) << d << " " << h;
    }
  }
  EXPECT_LT(kt[12], 900);
  EXPECT_NEAR(total(kt, 0), antes0, 0.003 * antes0);
  EXPECT_NEAR(total(kt, 1), antes1, 0.003 * antes1);
}

TEST(ModeloDiarioCeuClaro, TheSitesClearSkyBoundsDaysAndHoursWhereTheChainDoesNot) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  tRad local = fixture::Local();
  local.normais.altitudeM = 10;
  MensaisSimples tmed{};
  std::array<double, 12> urel{};
  for (int m = 1; m <= 12; ++m) {
    tmed[m - 1] = local.TMed(m);
    urel[m - 1] = local.URel(m);
  }
  const float latitude = static_cast<float>(local.latitude / 100.0 * 3.14159265358979 / 180.0);
  const CeuClaroLocal ceu = CeuClaroDoLocal(10, tmed, urel);
  const std::array<float, 13> teto = TetoKtDiario(ceu, latitude);

  struct Quebras {
    long dias = 0, horas = 0;
  };
  auto gera = [&](OpcoesModelo modelos) {
    PedidoGeracao p;
    p.local = local;
    p.pasta = PastaPrograma(pasta.caminho());
    p.semente = 5;
    p.anos = 3;
    p.modelos = modelos;
    const ResultadoGeracao r = ExecutaGeracao(p);
    EXPECT_TRUE(r.ok()) << r.mensagem;
    auto reg = LeRegistrosClima(r.arquivo);
    EXPECT_TRUE(reg) << reg.erro();
    Quebras q;
    for (size_t d = 0; d < reg->Horas() / 24; ++d) {
      const int n = static_cast<int>(d % 365);
      const int mes = MesEDiaDoAno(n).mes;
      double g = 0, e = 0;
      for (int h = 0; h < 24; ++h) {
        const size_t i = d * 24 + static_cast<size_t>(h);
        g += reg->glo[i];
        e += reg->etrh[i];
        if (reg->etrh[i] < 200) continue;
        const double kc = KtHorarioCeuClaro(static_cast<int16_t>(n + 1), h, latitude, 10, ceu.linke[mes - 1]);
        if (reg->glo[i] > reg->etrh[i] * kc * (1 + kMargemRealceNuvens) * 1.01 + 1) ++q.horas;
      }
      if (g / e > teto[mes] / 1000.0 + 0.01) ++q.dias;
    }
    auto avaliado = AvaliaAno(*reg);
    EXPECT_TRUE(avaliado) << avaliado.erro();
    return std::pair{q, *avaliado};
  };

  // The chain as designed passes the site's clear sky on days and hours alike.
  const auto [padrao, qPadrao] = gera({});
  EXPECT_GT(padrao.dias, 10);
  EXPECT_GT(padrao.horas, 100);
  for (const ModeloHorario horario : {ModeloHorario::Padrao, ModeloHorario::Autorregressivo}) {
    OpcoesModelo m;
    m.horario = horario;
    m.diario = ModeloDiario::CeuClaro;
    const auto [quebras, q] = gera(m);
    EXPECT_EQ(quebras.dias, 0) << NomeModelo(horario);
    EXPECT_EQ(quebras.horas, 0) << NomeModelo(horario);
    EXPECT_LT(q.maiorGlo, qPadrao.maiorGlo) << NomeModelo(horario);
    EXPECT_LT(q.ktP99, qPadrao.ktP99) << NomeModelo(horario);
    for (int mes = 1; mes <= 12; ++mes)
      EXPECT_NEAR(q.meses[mes - 1].glo, local.Rad(mes), 0.015 * local.Rad(mes)) << NomeModelo(horario) << " " << mes;
    EXPECT_EQ(q.gloAcimaEtrh + q.ktAcimaDeUm + q.difAcimaGlo + q.somaComponentes, 0);
  }
}

// The climate daily model: a humid tropical month gets a ceiling near 0.70 and a dry
// semi-arid one a floor well above the matrices' own; never above the clear sky.
TEST(ModeloDiarioClima, TheLimitsFollowTheSitesHumidity) {
  MensaisSimples rad{}, tmed{};
  std::array<double, 12> umido{}, seco{};
  rad.fill(4.6f);
  tmed.fill(27.0f);
  umido.fill(85);
  seco.fill(50);
  const float latitude = static_cast<float>(-3.0 * 3.14159265358979 / 180.0);
  const auto limitesUmido = LimitesKtDiarioClima(CeuClaroDoLocal(50, tmed, umido), latitude, rad, tmed, umido);
  const auto limitesSeco = LimitesKtDiarioClima(CeuClaroDoLocal(50, tmed, seco), latitude, rad, tmed, seco);
  const auto tetoCeu = TetoKtDiario(CeuClaroDoLocal(50, tmed, umido), latitude);
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    EXPECT_LT(limitesUmido.teto[m], 730);
    EXPECT_LE(limitesUmido.teto[m], tetoCeu[m]);
    EXPECT_GT(limitesSeco.piso[m], 140);
    EXPECT_GT(limitesSeco.piso[m], limitesUmido.piso[m]);
    EXPECT_LT(limitesSeco.piso[m], limitesSeco.teto[m]);
  }
}

// A generated humid year under the climate model: almost no day above Kt 0.70 (humid
// stations measure 0.0–0.3 %, the model is asked for within 3 points), no hour with the
// sun up all through it at 0, and the months keep their irradiation.
TEST(ModeloDiarioClima, AHumidYearHasNoVeryClearDayAndNoDarkSunlitHour) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  tRad local = fixture::Local();
  local.latitude = -300;
  for (int m = 1; m <= 12; ++m) {
    local.Rad(m, 4.6f);
    local.TMed(m, 27);
    local.TMax(m, 31);
    local.TMin(m, 23);
    local.URel(m, 85);
  }
  for (const ModeloHorario horario : {ModeloHorario::Padrao, ModeloHorario::Autorregressivo}) {
    PedidoGeracao p;
    p.local = local;
    p.pasta = PastaPrograma(pasta.caminho());
    p.semente = 3;
    p.anos = 2;
    p.modelos.diario = ModeloDiario::Clima;
    p.modelos.horario = horario;
    const ResultadoGeracao r = ExecutaGeracao(p);
    ASSERT_TRUE(r.ok()) << r.mensagem;
    auto reg = LeRegistrosClima(r.arquivo);
    ASSERT_TRUE(reg) << reg.erro();
    long claros = 0, escuras = 0;
    const float latitude = static_cast<float>(-3.0 * 3.14159265358979 / 180.0);
    for (size_t d = 0; d < reg->Horas() / 24; ++d) {
      double g = 0, e = 0;
      const int n = static_cast<int>(d % 365) + 1;
      const double delta = Declinacao(AnguloDiario(static_cast<int16_t>(n)));
      for (int h = 0; h < 24; ++h) {
        const size_t i = d * 24 + static_cast<size_t>(h);
        g += reg->glo[i];
        e += reg->etrh[i];
        const bool pleno = CosZenital(delta, latitude, AnguloHorario(static_cast<float>(h))) > 0 &&
                           CosZenital(delta, latitude, AnguloHorario(static_cast<float>(h + 1))) > 0;
        if (pleno && reg->glo[i] <= 0) ++escuras;
      }
      if (g / e > 0.70) ++claros;
    }
    EXPECT_LT(claros, 3 * reg->Horas() / 24 / 100) << NomeModelo(horario);  // under 3 % of the days
    EXPECT_EQ(escuras, 0) << NomeModelo(horario);
    auto avaliado = AvaliaAno(*reg);
    ASSERT_TRUE(avaliado) << avaliado.erro();
    for (int mes = 1; mes <= 12; ++mes) EXPECT_NEAR(avaliado->meses[mes - 1].glo, 4.6, 0.015 * 4.6) << mes;
  }
}
