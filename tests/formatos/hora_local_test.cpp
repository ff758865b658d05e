// Solar time to clock time: the offset of each day, the overlap rule and its inverse,
// the sun in a clock hour, and a whole year converted.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

#include "ano_teste.h"
#include "formatos/ano_hora_local.h"
#include "sol_teste.h"
#include "solar/hora_local.h"

using namespace quorvant;

namespace {

double Soma(const std::vector<double>& v, size_t de, size_t ate) {
  return std::accumulate(v.begin() + static_cast<long>(de), v.begin() + static_cast<long>(ate), 0.0);
}

// Hour-weighted centre of a day's profile, hours (each hour at its middle).
double Centro(const std::vector<double>& v, size_t dia) {
  double s = 0, sh = 0;
  for (size_t h = 0; h < 24; ++h) {
    s += v[dia * 24 + h];
    sh += v[dia * 24 + h] * (h + 0.5);
  }
  return sh / s;
}

}  // namespace

TEST(HoraLocal, OffsetOfTheDayFollowsDuffieAndBeckman) {
  // Example 1.5.1 of Duffie & Beckman: Madison (89.4 W, central time, meridian 90 W) on
  // 3 February: E = −13.5 min, solar time = clock time − 11.1 min.
  EXPECT_NEAR(EquacaoDoTempoMin(34), -13.5, 0.05);
  EXPECT_NEAR(SolarMenosLocalHoras(34, 89.4, -6) * 60, -11.1, 0.05);
  // The equation of time's extremes: about +16.4 min early in November, −14.3 mid-February.
  EXPECT_NEAR(EquacaoDoTempoMin(307), 16.4, 0.1);
  EXPECT_NEAR(EquacaoDoTempoMin(43), -14.3, 0.1);
  EXPECT_DOUBLE_EQ(MeridianoDoFusoGraus(-3), 45);
  // Porto Alegre, 6.17 degrees west of its zone's meridian: the sun runs 24.7 min late.
  EXPECT_NEAR(SolarMenosLocalHoras(106, 51.17, -3) * 60, -24.68 + EquacaoDoTempoMin(106), 1e-9);
  const auto d = DeslocamentosPorDia(2 * 365, 51.17, -3);
  ASSERT_EQ(d.size(), 730u);
  EXPECT_DOUBLE_EQ(d[365], d[0]);  // every year has the same days
}

TEST(HoraLocal, OverlapRuleMovesEachHourBySharesOfItsNeighbours) {
  // Two days of hourly values 0..47; each case is the day offsets and the expected
  // value of a few clock hours.
  std::vector<double> serie(48);
  std::iota(serie.begin(), serie.end(), 0.0);
  struct Caso {
    double dia1, dia2;
    int hora;
    double esperado;
  };
  const Caso casos[] = {
      {0, 0, 5, 5},           // no offset
      {1, 1, 5, 6},           // one hour: the clock hour is the next solar hour
      {0.25, 0.25, 5, 5.25},  // a quarter of the next hour
      {-0.25, -0.25, 5, 4.75},
      {0.5, -0.5, 30, 29.5},  // the second day's own offset
      {0.5, 0.5, 47, 23.5},   // the last hour takes half of the first: the run is cyclic
      {-1.5, -1.5, 0, 46.5},
      {25, 25, 0, 25},        // more than a day
  };
  for (const auto& k : casos) {
    const std::vector<double> d = {k.dia1, k.dia2};
    EXPECT_DOUBLE_EQ(AplicaSobreposicao(serie, d)[static_cast<size_t>(k.hora)], k.esperado)
        << k.dia1 << " " << k.hora;
  }
}

TEST(HoraLocal, DailyTotalsKeptAndTheInverseUndoesTheShift) {
  // Ten days of a daytime profile (zero around midnight), shifted by a real offset.
  std::vector<double> solar(240, 0.0);
  for (size_t d = 0; d < 10; ++d)
    for (size_t h = 6; h < 18; ++h) solar[d * 24 + h] = 100.0 * std::sin((h + 0.5 - 6) / 12.0 * 3.14159265) + d;
  const auto desloc = DeslocamentosPorDia(10, 51.17, -3);  // the sun about 0.4 h late
  const auto local = HoraSolarParaLocal(solar, desloc);
  const auto volta = HoraLocalParaSolar(local, desloc);
  for (size_t d = 0; d < 10; ++d) {
    EXPECT_NEAR(Soma(local, d * 24, d * 24 + 24), Soma(solar, d * 24, d * 24 + 24), 1e-9);
    EXPECT_NEAR(Soma(volta, d * 24, d * 24 + 24), Soma(solar, d * 24, d * 24 + 24), 1e-9);
    // The profile's centre moves by minus the offset, and back.
    EXPECT_NEAR(Centro(local, d) - Centro(solar, d), -desloc[d], 1e-9);
    EXPECT_NEAR(Centro(volta, d), Centro(solar, d), 1e-9);
  }
}

