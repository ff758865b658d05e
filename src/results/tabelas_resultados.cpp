/*
 * Builds the monthly result tables from yearly sums. CalculaTabelas chooses four radiation series
 * for the requested plane and sums each one once with SomaAno. It then divides each month's hour
 * sums and its month sum by the number of days in that month. NomesColunasValores returns the
 * captions in the same column order as the series arrays, so the two must change together.
 * TextoBlocoCelulas turns a grid of cell texts into clipboard text.
 */
#include "results/tabelas_resultados.h"

#include "core/calendario.h"
#include "core/conversao.h"
#include "results/medias_ano.h"

namespace quorvant {

namespace {
// Only the direct and diffuse entries differ between the two arrays; Global and Inclinada stay in
// columns 0 and 3, so column c always matches caption c of NomesColunasValores.
constexpr SerieRadiacao kSeriesInclinado[kColunasValores] = {SerieRadiacao::Global, SerieRadiacao::DiretaInclinada,
                                                             SerieRadiacao::DifusaInclinada, SerieRadiacao::Inclinada};
constexpr SerieRadiacao kSeriesHorizontal[kColunasValores] = {SerieRadiacao::Global, SerieRadiacao::DiretaHorizontal,
                                                              SerieRadiacao::DifusaHorizontal, SerieRadiacao::Inclinada};
}  // namespace

std::array<const char*, kColunasValores> NomesColunasValores(PlanoComponentes plano) {
  if (plano == PlanoComponentes::Horizontal)
    return {"Global horizontal", "Direta horizontal", "Difusa horizontal", "Total inclinada"};
  return {"Global horizontal", "Direta inclinada", "Difusa inclinada", "Total inclinada"};
}

TabelasResultados CalculaTabelas(const DadosAnoClimatico& dados, PlanoComponentes plano) {
  const SerieRadiacao* series = plano == PlanoComponentes::Horizontal ? kSeriesHorizontal : kSeriesInclinado;
  SomasAno somas[kColunasValores];
  for (int c = 0; c < kColunasValores; ++c) somas[c] = SomaAno(dados, series[c]);

  TabelasResultados t;
  t.horaria.reserve(12 * kHorasTabela);
  t.diaria.reserve(12);
  for (int m = 1; m <= 12; ++m) {
    const int dias = DiasNoMes(m);
    for (int h = kPrimeiraHoraTabela; h <= kUltimaHoraTabela; ++h) {
      LinhaTabelaHoraria linha{m, h, {}};
      // A month's sum for one hour divided by its days gives that hour's mean per day; for
      // example, 9300 Wh/m² in a 31-day month gives 300.
      for (int c = 0; c < kColunasValores; ++c) linha.valores[c] = ArredondaPar(somas[c].porHora[m - 1][h] / dias);
      t.horaria.push_back(linha);
    }
    LinhaTabelaDiaria diaria{m, {}};
    // The month sum in Wh/m² divided by 1000 and by the days gives kWh/m² per day; for example,
    // 186000 over 31 days gives 6.0.
    for (int c = 0; c < kColunasValores; ++c) diaria.valores[c] = somas[c].porMes[m - 1] / (1000.0 * dias);
    t.diaria.push_back(diaria);
  }
  return t;
}

std::string TextoBlocoCelulas(const std::vector<std::vector<std::string>>& linhas) {
  std::string texto;
  for (const auto& linha : linhas) {
    for (const auto& celula : linha) {
      texto += celula;
      texto += '\t';
    }
    texto += "\r\n";
  }
  return texto;
}

}  // namespace quorvant
