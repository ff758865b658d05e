#include "generation/temperaturas_horarias.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/conversao.h"
#include "generation/parametros_geracao.h"
#include "generation/temperatura_clima.h"
#include "generation/temperaturas_persistentes.h"
#include "solar/geometria.h"

namespace quorvant {

namespace {

constexpr double kPi = kPiSimples;

double MediaDias(const ValoresDiaMes& v, int dias) {
  double soma = 0;
  for (int d = 1; d <= dias; ++d) soma += v[d];
  return soma / dias;
}

// a / b, or 0 when b is 0 (a day without sunshine).
double DivideOuZero(double a, double b) { return b != 0 ? a / b : 0.0; }

// Amplitudes and target maxima of every day for one draw of Ax and Ao.
// Where all the month's peaks are equal, every day gets the amplitude Ao plus scatter.
void Amplitudes(MesTemperatura& mes, int dias, float ax, float ao, float picoMedio, float picoMaximo, float tn,
                float tx, float latitude, FonteAleatoria& aleatorio) {
  const double limiteAmplitude = 22.1 + 0.97 * tn - 0.054 * tn * tn;
  const double limiteLatitude = 35.0 + 0.17 * std::fabs(latitude);
  // The fitted cap of the day's maximum falls below the month's mean maximum in cold
  // months (mean maximum below about 9 °C) and below zero under about 6 °C, where it
  // would turn the sun's heating into cooling; like the day's bounds, it never comes
  // closer than one mean diurnal range above the month's mean maximum.
  const double limiteMaxima = std::max(4.3 * tx - 24.3 - 0.071 * tx * tx, static_cast<double>(tx) + (tx - tn));
  const double espalhamento = picoMaximo - picoMedio;
  for (int d = 1; d <= dias; ++d) {
    const double inclinacao = espalhamento != 0 ? (mes.PicoDiario[d] - picoMedio) * (ax - ao) / espalhamento : 0.0;
    double a = ao + inclinacao + 2.0 * aleatorio.Aleatorio() - 1.0;
    if (a > limiteAmplitude) a = limiteAmplitude;
    // The line through the mean and the largest peak goes below zero for a day much
    // darker than the month's mean: such a day gets the smallest amplitude instead of
    // an upside-down course.
    if (a < kAmplitudeMinima) a = kAmplitudeMinima;
    mes.AmplitudeDia[d] = static_cast<float>(a);
    double maxima = mes.TMedDia[d] + mes.AmplitudeDia[d] / 2.0;
    if (maxima > limiteLatitude) maxima = limiteLatitude;
    if (maxima > limiteMaxima) maxima = limiteMaxima;
    mes.TMaxDia[d] = static_cast<float>(maxima);
  }
}

// Heating by the day's irradiation with thermal inertia, as a share 0..1 of the day's
// heating for every hour: the previous hours' irradiation smoothed by a first-order lag
// (nothing before 7 h: the smoothing starts from the irradiation of 6 h), divided by
// its largest value, or by a fixed share of the day's peak when that is larger, so a
// day of scattered sunny hours neither leaps nor falls with each of them.
std::array<double, 24> AquecimentoComInercia(const MesTemperatura& mes, int d) {
  std::array<double, 24> s{};
  double suavizada = 0, maior = 0;
  for (int t = 7; t < 24; ++t) {
    suavizada += kInerciaTermica * (mes.GloMes[t - 1][d] - suavizada);
    s[t] = suavizada;
    maior = std::max(maior, suavizada);
  }
  const double divisor = std::max(maior, kFracaoPicoAquecimento * mes.PicoDiario[d]);
  for (double& v : s) v = DivideOuZero(v, divisor);
  return s;
}

// One day's hourly course for an amplitude and a day correction.
struct CursoDia {
  int sr = 6;                 // sunrise hour
  double tMedDia = 0;         // the day's mean (°C)
  double tMaxDia = 0;         // the day's target maximum (°C)
  double tNext = 0;           // the next day's mean (°C)
  double tMedMes = 0;         // the month's mean (°C), for 31 December
  bool ultimoDiaDoAno = false;
  std::array<double, 24> aquecimento{};        // AquecimentoComInercia
  std::optional<double> ultimaHoraAnterior;   // 23 h of the day before, when there is one

