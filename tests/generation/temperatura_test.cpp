#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "core/conversao.h"
#include "fixture_geracao.h"
#include "generation/parametros_geracao.h"
#include "generation/temperatura_clima.h"
#include "generation/temperaturas_diarias.h"
#include "generation/temperaturas_horarias.h"
#include "solar/geometria.h"

using namespace quorvant;

namespace {

struct Clima {
  MensaisSimples tmed{}, tmin{}, tmax{};
};

Clima ClimaFixture() {
  Clima c;
  const tRad l = fixture::Local();
  for (int m = 1; m <= 12; ++m) {
    c.tmed[m - 1] = l.TMed(m);
    c.tmin[m - 1] = l.TMin(m);
    c.tmax[m - 1] = l.TMax(m);
  }
  return c;
}

// A month of clear days: a bell of irradiation from 6 h to 18 h, peak scaled per day.
MesTemperatura MesComSol(int dias, bool picosIguais = false) {
  MesTemperatura mes;
  for (int d = 1; d <= dias; ++d) {
    const float escala = picosIguais ? 1.0f : 0.6f + 0.4f * static_cast<float>(d % 5) / 4.0f;
    float pico = 0;
    for (int t = 6; t <= 18; ++t) {
      mes.GloMes[t][d] = escala * 900.0f * static_cast<float>(std::sin((t - 5.5) / 13.0 * 3.14159));
      pico = std::max(pico, mes.GloMes[t][d]);
    }
    mes.PicoDiario[d] = pico;
  }
  return mes;
}

double MediaMes(const MesTemperatura& mes, int dias) {
  double soma = 0;
  for (int d = 1; d <= dias; ++d)
    for (int t = 0; t < 24; ++t) soma += mes.TempMes[t][d];
  return soma / (24.0 * dias);
}

}  // namespace

TEST(TemperaturasDiarias, SigmaFloorAndTrendTerm) {
  ValoresDiaMes dias{};
  float sigma = 0.05f;
  fixture::FonteConstante meio(0.5f);
  TemperaturasDiarias(sigma, 20.0f, dias, 1, -30.05f, meio);
  EXPECT_EQ(sigma, 0.1f);
  EXPECT_EQ(meio.sorteios, 31);
  // A draw of 0.5 leaves the trend term alone; it is 1 on the month's typical day (17).
  EXPECT_EQ(dias[17], 20.0f);
  EXPECT_NE(dias[1], dias[31]);
  // In the southern summer the days toward the solstice are warmer.
  ValoresDiaMes dezembro{};
  TemperaturasDiarias(sigma, 20.0f, dezembro, 12, -30.05f, meio);
  EXPECT_LT(dezembro[1], dezembro[21]);
}

TEST(TemperaturasHorarias, DayBoundsNeverCrossTheMonthsOwnTemperatures) {
  struct Caso {
    float tn, tx, latitude;
    double inferior, superior;
  };
  const Caso casos[] = {
      {15, 25, -30.05f, 1.64 * 15 - 21.2, 35 + 0.17 * 30.05},       // the fitted bounds
      {-4.27f, 5.27f, 36.1f, 1.64 * -4.27 - 21.2, 5.27 + 9.54},     // a cold month: one range above the maximum
      {25, 40, -10, 25 - 15.0, 40 + 15.0},                           // a very hot month
  };
  for (const Caso& c : casos) {
    const LimitesTemperatura l = LimitesDia(c.tn, c.tx, c.latitude);
    EXPECT_NEAR(l.inferior, c.inferior, 1e-4) << c.tx;
    EXPECT_NEAR(l.superior, c.superior, 1e-4) << c.tx;
  }
}

TEST(TemperaturasHorarias, Tolerances) {
  EXPECT_DOUBLE_EQ(ToleranciaDia(1), 0.65);
  EXPECT_DOUBLE_EQ(ToleranciaMes(1), 1.2);
  EXPECT_DOUBLE_EQ(ToleranciaDia(10), 2.0);
  EXPECT_DOUBLE_EQ(ToleranciaMes(10), 3.0);
}

