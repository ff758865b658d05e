#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "apoio_sites.h"
#include "sites/estimativa.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;

namespace {

// A station at (latitude, longitude) with the same value for every quantity and month.
tRad Com(int16_t lat, int16_t lon, float valor) {
  tRad r;
  r.nome = "E" + std::to_string(lat) + "_" + std::to_string(lon);
  r.latitude = lat;
  r.longitude = lon;
  for (int m = 1; m <= 12; ++m) {
    r.Rad(m, valor);
    r.TMax(m, valor);
    r.TMed(m, valor);
    r.TMin(m, valor);
    r.URel(m, static_cast<int16_t>(valor));
  }
  return r;
}

float Pesada(std::initializer_list<std::pair<float, float>> distanciaValor) {
  float s = 0, w = 0;
  for (auto [d, v] : distanciaValor) {
    float p = 1.0f / d;
    s += p * v;
    w += p;
  }
  return s / w;
}

TEST(Estimativa, KeepsTheThreeNearestQualifyingStations) {
  // Met in list order at distances 50, 30, 40, 20, 60: the nearest three (20, 30, 40)
  // are weighed, whatever their order in the list.
  std::vector<tRad> e = {Com(50, 0, 1), Com(30, 0, 2), Com(40, 0, 3), Com(20, 0, 4), Com(60, 0, 5)};
  EXPECT_FLOAT_EQ(InterpolaGrandeza(e, kGrandezaRad, 0, 0, 1), Pesada({{20, 4}, {30, 2}, {40, 3}}));
  // A station without a value for the month does not take a slot.
  e[3].Rad(6, 0);
  EXPECT_FLOAT_EQ(InterpolaGrandeza(e, kGrandezaRad, 0, 0, 6), Pesada({{30, 2}, {40, 3}, {50, 1}}));
  // One or two qualifying stations: only those.
  std::vector<tRad> dois = {Com(0, 30, 2), Com(0, -10, 6)};
  EXPECT_FLOAT_EQ(InterpolaGrandeza(dois, kGrandezaTMax, 0, 0, 3), Pesada({{10, 6}, {30, 2}}));
  EXPECT_FLOAT_EQ(InterpolaGrandeza(std::vector<tRad>{Com(7, 0, 3)}, kGrandezaTMed, 0, 0, 3), 3.0f);
}

TEST(Estimativa, StationAtThePointGivesItsOwnValue) {
  std::vector<tRad> e = {Com(10, 0, 1), Com(200, 300, 7.5f), Com(200, 300, 9), Com(20, 0, 2)};
  EXPECT_EQ(InterpolaGrandeza(e, kGrandezaRad, 200, 300, 1), 7.5f);  // the earlier of the two
  EXPECT_EQ(InterpolaGrandeza(e, kGrandezaURel, 200, 300, 1), 7.0f);
}

TEST(Estimativa, WhichValuesQualify) {
  // Temperatures below 0 °C are values; 0 is "no value"; radiation and humidity must be positive.
  std::vector<tRad> e = {Com(10, 0, -1.5f), Com(-40, 0, 0), Com(0, 20, -3.0f)};
  EXPECT_FLOAT_EQ(InterpolaGrandeza(e, kGrandezaTMin, 0, 0, 7), Pesada({{10, -1.5f}, {20, -3.0f}}));
  EXPECT_EQ(InterpolaGrandeza(e, kGrandezaRad, 0, 0, 7), 0.0f);
  EXPECT_EQ(InterpolaGrandeza(e, kGrandezaURel, 0, 0, 7), 0.0f);
  EXPECT_EQ(InterpolaGrandeza(e, 5, 0, 0, 7), 0.0f);  // unknown quantity
  EXPECT_FALSE(ValorGrandeza(5, e[0], 1).has_value());
  EXPECT_EQ(ValorGrandeza(kGrandezaURel, Com(0, 0, 55), 4), 55.0f);
  EXPECT_EQ(InterpolaGrandeza({}, kGrandezaRad, 0, 0, 1), 0.0f);
}

TEST(Estimativa, StationsFartherThan10000NeverCount) {
  std::vector<tRad> longe = {Com(-10001, 0, 4)};
  EXPECT_EQ(InterpolaGrandeza(longe, kGrandezaRad, 0, 0, 1), 0.0f);
  std::vector<tRad> perto = {Com(-9999, 0, 4)};
  EXPECT_FLOAT_EQ(InterpolaGrandeza(perto, kGrandezaRad, 0, 0, 1), 4.0f);
}

TEST(Estimativa, NearestStationAndSnapping) {
  std::vector<tRad> e = {Com(100, 100, 1), Com(9, 4, 2), Com(-9, -4, 3), Com(6, 8, 4)};
  auto p = EstacaoMaisProxima(e, 0, 0);
  EXPECT_EQ(p.posicao, 2);  // equally near: the earlier wins
  EXPECT_FLOAT_EQ(p.distancia, 9.8488578f);
  EXPECT_EQ(EstacaoMaisProxima({}, 0, 0).posicao, 0);

  // 9 north and 4 west (9.85) is taken; 6 north and 8 west (exactly 10) is not.
  Selecao s = SelecionaInterpolacao(std::vector<tRad>{Com(9, 4, 2)}, 0, 0);
  EXPECT_EQ(s.estacao, 1);
  EXPECT_EQ(s.registro.nome, "E9_4");
  s = SelecionaInterpolacao(std::vector<tRad>{Com(6, 8, 2)}, 0, 0);
  EXPECT_EQ(s.estacao, 0);
  EXPECT_EQ(s.registro.nome, "Interpolado");
  EXPECT_FLOAT_EQ(s.registro.Rad(1), 2.0f);
}

TEST(Estimativa, InterpolatedRecord) {
  // Equal weights (distance 4 each): humidity 60.5 -> 60 and 61.5 -> 62.
  std::vector<tRad> e = {Com(4, 0, 60), Com(-4, 0, 61)};
  e[0].URel(2, 61);
  e[1].URel(2, 62);
  tRad r = InterpolaLocalidade(e, 0, 0);
  EXPECT_EQ(r.nome, "Interpolado");
  EXPECT_EQ(r.latitude, 0);
  EXPECT_EQ(r.URel(1), 60);
  EXPECT_EQ(r.URel(2), 62);
  EXPECT_FLOAT_EQ(r.TMax(1), 60.5f);
  EXPECT_TRUE(r.Completo());
}

TEST(Estimativa, OtherNormalsFromTheThreeNearestStationsWithAValue) {
  // Distances 10, 20, 30, 40; a station without wind (NaN) does not count, one with
  // zero wind does. Directions 350 and 10 degrees at equal weight average to north.
  std::vector<tRad> e = {Com(10, 0, 20), Com(-20, 0, 20), Com(0, 30, 20), Com(0, -40, 20)};
  e[0].normais.ventoMs.fill(2);
  e[2].normais.ventoMs.fill(0);
  e[3].normais.ventoMs.fill(4);
  e[1].normais.direcaoVentoGraus.fill(350);
  e[3].normais.direcaoVentoGraus.fill(350);
  e[2].normais.direcaoVentoGraus.fill(10);
  e[0].normais.altitudeM = 100;
  e[1].normais.altitudeM = 400;
  const NormaisMensais n = EstimaNormais(e, 0, 0);
  EXPECT_NEAR(n.ventoMs[6], Pesada({{10, 2}, {30, 0}, {40, 4}}), 1e-6);
  EXPECT_NEAR(n.altitudeM, Pesada({{10, 100}, {20, 400}}), 1e-4);
  const NormaisMensais d = EstimaNormais(std::vector<tRad>{e[1], e[2]}, -10, 15);  // equally far
  EXPECT_NEAR(std::fmod(d.direcaoVentoGraus[0] + 180, 360), 180, 1e-9);
  EXPECT_TRUE(std::isnan(n.precipitacaoMm[0]));   // no station has it
  EXPECT_TRUE(n.codigoOmm.empty());
  // A station exactly at the point gives its own value.
  EXPECT_EQ(EstimaNormais(e, 10, 0).ventoMs[3], 2);
}

TEST(Estimativa, CompletingARecordKeepsItsOwnValues) {
  std::vector<tRad> e = {Com(10, 0, 20), Com(-10, 0, 20)};
  for (tRad& s : e) {
    s.normais.pressaoNivelMarHpa.fill(1010);
    s.normais.tOrvalhoC.fill(30);  // humid neighbours
  }
  tRad r = Com(0, 0, 25);  // mean 25 degC, humidity 25 %
  r.TMed(2, 0);            // February has no mean temperature
  r.normais.pressaoNivelMarHpa[0] = 1020;
  CompletaNormais(r, e);
  EXPECT_EQ(r.normais.pressaoNivelMarHpa[0], 1020);  // its own
  EXPECT_EQ(r.normais.pressaoNivelMarHpa[1], 1010);  // estimated
  // Dew point from its own temperature and humidity (Magnus): 25 degC at 25 % is 3.6 degC.
  EXPECT_NEAR(r.normais.tOrvalhoC[0], 3.6, 0.1);
  EXPECT_NEAR(PontoOrvalhoMagnus(20, 100), 20, 1e-9);
  // Without a mean temperature it comes from the stations.
  EXPECT_EQ(r.normais.tOrvalhoC[1], 30);
  // An estimate is never above the month's mean temperature.
  tRad frio = Com(0, 0, 15);
  frio.URel(3, 0);
  CompletaNormais(frio, e);
  EXPECT_EQ(frio.normais.tOrvalhoC[2], 15);
  // No station with a pressure: the standard atmosphere at sea level.
  tRad so = Com(0, 0, 25);
  CompletaNormais(so, {});
  EXPECT_EQ(so.normais.pressaoNivelMarHpa[5], 1013.25);
  EXPECT_TRUE(std::isnan(so.normais.ventoMs[5]));
  // Grid and interpolated points get them too.
  EXPECT_EQ(InterpolaLocalidade(e, 0, 0).normais.pressaoNivelMarHpa[4], 1010);
  Matrizes grades;
  EXPECT_EQ(SelecionaPonto(e, grades, FonteSelecao::Mapas, 300, 300).registro.normais.pressaoNivelMarHpa[4], 1010);
}

TEST(Estimativa, BeforeTheListIsLoadedEveryEstimateIsZero) {
  const std::vector<tRad> vazias(3);  // the list as sized by the count, before a load
  tRad r = InterpolaLocalidade(vazias, -2000, 5000);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(r.Rad(m), 0.0f);
    EXPECT_EQ(r.TMin(m), 0.0f);
    EXPECT_EQ(r.URel(m), 0);
  }
}

}  // namespace
