#include "generation/temperaturas_persistentes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "generation/estatistica.h"
#include "generation/parametros_geracao.h"
#include "solar/geometria.h"

namespace quorvant {

namespace {

// Straight lines through values placed at the middles of consecutive periods: the value
// of day d, given each period's first day and length. Before the first middle and after
// the last, the nearest value holds.
class LinhaPorMeios {
 public:
  explicit LinhaPorMeios(std::vector<double> meios) : meios_(std::move(meios)) {}

  // Weights of the two periods whose middles enclose day d.
  void Pesos(double d, size_t& i, size_t& j, double& wj) const {
    if (d <= meios_.front()) {
      i = j = 0;
      wj = 0;
      return;
    }
    if (d >= meios_.back()) {
      i = j = meios_.size() - 1;
      wj = 0;
      return;
    }
    j = static_cast<size_t>(std::upper_bound(meios_.begin(), meios_.end(), d) - meios_.begin());
    i = j - 1;
    wj = (d - meios_[i]) / (meios_[j] - meios_[i]);
  }

  double Valor(const std::vector<double>& valores, double d) const {
    size_t i, j;
    double wj;
    Pesos(d, i, j, wj);
    return valores[i] * (1 - wj) + valores[j] * wj;
  }

 private:
  std::vector<double> meios_;
};

// Values at the middles of the periods such that the line through them has, over each
// period, the mean `alvo` of that period (a few sweeps of a fixed-point iteration).
std::vector<double> AjustaMedias(const LinhaPorMeios& linha, const std::vector<int>& inicio,
                                 const std::vector<int>& duracao, const std::vector<double>& alvo) {
  std::vector<double> valores = alvo;
  for (int sweep = 0; sweep < kVarreduraMediasMensais; ++sweep) {
    for (size_t k = 0; k < alvo.size(); ++k) {
      double soma = 0;
      for (int d = 0; d < duracao[k]; ++d) soma += linha.Valor(valores, inicio[k] + d);
      valores[k] += alvo[k] - soma / duracao[k];
    }
  }
  return valores;
}

}  // namespace

double DesvioDiario(float tn, float tx) {
  const double porMinima = 4.2 - 0.15 * static_cast<double>(tn);
  const double porAmplitude = kDesvioPorAmplitude * (static_cast<double>(tx) - tn);
  return kEscalaDesvioDiario * std::max(0.1, std::min(porMinima, porAmplitude));
}

std::vector<float> MediasDiariasPersistentes(const MensaisSimples& TMed, const MensaisSimples& TMin,
                                             const MensaisSimples& TMax, int anos, FonteAleatoria& aleatorio,
                                             double persistencia, double escalaDesvio) {
  // Months of the whole run as periods, with a month of each neighbour year before the
  // first and after the last so the lines bend at both ends as inside the run.
  const int meses = 12 * anos + 2;
  std::vector<int> inicio(meses), duracao(meses);
  std::vector<double> meios(meses), alvo(meses), desvio(meses);
  int dia = -DiasNoMes(12);
  for (int k = 0; k < meses; ++k) {
    const int m = ((k + 11) % 12) + 1;  // k = 0 is the December before the run
    inicio[k] = dia;
    duracao[k] = DiasNoMes(m);
    meios[k] = dia + (duracao[k] - 1) / 2.0;
    alvo[k] = TMed[m - 1];
    desvio[k] = escalaDesvio * DesvioDiario(TMin[m - 1], TMax[m - 1]);
    dia += duracao[k];
  }
  const LinhaPorMeios linha(meios);
  const std::vector<double> sazonal = AjustaMedias(linha, inicio, duracao, alvo);

  // Departures: a first-order autoregressive process of unit variance, scaled by the
  // month's spread (itself along the lines between months).
  const int dias = kDiasPorAno * anos;
  GeradorNormal normal(aleatorio);
  const double inovacao = std::sqrt(1.0 - persistencia * persistencia);
  std::vector<double> desvios(dias);
  double u = normal.Proximo();
  for (int d = 0; d < dias; ++d) {
    if (d > 0) u = persistencia * u + inovacao * normal.Proximo();
    desvios[d] = linha.Valor(desvio, d) * u;
  }

  // Each month of the run keeps its mean: the departures' monthly means come out along
  // lines between the months' middles.
  std::vector<double> mediaDesvios(meses, 0.0);
  for (int k = 1; k + 1 < meses; ++k) {
    double soma = 0;
    for (int d = 0; d < duracao[k]; ++d) soma += desvios[inicio[k] + d];
    mediaDesvios[k] = soma / duracao[k];
  }
  mediaDesvios.front() = mediaDesvios[1];
  mediaDesvios.back() = mediaDesvios[meses - 2];
  const std::vector<double> retirada = AjustaMedias(linha, inicio, duracao, mediaDesvios);

  std::vector<float> medias(dias);
  for (int k = 1; k + 1 < meses; ++k) {
    // What the lines leave of the month's mean goes out evenly, so the mean is exact.
    std::vector<double> valores(duracao[k]);
    double soma = 0;
    for (int d = 0; d < duracao[k]; ++d) {
      const int i = inicio[k] + d;
      valores[d] = linha.Valor(sazonal, i) + desvios[i] - linha.Valor(retirada, i);
      soma += valores[d];
    }
    const double resto = alvo[k] - soma / duracao[k];
    for (int d = 0; d < duracao[k]; ++d) medias[inicio[k] + d] = static_cast<float>(valores[d] + resto);
  }
  return medias;
}

void AjustaAmplitudesMes(MesTemperatura& mes, int dias, float tn, float tx, float tm, const LimitesTemperatura& limites) {
  double somaAmplitudes = 0;
  std::array<double, 32> mediaDia{};
  for (int d = 1; d <= dias; ++d) {
    double soma = 0, maior = -1e300, menor = 1e300;
    for (int t = 0; t < 24; ++t) {
      soma += mes.TempMes[t][d];
      maior = std::max(maior, mes.TempMes[t][d]);
      menor = std::min(menor, mes.TempMes[t][d]);
    }
    mediaDia[d] = soma / 24;
    somaAmplitudes += maior - menor;
  }
  const double amplitude = somaAmplitudes / dias;
  const double alvo = static_cast<double>(tx) - tn;
  const double fator = amplitude > 0 && alvo > 0 ? alvo / amplitude : 1.0;
  auto limita = [&](double t) { return std::max(limites.inferior, std::min(t, limites.superior)); };
  // The line through the days' means, at the middle of each day (11.5 h); held at the
  // month's first and last day's mean beyond them.
  auto referencia = [&](int d, int t) {
    const double x = d + (t - 11.5) / 24.0;
    const int i = std::clamp(static_cast<int>(std::floor(x)), 1, dias);
    const int j = std::min(i + 1, dias);
    const double w = std::clamp(x - i, 0.0, 1.0);
    return mediaDia[i] * (1 - w) + mediaDia[j] * w;
  };
  for (int d = 1; d <= dias; ++d) {
    std::array<double, 24> dia{};
    double somaDia = 0;
    for (int t = 0; t < 24; ++t) {
      const double r = referencia(d, t);
      dia[t] = r + fator * (mes.TempMes[t][d] - r);
      somaDia += dia[t];
    }
    // The line's mean over a day is not quite the day's mean: the day keeps its own.
    const double corrige = mediaDia[d] - somaDia / 24.0;
    for (int t = 0; t < 24; ++t) mes.TempMes[t][d] = dia[t] + corrige;
  }
  // The first night continues the month before with the night's own step.
  if (mes.TUltimaHoraAnterior) {
    const double diferenca = *mes.TUltimaHoraAnterior + (mes.TempMes[1][1] - mes.TempMes[0][1]) - mes.TempMes[0][1];
    for (int t = 0; t < kHorasMinimasTransicao; ++t)
      mes.TempMes[t][1] += diferenca * (1.0 - static_cast<double>(t) / kHorasMinimasTransicao);
  }
  double soma = 0;
  for (int d = 1; d <= dias; ++d)
    for (int t = 0; t < 24; ++t) {
      mes.TempMes[t][d] = limita(mes.TempMes[t][d]);
      soma += mes.TempMes[t][d];
    }
  const double deslocamento = tm - soma / (24.0 * dias);
  for (int d = 1; d <= dias; ++d)
    for (int t = 0; t < 24; ++t) mes.TempMes[t][d] = limita(mes.TempMes[t][d] + deslocamento);
}

}  // namespace quorvant
