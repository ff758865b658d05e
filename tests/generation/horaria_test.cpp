/*
 * Unit tests for the hourly stage of generation: SequenciaKtHorariaDia splitting a day into 24
 * hourly clearness values, the falling response of ModificadorIncidencia, and ComponentesHorarias
 * writing Nanos.RGH, RGI and RGD plus Mult1.MAI when extra surfaces exist. The file tests compare
 * each written line with the returned hours, so the text written must parse back to the exact
 * float or double held in memory.
 */
#include <gtest/gtest.h>

#include "core/veltar_ini.h"
#include "fixture_geracao.h"
#include "generation/arquivos_geracao.h"
#include "generation/componentes_horarias.h"
#include "generation/formato_numerico.h"
#include "generation/modificador_incidencia.h"
#include "generation/sequencia_kt_horaria.h"
#include "pasta_temporaria.h"
#include "solar/geometria.h"

using namespace quorvant;

namespace {
// The fixture latitude in radians, shared by every test in this file.
constexpr float kLatitude = static_cast<float>(-30.05f * kGrausParaRad);
}

TEST(SequenciaHoraria, NoPerturbationOutsideTheMiddleRangeOfK) {
  // For k = 90 and 800 the random source must never be drawn, so sources fixed at 0.01 and 0.99
  // give identical days; k = 400 below must draw at least once.
  for (int16_t k : {90, 800}) {
    fixture::FonteConstante baixo(0.01f), alto(0.99f);
    // The first argument is k × 11, e.g. 990 for k = 90.
    const auto a = SequenciaKtHorariaDia(static_cast<int16_t>(k * 11), k, 172, kLatitude, baixo);
    const auto b = SequenciaKtHorariaDia(static_cast<int16_t>(k * 11), k, 172, kLatitude, alto);
    EXPECT_EQ(baixo.sorteios, 0) << k;
    EXPECT_EQ(a, b) << k;
  }
  fixture::FonteConstante meio(0.5f);
  SequenciaKtHorariaDia(4400, 400, 172, kLatitude, meio);
  EXPECT_GT(meio.sorteios, 0);
}

TEST(SequenciaHoraria, NightSlotsAreZero) {
  GeradorAleatorio a;
  a.IniciaAleatorio(5);
  for (int dia : {1, 172, 355}) {
    const float metade = static_cast<float>(DuracaoDia(static_cast<int16_t>(dia), kLatitude) / 2.0);
    // Sunrise hour truncated; e.g. metade = 5.2 gives nascer = 6.
    const int nascer = static_cast<int>(12.0f - metade);
    // Adds 0.05 before truncating so a sunset just short of a whole hour still counts that hour;
    // e.g. metade = 5.2 gives por = 17.
    const int por = static_cast<int>(12.0f + metade + 0.05f);
    const auto k = SequenciaKtHorariaDia(5000, 500, dia, kLatitude, a);
    for (int h = 0; h < 24; ++h) {
      // Only hours strictly before nascer or after por must be zero.
      if (h < nascer || h > por) {
        EXPECT_EQ(k[h], 0) << "dia " << dia << " hora " << h;
      }
      EXPECT_GE(k[h], 0);
    }
    EXPECT_GT(k[12], 0);
  }
  // A day without irradiation gives zeros and no division by zero.
  const auto zero = SequenciaKtHorariaDia(0, 0, 172, kLatitude, a);
  for (int16_t v : zero) EXPECT_EQ(v, 0);
}

TEST(ModificadorIncidencia, NormalIncidenceAndGrazingLight) {
  // Exactly 0 at grazing incidence and slightly above 1 at normal incidence.
  EXPECT_EQ(ModificadorIncidencia(0), 0.0f);
  EXPECT_NEAR(ModificadorIncidencia(1), 1.00103f, 2e-5);
  float anterior = ModificadorIncidencia(1);
  // The value must fall strictly as the cosine falls, without going negative.
  for (double c : {0.95, 0.8, 0.6, 0.4, 0.2, 0.1, 0.02}) {
    const float m = ModificadorIncidencia(c);
    EXPECT_LT(m, anterior) << c;
    EXPECT_GE(m, 0.0f);
    anterior = m;
  }
  EXPECT_LT(ModificadorIncidencia(0.02), 0.2f);
}