TEST(TemperaturasHorarias, MonthNearTheSiteMeanAndDeterministic) {
  const Clima c = ClimaFixture();
  for (int m : {1, 7, 12}) {
    MesTemperatura a = MesComSol(DiasNoMes(m));
    MesTemperatura b = a;
    GeradorAleatorio ga, gb;
    ga.IniciaAleatorio(11);
    gb.IniciaAleatorio(11);
    ASSERT_EQ(TemperaturasHorarias(m, c.tmed, c.tmin, c.tmax, -30.05f, 1, a, ga), DesfechoTemperatura::Concluido);
    ASSERT_EQ(TemperaturasHorarias(m, c.tmed, c.tmin, c.tmax, -30.05f, 1, b, gb), DesfechoTemperatura::Concluido);
    EXPECT_EQ(a.TempMes, b.TempMes);
    EXPECT_NEAR(MediaMes(a, DiasNoMes(m)), c.tmed[m - 1], ToleranciaMes(1)) << m;
    for (int d = 1; d <= DiasNoMes(m); ++d) {
      double soma = 0;
      for (int t = 0; t < 24; ++t) soma += a.TempMes[t][d];
      EXPECT_LE(std::fabs(soma / 24 - a.TMedDia[d]), ToleranciaDia(1) + 1e-9) << m << "/" << d;
    }
  }
}

// Largest |step| of the month's hours in order, and the number of hour pairs with two
// opposite steps above 4 °C.
std::pair<double, int> Passos(const MesTemperatura& mes, int dias) {
  std::vector<double> t;
  for (int d = 1; d <= dias; ++d)
    for (int h = 0; h < 24; ++h) t.push_back(mes.TempMes[h][d]);
  double maior = 0;
  int oscilacoes = 0;
  for (size_t i = 1; i < t.size(); ++i) {
    const double passo = t[i] - t[i - 1];
    maior = std::max(maior, std::fabs(passo));
    if (i + 1 < t.size()) {
      const double seguinte = t[i + 1] - t[i];
      if (passo * seguinte < 0 && std::fabs(passo) > 4 && std::fabs(seguinte) > 4) ++oscilacoes;
    }
  }
  return {maior, oscilacoes};
}

TEST(TemperaturasHorarias, TemperatureDoesNotFollowEveryCloud) {
  // Sun and cloud in alternate hours: the air warms with inertia instead of leaping.
  const Clima c = ClimaFixture();
  for (int m : {1, 7}) {
    MesTemperatura mes;
    for (int d = 1; d <= DiasNoMes(m); ++d) {
      for (int t = 7; t <= 17; ++t) mes.GloMes[t][d] = (t % 2) ? 900.0f : 0.0f;
      mes.PicoDiario[d] = 900.0f;
    }
    GeradorAleatorio g;
    g.IniciaAleatorio(3);
    ASSERT_EQ(TemperaturasHorarias(m, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g), DesfechoTemperatura::Concluido);
    const auto [maior, oscilacoes] = Passos(mes, DiasNoMes(m));
    EXPECT_LE(maior, 8.0) << m;
    EXPECT_EQ(oscilacoes, 0) << m;
  }
}

TEST(TemperaturasHorarias, DaysJoinAtMidnightAlsoAcrossMonths) {
  // The month after a hot evening (30 °C at 23 h) at a cold site: its first night carries
  // the change, and every midnight step is a night step of at most 4 °C.
  const Clima c = ClimaFixture();
  MesTemperatura mes = MesComSol(30);
  mes.TUltimaHoraAnterior = 30.0;
  GeradorAleatorio g;
  g.IniciaAleatorio(6);
  ASSERT_EQ(TemperaturasHorarias(6, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g), DesfechoTemperatura::Concluido);
  EXPECT_LE(std::fabs(mes.TempMes[0][1] - 30.0), 4.0);
  for (int t = 1; t < 6; ++t) EXPECT_LE(std::fabs(mes.TempMes[t][1] - mes.TempMes[t - 1][1]), 4.0) << t;
  for (int d = 2; d <= 30; ++d) EXPECT_LE(std::fabs(mes.TempMes[0][d] - mes.TempMes[23][d - 1]), 4.0) << d;
}

