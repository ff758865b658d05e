// The readers of measured years: the same year in four layouts, the 29 February, the
// missing values and their gaps, and malformed files refused with their line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "fixtures_medidos.h"
#include "formatos/leitores_anos.h"

using namespace quorvant;
namespace fx = fixtures;

namespace {

using Leitor = std::function<Resultado<AnoMedido>(std::string_view)>;

struct Layout {
  const char* nome;
  Leitor ler;
  std::function<std::string(bool)> escrever;
  int primeiraLinha;  // line of the first record
  int campoGlo;       // 0-based field of the global irradiation
  const char* gloAusente;  // the layout's missing global
};

const Layout kLayouts[] = {
    {"EPW", LeEpw, fx::Epw, 9, 13, "9999"},
    {"SAM", LeSamCsv, fx::Sam, 4, 7, "-9999"},
    {"TMY3", LeTmy3, fx::Tmy3, 3, 3, "-9900"},
    {"CSV", LeCsvQuorvant, [](bool b) { return fx::Csv(b); }, 2, 1, ""},
};

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

}  // namespace

TEST(LeitoresMedidos, TheSameYearReadsTheSameInEveryLayout) {
  const struct {
    const char* nome;
    double latitude, longitude, fuso;
    const char* estado;
  } esperados[] = {{"Fazenda Teste", -29.62, 50.83, -3, "RS"},
                   {"Rio Branco", -9.97, 67.81, -5, "AC"},
                   {"CUIABA, MARECHAL RONDON", -15.6, 56.1, -4, "MT"},
                   {"", 0, 0, -3, ""}};  // the plain CSV gives neither name nor position
  for (size_t k = 0; k < std::size(kLayouts); ++k) {
    const Layout& l = kLayouts[k];
    SCOPED_TRACE(l.nome);
    const auto ano = l.ler(l.escrever(false));
    ASSERT_TRUE(ano) << ano.erro();
    EXPECT_EQ(ano->nome, esperados[k].nome);
    EXPECT_EQ(ano->estado, esperados[k].estado);
    ASSERT_TRUE(ano->fuso);
    EXPECT_DOUBLE_EQ(*ano->fuso, esperados[k].fuso);
    if (k != 3) {
      ASSERT_TRUE(ano->latitude && ano->longitude);
      EXPECT_DOUBLE_EQ(*ano->latitude, esperados[k].latitude);
      EXPECT_DOUBLE_EQ(*ano->longitude, esperados[k].longitude);  // west positive
    } else {
      EXPECT_FALSE(ano->latitude || ano->longitude);
    }
    ASSERT_EQ(ano->Horas(), 8760u);
    ASSERT_EQ(ano->umidade.size(), 8760u);
    EXPECT_EQ(ano->anos, 1);
    for (int i : {0, 7, 12, 17, 18, 100, 4000, 8759}) {
      EXPECT_DOUBLE_EQ(ano->glo[static_cast<size_t>(i)], fx::Glo(i)) << i;
      EXPECT_DOUBLE_EQ(ano->dif[static_cast<size_t>(i)], fx::Dif(i)) << i;
      EXPECT_NEAR(ano->temperatura[static_cast<size_t>(i)], fx::Temp(i), 1e-9) << i;
      EXPECT_DOUBLE_EQ(ano->umidade[static_cast<size_t>(i)], fx::Umid(i)) << i;
    }
    EXPECT_EQ(ano->linha.front(), l.primeiraLinha);
    EXPECT_EQ(ano->linha.back(), l.primeiraLinha + 8759);
  }
}

TEST(LeitoresMedidos, TheTwentyNinthOfFebruaryIsDropped) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.nome);
    const auto ano = l.ler(l.escrever(true));
    ASSERT_TRUE(ano) << ano.erro();
    ASSERT_EQ(ano->Horas(), 8760u);
    const size_t marco = 59 * 24;  // 1 March, 00:00
    EXPECT_DOUBLE_EQ(ano->glo[marco + 12], fx::Glo(static_cast<int>(marco) + 12));
    EXPECT_EQ(ano->linha[marco], l.primeiraLinha + static_cast<int>(marco) + 24);
    EXPECT_EQ(ano->linha[marco - 1], l.primeiraLinha + static_cast<int>(marco) - 1);
  }
}