TEST(ComponentesHorarias, FilesHoldWhatTheNextStepReadsBack) {
  PastaTemporaria pasta;
  const PastaPrograma p(pasta.caminho());
  ASSERT_TRUE(PreparaPastas(p));
  // One year of a fixed hourly profile: index 500 from 7 h to 16 h, 0 otherwise, and
  // a sunrise hour (6 h) with a small index.
  std::vector<int16_t> kt;
  for (int d = 0; d < 365; ++d)
    for (int h = 0; h < 24; ++h) kt.push_back(h >= 7 && h <= 16 ? 500 : (h == 6 ? 100 : 0));
  SuperficiesExtras extras;
  extras.inclinacao = {30};
  extras.azimute = {90};
  const SuperficieColetora sup{-45 * kGrausParaRad, 0.0, 0.2};
  auto horas = ComponentesHorarias(kt, kLatitude, 1, sup, extras, p);
  ASSERT_TRUE(horas) << horas.erro();

  const auto rgh = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGH"));
  const auto rgi = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGI"));
  const auto rgd = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGD"));
  ASSERT_EQ(rgh.size(), 8760u);
  ASSERT_EQ(rgi.size(), 8760u);
  ASSERT_EQ(rgd.size(), 8760u);
  // Each written line must parse back to exactly the value in memory, not merely a close one.
  for (size_t r = 0; r < 8760; ++r) {
    ASSERT_EQ(horas->glo[r], static_cast<float>(*LeCampoNumerico(rgh[r]))) << r;
    const auto i = fixture::Campos(rgi[r]);
    ASSERT_EQ(i.size(), 6u);
    ASSERT_EQ(horas->tiltRad[r], static_cast<float>(*LeCampoNumerico(i[0])));
    ASSERT_EQ(horas->cosAng[r], *LeCampoNumerico(i[1]));
    ASSERT_EQ(horas->cosTz[r], *LeCampoNumerico(i[2]));
    ASSERT_EQ(horas->tiltDir[r], std::stoi(i[3]));
    ASSERT_EQ(horas->tiltAlb[r], std::stoi(i[5]));
    const auto d = fixture::Campos(rgd[r]);
    ASSERT_EQ(d.size(), 3u);
    ASSERT_EQ(horas->etrh[r], static_cast<float>(*LeCampoNumerico(d[0])));
    ASSERT_EQ(horas->dif[r], static_cast<float>(*LeCampoNumerico(d[2])));
  }
  // An hour with index 0: no irradiation, no incidence, but the zenith cosine is kept.
  const auto noite = fixture::Campos(rgi[3]);
  EXPECT_EQ(rgh[3], "0");
  EXPECT_EQ(noite[0], "0");
  EXPECT_EQ(noite[1], "0");
  // CosTz stays negative at night instead of being zeroed like the other fields.
  EXPECT_LT(*LeCampoNumerico(noite[2]), 0.0);
  EXPECT_EQ(rgd[3], "0,0,0");
  EXPECT_GT(horas->glo[12], 0.0f);

  const auto mult = fixture::Linhas(fixture::Le(pasta.caminho() / "Projeto" / "DadosClima" / "Mult1.MAI"));
  // A header line, a column line and 8760 records for the one extra surface.
  ASSERT_EQ(mult.size(), 8762u);
  // The extra surface's tilt of 30 is written as -30, signed by the southern latitude.
  EXPECT_EQ(mult[0], "Num_anos=1,Nome=teste,Azimute=90,Inclina\xE7\xE3o=-30");
  EXPECT_EQ(mult[1], "Year,Month,Day,Hour,TiltRad,Modif,CosAng,TiltDir,TiltDif,TiltAlb");
  // Record 2 + 12 is noon on January 1, with ten fields.
  EXPECT_EQ(fixture::Campos(mult[2 + 12]).size(), 10u);
  EXPECT_EQ(mult[2 + 12].substr(0, 9), "1,1,1,12,");
}

TEST(ComponentesHorarias, NoExtraSurfaceNoMultFile) {
  PastaTemporaria pasta;
  const PastaPrograma p(pasta.caminho());
  ASSERT_TRUE(PreparaPastas(p));
  std::vector<int16_t> kt(8760, 0);
  // A zero index all year, the default surface and no extras must succeed and write no Mult1.MAI.
  ASSERT_TRUE(ComponentesHorarias(kt, kLatitude, 1, SuperficieColetora{}, SuperficiesExtras{}, p));
  EXPECT_FALSE(std::filesystem::exists(pasta.caminho() / "Projeto" / "DadosClima" / "Mult1.MAI"));
}