TEST(TemperaturasHorarias, AVeryCloudyDayIsNotTurnedUpsideDown) {
  // Thirty clear days with one peak and one dark day: the straight line through the
  // month's mean and largest peaks would give the dark day a large negative amplitude.
  const Clima c = ClimaFixture();
  MesTemperatura mes = MesComSol(31, true);
  for (int t = 0; t < 24; ++t) mes.GloMes[t][10] *= 0.1f;
  mes.PicoDiario[10] *= 0.1f;
  GeradorAleatorio g;
  g.IniciaAleatorio(5);
  ASSERT_EQ(TemperaturasHorarias(8, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g), DesfechoTemperatura::Concluido);
  EXPECT_GE(mes.AmplitudeDia[10], kAmplitudeMinima);
  int horaMaisQuente = 0;
  for (int t = 1; t < 24; ++t)
    if (mes.TempMes[t][10] > mes.TempMes[horaMaisQuente][10]) horaMaisQuente = t;
  EXPECT_GE(horaMaisQuente, 9);
  EXPECT_LE(horaMaisQuente, 18);
}

TEST(TemperaturasHorarias, EarlyHoursIgnoreIrradiation) {
  // Irradiation before 6 h never heats: only the previous hour's value from 7 h on counts.
  const Clima c = ClimaFixture();
  MesTemperatura a = MesComSol(31), b = a;
  for (int d = 1; d <= 31; ++d)
    for (int t = 0; t < 6; ++t) b.GloMes[t][d] = 5000.0f;
  GeradorAleatorio ga, gb;
  ga.IniciaAleatorio(2);
  gb.IniciaAleatorio(2);
  TemperaturasHorarias(3, c.tmed, c.tmin, c.tmax, -30.05f, 1, a, ga);
  TemperaturasHorarias(3, c.tmed, c.tmin, c.tmax, -30.05f, 1, b, gb);
  EXPECT_EQ(a.TempMes, b.TempMes);
}

TEST(TemperaturasHorarias, EqualPeaksAndSunlessDaysDoNotDivideByZero) {
  const Clima c = ClimaFixture();
  GeradorAleatorio g;
  g.IniciaAleatorio(4);
  MesTemperatura iguais = MesComSol(30, true);
  EXPECT_EQ(TemperaturasHorarias(4, c.tmed, c.tmin, c.tmax, -30.05f, 1, iguais, g), DesfechoTemperatura::Concluido);
  for (int d = 1; d <= 30; ++d) EXPECT_TRUE(std::isfinite(iguais.AmplitudeDia[d]));

  // No sunshine at all: the heating correction cannot act; the month gives up (day
  // test) or completes, always with finite values.
  MesTemperatura escuro;
  const DesfechoTemperatura r = TemperaturasHorarias(4, c.tmed, c.tmin, c.tmax, -30.05f, 1, escuro, g);
  EXPECT_TRUE(r == DesfechoTemperatura::Desistiu || r == DesfechoTemperatura::Concluido);
  for (int d = 1; d <= 30; ++d)
    for (int t = 0; t < 24; ++t) ASSERT_TRUE(std::isfinite(escuro.TempMes[t][d]));
}

TEST(TemperaturasHorarias, ADayThatAlwaysBreaksABoundIsHeldToItAtAmplitudeTwo) {
  // A minimum of 28 °C puts the lower bound at 1.64·28 - 21.2 = 24.72 °C, which a day
  // with a mean of 25 °C (and, with so warm nights, almost no scatter of the daily means)
  // passes at some hour unless its amplitude is tiny: such days end at amplitude 2 with
  // their hours held to the bound.
  Clima c = ClimaFixture();
  c.tmin[4] = 28.0f;
  c.tmax[4] = 30.0f;
  c.tmed[4] = 25.0f;
  const LimitesTemperatura limites = LimitesDia(28.0f, 30.0f, -30.05f);
  ASSERT_NEAR(limites.inferior, 24.72, 1e-5);
  MesTemperatura mes = MesComSol(31);
  GeradorAleatorio g;
  g.IniciaAleatorio(9);
  EXPECT_EQ(TemperaturasHorarias(5, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g), DesfechoTemperatura::Concluido);
  int diasNoLimite = 0;
  for (int d = 1; d <= 31; ++d) {
    double menor = 100;
    for (int t = 0; t < 24; ++t) menor = std::min(menor, mes.TempMes[t][d]);
    EXPECT_GE(menor, limites.inferior) << d;
    if (menor == limites.inferior) {
      ++diasNoLimite;
      EXPECT_EQ(mes.AmplitudeDia[d], kAmplitudeMinima) << d;
    }
  }
  EXPECT_GT(diasNoLimite, 20);
}

