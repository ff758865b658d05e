// The shipped data files, read by the program's own loaders: what a user would notice if
// they were wrong (missing stations, grid values far from the stations, markers outside
// their states, matrices that are not probability rows).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/conversao.h"
#include "dados_comum_teste.h"
#include "generation/matrizes_markov.h"
#include "sites/banco_estacoes.h"
#include "sites/contornos_estados.h"
#include "sites/estados.h"
#include "sites/matrizes.h"
#include "sites/selecao_mapa.h"

using namespace quorvant;
using dados_teste::Programa;

namespace {

class DadosEntregues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    matrizes_ = new Matrizes();
    statusMatrizes_ = new Status(matrizes_->CarregaMatrizes(Programa("dados/matriz.dad")));
    estados_ = new Resultado<Estados>(CarregaEstados(Programa("dados/estados.dat")));
    estacoes_ = new Resultado<std::vector<tRad>>(LeEstacoes(Programa("dados/pvdata2.db"), *matrizes_));
  }
  static void TearDownTestSuite() {
    delete estacoes_;
    delete estados_;
    delete statusMatrizes_;
    delete matrizes_;
  }

  static const tRad& Estacao(const std::string& nome) {
    for (const auto& e : **estacoes_)
      if (e.nome == nome) return e;
    ADD_FAILURE() << "estação ausente: " << nome;
    static tRad vazio;
    return vazio;
  }

  // Index (1..26) of the region whose picture is <uf>.png.
  static int Regiao(const std::string& uf) {
    for (int k = 1; k <= Estados::kNumEstados; ++k)
      if ((**estados_)(k).filename == uf + ".png") return k;
    return 0;
  }

  static Matrizes* matrizes_;
  static Status* statusMatrizes_;
  static Resultado<Estados>* estados_;
  static Resultado<std::vector<tRad>>* estacoes_;
};

Matrizes* DadosEntregues::matrizes_ = nullptr;
Status* DadosEntregues::statusMatrizes_ = nullptr;
Resultado<Estados>* DadosEntregues::estados_ = nullptr;
Resultado<std::vector<tRad>>* DadosEntregues::estacoes_ = nullptr;

TEST_F(DadosEntregues, OsCarregadoresLeemTodosOsArquivos) {
  ASSERT_TRUE(*statusMatrizes_) << statusMatrizes_->erro();
  EXPECT_EQ(matrizes_->ValoresLidos(), Matrizes::kValores);
  ASSERT_TRUE(*estados_) << estados_->erro();
  ASSERT_TRUE(*estacoes_) << estacoes_->erro();
  EXPECT_EQ((*estacoes_)->size(), 387u);

  std::set<std::string> nomes;
  int completas = 0;
  for (const auto& e : **estacoes_) {
    EXPECT_FALSE(e.nome.empty());
    nomes.insert(e.nome);
    completas += e.Completo() ? 1 : 0;
  }
  EXPECT_EQ(nomes.size(), (*estacoes_)->size()) << "nomes de estação repetidos";
  // The 303 stations with all 60 published values, and NHUMIRIM, whose radiation comes
  // from the grid.
  EXPECT_EQ(completas, 304);
  EXPECT_EQ(nomes.count("PALMAS (TO)") + nomes.count("PALMAS (PR)"), 2u);
}

TEST_F(DadosEntregues, EstacaoSemRadiacaoComInsolacaoENebulosidadeRecebeAGrade) {
  ASSERT_TRUE(*estacoes_);
  for (const char* nome : {"IAUARETÊ", "NHUMIRIM (NHECOLANDIA)"}) {
    const tRad& e = Estacao(nome);
    for (int m = 1; m <= 12; ++m) {
      float grade = matrizes_->ValorMatriz(kGradeRadiacao, m, e.latitude / 100.0f, e.longitude / 100.0f) / 1000.0f;
      EXPECT_GT(e.Rad(m), 2.0f) << nome << " mês " << m;
      EXPECT_FLOAT_EQ(e.Rad(m), grade) << nome << " mês " << m;
    }
  }
  // Without sunshine or cloudiness rows there is no fallback: radiation stays 0.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(Estacao("PARICACHOEIRA").Rad(m), 0.0f);
}

