#include "results/tabelas_resultados.h"

#include "core/calendario.h"
#include "core/conversao.h"
#include "results/medias_ano.h"

namespace quorvant {

namespace {
constexpr SerieRadiacao kSeriesTabela[kColunasValores] = {SerieRadiacao::Global, SerieRadiacao::DiretaInclinada,
                                                          SerieRadiacao::DifusaInclinada, SerieRadiacao::Inclinada};
}  // namespace

TabelasResultados CalculaTabelas(const DadosAnoClimatico& dados) {
  SomasAno somas[kColunasValores];
  for (int c = 0; c < kColunasValores; ++c) somas[c] = SomaAno(dados, kSeriesTabela[c]);

  TabelasResultados t;
  t.horaria.reserve(12 * kHorasTabela);
  t.diaria.reserve(12);
  for (int m = 1; m <= 12; ++m) {
    const int dias = DiasNoMes(m);
    for (int h = kPrimeiraHoraTabela; h <= kUltimaHoraTabela; ++h) {
      LinhaTabelaHoraria linha{m, h, {}};
      for (int c = 0; c < kColunasValores; ++c) linha.valores[c] = ArredondaPar(somas[c].porHora[m - 1][h] / dias);
      t.horaria.push_back(linha);
    }
    LinhaTabelaDiaria diaria{m, {}};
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
