#include <gtest/gtest.h>

#include <cmath>

#include "core/unidades.h"
#include "fixture_geracao.h"
#include "generation/gerador.h"
#include "generation/leitor_ano_climatico.h"
#include "generation/reorienta_ano_climatico.h"
#include "pasta_temporaria.h"

using namespace quorvant;
namespace fs = std::filesystem;

namespace {

// A generated two-year file of a southern site, loaded once; each test re-orients a copy.
class Reorientacao : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta_ = new PastaTemporaria;
    fixture::PreparaPasta(pasta_->caminho());
    PedidoGeracao p;
    p.local = fixture::Local();
    p.pasta = PastaPrograma(pasta_->caminho());
    p.textoAnos = "2";
    p.semente = 5;
    ASSERT_TRUE(ExecutaGeracao(p).ok());
    original_ = new std::string(fixture::Le(Met()));
  }
  static void TearDownTestSuite() {
    delete original_;
    delete pasta_;
  }
  void SetUp() override {
    fixture::Escreve(Met(), *original_);
    leitura_ = ler_dados_veltar(Met(), dados_);
    ASSERT_FALSE(leitura_.deu_erro);
  }
  static fs::path Met() { return pasta_->caminho() / "Projeto" / "DadosClima" / "DadosClima.met"; }
  static std::vector<std::string> LinhasMet() { return fixture::Linhas(fixture::Le(Met())); }

  static PastaTemporaria* pasta_;
  static std::string* original_;
  DadosAnoClimatico dados_;
  ResultadoLeitura leitura_;
};
PastaTemporaria* Reorientacao::pasta_ = nullptr;
std::string* Reorientacao::original_ = nullptr;

}  // namespace

TEST_F(Reorientacao, SouthernSlopeHeaderAndUnchangedHorizontalColumns) {
  double beta = 30 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, -30 * kGrausParaRad, 0.2, leitura_.rotulos, Met()));
  EXPECT_NEAR(beta, -30 * kGrausParaRad, 1e-12);
  const auto novas = LinhasMet();
  const auto antigas = fixture::Linhas(*original_);
  ASSERT_EQ(novas.size(), 2u + 8760u);  // the first year only
  EXPECT_EQ(novas[0], "Num_anos=2,Nome=Porto Teste,Azimute=-30,Inclina\xE7\xE3o=-30,Latitude=-30.05,Longitude=51.17");
  EXPECT_EQ(novas[1], "Year,Month,Day,Hour,ETRH,GLO,DIRETA,DIF,TiltRad,Modif,CosAng,CosTz,Temp*10,TiltDIR,TiltDIF,TiltAlb");
  bool mudou = false;
  for (size_t r = 2; r < novas.size(); ++r) {
    const auto a = fixture::Campos(antigas[r]);
    const auto n = fixture::Campos(novas[r]);
    ASSERT_EQ(n.size(), 16u);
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
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0.3, 0.2, leitura_.rotulos, Met()));
  const std::string primeira = fixture::Le(Met());
  DadosAnoClimatico de_novo;
  const ResultadoLeitura l = ler_dados_veltar(Met(), de_novo);
  ASSERT_FALSE(l.deu_erro);
  beta = 20 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(de_novo, beta, 0.3, 0.2, l.rotulos, Met()));
  EXPECT_EQ(fixture::Le(Met()), primeira);
}

TEST_F(Reorientacao, OnTheEquatorTheSurfaceIsHorizontal) {
  RotulosCabecalho equador = leitura_.rotulos;
  equador.latitude = "0";
  double beta = 45 * kGrausParaRad;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0, 0.2, equador, Met()));
  EXPECT_EQ(beta, 0.0);
  EXPECT_NE(fixture::Linhas(fixture::Le(Met()))[0].find(",Inclina\xE7\xE3o=0,Latitude=0,"), std::string::npos);
  for (int r = 0; r < 8760; ++r) ASSERT_EQ(dados_.serie_tiltalb[r], 0.0f);
}

TEST_F(Reorientacao, AHorizontalSurfaceGetsTheHorizontalBeam) {
  // The beam on the surface is the horizontal beam averaged over ten sub-steps of the
  // hour; with the sun well up the two agree closely.
  double beta = 0;
  ASSERT_TRUE(ReorientaAnoClimatico(dados_, beta, 0, 0.2, leitura_.rotulos, Met()));
  double direta = 0, inclinada = 0;
  for (int r = 0; r < 8760; ++r) {
    ASSERT_EQ(dados_.serie_tiltalb[r], 0.0f);
    if (dados_.serie_costz[r] < 0.5) continue;
    direta += dados_.serie_dir[r];
    inclinada += dados_.serie_tiltdir[r];
  }
  EXPECT_NEAR(inclinada, direta, 0.01 * direta);
}

TEST_F(Reorientacao, WithoutALatitudeNothingChanges) {
  RotulosCabecalho vazio = leitura_.rotulos;
  vazio.latitude = "";
  double beta = 0.5;
  const Status st = ReorientaAnoClimatico(dados_, beta, 0, 0.2, vazio, Met());
  EXPECT_FALSE(st);
  EXPECT_EQ(st.erro(), kMensagemSemAnoCarregado);
  EXPECT_EQ(beta, 0.5);
  EXPECT_EQ(fixture::Le(Met()), *original_);
}

TEST(ReorientacaoNorte, AzimuthNinetyFacesEast) {
  PastaTemporaria pasta;
  fixture::PreparaPasta(pasta.caminho());
  PedidoGeracao p;
  p.local = fixture::Local();
  p.local.latitude = 283;
  p.pasta = PastaPrograma(pasta.caminho());
  p.semente = 5;
  ASSERT_TRUE(ExecutaGeracao(p).ok());
  const fs::path met = pasta.caminho() / "Projeto" / "DadosClima" / "DadosClima.met";
  for (double azimute : {90.0, -90.0}) {
    DadosAnoClimatico dados;
    const ResultadoLeitura leitura = ler_dados_veltar(met, dados);
    ASSERT_FALSE(leitura.deu_erro);
    double beta = 45 * kGrausParaRad;
    ASSERT_TRUE(ReorientaAnoClimatico(dados, beta, azimute * kGrausParaRad, 0.2, leitura.rotulos, met));
    double manha = 0, tarde = 0;
    for (int i = 0; i < 8760; ++i) (i % 24 < 12 ? manha : tarde) += dados.serie_tiltrad[i];
    EXPECT_GT((azimute > 0 ? 1 : -1) * std::log(manha / tarde), 0.2) << azimute;
    EXPECT_NE(fixture::Le(met).find(",Azimute=" + std::to_string(static_cast<int>(azimute)) + ","), std::string::npos);
  }
}