TEST(TemperaturasHorarias, Cancellation) {
  const Clima c = ClimaFixture();
  MesTemperatura mes = MesComSol(31);
  GeradorAleatorio g;
  g.IniciaAleatorio(1);
  ControleGeracao controle;
  controle.cancelar = [] { return true; };
  EXPECT_EQ(TemperaturasHorarias(1, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g, EtapaProgresso(&controle, 0, 1)),
            DesfechoTemperatura::Cancelado);
}

namespace {

// The shape of a month's days: the share of days whose coldest hour is not in the
// middle of the day (10..17 h) and whose warmest is (11..18 h); the hours of the coldest
// and warmest value of the month's mean profile, and the first day's sunrise; and the
// share of days whose maximum was capped below the day's mean plus half its amplitude.
struct FormaDias {
  double certos = 0;
  int horaFria = 0, horaQuente = 0, nascer = 0;
  double capados = 0;
};

FormaDias Forma(const MesTemperatura& mes, int m, int dias, float latitude) {
  FormaDias f;
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  f.nascer = static_cast<int>(ArredondaPar(12.0 - DuracaoDia(DiaDoAno(1, m), phi) / 2.0));
  int certos = 0;
  int capados = 0;
  std::array<double, 24> perfil{};
  for (int d = 1; d <= dias; ++d) {
    int fria = 0, quente = 0;
    for (int t = 0; t < 24; ++t) {
      perfil[t] += mes.TempMes[t][d] / dias;
      if (mes.TempMes[t][d] < mes.TempMes[fria][d]) fria = t;
      if (mes.TempMes[t][d] > mes.TempMes[quente][d]) quente = t;
    }
    if ((fria < 10 || fria > 17) && quente >= 11 && quente <= 18) ++certos;
    if (mes.TMaxDia[d] < mes.TMedDia[d] + mes.AmplitudeDia[d] / 2.0f - 1e-3f) ++capados;
  }
  f.certos = static_cast<double>(certos) / dias;
  f.horaFria = static_cast<int>(std::min_element(perfil.begin(), perfil.end()) - perfil.begin());
  f.horaQuente = static_cast<int>(std::max_element(perfil.begin(), perfil.end()) - perfil.begin());
  f.capados = static_cast<double>(capados) / dias;
  return f;
}

}  // namespace

TEST(TemperaturasHorarias, ColdMonthKeepsItsDailyCourseAndBrazilianMonthsDoNot) {
  // A month with a mean maximum of 2 °C and minimum of -5 °C (a far northern winter): the
  // fitted cap of the day's maximum is -16 °C there, which once turned the heating of the
  // sun into cooling and put the coldest hour at midday. Its days must keep the minimum
  // near sunrise and the maximum in the afternoon, with the range the drawn amplitudes
  // give: the cap acts on few days, as in the Brazilian and temperate months.
  struct Caso {
    const char* nome;
    int mes;
    float tn, tx, latitude;
  };
  const Caso casos[] = {
      {"frio", 1, -5.0f, 2.0f, 47.6f},
      {"São Joaquim, julho", 7, 5.9f, 14.6f, -28.3f},
      {"temperado", 3, 15.0f, 25.0f, -30.05f},
  };
  for (const Caso& caso : casos) {
    Clima c = ClimaFixture();
    c.tmin[caso.mes - 1] = caso.tn;
    c.tmax[caso.mes - 1] = caso.tx;
    c.tmed[caso.mes - 1] = (caso.tn + caso.tx) / 2;
    const int dias = DiasNoMes(caso.mes);
    for (uint64_t semente : {1, 2, 3}) {
      MesTemperatura mes = MesComSol(dias);
      GeradorAleatorio g;
      g.IniciaAleatorio(semente);
      ASSERT_EQ(TemperaturasHorarias(caso.mes, c.tmed, c.tmin, c.tmax, caso.latitude, 1, mes, g),
                DesfechoTemperatura::Concluido)
          << caso.nome;
      const FormaDias f = Forma(mes, caso.mes, dias, caso.latitude);
      EXPECT_GE(f.certos, 0.7) << caso.nome << " semente " << semente;
      // The design's night is coldest at sunrise, or at 20 - 2 x sunrise in long nights;
      // the day-to-day change moves it some hours earlier.
      EXPECT_GE(f.horaFria, 1) << caso.nome << " semente " << semente;
      EXPECT_LE(f.horaFria, f.nascer + 1) << caso.nome << " semente " << semente;
      EXPECT_GE(f.horaQuente, 13) << caso.nome << " semente " << semente;
      EXPECT_LE(f.horaQuente, 16) << caso.nome << " semente " << semente;
      EXPECT_LE(f.capados, 0.1) << caso.nome << " semente " << semente;
    }
  }
}

