// The hourly humidity, wind, pressure, sky and rain of a year, and the record of the
// normals kept beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "fixture_geracao.h"
#include "generation/clima_complementar.h"
#include "generation/gerador.h"
#include "generation/normais_ano.h"
#include "pasta_temporaria.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A tropical year: temperature 22..32 °C through the day, a warmer summer, clear and
// cloudy days in turn.
std::vector<HoraEntradaClima> Ano(int anos = 1) {
  std::vector<HoraEntradaClima> h;
  for (int a = 0; a < anos; ++a)
    for (int mes = 1, dia = 0; mes <= 12; ++mes)
      for (int d = 0; d < kDiasMes[mes - 1]; ++d, ++dia)
        for (int hora = 0; hora < 24; ++hora) {
          const double sol = std::max(0.0, std::sin(std::numbers::pi * (hora - 6 + 0.5) / 12.0));
          const double kt = 0.25 + 0.5 * ((dia * 7) % 10) / 10.0;
          const double t = 27 + 2 * std::cos(2 * std::numbers::pi * dia / 365.0) - 5 * std::cos(2 * std::numbers::pi * (hora - 3) / 24.0);
          h.push_back({mes, t, 1200 * sol * kt, 1200 * sol});
        }
  return h;
}

NormaisDoAno Completas() {
  NormaisDoAno n;
  for (size_t m = 0; m < 12; ++m) {
    n.normais.tOrvalhoC[m] = 18 + static_cast<double>(m % 3);
    n.normais.ventoMs[m] = 2 + 0.2 * static_cast<double>(m);
    n.normais.direcaoVentoGraus[m] = 350;
    n.normais.pressaoNivelMarHpa[m] = 1012;
    n.normais.nebulosidadeDecimos[m] = 4 + 0.3 * static_cast<double>(m);
    n.normais.precipitacaoMm[m] = m == 7 ? 0 : 30.0 * static_cast<double>(m + 1);
    n.umidadePct[m] = 70;
  }
  n.normais.altitudeM = 376;
  n.normais.codigoOmm = "82983";
  return n;
}

double Media(const std::vector<HoraClimaComplementar>& v, const std::vector<HoraEntradaClima>& h, int mes,
             double HoraClimaComplementar::*campo) {
  double s = 0;
  int n = 0;
  for (size_t i = 0; i < v.size(); ++i)
    if (h[i].mes == mes) s += v[i].*campo, ++n;
  return s / n;
}

}  // namespace

TEST(ClimaComplementar, EveryHourIsPhysicalAndTheMonthsKeepTheirNormals) {
  const auto horas = Ano();
  const NormaisDoAno vazias;
  NormaisDoAno soUmidade;
  soUmidade.umidadePct.fill(65);
  for (const NormaisDoAno* normais : std::initializer_list<const NormaisDoAno*>{&vazias, &soUmidade}) {
    SCOPED_TRACE(normais == &vazias ? "sem normais" : "so umidade");
    const auto c = ClimaComplementar(horas, *normais, 7);
    ASSERT_EQ(c.size(), horas.size());
    for (size_t i = 0; i < c.size(); ++i) {
      ASSERT_LE(c[i].orvalhoC, horas[i].temperatura) << i;
      ASSERT_GE(c[i].umidadePct, 0) << i;
      ASSERT_LE(c[i].umidadePct, 100) << i;
      ASSERT_GE(c[i].ventoMs, 0) << i;
      ASSERT_LE(c[i].ventoMs, 40) << i;
      ASSERT_GE(c[i].direcaoGraus, 0) << i;
      ASSERT_LT(c[i].direcaoGraus, 360) << i;
      ASSERT_GE(c[i].coberturaOpaca, 0) << i;
      ASSERT_LE(c[i].coberturaOpaca, c[i].coberturaTotal) << i;
      ASSERT_LE(c[i].coberturaTotal, 10) << i;
      ASSERT_GT(c[i].infravermelhoWhm2, 250) << i;
      ASSERT_TRUE(std::isnan(c[i].precipitacaoMm)) << i;  // no rain normal
    }
    // The stated fallbacks: a Brazilian mean wind, the standard atmosphere at sea level.
    EXPECT_NEAR(Media(c, horas, 3, &HoraClimaComplementar::ventoMs), kVentoMedioPadraoMs, 1e-3);  // months joined by lines: their means to 1 mm/s
    EXPECT_NEAR(Media(c, horas, 3, &HoraClimaComplementar::pressaoPa), 101325, 150);
  }
  // Humidity alone: the month's mean humidity is kept.
  const auto c = ClimaComplementar(horas, soUmidade, 7);
  for (int mes = 1; mes <= 12; ++mes) EXPECT_NEAR(Media(c, horas, mes, &HoraClimaComplementar::umidadePct), 65, 0.1) << mes;
}