// Truncated, a wrong field count, text in a number, 8759 records, a column missing in
// every hour: each refused, naming its line.
TEST(LeitoresMedidos, MalformedFilesAreRefusedWithTheirLine) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.nome);
    const std::string bom = l.escrever(false);
    const int p = l.primeiraLinha;
    const int ultima = p + 8759;
    const struct {
      const char* caso;
      std::string texto;
      std::string trecho;
    } casos[] = {
        {"cortado", fx::CortaNaLinha(bom, p + 100), "Linha " + std::to_string(p + 100) + ":"},
        {"campo a mais", fx::TrocaLinha(bom, p + 5, fx::Linha(bom, p + 5) + ",1"), "Linha " + std::to_string(p + 5) + ":"},
        {"texto num número", fx::TrocaCampo(bom, p + 30, l.campoGlo, "12a"), "Linha " + std::to_string(p + 30) + ","},
        {"8759 registros", fx::RemoveLinha(bom, ultima), "acaba na linha " + std::to_string(ultima - 1) + " com 8759"},
        {"coluna toda ausente", fx::TrocaColuna(bom, p, l.campoGlo, l.gloAusente),
         "Linha " + std::to_string(p) + ": a coluna"},
    };
    for (const auto& c : casos) {
      const auto ano = l.ler(c.texto);
      ASSERT_FALSE(ano) << c.caso;
      EXPECT_TRUE(Contem(ano.erro(), c.trecho)) << c.caso << ": " << ano.erro();
    }
  }
}

TEST(LeitoresMedidos, GapsOfUpToThreeHoursAreInterpolated) {
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.nome);
    const std::string bom = l.escrever(false);
    const int p = l.primeiraLinha;
    // Hours 58..60 (day 3, 10:00 to 13:00) missing: a straight line from 57 to 61.
    const std::string tres = fx::TrocaColuna(bom, p + 58, l.campoGlo, l.gloAusente, p + 60);
    const auto ano = l.ler(tres);
    ASSERT_TRUE(ano) << ano.erro();
    for (int k = 1; k <= 3; ++k)
      EXPECT_NEAR(ano->glo[static_cast<size_t>(57 + k)], fx::Glo(57) + k / 4.0 * (fx::Glo(61) - fx::Glo(57)), 1e-9);
    // Four hours: refused, naming the first.
    const std::string quatro = fx::TrocaColuna(bom, p + 58, l.campoGlo, l.gloAusente, p + 61);
    const auto falha = l.ler(quatro);
    ASSERT_FALSE(falha);
    EXPECT_TRUE(Contem(falha.erro(), "Linha " + std::to_string(p + 58) + ": faltam 4 horas seguidas")) << falha.erro();
    EXPECT_TRUE(Contem(falha.erro(), "03/01 das 10:00 às 11:00")) << falha.erro();
  }
}

TEST(LeitoresMedidos, AGapAcrossTheEndOfTheYearJoinsItsStart) {
  const Layout& l = kLayouts[0];  // EPW: temperature, field 7
  std::string t = fx::TrocaCampo(l.escrever(false), 9 + 8759, 6, "99.9");
  t = fx::TrocaColuna(t, 9, 6, "99.9", 10);
  const auto ano = LeEpw(t);
  ASSERT_TRUE(ano) << ano.erro();
  const double antes = fx::Temp(8758), depois = fx::Temp(2);
  EXPECT_NEAR(ano->temperatura[8759], antes + (depois - antes) / 4, 1e-9);
  EXPECT_NEAR(ano->temperatura[1], antes + 3 * (depois - antes) / 4, 1e-9);
}

TEST(LeitoresMedidos, AHumidityMissingEverywhereIsAbsent) {
  const struct {
    Leitor ler;
    std::string texto;
  } casos[] = {
      {LeEpw, fx::TrocaColuna(fx::Epw(), 9, 8, "999")},
      {LeTmy3, fx::TrocaColuna(fx::Tmy3(), 3, 8, "-9900")},
      {LeSamCsv, fx::TrocaColuna(fx::Sam(), 4, 10, "")},
  };
  for (const auto& c : casos) {
    const auto ano = c.ler(c.texto);
    ASSERT_TRUE(ano) << ano.erro();
    EXPECT_TRUE(ano->umidade.empty());
    EXPECT_EQ(ano->Horas(), 8760u);
  }
}

