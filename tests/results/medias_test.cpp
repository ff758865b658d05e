// Monthly and hourly means of a climate year, taken in file order.
#include <gtest/gtest.h>

#include "ano_ficticio.h"
#include "results/medias_ano.h"
#include "results/tabelas_resultados.h"

namespace quorvant {
namespace {

TEST(MediasAno, MediasDiariasPorMesEmKWh) {
  const auto dados = ficticio::Dados();
  const auto glo = MediasDiariasMensais(dados, SerieRadiacao::Global);
  EXPECT_DOUBLE_EQ(glo[0], 2.599);   // 2580 + 12 + 7 at hour 23
  EXPECT_DOUBLE_EQ(glo[1], 2.617);   // February: half of its days carry 12 Wh more
  const auto dirH = MediasDiariasMensais(dados, SerieRadiacao::DiretaHorizontal);
  const auto dirI = MediasDiariasMensais(dados, SerieRadiacao::DiretaInclinada);
  const auto difH = MediasDiariasMensais(dados, SerieRadiacao::DifusaHorizontal);
  const auto tilt = MediasDiariasMensais(dados, SerieRadiacao::Inclinada);
  for (int m = 1; m <= 12; ++m) {
    EXPECT_DOUBLE_EQ(dirH[m - 1], 0.3 * m);
    EXPECT_DOUBLE_EQ(dirI[m - 1], 0.5 * m);
    EXPECT_DOUBLE_EQ(difH[m - 1], 0.378);
    EXPECT_DOUBLE_EQ(tilt[m - 1], 0.125 + 0.25 * (m - 1));
  }
}

TEST(MediasAno, MediasHorariasDasHoras4a21) {
  const auto dados = ficticio::Dados();
  const auto fev = MediasHorariasMes(dados, SerieRadiacao::Global, 2);
  ASSERT_EQ(fev.size(), 18u);
  EXPECT_EQ(fev[0], 0);                 // hour 4
  EXPECT_DOUBLE_EQ(fev[2], 162.5);      // hour 6: 100 + 60 + 2, plus 1 on 14 of 28 days
  EXPECT_DOUBLE_EQ(fev[17 - 4], 272.5);
  const auto mar = MediasHorariasMes(dados, SerieRadiacao::Global, 3);
  EXPECT_DOUBLE_EQ(mar[6 - 4], 163);    // 31 days, no half
  EXPECT_EQ(mar[21 - 4], 0);            // the 7 Wh of hour 23 never show
  EXPECT_DOUBLE_EQ(MediasHorariasMes(dados, SerieRadiacao::DifusaInclinada, 7)[12 - 4], 52);
  EXPECT_EQ(MediasHorariasMes(dados, SerieRadiacao::Global, 13)[2], 0);  // no such month
}

TEST(MediasAno, RegistrosEmOrdemDeArquivoSemConsultarAsColunas) {
  auto dados = ficticio::Dados();
  // Garbled month and day columns change nothing: records are placed by their position.
  for (auto& m : dados.serie_mes) m = 7;
  for (auto& d : dados.serie_dia) d = 99;
  EXPECT_DOUBLE_EQ(MediasDiariasMensais(dados, SerieRadiacao::DiretaInclinada)[0], 0.5);
  // The first record of February is index 31 × 24.
  dados.serie_tiltdir[31 * 24] = 2800;
  EXPECT_DOUBLE_EQ(MediasDiariasMensais(dados, SerieRadiacao::DiretaInclinada)[1], 1.1);
  EXPECT_DOUBLE_EQ(MediasHorariasMes(dados, SerieRadiacao::DiretaInclinada, 1)[0], 0);
}

TEST(MediasAno, TabelasArredondadasPorMesEHora) {
  const auto t = CalculaTabelas(ficticio::Dados());
  ASSERT_EQ(t.horaria.size(), 216u);
  ASSERT_EQ(t.diaria.size(), 12u);
  for (const auto& linha : t.horaria) {
    ASSERT_GE(linha.hora, 4);
    ASSERT_LE(linha.hora, 21);
    EXPECT_EQ(linha.valores[0], ficticio::GlobalHorariaEsperada(linha.mes, linha.hora)) << linha.mes << " " << linha.hora;
    EXPECT_EQ(linha.valores[1], ficticio::DiretaInclinada(linha.mes, linha.hora));
    EXPECT_EQ(linha.valores[2], ficticio::DifusaInclinada(linha.hora));
    EXPECT_EQ(linha.valores[3], ficticio::Inclinada(linha.mes, linha.hora));
  }
  // Halves go to the even neighbour: February 6 h is 162.5, September 6 h is 169.5.
  EXPECT_EQ(t.horaria[18 + 2].valores[0], 162);
  EXPECT_EQ(t.horaria[8 * 18 + 2].valores[0], 170);
  EXPECT_EQ(t.horaria[18].mes, 2);
  EXPECT_EQ(t.horaria[18].hora, 4);
  EXPECT_DOUBLE_EQ(t.diaria[11].valores[0], 2.731);
  EXPECT_DOUBLE_EQ(t.diaria[11].valores[3], 2.875);
}

}  // namespace
}  // namespace quorvant