TEST(ClimaComplementar, FullNormalsAreFollowedMonthByMonth) {
  const auto horas = Ano(2);
  const NormaisDoAno n = Completas();
  const auto c = ClimaComplementar(horas, n, 11);
  // The second year's months, as the first's.
  const std::vector<HoraEntradaClima> segunda(horas.begin() + 8760, horas.end());
  const std::vector<HoraClimaComplementar> c2(c.begin() + 8760, c.end());
  for (int mes = 1; mes <= 12; ++mes) {
    const size_t m = static_cast<size_t>(mes - 1);
    SCOPED_TRACE(mes);
    EXPECT_NEAR(Media(c2, segunda, mes, &HoraClimaComplementar::orvalhoC), n.normais.tOrvalhoC[m], 0.01);
    EXPECT_NEAR(Media(c2, segunda, mes, &HoraClimaComplementar::ventoMs), n.normais.ventoMs[m], 1e-3);
    EXPECT_NEAR(Media(c2, segunda, mes, &HoraClimaComplementar::pressaoPa),
                100 * PressaoNaEstacaoHpa(1012, 376), 1);
    double cobertura = 0, chuva = 0;
    int horasMes = 0;
    for (size_t i = 0; i < c2.size(); ++i)
      if (segunda[i].mes == mes) cobertura += c2[i].coberturaTotal, chuva += c2[i].precipitacaoMm, ++horasMes;
    EXPECT_NEAR(cobertura / horasMes, n.normais.nebulosidadeDecimos[m], 0.35);  // whole tenths
    EXPECT_NEAR(chuva, n.normais.precipitacaoMm[m], 1e-6);
  }
  // Wind turns around the resultant direction (350°) across north.
  double x = 0, y = 0;
  for (const auto& h : c) x += std::sin(h.direcaoGraus * std::numbers::pi / 180), y += std::cos(h.direcaoGraus * std::numbers::pi / 180);
  EXPECT_NEAR(std::fmod(std::atan2(x, y) * 180 / std::numbers::pi + 360, 360), 350, 3);
  // Stronger by day (the stations' peak near midday) than at night.
  double dia = 0, noite = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    if (i % 24 == 11) dia += c[i].ventoMs;
    if (i % 24 == 23) noite += c[i].ventoMs;
  }
  EXPECT_GT(dia, 1.3 * noite);
}

TEST(ClimaComplementar, TheSameYearAndSeedGiveTheSameHours) {
  const auto horas = Ano();
  const auto a = ClimaComplementar(horas, Completas(), SementeClima(horas, 5));
  const auto b = ClimaComplementar(horas, Completas(), SementeClima(horas, 5));
  const auto c = ClimaComplementar(horas, Completas(), SementeClima(horas, 6));
  ASSERT_EQ(a.size(), b.size());
  bool diferente = false;
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].orvalhoC, b[i].orvalhoC);
    ASSERT_EQ(a[i].ventoMs, b[i].ventoMs);
    diferente = diferente || a[i].ventoMs != c[i].ventoMs;
  }
  EXPECT_TRUE(diferente);
}

