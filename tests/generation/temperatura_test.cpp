#include <gtest/gtest.h>

#include <cmath>

#include "fixture_geracao.h"
#include "generation/parametros_geracao.h"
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

TEST(TemperaturasHorarias, ADayThatAlwaysBreaksABoundIsAcceptedAtAmplitudeTwo) {
  // With a minimum of 30 °C every hour lies below the lower bound 1.64·30 - 21.2 = 28 °C.
  Clima c = ClimaFixture();
  c.tmin[4] = 30.0f;
  c.tmax[4] = 35.0f;
  c.tmed[4] = 20.0f;
  MesTemperatura mes = MesComSol(31);
  GeradorAleatorio g;
  g.IniciaAleatorio(9);
  EXPECT_EQ(TemperaturasHorarias(5, c.tmed, c.tmin, c.tmax, -30.05f, 1, mes, g), DesfechoTemperatura::Concluido);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(mes.AmplitudeDia[d], kAmplitudeMinima) << d;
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