  // a: amplitude; v: correction added to every hour (°C); ruido: each hour's scatter,
  // -0.5..0.5 °C.
  void Calcula(float a, double v, const std::array<double, 24>& ruido, std::array<double, 24>& temp) const {
    const float q = a / 4.0f;
    auto base = [&](int t) {
      if (ultimoDiaDoAno) return tMedMes - 0.62 * q;
      return tMedDia - 1.0 - 0.62 * q + (t + 1) * (tNext - tMedDia) / 24.0;
    };
    const double t15 = base(15) + (a / 8.0) * std::cos((kPi / 2.0) * 1.0 / (15 - sr)) +
                       (a / 8.0) * std::cos((kPi / 2.0) * (-1.0) / (13 - sr));
    const double calor = static_cast<float>(tMaxDia - t15);
    for (int t = 0; t < 24; ++t) {
      double valor;
      if (t <= sr) {
        valor = base(t) + a / 8.0 + (a / 4.0) * std::cos((kPi / 2.0) * (t + 20) / (20 - sr));
      } else {
        valor = base(t) + (a / 8.0) * std::cos((kPi / 2.0) * (16 - t) / (15 - sr)) +
                (a / 8.0) * std::cos((kPi / 2.0) * (14 - t) / (13 - sr));
      }
      valor += calor * aquecimento[t];
      temp[t] = valor + v + ruido[t];
    }
    // The night carries the change from the day before: the first hour continues 23 h
    // of the day before with this day's own night step, and the difference fades out
    // linearly by sunrise.
    if (ultimaHoraAnterior) {
      const double diferenca = *ultimaHoraAnterior + (temp[1] - temp[0]) - temp[0];
      const int horas = std::max(sr + 1, kHorasMinimasTransicao);
      for (int t = 0; t < horas && t < 24; ++t) temp[t] += diferenca * (1.0 - static_cast<double>(t) / horas);
    }
  }
};

}  // namespace

LimitesTemperatura LimitesDia(float tn, float tx, float latitude) {
  const double limiteA = 1.1 * (4.3 * tx - 24.3 - 0.071 * static_cast<double>(tx) * tx);
  const double limiteB = 35.0 + 0.17 * std::fabs(latitude);
  // The fitted bounds cross the month's own temperatures far from the climates they were
  // fitted to (a mean maximum below about 8 °C or above about 36 °C puts the upper bound
  // below it); they never come closer than one mean diurnal range to the month's mean
  // maximum and minimum.
  const double faixa = static_cast<double>(tx) - tn;
  return {std::min(1.64 * tn - 21.2, tn - faixa), std::max(std::min(limiteA, limiteB), tx + faixa)};
}

DesfechoTemperatura TemperaturasHorarias(int m, const MensaisSimples& TMed, const MensaisSimples& TMin,
                                         const MensaisSimples& TMax, float latitude, int anos, MesTemperatura& mes,
                                         FonteAleatoria& aleatorio, const EtapaProgresso& etapa,
                                         ModeloTemperatura modelo, std::optional<double> horaMaxima) {
  const bool persistente = modelo == ModeloTemperatura::Persistente || modelo == ModeloTemperatura::Clima;
  const int dias = DiasNoMes(m);
  const float tn = TMin[m - 1];
  const float tx = TMax[m - 1];
  const float tm = TMed[m - 1];

  // 1. Peaks of the month.
  double somaPicos = 0;
  float picoMaximo = 0;
  for (int d = 1; d <= dias; ++d) {
    somaPicos += mes.PicoDiario[d];
    picoMaximo = std::max(picoMaximo, mes.PicoDiario[d]);
  }
  const float picoMedio = static_cast<float>(somaPicos / dias);

  // 2. Daily means within 0.2 °C of the month's mean (the persistent model's come
  // with the month).
  float sigma = static_cast<float>(4.2 - 0.15 * tn);
  for (int repeticao = 0; !persistente; ++repeticao) {
    if (repeticao >= kMaxRepeticoesMediasDiarias) return DesfechoTemperatura::Desistiu;
    if (repeticao % 1000 == 999 && etapa.Cancelado()) return DesfechoTemperatura::Cancelado;
    TemperaturasDiarias(sigma, tm, mes.TMedDia, m, latitude, aleatorio);
    if (std::fabs(MediaDias(mes.TMedDia, dias) - tm) <= 0.2) break;
  }

  // 3. Amplitudes.
  float ax = static_cast<float>(30.9 - 0.83 * tn - 0.5 + aleatorio.Aleatorio());
  float ao = tx - tn;
  ax = static_cast<float>((2.0 * ax + ao) / 3.0);
  const double amplitudeEsperada = 14.3 - 0.31 * tn;
  for (int tentativa = 1; tentativa <= kMaxTentativasAmplitude; ++tentativa) {
    Amplitudes(mes, dias, ax, ao, picoMedio, picoMaximo, tn, tx, latitude, aleatorio);
    if (std::fabs(MediaDias(mes.AmplitudeDia, dias) - amplitudeEsperada) <= 3.0) break;
    if (tentativa == kMaxTentativasAmplitude) break;  // the last attempt's amplitudes stay
    ax = static_cast<float>(30.9 - 0.83 * tn - 1.0 + 2.0 * aleatorio.Aleatorio());
    ao = static_cast<float>(tx - tn - 0.5 + aleatorio.Aleatorio());
  }

  // 4. Hourly course of each day.
  const float phiRad = static_cast<float>(latitude * kGrausParaRad);
  const LimitesTemperatura limites = LimitesDia(tn, tx, latitude);
  // The persistent model keeps each day's mean exactly: its scatter is drawn once per
  // day, so the correction of the whole day converges.
  const double toleranciaDia = persistente ? kToleranciaDiaPersistente : ToleranciaDia(anos);
  std::optional<double> ultimaHoraAnterior = mes.TUltimaHoraAnterior;
  int tentativas = 0;
  for (int d = 1; d <= dias; ++d) {
    if (etapa.Cancelado()) return DesfechoTemperatura::Cancelado;
    CursoDia curso;
    curso.sr = static_cast<int>(ArredondaPar(12.0 - DuracaoDia(DiaDoAno(d, m), phiRad) / 2.0));
    curso.tMedDia = mes.TMedDia[d];
    curso.tMaxDia = mes.TMaxDia[d];
    curso.ultimoDiaDoAno = d == dias && m == 12;
    curso.tMedMes = tm;
    curso.tNext = d < dias ? mes.TMedDia[d + 1] : (m < 12 ? TMed[m] : 0.0);
    curso.aquecimento = AquecimentoComInercia(mes, d);
    curso.ultimaHoraAnterior = ultimaHoraAnterior;
    double v = 0;
    int refazimentosNoMinimo = 0;
    std::array<double, 24> temp{}, ruido{};
    auto sorteiaRuido = [&] {
      for (double& r : ruido) r = -0.5 + aleatorio.Aleatorio();
    };
    if (persistente) sorteiaRuido();
    while (true) {
      if (!persistente) sorteiaRuido();
      curso.Calcula(mes.AmplitudeDia[d], v, ruido, temp);
      double soma = 0;
      for (double t : temp) soma += t;
      const double media = soma / 24.0;
      if (std::fabs(media - mes.TMedDia[d]) > toleranciaDia) {
        v += mes.TMedDia[d] - media;
        if (++tentativas > kMaxTentativasDia) return DesfechoTemperatura::Desistiu;
        continue;
      }
      bool foraDosLimites = false;
      for (int t = 0; t < 24 && !foraDosLimites; ++t)
        foraDosLimites = temp[t] > limites.superior || temp[t] < limites.inferior;
      if (foraDosLimites) {
        if (mes.AmplitudeDia[d] <= kAmplitudeMinima && ++refazimentosNoMinimo > kMaxRefazimentosLimites) {
          // Still out of bounds at the smallest amplitude: the hours are held to the bounds.
          for (double& t : temp) t = std::max(limites.inferior, std::min(t, limites.superior));
          break;
        }
        mes.AmplitudeDia[d] = std::max(mes.AmplitudeDia[d] - 1.0f, kAmplitudeMinima);
        v = 0;
        continue;
      }
      break;
    }
    if (horaMaxima) DeslocaMaxima(temp, curso.sr, *horaMaxima);
    for (int t = 0; t < 24; ++t) mes.TempMes[t][d] = temp[t];
    ultimaHoraAnterior = temp[23];
    tentativas = 0;
  }

  if (persistente) AjustaAmplitudesMes(mes, dias, tn, tx, tm, limites);

  // 5. Month test.
  double somaMedias = 0;
  for (int d = 1; d <= dias; ++d) {
    double soma = 0;
    for (int t = 0; t < 24; ++t) soma += mes.TempMes[t][d];
    somaMedias += soma / 24.0;
  }
  if (std::fabs(somaMedias / dias - tm) > ToleranciaMes(anos)) return DesfechoTemperatura::MesFalhou;
  return DesfechoTemperatura::Concluido;
}

}  // namespace quorvant
