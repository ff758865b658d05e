#include "solar/separacao_brl.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "solar/geometria.h"

using namespace quorvant;

namespace {

double Logistica(double x) { return 1.0 / (1.0 + std::exp(x)); }

}  // namespace

TEST(SeparacaoBrl, TheLogisticUsesThePublishedCoefficients) {
  // d = 1 / (1 + exp(-5.38 + 6.63 kt + 0.006 AST - 0.007 alpha + 1.75 Kt + 1.31 psi))
  struct Caso {
    double kt, ast, alt, Kt, psi;
  };
  for (const Caso& c : {Caso{0.5, 12, 60, 0.5, 0.5}, Caso{0.1, 8.5, 10, 0.2, 0.15}, Caso{0.75, 14.5, 45, 0.7, 0.72}}) {
    const double esperado =
        Logistica(-5.38 + 6.63 * c.kt + 0.006 * c.ast - 0.007 * c.alt + 1.75 * c.Kt + 1.31 * c.psi);
    EXPECT_NEAR(FracaoDifusaBrl(c.kt, c.ast, c.alt, c.Kt, c.psi), esperado, 1e-12);
  }
  EXPECT_NEAR(FracaoDifusaBrl(0.5, 12, 60, 0.5, 0.5), 0.7075, 1e-4);
  // Clearer hours, clearer neighbours and a clearer day all lower the diffuse fraction;
  // a higher sun raises it slightly.
  const double base = FracaoDifusaBrl(0.5, 12, 40, 0.5, 0.5);
  EXPECT_LT(FracaoDifusaBrl(0.6, 12, 40, 0.5, 0.5), base);
  EXPECT_LT(FracaoDifusaBrl(0.5, 12, 40, 0.5, 0.7), base);
  EXPECT_LT(FracaoDifusaBrl(0.5, 12, 40, 0.7, 0.5), base);
  EXPECT_GT(FracaoDifusaBrl(0.5, 12, 70, 0.5, 0.5), base);
}

TEST(SeparacaoBrl, ADayTakesItsClearnessAndTheNeighboursOfEachHour) {
  // Night, four daylight hours (the first the sunrise hour, the last the sunset hour), night.
  std::vector<HoraSeparacao> dia(8);
  const double ext[] = {0, 100, 500, 800, 300, 0, 0, 0};
  const double glo[] = {-2, 30, 350, 200, 90, 1, 0, 0};
  const double cz[] = {-0.2, 0.07, 0.4, 0.6, 0.25, -0.1, -0.3, -0.5};
  for (size_t h = 0; h < dia.size(); ++h) dia[h] = {glo[h], ext[h], 6.5 + static_cast<double>(h), cz[h]};
  const auto s = SeparaDiaBrl(dia);
  ASSERT_EQ(s.size(), dia.size());
  const double kt[] = {0.3, 0.7, 0.25, 0.3};
  const double Kt = (30 + 350 + 200 + 90) / 1700.0;
  const double psi[] = {0.7, (0.3 + 0.25) / 2, (0.7 + 0.3) / 2, 0.25};
  const double variabilidade[] = {0.4, (0.4 + 0.45) / 2, (0.45 + 0.05) / 2, 0.05};
  for (int k = 0; k < 4; ++k) {
    const SeparacaoHora& h = s[k + 1];
    EXPECT_TRUE(h.dia);
    EXPECT_NEAR(h.kt, kt[k], 1e-12) << k;
    EXPECT_NEAR(h.persistencia, psi[k], 1e-12) << k;
    EXPECT_NEAR(h.variabilidade, variabilidade[k], 1e-12) << k;
    const double altitude = std::asin(cz[k + 1]) / kGrausParaRadDuplo;
    EXPECT_NEAR(h.fracao, FracaoDifusaBrl(kt[k], 7.5 + k, altitude, Kt, psi[k]), 1e-12) << k;
    EXPECT_NEAR(h.fracao, Logistica(h.logito), 1e-15);
  }
  for (int h : {0, 5, 6, 7}) {
    EXPECT_FALSE(s[h].dia) << h;
    EXPECT_EQ(s[h].fracao, 1.0) << h;
  }

  // A lone daylight hour is its own neighbour; no global counts as kt 0.
  std::vector<HoraSeparacao> curto = {{0, 0, 6, -0.1}, {-3, 120, 7, 0.05}, {0, 0, 8, -0.1}};
  const auto u = SeparaDiaBrl(curto);
  EXPECT_EQ(u[1].kt, 0.0);
  EXPECT_EQ(u[1].persistencia, 0.0);
  EXPECT_EQ(u[1].variabilidade, 0.0);
  EXPECT_GT(u[1].fracao, 0.99);
  EXPECT_TRUE(SeparaDiaBrl({}).empty());
}