TEST_F(DadosEntregues, PosicoesEmCentesimosComLongitudeOestePositiva) {
  ASSERT_TRUE(*estacoes_);
  const tRad& bsb = Estacao("BRASILIA");
  EXPECT_NEAR(bsb.latitude, -1578, 2);
  EXPECT_NEAR(bsb.longitude, 4793, 2);
  for (const auto& e : **estacoes_) {
    EXPECT_TRUE(e.latitude <= 530 && e.latitude >= -3380) << e.nome;
    EXPECT_TRUE(e.longitude >= 3200 && e.longitude <= 7400) << e.nome;
  }
}

// Grid values at the position of a few stations in flat country, against the station's
// own values: radiation within 5 %, temperatures within 1.5 °C, humidity within 5 points.
TEST_F(DadosEntregues, GradesConcordamComEstacoesNaSuaPosicao) {
  ASSERT_TRUE(*estacoes_);
  for (const char* nome : {"BRASILIA", "MANAUS", "PORTO ALEGRE", "CUIABA", "BELEM", "PETROLINA", "CAMPO GRANDE",
                           "SALVADOR (ONDINA)"}) {
    const tRad& e = Estacao(nome);
    tRad g;
    ValoresMatrizPonto(*matrizes_, e.latitude / 100.0f, e.longitude / 100.0f, g);
    for (int m = 1; m <= 12; ++m) {
      SCOPED_TRACE(std::string(nome) + " mês " + std::to_string(m));
      EXPECT_NEAR(g.Rad(m), e.Rad(m), 0.05 * e.Rad(m));
      EXPECT_NEAR(g.TMax(m), e.TMax(m), 1.5);
      EXPECT_NEAR(g.TMed(m), e.TMed(m), 1.5);
      EXPECT_NEAR(g.TMin(m), e.TMin(m), 1.5);
      EXPECT_NEAR(g.URel(m), e.URel(m), 5);
    }
  }
}

TEST_F(DadosEntregues, TodaEstacaoTemValoresDeGradeNaSuaPosicao) {
  ASSERT_TRUE(*estacoes_);
  for (const auto& e : **estacoes_) {
    tRad g;
    ValoresMatrizPonto(*matrizes_, e.latitude / 100.0f, e.longitude / 100.0f, g);
    g.nome = e.nome;
    EXPECT_TRUE(g.Completo()) << e.nome;
  }
}

