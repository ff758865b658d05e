/*
 * Tests the daily clearness-index chain, on a 0..1000 scale. It covers reading the Markov matrix
 * library, choosing the class of a monthly index and drawing a day from a matrix row. It also
 * covers building years of daily indices that match the site's monthly irradiation, turning
 * indices into daily irradiation, writing the daily files, and stopping when cancelled.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/conversao.h"
#include "fixture_geracao.h"
#include "generation/arquivos_geracao.h"
#include "generation/sequencia_kt_diaria.h"
#include "pasta_temporaria.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

using namespace quorvant;

namespace {

// The fixture's text is parsed and dereferenced at once, so a parse failure here is not expected.
BibliotecaMarkov Biblioteca() { return *InterpretaMatrizesMarkov(fixture::TextoMatrizes()); }

// Index 0 holds January's input.
MensaisSimples Radiacao() {
  MensaisSimples r{};
  const tRad local = fixture::Local();
  for (int m = 1; m <= 12; ++m) r[m - 1] = local.Rad(m);
  return r;
}

constexpr float kLatitude = static_cast<float>(-30.05f * kGrausParaRad);

}  // namespace

TEST(MatrizesMarkov, ReadsTwentyBlocksTimesAThousand) {
  const BibliotecaMarkov b = Biblioteca();
  // Classes are indexed from 1. Matrix entries are probabilities times a thousand, so each of the
  // ten rows in all 20 classes sums to 1000.
  EXPECT_FLOAT_EQ(b.KtMaxMatriz[1], 400.0f);
  EXPECT_FLOAT_EQ(b.KtMinMatriz[1], 30.0f);
  for (int c = 1; c <= 20; ++c) {
    for (int i = 1; i <= 10; ++i) {
      float soma = 0;
      for (int j = 1; j <= 10; ++j) soma += b.MatrizesMarkov[c][i][j];
      EXPECT_NEAR(soma, 1000.0f, 0.01f);
    }
  }
  // Blanks and line ends separate numbers like commas.
  std::string texto = fixture::TextoMatrizes();
  for (char& ch : texto)
    if (ch == ',') ch = ' ';
  EXPECT_TRUE(InterpretaMatrizesMarkov(texto));
  // A short or damaged library is refused.
  const std::string completo = fixture::TextoMatrizes();
  // Dropping the last ten characters leaves the library short of numbers, and it is refused.
  EXPECT_FALSE(InterpretaMatrizesMarkov(completo.substr(0, completo.size() - 10)));
  EXPECT_FALSE(InterpretaMatrizesMarkov("0.4,0.03,abc"));
  EXPECT_FALSE(LeMatrizesMarkov("/nao/existe/matmark1.dat"));
}

TEST(SequenciaDiaria, ClassOfTheMonthlyIndex) {
  struct Caso {
    float kt;
    int classe;
  } casos[] = {{300.0f, 1}, {300.5f, 2}, {1.0f, 1}, {659.9f, 18}, {700.0f, 19}, {700.5f, 20}, {1000.0f, 20},
               {0.0f, 7},   {1000.5f, 7}};
  // The boundaries sit just above 300 and 700: 300.5 moves to class 2. Values outside the range,
  // such as 0 and 1000.5, get the fallback given as the second argument.
  for (const auto& c : casos) EXPECT_EQ(ClasseDoKt(c.kt, 7), c.classe) << c.kt;
}

TEST(SequenciaDiaria, DrawPlacesTheNumberInsideTheChosenState) {
  MatrizInteira m{};
  for (int j = 1; j <= 10; ++j) m[1][j] = 100;
  // r = 250 falls in state 3 (cumulative 300), whose interval is 160..240.
  fixture::FonteConstante quarto(0.25f);
  // State s spans min + (s−1)·width to min + s·width, and the index is its middle. With min 0 and
  // width 80, state 3 gives 160..240, so 200.
  SorteioDia s = SorteiaKtDia(m, 1, 0.0f, 80.0f, quarto);
  EXPECT_EQ(s.estado, 3);
  EXPECT_EQ(s.kt, 200);
  // From no state yet (row 0, all zeros) the day goes to state 10 at its middle.
  fixture::FonteConstante qualquer(0.7f);
  // With min 100 and width 50, state 10 spans 550..600, so 575.
  s = SorteiaKtDia(m, 0, 100.0f, 50.0f, qualquer);
  EXPECT_EQ(s.estado, 10);
  EXPECT_EQ(s.kt, 575);
  // A row summing below r also ends at state 10; the index never passes 850.
  MatrizInteira curta{};
  curta[2][10] = 900;
  fixture::FonteConstante alto(0.99f);
  // State 10 with min 700 and width 30 would give 985, which is capped at 850.
  s = SorteiaKtDia(curta, 2, 700.0f, 30.0f, alto);
  EXPECT_EQ(s.estado, 10);
  EXPECT_EQ(s.kt, 850);
}

TEST(SequenciaDiaria, YearMatchesTheSiteAndStaysInsideTheClassLimits) {
  const BibliotecaMarkov b = Biblioteca();
  GeradorAleatorio a;
  a.IniciaAleatorio(7);
  auto s = SequenciaKtDiaria(Radiacao(), kLatitude, 1, b, a);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->KtDiario.size(), 365u);
  const std::vector<int16_t> h = RadiacaoDiaria(s->KtDiario, kLatitude);
  int dia = 0;
  for (int m = 1; m <= 12; ++m) {
    const int c = s->Classe[m];
    double soma = 0;
    for (int d = 1; d <= DiasNoMes(m); ++d, ++dia) {
      EXPECT_GE(s->KtDiario[dia], ArredondaPar(b.KtMinMatriz[c]));
      EXPECT_LE(s->KtDiario[dia], ArredondaPar(b.KtMaxMatriz[c]));
      soma += h[dia];
    }
    // Daily values are a thousand times the monthly input's unit. Each month's mean must come
    // within 1 % of the input.
    EXPECT_NEAR(soma / DiasNoMes(m) / 1000.0, Radiacao()[m - 1], 0.01 * Radiacao()[m - 1]) << "mês " << m;
    EXPECT_GE(s->MenorDesvio[m], 0.0f);
  }
  // Same seed, same sequence.
  GeradorAleatorio a2;
  a2.IniciaAleatorio(7);
  EXPECT_EQ(SequenciaKtDiaria(Radiacao(), kLatitude, 1, b, a2)->KtDiario, s->KtDiario);
}

TEST(SequenciaDiaria, MoreThanTenYearsGrowTheCandidateStore) {
  GeradorAleatorio a;
  a.IniciaAleatorio(3);
  auto s = SequenciaKtDiaria(Radiacao(), kLatitude, 11, Biblioteca(), a);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->KtDiario.size(), 11u * 365u);
}

TEST(SequenciaDiaria, DailyIrradiationFromTheIndex) {
  const std::vector<int16_t> kt = {500, 0, 731};
  const std::vector<int16_t> h = RadiacaoDiaria(kt, kLatitude);
  for (int i = 0; i < 3; ++i) {
    const int16_t n = static_cast<int16_t>(i + 1);
    const double g = AnguloDiario(n);
    const float h0 = static_cast<float>(IrradiacaoExtraterrestreDiaria(
        n, static_cast<float>(Declinacao(g)), static_cast<float>(FatorExcentricidade(g)), kLatitude));
    EXPECT_EQ(h[i], ArredondaPar(kt[i] / 10.0 * h0 / 100.0));
  }
  EXPECT_EQ(h[1], 0);
}

TEST(SequenciaDiaria, FilesAndCancellation) {
  PastaTemporaria pasta;
  const PastaPrograma p(pasta.caminho());
  ASSERT_TRUE(PreparaPastas(p));
  SequenciaDiaria s;
  s.KtDiario = {512, 7, 850};
  for (int m = 1; m <= 12; ++m) s.MenorDesvio[m] = m / 4.0f;
  ASSERT_TRUE(EscreveSequenciaKtDiaria(p, s));
  // Files hold one index per line with CRLF endings.
  EXPECT_EQ(fixture::Le(pasta.caminho() / "dados" / "Nanos.KTD"), "512\r\n7\r\n850\r\n");
  const auto mindif = fixture::Linhas(fixture::Le(pasta.caminho() / "dados" / "mindif.dat"));
  ASSERT_EQ(mindif.size(), 12u);
  // Each line holds the month and its smallest deviation, for example 1/4 as 0.25 and 12/4 written
  // as 3.
  EXPECT_EQ(mindif[0], "1,0.25");
  EXPECT_EQ(mindif[11], "12,3");
  ASSERT_TRUE(EscreveRadiacaoDiaria(p, {4000, 0}));
  EXPECT_EQ(fixture::Le(pasta.caminho() / "dados" / "Nanos.RGD"), "4000\r\n0\r\n");

  std::atomic<bool> cancelar{true};
  ControleGeracao controle;
  controle.sinalCancelar = &cancelar;
  GeradorAleatorio a;
  a.IniciaAleatorio(1);
  // The cancel flag is set before the call, so building the sequence stops and reports failure.
  EXPECT_FALSE(SequenciaKtDiaria(Radiacao(), kLatitude, 1, Biblioteca(), a, EtapaProgresso(&controle, 0, 1)));
}