TEST(TemperaturasHorarias, SaoJoaquimJulyIsUnchangedByTheColdMonthGuard) {
  // São Joaquim's July (7,5 and 14,6 °C at -28,3°) never reaches the fitted cap of the
  // day's maximum: its month is the same, hour for hour, as before the cap was guarded.
  Clima c = ClimaFixture();
  c.tmin[6] = 5.9f;
  c.tmax[6] = 14.6f;
  c.tmed[6] = 9.9f;
  MesTemperatura mes = MesComSol(31);
  GeradorAleatorio g;
  g.IniciaAleatorio(2024);
  ASSERT_EQ(TemperaturasHorarias(7, c.tmed, c.tmin, c.tmax, -28.3f, 1, mes, g), DesfechoTemperatura::Concluido);
  uint64_t h = 0xcbf29ce484222325ull;
  for (int d = 1; d <= 31; ++d)
    for (int t = 0; t < 24; ++t) {
      const long long centesimos = std::llround(mes.TempMes[t][d] * 100.0);
      for (int b = 0; b < 8; ++b) {
        h ^= static_cast<unsigned char>(centesimos >> (8 * b));
        h *= 0x100000001b3ull;
      }
    }
  EXPECT_EQ(h, 0x388dc8087cf957dfull) << std::hex << h;
}

// The climate model's re-timing of a day: the maximum moves to the asked hour, the night
// before sunrise and the last hour stay, and the day keeps its mean.
TEST(TemperaturaClima, TheDaysMaximumMovesAndTheRestStays) {
  std::array<double, 24> dia{};
  for (int t = 0; t < 24; ++t) dia[t] = 22 + 6 * std::exp(-std::pow((t + 0.5 - 14.5) / 4.0, 2));
  for (const double alvo : {12.5, 15.5}) {
    std::array<double, 24> d = dia;
    DeslocaMaxima(d, 6, alvo);
    int maior = 0;
    for (int t = 0; t < 24; ++t)
      if (d[t] > d[maior]) maior = t;
    EXPECT_NEAR(maior + 0.5, alvo, 0.51) << alvo;
    for (int t = 0; t <= 6; ++t) EXPECT_DOUBLE_EQ(d[t], dia[t]) << t;
    EXPECT_DOUBLE_EQ(d[23], dia[23]);
    double a = 0, b = 0;
    for (int t = 0; t < 24; ++t) a += dia[t], b += d[t];
    EXPECT_NEAR(a, b, 1e-9) << alvo;
  }
  // The fitted hour: earlier on a humid coast, later in the dry interior.
  MensaisSimples tmin{}, tmax{};
  tmin.fill(23);
  tmax.fill(30);
  std::array<double, 12> umido{}, seco{};
  umido.fill(85);
  seco.fill(55);
  const ClimaTemperatura costa = ClimaTemperaturaDoLocal(-3, tmin, tmax, umido);
  tmax.fill(35);
  const ClimaTemperatura interior = ClimaTemperaturaDoLocal(-9, tmin, tmax, seco);
  EXPECT_LT(costa.horaMaxima, 13.5);
  EXPECT_GT(interior.horaMaxima, 14.5);
  EXPECT_LT(costa.persistencia, interior.persistencia);
  EXPECT_LT(ClimaTemperaturaDoLocal(-3, tmin, tmax, umido).escalaDesvio,
            ClimaTemperaturaDoLocal(-30, tmin, tmax, umido).escalaDesvio);
}
