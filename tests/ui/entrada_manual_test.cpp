// Rules of the manual entry (Qt-free): the check of the typed values, the coordinates
// and the record sent, the name rule and the existing-station test.
#include <gtest/gtest.h>

#include <cmath>

#include "sites/entrada_manual.h"

using namespace quorvant;

namespace {

// Builds texts that every check accepts: a name, a latitude with a decimal comma, a longitude with
// a point, and "1" in all twelve months of the five main columns. Each case then spoils one box.
TextosEntradaManual Validos() {
  TextosEntradaManual t;
  t.nome = "Posto";
  t.latitude = "-30,03";
  t.longitude = "51.23";
  // Minimum, mean and maximum are all 1 in this accepted baseline, so the order checks must accept
  // ties.
  for (auto* coluna : {&t.rad, &t.urel, &t.tmax, &t.tmed, &t.tmin}) coluna->fill("1");
  return t;
}

}  // namespace

// Each case edits index 6 of one column, which is July, so a refusal must name month 7. The pairs
// show that each limit is accepted and a value just past it is refused.
TEST(EntradaManual, BoundsOfEveryQuantityAreIncludedAndEmptyBoxesReadZero) {
  const struct {
    std::array<std::string, 12> TextosEntradaManual::*coluna;
    const char* texto;
    bool aceito;
    CampoManual campo;
  } casos[] = {
      {&TextosEntradaManual::urel, "100", true, CampoManual::URel},
      {&TextosEntradaManual::urel, "-1", false, CampoManual::URel},
      {&TextosEntradaManual::rad, "10", true, CampoManual::Rad},
      {&TextosEntradaManual::rad, "10,01", false, CampoManual::Rad},
      {&TextosEntradaManual::tmin, "-50", true, CampoManual::TMin},
      {&TextosEntradaManual::tmin, "-50.5", false, CampoManual::TMin},
      {&TextosEntradaManual::tmax, "60", true, CampoManual::TMax},
      {&TextosEntradaManual::tmed, "60.1", false, CampoManual::TMed},
      {&TextosEntradaManual::rad, "", true, CampoManual::Rad},
  };
  for (const auto& c : casos) {
    TextosEntradaManual t = Validos();
    (t.*c.coluna)[6] = c.texto;
    const auto erro = ValidaEntradaManual(t);
    // No error means accepted. The empty radiation box passes because it reads as 0, inside 0 to
    // 10.
    EXPECT_EQ(!erro, c.aceito) << c.texto;
    if (erro) {
      EXPECT_EQ(erro->campo, c.campo);
      EXPECT_EQ(erro->mes, 7);
      EXPECT_EQ(erro->mensagem, "Valor Inválido.");
    }
  }
  // The detail writes the numbers as Portuguese does, with a decimal comma.
  TextosEntradaManual t = Validos();
  t.rad[6] = "10,01";
  EXPECT_EQ(ValidaEntradaManual(t)->detalhe, "Radiação de julho: 10,01 fora da faixa de 0 a 10 kWh/m² dia.");
  t = Validos();
  // In January the minimum of 24.5 is over the mean of 24. This is refused although each value is
  // in range, and the detail quotes both numbers with commas.
  t.tmin[0] = "24.5";
  t.tmed[0] = "24";
  t.tmax[0] = "30";
  EXPECT_NE(ValidaEntradaManual(t)->detalhe.find("mínima (24,5) é maior que a média (24)"), std::string::npos)
      << ValidaEntradaManual(t)->detalhe;
}

// The first error found wins. A blank name beats every month, February beats March, and within one
// month the maximum temperature is checked before radiation.
TEST(EntradaManual, NameFirstThenMonthsInOrderThenBoxesInOrder) {
  TextosEntradaManual t = Validos();
  t.rad[1] = "11";    // February radiation
  t.urel[2] = "200";  // March humidity
  t.tmax[1] = "70";   // February maximum, checked before February radiation
  auto erro = ValidaEntradaManual(t);
  ASSERT_TRUE(erro);
  EXPECT_EQ(erro->campo, CampoManual::TMax);
  EXPECT_EQ(erro->mes, 2);
  t.nome = "   ";
  erro = ValidaEntradaManual(t);
  ASSERT_TRUE(erro);
  EXPECT_EQ(erro->campo, CampoManual::Nome);
  EXPECT_EQ(erro->mensagem, "Estação sem nome.");
}

// Comma and point read alike, so 5,23 and 5.23 both give 5.23. Humidity rounds halves to even:
// 62.5 gives 62 and 63.5 gives 64.
TEST(EntradaManual, TheRecordReadsCommaOrPointAndRoundsHalvesToEven) {
  TextosEntradaManual t = Validos();
  t.rad[0] = "5,23";
  t.rad[1] = "5.23";
  t.urel[0] = "62.5";
  t.urel[1] = "63.5";
  t.latitude = "-30,125";
  t.longitude = "51.135";
  auto r = MontaRegistroManual(t);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->Rad(1), 5.23f);
  EXPECT_FLOAT_EQ(r->Rad(2), 5.23f);
  EXPECT_EQ(r->URel(1), 62);
  EXPECT_EQ(r->URel(2), 64);
  // In hundredths of a degree, -30,125 is -3012.5, which rounds to the even -3012.
  EXPECT_EQ(r->latitude, -3012);
  EXPECT_EQ(r->nome, "Posto");
  // Every one of these latitudes is refused with the same coordinate message.
  for (const char* ruim : {"", "abc", "-91", "1e9", "3,0,1x"}) {
    t.latitude = ruim;
    auto recusa = MontaRegistroManual(t);
    EXPECT_FALSE(recusa) << ruim;
    if (!recusa) {
      EXPECT_EQ(recusa.erro(), "Coordenadas geográficas inválidas.");
    }
  }
  // Longitude is bounded as well: 180,01 is past 180 and is refused even with a valid latitude of
  // 0.
  t.latitude = "0";
  t.longitude = "180,01";
  EXPECT_FALSE(MontaRegistroManual(t));
}

