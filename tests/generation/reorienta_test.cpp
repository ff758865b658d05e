/*
 * Tests rewriting a generated climate year for a new tilted surface. The suite generates a
 * two-year file for a southern site once. Before each test the file's text is restored and
 * reloaded, then ReorientaAnoClimatico rewrites both the loaded series and the file, and may
 * change the tilt passed by reference. Other tests build a northern-site year, or a synthetic year
 * handed to RecalculaSuperficieAno, to check orientation and physical limits.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/calendario.h"
#include "core/unidades.h"
#include "fixture_geracao.h"
#include "generation/gerador.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "pasta_temporaria.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

// A generated two-year file of a southern site, loaded once; each test re-orients a copy.
class Reorientacao : public ::testing::Test {
 protected:
  // Generation happens once for the suite. The folder and the original text live behind static
  // pointers until TearDownTestSuite frees them.
  static void SetUpTestSuite() {
    pasta_ = new PastaTemporaria;
    fixture::PreparaPasta(pasta_->caminho());
    PedidoGeracao p;
    p.local = fixture::Local();
    p.pasta = PastaPrograma(pasta_->caminho());
    p.anos = 2;
    p.semente = 5;
    ASSERT_TRUE(ExecutaGeracao(p).ok());
    original_ = new std::string(fixture::Le(Met()));
  }
  static void TearDownTestSuite() {
    delete original_;
    delete pasta_;
  }
  void SetUp() override {
    // The file is restored before reading, so each test starts from the generated text whatever
    // earlier tests wrote there.
    fixture::Escreve(Met(), *original_);
    auto lido = ler_dados_veltar(Met());
    ASSERT_TRUE(lido) << lido.erro();
    dados_ = std::move(*lido);
  }
  static fs::path Met() { return pasta_->caminho() / "Projeto" / "DadosClima" / "DadosClima.met"; }
  static std::vector<std::string> LinhasMet() { return fixture::Linhas(fixture::Le(Met())); }

  static PastaTemporaria* pasta_;
  static std::string* original_;
  DadosAnoClimatico dados_;
};
PastaTemporaria* Reorientacao::pasta_ = nullptr;
std::string* Reorientacao::original_ = nullptr;

}  // namespace

TEST_F(Reorientacao, SouthernSlopeHeaderAndUnchangedHorizontalColumns) {
  double beta = 30 * kGrausParaRad;
  // The tilt is passed by reference. At this southern site the 30° given comes back as −30°,
  // matching the header's Inclinação=-30.
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, -30 * kGrausParaRad, 0.2, Met()));
  EXPECT_NEAR(beta, -30 * kGrausParaRad, 1e-12);
  const auto novas = LinhasMet();
  const auto antigas = fixture::Linhas(*original_);
  // The rewritten file holds the header line, the column line and 8760 rows: only the first year.
  // The header still says Num_anos=2.
  ASSERT_EQ(novas.size(), 2u + 8760u);  // the first year only
  EXPECT_EQ(novas[0], "Num_anos=2,Nome=Porto Teste,Azimute=-30,Inclina\xE7\xE3o=-30,Latitude=-30.05,Longitude=51.17");
  // The year's header says the new surface, the tilt as typed.
  EXPECT_EQ(dados_.cabecalho.superficie.inclinacaoGraus, 30);
  EXPECT_EQ(dados_.cabecalho.superficie.azimuteGraus, -30);
  EXPECT_EQ(novas[1], "Year,Month,Day,Hour,ETRH,GLO,DIRETA,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb");
  bool mudou = false;
  for (size_t r = 2; r < novas.size(); ++r) {
    const auto a = fixture::Campos(antigas[r]);
    const auto n = fixture::Campos(novas[r]);
    ASSERT_EQ(n.size(), 16u);
    // Date columns, ETRH, GLO, DIRETA, DIF and Temp*10 must match the original text exactly. Only
    // surface-dependent columns may change.
    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 12}) ASSERT_EQ(a[c], n[c]) << novas[r];
    mudou = mudou || a[8] != n[8];
    if (a[4] == "0" && a[5] == "0") {  // night: no incidence, no zenith cosine, nothing on the surface
      for (int c : {8, 10, 11, 13, 14, 15}) ASSERT_EQ(n[c], "0") << novas[r];
    }
  }
  EXPECT_TRUE(mudou);
}

TEST_F(Reorientacao, TwiceGivesTheSameFile) {
  double beta = 20 * kGrausParaRad;
  // Reloading the rewritten file and re-orienting with the same inputs must reproduce it byte for
  // byte. The tilt is reset because the first call may have changed it.
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0.3, 0.2, Met()));
  const std::string primeira = fixture::Le(Met());
  auto de_novo = ler_dados_veltar(Met());
  ASSERT_TRUE(de_novo) << de_novo.erro();
  beta = 20 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(*de_novo, beta, 0.3, 0.2, Met()));
  EXPECT_EQ(fixture::Le(Met()), primeira);
}

TEST_F(Reorientacao, OnTheEquatorTheSurfaceIsHorizontal) {
  dados_.cabecalho.latitudeGraus = 0;
  double beta = 45 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0, 0.2, Met()));
  // At latitude 0 the tilt is forced to 0 and written as such, so the ground-reflected column is
  // zero for every hour.
  EXPECT_EQ(beta, 0.0);
  EXPECT_NE(fixture::Linhas(fixture::Le(Met()))[0].find(",Inclina\xE7\xE3o=0,Latitude=0,"), std::string::npos);
  for (int r = 0; r < 8760; ++r) ASSERT_EQ(dados_.serie_tiltalb[r], 0.0f);
}

TEST_F(Reorientacao, AHorizontalSurfaceGetsTheHorizontalComponents) {
  double beta = 0;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0, 0.2, Met()));
  for (int r = 0; r < 8760; ++r) {
    ASSERT_EQ(dados_.serie_tiltalb[r], 0.0f);
    // A horizontal surface copies the horizontal beam and diffuse exactly, after conversion to
    // float.
    ASSERT_EQ(dados_.serie_tiltdir[r], static_cast<float>(dados_.serie_dir[r])) << r;
    ASSERT_EQ(dados_.serie_tiltdif[r], static_cast<float>(dados_.serie_dif[r])) << r;
  }
}

TEST_F(Reorientacao, ItsOwnSurfaceKeepsEveryMonth) {
  // The year was generated for 45 degrees facing the equator, albedo 20 %.
  std::array<double, 12> gerado{}, reorientado{};
  for (int r = 0; r < 8760; ++r) gerado[static_cast<size_t>(dados_.serie_mes[r]) - 1] += dados_.serie_tiltrad[r];
  double beta = 45 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0, 0.2, Met()));
  for (int r = 0; r < 8760; ++r) reorientado[static_cast<size_t>(dados_.serie_mes[r]) - 1] += dados_.serie_tiltrad[r];
  // Re-orienting onto the surface the year was generated for must keep each month's tilted total
  // within 1.5 %.
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(reorientado[m] / gerado[m], 1.0, 0.015) << m + 1;
}

TEST_F(Reorientacao, WithoutALatitudeNothingChanges) {
  dados_.cabecalho.latitudeGraus = std::nan("");
  double beta = 0.5;
  // A NaN latitude is refused with an error naming the valid range. Both the tilt argument and the
  // file stay untouched.
  const Status st = ReorientaAnoClimatico(dados_, beta, 0, 0.2, Met());
  EXPECT_FALSE(st);
  EXPECT_NE(st.erro().find("não é um número de -90 a 90 graus"), std::string::npos) << st.erro();
  EXPECT_EQ(beta, 0.5);
  EXPECT_EQ(fixture::Le(Met()), *original_);
}

TEST(ReorientacaoNorte, AzimuthNinetyFacesEast) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  PedidoGeracao p;
  p.local = fixture::Local();
  // The latitude is in hundredths of a degree: 283 places the site at 28.3° north.
  p.local.latitude = 283;
  p.pasta = PastaPrograma(pasta.caminho());
  p.semente = 5;
  ASSERT_TRUE(ExecutaGeracao(p).ok());
  const fs::path met = pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  for (double azimute : {90.0, -90.0}) {
    auto lido = ler_dados_veltar(met);
    ASSERT_TRUE(lido) << lido.erro();
    DadosAnoClimatico& dados = *lido;
    double beta = 45 * kGrausParaRad;
    ASSERT_TRUE(ReorientaAnoClimatico(dados, beta, azimute * kGrausParaRad, 0.2, met));
    double manha = 0, tarde = 0;
    for (int i = 0; i < 8760; ++i) (i % 24 < 12 ? manha : tarde) += dados.serie_tiltrad[i];
    // Hours 0–11 count as morning and 12–23 as afternoon. A log ratio above 0.2 means about 22 %
    // more on the morning side for azimuth 90, and the opposite sign for −90.
    EXPECT_GT((azimute > 0 ? 1 : -1) * std::log(manha / tarde), 0.2) << azimute;
    EXPECT_NE(fixture::Le(met).find(",Azimute=" + std::to_string(static_cast<int>(azimute)) + ","), std::string::npos);
  }
}

namespace {

// A year at 28.3 S in which every hour with the sun above the horizon at any moment
// carries 70 % of the extraterrestrial irradiation, 70 % of that as beam, and the
// sunset hour of 13 February carries the little that a generated year gave it
// (GLO 14, DIR 1, DIF 13 with the mid-hour sun just below the horizon).
DadosAnoClimatico AnoComSolNasPontas(float phi) {
  DadosAnoClimatico d;
  int r = 0;
  for (int m = 1; m <= 12; ++m)
    for (int dia = 1; dia <= DiasNoMes(m); ++dia) {
      // Rows run through 365 days × 24 hours in calendar order, with r advancing once per hour.
      const int16_t n = DiaDoAno(dia, m);
      const double delta = Declinacao(AnguloDiario(n)), e0 = FatorExcentricidade(AnguloDiario(n));
      for (int k = 0; k < 24; ++k, ++r) {
        double etrh = 0;
        // Each hour's ETRH is the mean of 21 samples from its start to its end. An hour with the
        // sun up for only part of it still gets a nonzero value.
        for (int s = 0; s <= 20; ++s) etrh += IrradianciaExtraterrestre(delta, AnguloHorario(k + s / 20.0f), e0, phi, false) / 21;
        d.serie_mes[r] = static_cast<float>(m);
        d.serie_etrh[r] = etrh;
        d.serie_glo[r] = 0.7 * etrh;
        d.serie_dir[r] = 0.7 * d.serie_glo[r];
        d.serie_dif[r] = d.serie_glo[r] - d.serie_dir[r];
        d.serie_costz[r] = CosZenital(delta, phi, AnguloHorario(k + 0.5f));
      }
    }
  // 13 February is day 31 + 13 = 44, so the sunset hour sits at row 43·24 + 18 = 1050.
  const int poente = (DiaDoAno(13, 2) - 1) * 24 + 18;
  d.serie_etrh[poente] = 38;
  d.serie_glo[poente] = 14;
  d.serie_dir[poente] = 1;
  d.serie_dif[poente] = 13;
  return d;
}

}  // namespace

TEST(ReorientacaoLimites, NoHourGetsMoreThanTheSunGives) {
  const float phi = static_cast<float>(-28.3 * kGrausParaRad);
  const DadosAnoClimatico base = AnoComSolNasPontas(phi);
  struct Superficie {
    double inclinacao, azimute;
  };
  for (const Superficie& s : {Superficie{35, 10}, Superficie{20, 0}, Superficie{90, 90}, Superficie{60, -170}}) {
    DadosAnoClimatico d = base;
    double beta = s.inclinacao * kGrausParaRad;
    // The same latitude is passed explicitly and the recalculation works on the in-memory series
    // only.
    RecalculaSuperficieAno(d, beta, s.azimute * kGrausParaRad, 0.2, phi);
    int r = 0;
    for (int n = 1; n <= 365; ++n) {
      const double i0n = kConstanteSolar * FatorExcentricidade(AnguloDiario(static_cast<int16_t>(n)));
      for (int k = 0; k < 24; ++k, ++r) {
        // Beam on any surface cannot exceed the normal extraterrestrial irradiance for that day.
        // The tilted total cannot exceed the global plus that amount.
        ASSERT_LE(d.serie_tiltdir[r], i0n) << s.inclinacao << "/" << s.azimute << " day " << n << " " << k << "h";
        ASSERT_LE(d.serie_tiltrad[r], d.serie_glo[r] + i0n) << s.inclinacao << "/" << s.azimute << " day " << n;
        ASSERT_GE(d.serie_tiltdir[r], 0.0f);
      }
    }
    // The sunset hour's beam stays of the order of its horizontal beam.
    const int poente = (DiaDoAno(13, 2) - 1) * 24 + 18;
    EXPECT_LT(d.serie_tiltrad[poente], 30) << s.inclinacao << "/" << s.azimute;
  }
}
