#include "generation/temperaturas_horarias.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "generation/parametros_geracao.h"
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
  const double limiteMaxima = 4.3 * tx - 24.3 - 0.071 * tx * tx;
  const double espalhamento = picoMaximo - picoMedio;
  for (int d = 1; d <= dias; ++d) {
    const double inclinacao = espalhamento != 0 ? (mes.PicoDiario[d] - picoMedio) * (ax - ao) / espalhamento : 0.0;
    double a = ao + inclinacao + 2.0 * aleatorio.Aleatorio() - 1.0;
    if (a > limiteAmplitude) a = limiteAmplitude;
    mes.AmplitudeDia[d] = static_cast<float>(a);
    double maxima = mes.TMedDia[d] + mes.AmplitudeDia[d] / 2.0;
    if (maxima > limiteLatitude) maxima = limiteLatitude;
    if (maxima > limiteMaxima) maxima = limiteMaxima;
    mes.TMaxDia[d] = static_cast<float>(maxima);
  }
}

}  // namespace

LimitesTemperatura LimitesDia(float tn, float tx, float latitude) {
  const double limiteA = 1.1 * (4.3 * tx - 24.3 - 0.071 * static_cast<double>(tx) * tx);
  const double limiteB = 35.0 + 0.17 * std::fabs(latitude);
  return {1.64 * tn - 21.2, std::min(limiteA, limiteB)};
}

DesfechoTemperatura TemperaturasHorarias(int m, const MensaisSimples& TMed, const MensaisSimples& TMin,
                                         const MensaisSimples& TMax, float latitude, int anos, MesTemperatura& mes,
                                         FonteAleatoria& aleatorio, const EtapaProgresso& etapa) {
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

  // 2. Daily means within 0.2 °C of the month's mean.
  float sigma = static_cast<float>(4.2 - 0.15 * tn);
  for (int repeticao = 0;; ++repeticao) {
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
  const double limiteA = 1.1 * (4.3 * tx - 24.3 - 0.071 * static_cast<double>(tx) * tx);
  const double limiteB = 35.0 + 0.17 * std::fabs(latitude);
  const double limiteC = 1.64 * tn - 21.2;
  const double toleranciaDia = ToleranciaDia(anos);
  int tentativas = 0;
  for (int d = 1; d <= dias; ++d) {
    if (etapa.Cancelado()) return DesfechoTemperatura::Cancelado;
    float v = 0;
    int refazimentosNoMinimo = 0;
    const int sr = static_cast<int>(ArredondaPar(12.0 - DuracaoDia(DiaDoAno(d, m), phiRad) / 2.0));
    const bool ultimoDiaDoAno = d == dias && m == 12;
    const double tNext = d < dias ? mes.TMedDia[d + 1] : (m < 12 ? TMed[m] : 0.0);
    while (true) {
      const float a = mes.AmplitudeDia[d];
      const float q = a / 4.0f;
      auto base = [&](int t) {
        if (ultimoDiaDoAno) return tm - 0.62 * q;
        return mes.TMedDia[d] - 1.0 - 0.62 * q + (t + 1) * (tNext - mes.TMedDia[d]) / 24.0;
      };
      const double t15 = base(15) + (a / 8.0) * std::cos((kPi / 2.0) * 1.0 / (15 - sr)) +
                         (a / 8.0) * std::cos((kPi / 2.0) * (-1.0) / (13 - sr));
      const float c = static_cast<float>(DivideOuZero(mes.TMaxDia[d] - t15, mes.PicoDiario[d]) + v);
      double soma = 0;
      for (int t = 0; t < 24; ++t) {
        double temp;
        if (t <= sr) {
          temp = base(t) + a / 8.0 + (a / 4.0) * std::cos((kPi / 2.0) * (t + 20) / (20 - sr));
        } else {
          temp = base(t) + (a / 8.0) * std::cos((kPi / 2.0) * (16 - t) / (15 - sr)) +
                 (a / 8.0) * std::cos((kPi / 2.0) * (14 - t) / (13 - sr));
        }
        if (t >= 7) temp += static_cast<double>(c) * mes.GloMes[t - 1][d];
        mes.TempMes[t][d] = temp - 0.5 + aleatorio.Aleatorio();
        soma += mes.TempMes[t][d];
      }
      const double media = soma / 24.0;
      if (std::fabs(media - mes.TMedDia[d]) > toleranciaDia) {
        v = static_cast<float>(v + DivideOuZero(mes.TMedDia[d] - media, mes.PicoDiario[d]));
        if (++tentativas > kMaxTentativasDia) return DesfechoTemperatura::Desistiu;
        continue;
      }
      bool foraDosLimites = false;
      for (int t = 0; t < 24 && !foraDosLimites; ++t) {
        const double temp = mes.TempMes[t][d];
        foraDosLimites = temp > limiteA || temp > limiteB || temp < limiteC;
      }
      if (foraDosLimites) {
        if (mes.AmplitudeDia[d] <= kAmplitudeMinima && ++refazimentosNoMinimo > kMaxRefazimentosLimites) break;
        mes.AmplitudeDia[d] = std::max(mes.AmplitudeDia[d] - 1.0f, kAmplitudeMinima);
        v = 0;
        continue;
      }
      break;
    }
    tentativas = 0;
  }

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