// The interpolation marker is matched ignoring case and surrounding spaces. A station exists only
// with a nonzero first argument and names that are equal after trimming, so the prefix "Porto"
// does not match.
TEST(EntradaManual, NameRuleAndExistingStation) {
  EXPECT_FALSE(NomeHabilitaConfirma(""));
  EXPECT_FALSE(NomeHabilitaConfirma("  "));
  EXPECT_FALSE(NomeHabilitaConfirma(" INTERPOLADO "));
  EXPECT_TRUE(NomeHabilitaConfirma("Porto Alegre"));
  EXPECT_TRUE(EhNomeInterpolado("interpolado"));
  EXPECT_TRUE(EhEstacaoExistente(5, " porto alegre", "Porto Alegre "));
  EXPECT_TRUE(EhEstacaoExistente(1, "interpolado", "Interpolado"));
  EXPECT_FALSE(EhEstacaoExistente(0, "Porto Alegre", "Porto Alegre"));
  EXPECT_FALSE(EhEstacaoExistente(5, "Porto", "Porto Alegre"));
}

// The detail is compared only by its start. A dew point equal to the mean of 1 passes, while 1,5
// is refused.
TEST(EntradaManual, OtherNormalsFollowTheSameRuleAndEmptyMeansUnknown) {
  // kCamposNormais order: dew point, wind, direction, sea-level pressure, cloudiness,
  // rain, humidity at 12, 18 and 24 UTC.
  const struct {
    std::size_t campo;
    const char* texto;
    bool aceito;
    const char* detalhe;  // start of the refusal's detail
  } casos[] = {
      {1, "-1", false, "Velocidade do vento de julho: -1 fora da faixa de 0 a 40 m/s."},
      {1, "0", true, ""},
      {3, "2000", false, "Pressão ao nível do mar de julho: 2000 fora da faixa de 850 a 1100 hPa."},
      {3, "1013,2", true, ""},
      {0, "1,5", false, "Mês de julho: o ponto de orvalho (1,5 °C) é maior que a temperatura média (1 °C)"},
      {0, "1", true, ""},
      {2, "360,5", false, "Direção do vento de julho"},
      {4, "11", false, "Nebulosidade de julho"},
      {5, "-0,1", false, "Precipitação de julho"},
      {8, "101", false, "Umidade relativa às 24 UTC de julho"},
      {1, "", true, ""},
      {1, "dois", false, "Velocidade do vento de julho: \"dois\" não é um número"},
  };
  for (const auto& c : casos) {
    TextosEntradaManual t = Validos();
    t.normais[c.campo][6] = c.texto;
    const auto erro = ValidaEntradaManual(t);
    EXPECT_EQ(!erro, c.aceito) << c.texto;
    if (erro) {
      EXPECT_EQ(erro->campo, CampoDaNormal(c.campo)) << c.texto;
      EXPECT_EQ(erro->mes, 7);
      EXPECT_EQ(erro->mensagem, "Valor Inválido.");
      EXPECT_EQ(erro->detalhe.rfind(c.detalhe, 0), 0u) << erro->detalhe;
    }
  }
  TextosEntradaManual t = Validos();
  // Altitude has its own field and range, from -500 to 9000 m.
  t.altitude = "9001";
  ASSERT_TRUE(ValidaEntradaManual(t));
  EXPECT_EQ(ValidaEntradaManual(t)->campo, CampoManual::Altitude);
  EXPECT_EQ(ValidaEntradaManual(t)->detalhe, "Altitude: 9001 fora da faixa de -500 a 9000 m.");

  // The record carries what was typed; empty boxes stay unknown.
  t = Validos();
  // Spaces are trimmed from the code. Normals left empty come back as NaN, not 0.
  t.altitude = "376,5";
  t.codigo = " 82983 ";
  t.normais[1][0] = "2,7";
  t.normais[3][11] = "1012";
  auto r = MontaRegistroManual(t);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->normais.altitudeM, 376.5);
  EXPECT_EQ(r->normais.codigoOmm, "82983");
  EXPECT_DOUBLE_EQ(r->normais.ventoMs[0], 2.7);
  EXPECT_DOUBLE_EQ(r->normais.pressaoNivelMarHpa[11], 1012);
  EXPECT_TRUE(std::isnan(r->normais.ventoMs[1]));
  EXPECT_TRUE(std::isnan(r->normais.tOrvalhoC[0]));

  // A site record's normals go through the same rule (the command line and Confirm).
  tRad local = *r;
  for (int m = 1; m <= 12; ++m) {
    local.TMed(m, 20);
    local.TMax(m, 30);
  }
  EXPECT_FALSE(ValidaValoresMensais(ValoresDoRegistro(local)));
  local.normais.tOrvalhoC[4] = 20.5;
  const auto erro = ValidaValoresMensais(ValoresDoRegistro(local));
  ASSERT_TRUE(erro);
  EXPECT_EQ(erro->campo, CampoManual::PontoOrvalho);
  EXPECT_EQ(erro->mes, 5);
}