TEST(SeparacaoBrl, ADayOfSolarHoursTakesTheProgramsGeometry) {
  // A clear morning and a cloudy afternoon at 23 S in January, as measured global put on
  // solar hours would come.
  const float phi = static_cast<float>(-23 * kGrausParaRad);
  const int16_t n = 15;
  const double g = AnguloDiario(n), delta = Declinacao(g), e0 = FatorExcentricidade(g);
  std::array<double, 24> global{};
  std::vector<HoraSeparacao> horas(24);
  for (int j = 0; j < 24; ++j) {
    const double omega = AnguloHorario(static_cast<float>(j) + 0.5f);
    const double i0 = IrradianciaExtraterrestre(delta, omega, e0, phi, true);
    global[j] = i0 * (j < 12 ? 0.72 : 0.3);
    horas[j] = {global[j], i0, j + 0.5, CosZenital(delta, phi, omega)};
  }
  const auto s = SeparaDiaBrlSolar(global, n, phi);
  const auto esperado = SeparaDiaBrl(horas);
  ASSERT_EQ(s.size(), 24u);
  int luz = 0;
  for (int j = 0; j < 24; ++j) {
    EXPECT_EQ(s[j].dia, esperado[j].dia) << j;
    EXPECT_EQ(s[j].fracao, esperado[j].fracao) << j;
    luz += s[j].dia;
  }
  EXPECT_EQ(luz, 12);  // 06h..17h: the mid-hours of 05h and 18h lie within the horizon margin
  EXPECT_LT(s[9].fracao, 0.3);   // clear morning
  EXPECT_GT(s[15].fracao, 0.8);  // cloudy afternoon
}

TEST(SeparacaoBrl, TheDrawnFractionAveragesToTheModelAndSpreadsMoreOnBrokenCloud) {
  // Mean and deviation over z by Gauss-Hermite-like midpoint quadrature of the normal law.
  auto momentos = [](const SeparacaoHora& h) {
    double soma = 0, soma2 = 0, peso = 0;
    for (double z = -6; z <= 6; z += 0.01) {
      const double p = std::exp(-z * z / 2);
      const double f = FracaoDifusaBrlVariavel(h, z);
      EXPECT_GE(f, 0.0);
      EXPECT_LE(f, 1.0);
      soma += p * f;
      soma2 += p * f * f;
      peso += p;
    }
    const double media = soma / peso;
    return std::pair{media, std::sqrt(soma2 / peso - media * media)};
  };
  for (double logito : {-3.0, -1.0, 0.0, 1.0, 2.5}) {
    for (double variabilidade : {0.0, 0.05, 0.15, 0.4}) {
      SeparacaoHora h;
      h.dia = true;
      h.logito = logito;
      h.fracao = Logistica(logito);
      h.variabilidade = variabilidade;
      const auto [media, desvio] = momentos(h);
      EXPECT_NEAR(media, h.fracao, 0.012) << logito << " " << variabilidade;
      EXPECT_GT(desvio, 0.02) << logito << " " << variabilidade;
    }
  }
  // Broken-cloud hours spread more than the steadiest class next to them; outside the
  // fitted range the spread is held at the ends.
  EXPECT_GT(DesvioLogitoBrl(0.36), DesvioLogitoBrl(0.17));
  SeparacaoHora meio;
  meio.dia = true;
  meio.variabilidade = 0.36;
  EXPECT_GT(momentos(meio).second, 0.15);
  EXPECT_EQ(DesvioLogitoBrl(-1), DesvioLogitoBrl(0));
  EXPECT_EQ(DesvioLogitoBrl(5), DesvioLogitoBrl(1));

  SeparacaoHora noite;
  EXPECT_EQ(FracaoDifusaBrlVariavel(noite, 2.0), 1.0);
}