TEST(ClimaComplementar, PublishedFormulas) {
  // Standard atmosphere: 968.9 hPa at 376 m; Magnus: 100 % at the dew point.
  EXPECT_NEAR(PressaoNaEstacaoHpa(1013.25, 376), 968.9, 0.1);
  EXPECT_NEAR(PressaoNaEstacaoHpa(1013.25, 0), 1013.25, 1e-9);
  EXPECT_NEAR(PressaoSaturacaoHpa(20), 23.33, 0.01);
  EXPECT_NEAR(OrvalhoDaPressaoVapor(PressaoSaturacaoHpa(12.3)), 12.3, 1e-9);
  EXPECT_DOUBLE_EQ(UmidadeDoOrvalho(25, 25), 100);
  EXPECT_DOUBLE_EQ(UmidadeDoOrvalho(25, 30), 100);  // a dew point above the dry bulb is saturation
  // Clark & Allen: 0.787 for a clear sky at a dew point of 273 K, more with cloud.
  EXPECT_NEAR(EmissividadeCeu(-0.15, 0), 0.787, 1e-9);
  EXPECT_NEAR(EmissividadeCeu(-0.15, 10), 0.787 * (1 + 0.224 - 0.35 + 0.28), 1e-9);
  EXPECT_NEAR(InfravermelhoHorizontal(20, 15, 0), (0.787 + 0.764 * std::log(288.15 / 273)) * 5.6697e-8 * std::pow(293.15, 4), 1e-9);
  // Kasten & Czeplak: clear at the clear-sky index, overcast at zero.
  EXPECT_DOUBLE_EQ(CoberturaDoKt(0.8), 0);
  EXPECT_DOUBLE_EQ(CoberturaDoKt(0.0), 10);
  EXPECT_NEAR(CoberturaDoKt(0.75 * (1 - 0.75 * std::pow(0.5, 3.4))), 5, 1e-9);
}

TEST(ClimaComplementar, GroundTemperaturesFollowTheYearDampedAndLate) {
  std::array<double, 12> ar{};
  for (size_t m = 0; m < 12; ++m) ar[m] = 20 + 6 * std::cos(2 * std::numbers::pi * (static_cast<double>(m) - 0.5) / 12);
  const auto solo = TemperaturasDoSolo(ar);
  double amplitudeAnterior = 1e9;
  for (size_t p = 0; p < 3; ++p) {
    double soma = 0, lo = 1e9, hi = -1e9;
    for (double t : solo[p]) soma += t, lo = std::min(lo, t), hi = std::max(hi, t);
    EXPECT_NEAR(soma / 12, 20, 0.2) << p;
    EXPECT_LT(hi - lo, amplitudeAnterior) << p;
    amplitudeAnterior = hi - lo;
  }
  // At 4 m the coldest month comes months after the air's (July).
  const auto frio = std::min_element(solo[2].begin(), solo[2].end()) - solo[2].begin();
  EXPECT_GE(frio, 8);
  std::array<double, 12> constante;
  constante.fill(25);
  for (const auto& p : TemperaturasDoSolo(constante))
    for (double t : p) EXPECT_DOUBLE_EQ(t, 25);
}

TEST(NormaisAno, TheRecordFollowsItsYearOnly) {
  PastaTemporaria pasta;
  const fs::path ano = pasta.caminho() / "Ano.met", copia = pasta.caminho() / "Copia.met";
  fixture::Escreve(ano, "um ano");
  fixture::Escreve(copia, "um ano");
  NormaisDoAno n = Completas();
  n.normais.ventoMs[4] = NormaisMensais::kSemValor;  // unknown months stay unknown
  ASSERT_TRUE(GravaNormaisAno(ano, n));
  EXPECT_TRUE(fs::exists(pasta.caminho() / "Ano.normais"));
  const auto lido = LeNormaisAno(ano);
  ASSERT_TRUE(lido);
  EXPECT_EQ(*lido, n);
  ASSERT_TRUE(CopiaNormaisAno(ano, copia));
  EXPECT_EQ(LeNormaisAno(copia), n);

  // A changed year no longer has these normals; an empty set removes the record.
  fixture::Escreve(ano, "outro ano");
  EXPECT_FALSE(LeNormaisAno(ano));
  ASSERT_TRUE(GravaNormaisAno(copia, {}));
  EXPECT_FALSE(fs::exists(pasta.caminho() / "Copia.normais"));
  // A damaged record gives nothing.
  fixture::Escreve(pasta.caminho() / "Ano.normais", "vento=1;2\r\nano=x\r\n");
  EXPECT_FALSE(LeNormaisAno(ano));
}