TEST(LeitoresMedidos, LayoutOrderAndRangeRules) {
  const std::string epw = fx::Epw(), sam = fx::Sam(), tmy3 = fx::Tmy3(), csv = fx::Csv();
  auto trocaDuas = [](const std::string& t, int n) {
    return fx::TrocaLinha(fx::TrocaLinha(t, n, fx::Linha(t, n + 1)), n + 1, fx::Linha(t, n));
  };
  const struct {
    const char* caso;
    Leitor ler;
    std::string texto;
    std::string trecho;
  } casos[] = {
      {"EPW fora de ordem", LeEpw, trocaDuas(epw, 20), "Linha 20: esperado o registro de 01/01 das 11:00 às 12:00"},
      {"EPW registro a mais", LeEpw, epw + fx::Linha(epw, 9) + "\r\n", "Linha 8769: registro além do fim do ano"},
      {"EPW linha em branco", LeEpw, fx::TrocaLinha(epw, 50, ""), "Linha 50: linha em branco"},
      {"EPW global acima da faixa", LeEpw, fx::TrocaCampo(epw, 30, 13, "2000"), "Linha 30, campo 14"},
      {"EPW temperatura de 70 °C", LeEpw, fx::TrocaCampo(epw, 30, 6, "70"), "fora da faixa"},
      {"EPW umidade negativa", LeEpw, fx::TrocaCampo(epw, 30, 8, "-1"), "Linha 30, campo 9"},
      {"EPW hora 25", LeEpw, fx::TrocaCampo(epw, 30, 3, "25"), "Linha 30, campo 4"},
      {"EPW cabeçalho fora de ordem", LeEpw, fx::TrocaLinha(epw, 2, "COMMENTS 1,x"), "Linha 2:"},
      {"EPW LOCATION curta", LeEpw, fx::TrocaLinha(epw, 1, "LOCATION,x,y"), "Linha 1: LOCATION deve ter 10 campos"},
      {"EPW latitude", LeEpw, fx::TrocaCampo(epw, 1, 6, "-91"), "Linha 1, latitude"},
      {"EPW subhorário", LeEpw, fx::TrocaLinha(epw, 8, "DATA PERIODS,1,4,Data,Sunday, 1/1,12/31"),
       "Linha 8: o arquivo tem 4 registros por hora"},
      {"EPW só cabeçalho", LeEpw, epw.substr(0, epw.find("1999,")), "acaba na linha 8 com 0 registros"},
      {"EPW vazio", LeEpw, "", "acaba na linha 0"},
      {"SAM sem GHI", LeSamCsv, fx::TrocaCampo(sam, 3, 7, "Global"), "Linha 3: falta a coluna GHI"},
      {"SAM coluna repetida", LeSamCsv, fx::TrocaCampo(sam, 3, 9, "GHI"), "Linha 3: a coluna \"GHI\" aparece mais de uma vez"},
      {"SAM sem latitude", LeSamCsv, fx::TrocaCampo(sam, 2, 5, ""), "Linha 2: falta o valor de Latitude"},
      {"SAM minuto diferente", LeSamCsv, fx::TrocaCampo(sam, 40, 4, "0"), "Linha 40, Minute"},
      {"SAM aspas abertas", LeSamCsv, fx::TrocaCampo(sam, 40, 10, "\"55"), "Linha 40: aspas abertas"},
      {"TMY3 hora quebrada", LeTmy3, fx::TrocaCampo(tmy3, 10, 1, "08:30"), "Linha 10, Time (HH:MM)"},
      {"TMY3 data", LeTmy3, fx::TrocaCampo(tmy3, 10, 0, "1/1/1996"), "Linha 10, Date (MM/DD/YYYY)"},
      {"TMY3 estação", LeTmy3, fx::TrocaLinha(tmy3, 1, "833620,CUIABA,MT,-4.0,-15.6"), "Linha 1: a linha da estação"},
      {"TMY3 sem DHI", LeTmy3, fx::TrocaCampo(tmy3, 2, 6, "DHI"), "Linha 2: falta a coluna \"DHI (W/m^2)\""},
      {"CSV fuso trocado", LeCsvQuorvant, fx::TrocaCampo(csv, 30, 0, "2001-01-02T04:00-02:00"), "Linha 30, inicio"},
      {"CSV início inválido", LeCsvQuorvant, fx::TrocaCampo(csv, 30, 0, "2001-01-02 04:00"), "Linha 30, inicio"},
      {"CSV sem coluna", LeCsvQuorvant, fx::TrocaCampo(csv, 1, 4, "T"), "Linha 1: falta a coluna \"Temp_C\""},
  };
  for (const auto& c : casos) {
    const auto ano = c.ler(c.texto);
    ASSERT_FALSE(ano) << c.caso;
    EXPECT_TRUE(Contem(ano.erro(), c.trecho)) << c.caso << ": " << ano.erro();
  }
}

TEST(LeitoresMedidos, ThePlainCsvHoldsSeveralYears) {
  const auto ano = LeCsvQuorvant(fx::Csv(false, 2));
  ASSERT_TRUE(ano) << ano.erro();
  EXPECT_EQ(ano->anos, 2);
  EXPECT_EQ(ano->Horas(), 2u * 8760);
  EXPECT_EQ(ano->linha[8760], 8762);
  // A second year cut short is refused.
  const auto cortado = LeCsvQuorvant(fx::RemoveLinha(fx::Csv(false, 2), 2 * 8760 + 1));
  ASSERT_FALSE(cortado);
  EXPECT_TRUE(Contem(cortado.erro(), "com 17519 registros")) << cortado.erro();
}

TEST(LeitoresMedidos, BlankLinesAtTheEndAndAByteOrderMarkAreAccepted) {
  EXPECT_TRUE(LeEpw(fx::Epw() + "\r\n\r\n"));
  EXPECT_TRUE(LeSamCsv("\xEF\xBB\xBF" + fx::Sam()));
}