// The raw file, before the program fills gaps: sea and neighbouring countries hold 0,
// quantity 2 is empty and layer 13 is the mean of the months.
TEST(MatrizBruta, ForaDoBrasilZeroQuantidade2VaziaCamada13Media) {
  std::ifstream f(Programa("dados/matriz.dad"), std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  ASSERT_EQ(b.size(), Matrizes::kBytesArquivo);
  auto celula = [&](int q, int mes, int ilon, int ilat) {
    std::size_t n = ((static_cast<std::size_t>(q - 1) * 13 + (mes - 1)) * 100 + (ilon - 1)) * 100 + (ilat - 1);
    return static_cast<int16_t>(b[2 * n] | (b[2 * n + 1] << 8));
  };
  auto indice = [](double v, double a, double z) { return IndiceGrade(v, a, z); };
  struct Ponto {
    const char* onde;
    double lat, lon;
    bool terra;
  };
  const Ponto pontos[] = {{"Atlântico", -25.0, 40.0, false},  {"Bolívia", -17.0, 64.0, false},
                          {"Paraguai", -23.0, 58.5, false},   {"Brasília", -15.8, 47.9, true},
                          {"Manaus", -3.1, 60.0, true},       {"Chuí", -33.6, 53.4, true}};
  for (const auto& p : pontos) {
    int i = indice(p.lat, 5, -33), j = indice(p.lon, 74, 35);
    for (int q : {1, 3, 4, 5, 6})
      EXPECT_EQ(celula(q, 1, j, i) != 0, p.terra) << p.onde << " grandeza " << q;
  }
  for (int j = 1; j <= 100; ++j)
    for (int i = 1; i <= 100; ++i) {
      for (int mes = 1; mes <= 13; ++mes) ASSERT_EQ(celula(2, mes, j, i), 0);
      for (int q : {1, 3, 4, 5, 6}) {
        if (celula(q, 1, j, i) == 0) continue;
        double soma = 0;
        for (int mes = 1; mes <= 12; ++mes) soma += celula(q, mes, j, i);
        ASSERT_NEAR(celula(q, 13, j, i), soma / 12, 1.0) << q << " " << j << " " << i;
      }
    }
}

TEST_F(DadosEntregues, EstadosVinteESeisComMarcadorProprioEEstacoesDentroDaFigura) {
  ASSERT_TRUE(*estados_);
  ASSERT_TRUE(*estacoes_);
  const Estados& est = **estados_;
  std::set<std::string> arquivos;
  for (int k = 1; k <= Estados::kNumEstados; ++k) {
    const InfEstados& s = est(k);
    SCOPED_TRACE(s.nome);
    arquivos.insert(s.filename);
    EXPECT_GT(s.LimNorte, s.LimSul);
    EXPECT_GT(s.LimOeste, s.LimLeste);
    // One hundredth of a degree is as long across as down, in whole pixels of at most 316 x 299.
    EXPECT_EQ(s.width % 15, 0);
    EXPECT_EQ(s.height % 15, 0);
    EXPECT_LE(s.width / 15, 316);
    EXPECT_LE(s.height / 15, 299);
    EXPECT_EQ(static_cast<long>(s.width / 15) * (s.LimNorte - s.LimSul),
              static_cast<long>(s.height / 15) * (s.LimOeste - s.LimLeste));
    // The marker lies inside the state's own picture, and a press on it opens that state.
    int latMarcador = 551 - s.latitude;
    EXPECT_TRUE(DentroDoEstado(s, latMarcador, s.longitude));
    PontoMapa c = CentroMarcadorEstado(s);
    EXPECT_EQ(EstadoSobPonto(est, c.x, c.y), k);
    EXPECT_TRUE(s.Aconst > 0 && s.Aconst < 50 && s.Bconst > 0 && s.Bconst < 100);
  }
  EXPECT_EQ(arquivos.size(), 26u);

  // Every station is drawn wholly inside the picture of its own state.
  auto uf = dados_teste::UfDasEstacoes();
  ASSERT_EQ(uf.size(), 387u);
  for (const auto& e : **estacoes_) {
    int k = Regiao(uf[e.nome]);
    ASSERT_GT(k, 0) << e.nome;
    const InfEstados& s = est(k);
    int r = RaioMarcadorEstacao(s);
    EXPECT_TRUE(e.latitude - r >= s.LimSul && e.latitude + r <= s.LimNorte && e.longitude - r >= s.LimLeste &&
                e.longitude + r <= s.LimOeste)
        << e.nome << " fora da figura de " << s.nome;
  }
}

TEST(MatrizesMarkovEntregues, VinteClassesDeLinhasDeProbabilidade) {
  auto bib = LeMatrizesMarkov(Programa("dados/matmark1.dat"));
  ASSERT_TRUE(bib) << bib.erro();
  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE("classe " + std::to_string(n));
    EXPECT_GT(bib->KtMinMatriz[n], 0.0f);
    EXPECT_LT(bib->KtMinMatriz[n], bib->KtMaxMatriz[n]);
    EXPECT_LT(bib->KtMaxMatriz[n], 1000.0f);
    for (int i = 1; i <= 10; ++i) {
      long soma = 0;
      for (int j = 1; j <= 10; ++j) {
        float p = bib->MatrizesMarkov[n][i][j];
        EXPECT_GE(p, 0.0f);
        soma += ArredondaPar(p);  // as the generation rounds each probability
      }
      EXPECT_EQ(soma, 1000) << "linha " << i;
    }
  }
  // The published extremes are kept: class 1 is the paper's first matrix, class 20 its last.
  EXPECT_FLOAT_EQ(bib->KtMinMatriz[1], 31.0f);
  EXPECT_FLOAT_EQ(bib->KtMaxMatriz[1], 705.0f);
  EXPECT_FLOAT_EQ(bib->KtMinMatriz[20], 319.0f);
  EXPECT_FLOAT_EQ(bib->KtMaxMatriz[20], 865.0f);
}

}  // namespace

