#include "results/medias_ano.h"

#include "core/calendario.h"
#include "generation/parametros_geracao.h"

namespace quorvant {

double ValorSerie(const DadosAnoClimatico& dados, SerieRadiacao serie, int i) {
  switch (serie) {
    case SerieRadiacao::Global: return dados.serie_glo[i];
    case SerieRadiacao::DiretaHorizontal: return dados.serie_dir[i];
    case SerieRadiacao::DifusaHorizontal: return dados.serie_dif[i];
    case SerieRadiacao::DiretaInclinada: return dados.serie_tiltdir[i];
    case SerieRadiacao::DifusaInclinada: return dados.serie_tiltdif[i];
    case SerieRadiacao::Inclinada: return dados.serie_tiltrad[i];
  }
  return 0;
}

SomasAno SomaAno(const DadosAnoClimatico& dados, SerieRadiacao serie) {
  SomasAno s;
  int r = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= DiasNoMes(m); ++d) {
      for (int h = 0; h < 24; ++h, ++r) {
        const double v = ValorSerie(dados, serie, r);
        s.porHora[m - 1][h] += v;
        s.porMes[m - 1] += v;
      }
    }
  }
  return s;
}

std::array<double, 12> MediasDiariasMensais(const DadosAnoClimatico& dados, SerieRadiacao serie) {
  const SomasAno s = SomaAno(dados, serie);
  std::array<double, 12> medias{};
  for (int m = 1; m <= 12; ++m) medias[m - 1] = s.porMes[m - 1] / 1000.0 / DiasNoMes(m);
  return medias;
}

std::array<double, kHorasTabela> MediasHorariasMes(const DadosAnoClimatico& dados, SerieRadiacao serie, int mes) {
  std::array<double, kHorasTabela> medias{};
  if (mes < 1 || mes > 12) return medias;
  const SomasAno s = SomaAno(dados, serie);
  for (int h = kPrimeiraHoraTabela; h <= kUltimaHoraTabela; ++h)
    medias[h - kPrimeiraHoraTabela] = s.porHora[mes - 1][h] / DiasNoMes(mes);
  return medias;
}

}  // namespace quorvant