TEST(SeparacaoBrl, TheTiltedSurfaceWithAGivenFractionIsTheDefaultModelsPath) {
  const float phi = static_cast<float>(-23 * kGrausParaRad);
  struct Caso {
    float t;
    double i;
    int16_t n;
    double beta, gama;
  };
  const Caso casos[] = {{12.5f, 850, 15, 25 * kGrausParaRad, 0},
                        {9.5f, 420, 172, 60 * kGrausParaRad, 0.5},
                        {16.5f, 150, 300, 90 * kGrausParaRad, -1.2},
                        {10.5f, 300, 100, 0, 0},
                        {5.5f, 10, 172, 30 * kGrausParaRad, 0}};  // before sunrise in June
  for (const Caso& c : casos) {
    const double g = AnguloDiario(c.n), delta = Declinacao(g), e0 = FatorExcentricidade(g);
    const double i0 = IrradianciaExtraterrestre(delta, AnguloHorario(c.t), e0, phi, true);
    const double f = i0 > 0 ? FracaoDifusa(c.i / i0) : 1.0;
    LadoInclinada padrao, dado;
    const double a = RadiacaoInclinadaHoraria(c.t, c.i, c.n, phi, c.beta, c.gama, 0.2, padrao);
    const double b = RadiacaoInclinadaHorariaComFracao(c.t, c.i, f, c.n, phi, c.beta, c.gama, 0.2, dado);
    EXPECT_EQ(a, b) << c.t;
    EXPECT_EQ(padrao.ComponentesInclinada, dado.ComponentesInclinada) << c.t;
    EXPECT_EQ(padrao.UltimaDifusa, dado.UltimaDifusa) << c.t;
    EXPECT_EQ(padrao.UltimaDireta, dado.UltimaDireta) << c.t;
  }
  // The fraction splits the global and is held within 0..1.
  for (const auto& [f, difusa] : {std::pair{0.0, 0.0}, std::pair{0.3, 240.0}, std::pair{1.0, 800.0},
                                  std::pair{-0.5, 0.0}, std::pair{1.7, 800.0}}) {
    LadoInclinada lado;
    RadiacaoInclinadaHorariaComFracao(12.5f, 800, f, 15, phi, 0, 0, 0.2, lado);
    EXPECT_NEAR(lado.UltimaDifusa, difusa, 1e-9) << f;
    EXPECT_NEAR(lado.UltimaDireta, 800 - difusa, 1e-9) << f;
  }
}

// The low-sun term lowers the diffuse fraction of middling hours below 15° of solar
// altitude only; without it the model is the published one.
TEST(SeparacaoBrl, TheLowSunTermActsBelowFifteenDegreesAtMiddlingClearness) {
  CoeficientesBrl sol;
  sol.b6 = kSolBaixoBrl;
  EXPECT_LT(FracaoDifusaBrl(0.5, 7.5, 5, 0.5, 0.5, sol), FracaoDifusaBrl(0.5, 7.5, 5, 0.5, 0.5) - 0.1);
  EXPECT_DOUBLE_EQ(FracaoDifusaBrl(0.5, 9, 30, 0.5, 0.5, sol), FracaoDifusaBrl(0.5, 9, 30, 0.5, 0.5));
  EXPECT_DOUBLE_EQ(FracaoDifusaBrl(0.85, 7.5, 5, 0.5, 0.5, sol), FracaoDifusaBrl(0.85, 7.5, 5, 0.5, 0.5));
}