TEST(NormaisAno, AGeneratedYearRecordsTheNormalsOfItsSite) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  PedidoGeracao p;
  p.local = fixture::Local();
  p.local.normais = Completas().normais;
  p.pasta = PastaPrograma(pasta.caminho());
  p.semente = 3;
  ASSERT_TRUE(ExecutaGeracao(p).ok());
  const auto lido = LeNormaisAno(pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met");
  ASSERT_TRUE(lido);
  EXPECT_EQ(*lido, NormaisDoLocal(p.local));
  EXPECT_EQ(lido->normais.codigoOmm, "82983");
  EXPECT_DOUBLE_EQ(lido->umidadePct[0], p.local.URel(1));
}

// With the synoptic-hour humidities and the clock of the hours, each month's mean
// humidity at 12, 18 and 24 UTC is the normal's; nothing jumps at a month join; the wind
// of a calm site has many calms, that of a windy site few; the pressure of the south
// varies more from day to day than the equator's.
TEST(ClimaComplementar, SynopticHumidityCalmsPressureAndNoJumps) {
  const auto horas = Ano(2);
  NormaisDoAno n = Completas();
  for (size_t m = 0; m < 12; ++m) {
    n.normais.umidade12UtcPct[m] = 88;
    n.normais.umidade18UtcPct[m] = 55 + static_cast<double>(m);
    n.normais.umidade24UtcPct[m] = 75;
  }
  const LocalClima local{-30.0, -3.0};
  const auto c = ClimaComplementar(horas, n, 4, local);
  // 12, 18 and 24 UTC are 9, 15 and 21 h: the instant between hours 8 and 9, 14 and 15, 20 and 21.
  for (int mes = 1; mes <= 12; ++mes) {
    double soma[3] = {0, 0, 0};
    int conta = 0;
    for (size_t i = 8760; i < horas.size(); i += 24)
      if (horas[i].mes == mes) {
        for (int k = 0; k < 3; ++k) soma[k] += 0.5 * (c[i + 8 + 6 * k].umidadePct + c[i + 9 + 6 * k].umidadePct);
        ++conta;
      }
    SCOPED_TRACE(mes);
    EXPECT_NEAR(soma[0] / conta, 88, 1.0);
    EXPECT_NEAR(soma[1] / conta, 55 + mes - 1, 1.0);
    EXPECT_NEAR(soma[2] / conta, 75, 1.0);
  }
  double maiorPasso = 0;
  for (size_t i = 1; i < c.size(); ++i) maiorPasso = std::max(maiorPasso, std::fabs(c[i].orvalhoC - c[i - 1].orvalhoC));
  EXPECT_LT(maiorPasso, 5.0);

  auto calmas = [&](double vento) {
    NormaisDoAno v = n;
    v.normais.ventoMs.fill(vento);
    const auto r = ClimaComplementar(horas, v, 4, local);
    long k = 0;
    for (const auto& h : r) k += h.ventoMs < 0.5;
    return static_cast<double>(k) / static_cast<double>(r.size());
  };
  EXPECT_GT(calmas(0.8), 0.3);
  EXPECT_LT(calmas(3.5), 0.03);

  auto desvioDiario = [&](double latitude) {
    const auto r = ClimaComplementar(horas, n, 4, {latitude, -3.0});
    double s = 0, s2 = 0;
    const size_t dias = r.size() / 24;
    for (size_t d = 0; d < dias; ++d) {
      double p = 0;
      for (int h = 0; h < 24; ++h) p += r[d * 24 + static_cast<size_t>(h)].pressaoPa / 2400.0;
      s += p;
      s2 += p * p;
    }
    return std::sqrt(s2 / dias - (s / dias) * (s / dias));
  };
  EXPECT_GT(desvioDiario(-30), 2.0 * desvioDiario(-2));
}