// The outlines put every station in its own state, or within the lookup's tolerance of
// it (the outlines are simplified to about 1 km; a few border stations of the
// normals lie a few hundred metres across the source's old state lines).
TEST_F(DadosEntregues, ContornosLocalizamCadaEstacaoNoSeuEstado) {
  ASSERT_TRUE(*estacoes_) << estacoes_->erro();
  const auto contornos = ContornosEstados::Carrega(Programa(std::string(kArquivoContornos)));
  ASSERT_TRUE(contornos) << contornos.erro();
  ASSERT_EQ(contornos->unidades().size(), 27u);
  const auto uf = dados_teste::UfDasEstacoes();
  int noProprio = 0;
  for (const auto& e : **estacoes_) {
    const double lat = e.latitude / 100.0, lon = e.longitude / 100.0;
    const auto onde = contornos->Localiza(lat, lon);
    ASSERT_TRUE(onde.has_value()) << e.nome << " fora de todos os estados";
    std::string esperado = uf.at(e.nome);
    const std::string achado = onde->unidade->sigla == "DF" ? "GO" : onde->unidade->sigla;
    if (achado == esperado) ++noProprio;
    const UnidadeFederativa* proprio = contornos->Unidade(esperado);
    ASSERT_NE(proprio, nullptr);
    const bool dentroProprio = DentroDoContorno(*proprio, lat, lon) ||
                               (esperado == "GO" && DentroDoContorno(*contornos->Unidade("DF"), lat, lon));
    if (!dentroProprio) {
      EXPECT_LT(DistanciaAoContornoKm(*proprio, lat, lon), 10.0) << e.nome;
    }
  }
  EXPECT_GE(noProprio, static_cast<int>((**estacoes_).size()) - 10);
}

TEST(ContornosEntregues, UnidadesDePontosConhecidos) {
  const auto contornos = ContornosEstados::Carrega(Programa(std::string(kArquivoContornos)));
  ASSERT_TRUE(contornos) << contornos.erro();
  struct Caso {
    const char* onde;
    double lat, lon;
    const char* sigla;
  };
  const Caso casos[] = {
      {"Brasília", -15.79, 47.88, "DF"},       {"Goiânia", -16.68, 49.25, "GO"},
      {"Fernando de Noronha", -3.85, 32.42, "PE"}, {"Atol das Rocas", -3.86, 33.80, "RN"},
      {"Itapiranga", -27.17, 53.71, "SC"},     {"Marambaia", -23.06, 43.85, "RJ"},
      {"400 km ao largo do Rio", -25.5, 40.0, "-"}, {"Buenos Aires", -34.6, 58.4, "-"},
      {"Assunção", -25.3, 57.6, "-"},
  };
  for (const auto& k : casos) {
    const auto u = contornos->Localiza(k.lat, k.lon);
    EXPECT_EQ(u ? u->unidade->sigla : std::string("-"), k.sigla) << k.onde;
  }
}