TEST(HoraLocal, TheSunInAClockHour) {
  const double latitude = -30.05;
  for (int n : {1, 80, 172, 355}) {
    const double desloc = SolarMenosLocalHoras(n, 51.17, -3);
    double etrh = 0, etrn = 0;
    for (int h = 0; h < 24; ++h) {
      const SolNaHora s = SolNaHoraLocal(n, h, desloc, latitude);
      etrh += s.etrh;
      etrn += s.etrn;
      EXPECT_NEAR(s.cosZenitalMeio, sol_teste::CosZenital(n, h + 0.5, latitude, 51.17, -3), 1e-6);
      EXPECT_GE(s.etrh, 0.0);
      EXPECT_LE(s.etrn, 1367 * 1.036);
    }
    // The day's sums equal the closed forms of the whole day (Duffie & Beckman 1.10.3).
    const double d = Declinacao(AnguloDiario(static_cast<int16_t>(n)));
    const double e0 = FatorExcentricidade(AnguloDiario(static_cast<int16_t>(n)));
    const double f = latitude * kGrausParaRad;
    const double ws = std::acos(-std::tan(f) * std::tan(d));
    const double h0 = 24 / sol_teste::kPi * 1367 * e0 * (std::cos(f) * std::cos(d) * std::sin(ws) + ws * std::sin(f) * std::sin(d));
    EXPECT_NEAR(etrh, h0, h0 * 2e-6) << n;
    EXPECT_NEAR(etrn, 1367 * e0 * 2 * ws / (15 * sol_teste::kRad), 1367 * 2e-5) << n;
  }
  // A clock hour wholly at night has nothing; an hour around noon has a high sun.
  const double desloc = SolarMenosLocalHoras(172, 51.17, -3);
  EXPECT_EQ(SolNaHoraLocal(172, 2, desloc, latitude).etrh, 0.0);
  EXPECT_EQ(SolNaHoraLocal(172, 2, desloc, latitude).etrn, 0.0);
  EXPECT_GT(SolNaHoraLocal(172, 12, desloc, latitude).cosZenitalMeio, 0.5);
}

TEST(AnoHoraLocal, BeamSplitKeepsGlobalEqualDiffusePlusNormalBeam) {
  const double latitude = -30.05, longitude = 51.17;
  DadosAnoClimatico ano = ano_teste::Ano(latitude);
  // Day 1 around solar noon: a beam above what the extraterrestrial normal allows.
  for (int h = 10; h <= 14; ++h) ano.serie_glo[h] = ano.serie_dir[h] = 1500;
  const DadosAnoClimatico anos[] = {ano};
  const auto horas = ConverteParaHoraLocal(anos, 1, latitude, longitude, -3);
  ASSERT_EQ(horas.size(), 8760u);
  const double cosMinimo = std::sin(5 * sol_teste::kRad);
  int capped = 0, baixo = 0;
  for (const auto& h : horas) {
    EXPECT_NEAR(h.glo, h.dif + h.dni * h.cosZenital, 1e-9);
    EXPECT_NEAR(h.dir, h.dni * h.cosZenital, 1e-9);
    EXPECT_GE(h.dif, -1e-9);
    EXPECT_LE(h.dni, h.etrn + 1e-9);
    if (h.cosZenital <= cosMinimo) {
      EXPECT_EQ(h.dni, 0.0);
      if (h.glo > 0) ++baixo;
    }
    if (h.dni > 0 && std::fabs(h.dni - h.etrn) < 1e-9) ++capped;
  }
  EXPECT_GT(baixo, 300);   // hours at sunrise and sunset: all diffuse
  EXPECT_GE(capped, 1);    // the over-bright noon
  // Calendar of the clock hours.
  EXPECT_EQ(horas[0].mes, 1);
  EXPECT_EQ(horas[0].hora, 0);
  EXPECT_EQ(horas[59 * 24 + 5].mes, 3);  // day 60 is 1 March
  EXPECT_EQ(horas[59 * 24 + 5].dia, 1);
  EXPECT_EQ(horas[8759].dia, 31);
  EXPECT_EQ(horas[8759].hora, 23);
}

TEST(AnoHoraLocal, TemperatureInterpolatedAtTheMiddleOfTheClockHour) {
  DadosAnoClimatico ano = ano_teste::Ano(-15.0);
  for (int i = 0; i < 8760; ++i) ano.serie_temp10[i] = static_cast<float>(i % 24 * 10);  // T = solar hour, °C
  const DadosAnoClimatico anos[] = {ano};
  const double longitude = 56.11;  // Cuiabá, UTC−4: the sun about 0.26 h early
  const auto horas = ConverteParaHoraLocal(anos, 1, -15.0, longitude, -4);
  for (int n : {40, 200}) {
    const double desloc = SolarMenosLocalHoras(n, longitude, -4);
    const auto& h = horas[static_cast<size_t>((n - 1) * 24 + 10)];
    // The value at clock 10:30 is the solar hours' line at solar 10:30 + offset.
    EXPECT_NEAR(h.temperatura, 10 + desloc, 1e-5) << n;
  }
}

TEST(AnoHoraLocal, RoundingKeepsTheBalanceWithinHalfAStep) {
  struct Caso {
    double glo, dni, cosZ, etrn;
  };
  const Caso casos[] = {
      {500.4, 700.6, 0.5, 1400},  {3.49, 30.5, 0.1, 1400},   {0.4, 4.4, 0.09, 1400},
      {1000.5, 1415.4, 0.7, 1415.3}, {812.5, 0, 0.8, 1400},  {0.05, 0.3, 0.2, 1400},
      {250.25, 333.35, 0.75, 1400}, {999.96, 1054.05, 0.95, 1412.7},
  };
  for (double passo : {1.0, 0.1}) {
    for (const auto& k : casos) {
      HoraLocal h;
      h.glo = k.glo;
      h.dni = k.dni;
      h.cosZenital = k.cosZ;
      h.etrn = k.etrn;
      const auto c = Arredonda(h, passo);
      EXPECT_LE(std::fabs(c.glo - c.dif - c.dni * k.cosZ), passo / 2 + 1e-9) << k.glo << " " << passo;
      EXPECT_GE(c.dif, 0.0);
      EXPECT_LE(c.dni, k.etrn);
      EXPECT_NEAR(c.glo, k.glo, passo / 2 + 1e-9);
    }
  }
}
