#include "generation/sequencia_kt_horaria.h"

#include <algorithm>
#include <cmath>

#include "core/conversao.h"
#include "generation/arquivos_geracao.h"
#include "generation/estatistica.h"
#include "generation/formato_numerico.h"
#include "generation/parametros_geracao.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

constexpr double kPi = kPiSimples;

// Work state of one day.
struct DiaHorario {
  int16_t H;
  int16_t K;
  double delta;  // single-precision values held in double
  double e0;
  float ws;
  float latitude;
  float a;
  float b;
  SlotsDia I0Hora{}, KtCPR{}, GHora{}, KtPerturbado{}, GMelhor{};

  // Share of the day around hour angle w (Collares-Pereira and Rabl), single.
  float rt(float w) const {
    const double cw = std::cos(static_cast<double>(w));
    const double cws = std::cos(static_cast<double>(ws));
    const double denominador = std::sin(static_cast<double>(ws)) - ws * cws;
    if (denominador == 0.0) return 0.0f;  // the sun does not rise
    return static_cast<float>((a + b * cw) * (cw - cws) / denominador);
  }
};

float OmegaSimples(float t) { return static_cast<float>(AnguloHorario(t)); }

bool PerturbaDia(int16_t K) { return K >= 100 && K <= 750; }

void PerturbaMeioDia(DiaHorario& dia, int slot, FonteAleatoria& aleatorio) {
  if (!PerturbaDia(dia.K)) {
    dia.KtPerturbado[slot] = dia.KtCPR[slot];
  } else {
    const double desvio = dia.K / 1000.0 - 0.4;
    const double faixa = 0.25 - 2.0 * desvio * desvio;
    dia.KtPerturbado[slot] =
        static_cast<float>(dia.KtCPR[slot] + (static_cast<double>(aleatorio.Aleatorio()) - 0.5) * 2.0 * faixa);
  }
  dia.GHora[slot] = dia.KtPerturbado[slot] * dia.I0Hora[slot];
}

// Sum of slots 1..24, rounded to an integer after each addition.
long long SomaArredondada(const SlotsDia& g) {
  long long s = 0;
  for (int slot = 1; slot <= 24; ++slot) s = ArredondaPar(static_cast<double>(s) + g[slot]);
  return s;
}

// Sunrise or sunset hour: sums in 0.05 h steps from t while t <= limite.
void HoraExtrema(DiaHorario& dia, int slot, float t, float limite) {
  if (slot < 1 || slot > 25) return;
  long long gAcumulado = 0;
  long long iAcumulado = 0;
  while (t <= limite) {
    const float w = OmegaSimples(t);
    gAcumulado = ArredondaPar(static_cast<double>(gAcumulado) + dia.H * static_cast<double>(dia.rt(w)) * kPi / 480.0);
    dia.I0Hora[slot] = IrradianciaExtraterrestre(dia.delta, w, dia.e0, dia.latitude, false) / 20.0f;
    iAcumulado = ArredondaPar(static_cast<double>(iAcumulado) + std::floor(dia.I0Hora[slot] + 0.5));
    t = t + 0.05f;
  }
  if (iAcumulado < 1) {
    dia.KtCPR[slot] = 0;
    dia.GHora[slot] = 0;
  } else {
    dia.GHora[slot] = static_cast<float>(gAcumulado);
    dia.I0Hora[slot] = static_cast<float>(iAcumulado);
  }
}

// Lag-1 coefficient and spread of the hourly clearness residuals for a day of clearness
// index kd (fraction), after the TAG model (Aguiar and Collares-Pereira 1992). TAG's
// coefficient belongs to its Gaussian variable; holding each hour within [0, 1] and the
// day to its total lowers the persistence of the hours by about as much as the offset
// kAumentoCoeficienteAutorregressivo gives back.
double CoeficienteAutorregressivo(double kd) {
  const double phi = 0.148 + 2.356 * kd - 5.195 * kd * kd + 3.758 * kd * kd * kd;
  return std::clamp(phi + kAumentoCoeficienteAutorregressivo, 0.0, kMaxCoeficienteAutorregressivo);
}
double DesvioResiduoHorario(double kd) { return 0.32 * std::exp(-50.0 * (kd - 0.4) * (kd - 0.4)) + 0.002; }

// Middle slots primeiro..ultimo: the profile plus a first-order autoregressive residual
// with the day's coefficient and spread, each hour's index held within [0, 1] by
// drawing its innovation again (a truncated Gaussian). Then the hours are brought to
// the day's total by one shift of the index of every middle hour (hours at 0 or 1 stay
// there), and what a bound keeps from one shift goes to the others in proportion to
// their room. No hour ends above its extraterrestrial irradiation.
std::array<int16_t, 24> DiaAutorregressivo(DiaHorario& dia, int primeiro, int ultimo, FonteAleatoria& aleatorio) {
  const double kd = dia.K / 1000.0;
  const double phi = CoeficienteAutorregressivo(kd);
  const double sigma = DesvioResiduoHorario(kd);
  const double inovacao = std::sqrt(1.0 - phi * phi);
  GeradorNormal normal(aleatorio);

  std::array<double, 26> kt{};
  double y = normal.Proximo();  // the first hour starts from the stationary spread
  bool primeiraHora = true;
  for (int j = primeiro; j <= ultimo; ++j) {
    const int slot = j + 1;
    const double anterior = y;
    for (int sorteio = 1;; ++sorteio) {
      const double valor = dia.KtCPR[slot] + sigma * y;
      if (valor >= 0.0 && valor <= 1.0) break;
      if (sorteio >= kMaxSorteiosTruncados) {
        y = (std::clamp(valor, 0.0, 1.0) - dia.KtCPR[slot]) / sigma;
        break;
      }
      y = primeiraHora ? normal.Proximo() : phi * anterior + inovacao * normal.Proximo();
    }
    kt[slot] = dia.KtCPR[slot] + sigma * y;
    primeiraHora = false;
    if (j < ultimo) y = phi * y + inovacao * normal.Proximo();
  }

  // The day's total: sunrise and sunset slots as drawn, middle slots shifted.
  auto total = [&] {
    double soma = 0;
    for (int slot = 1; slot <= 24; ++slot) {
      const bool meio = slot >= primeiro + 1 && slot <= ultimo + 1;
      soma += meio ? kt[slot] * dia.I0Hora[slot] : dia.GHora[slot];
    }
    return soma;
  };
  for (int passo = 0; passo < kMaxDeslocamentosDia; ++passo) {
    const double falta = dia.H - total();
    double livre = 0;
    for (int j = primeiro; j <= ultimo; ++j) {
      const int slot = j + 1;
      if ((falta > 0 && kt[slot] < 1.0) || (falta < 0 && kt[slot] > 0.0)) livre += dia.I0Hora[slot];
    }
    if (std::fabs(falta) < 0.01 || livre <= 0) break;
    const double deslocamento = falta / livre;
    for (int j = primeiro; j <= ultimo; ++j) {
      const int slot = j + 1;
      if ((falta > 0 && kt[slot] < 1.0) || (falta < 0 && kt[slot] > 0.0))
        kt[slot] = std::clamp(kt[slot] + deslocamento, 0.0, 1.0);
    }
  }
  const double resto = dia.H - total();
  double folga = 0;
  for (int j = primeiro; j <= ultimo; ++j) {
    const int slot = j + 1;
    folga += (resto > 0 ? 1.0 - kt[slot] : kt[slot]) * dia.I0Hora[slot];
  }
  if (folga > 0 && resto != 0) {
    const double parte = std::min(1.0, std::fabs(resto) / folga);
    for (int j = primeiro; j <= ultimo; ++j) {
      const int slot = j + 1;
      kt[slot] += (resto > 0 ? (1.0 - kt[slot]) : -kt[slot]) * parte;
    }
  }

  std::array<int16_t, 24> saida{};
  for (int slot = 1; slot <= 24; ++slot) {
    const bool meio = slot >= primeiro + 1 && slot <= ultimo + 1;
    int k = 0;
    if (dia.I0Hora[slot] > kI0MinimoKtHorario) {
      const double valor = meio ? kt[slot] : static_cast<double>(dia.GHora[slot]) / dia.I0Hora[slot];
      k = static_cast<int>(std::clamp<long long>(ArredondaPar(valor * 1000.0), 0, 1000));
    }
    saida[slot - 1] = static_cast<int16_t>(k);
  }
  return saida;
}

}  // namespace

std::array<int16_t, 24> SequenciaKtHorariaDia(int16_t H, int16_t K, int diaNumero, float latitude,
                                              FonteAleatoria& aleatorio, ModeloHorario modelo) {
  DiaHorario dia{};
  dia.H = H;
  dia.K = K;
  dia.latitude = latitude;
  const int16_t n = static_cast<int16_t>(diaNumero);
  const double gama = AnguloDiario(n);
  dia.delta = static_cast<float>(Declinacao(gama));
  dia.e0 = static_cast<float>(FatorExcentricidade(gama));
  dia.ws = AnguloPorDoSol(dia.delta, latitude);
  const double seno = std::sin(static_cast<double>(dia.ws) - kPiTercoSimples);
  dia.a = static_cast<float>(0.409 + 0.5016 * seno);
  dia.b = static_cast<float>(0.6609 - 0.4767 * seno);

  const float metade = static_cast<float>(DuracaoDia(n, latitude) / 2.0);
  const float sr = 12.0f - metade;
  const float ss = 12.0f + metade + 0.05f;
  const int iSr = static_cast<int>(std::floor(sr));
  const int iSs = static_cast<int>(std::floor(ss));

  // Night slots stay 0. Sunrise and sunset hours are summed in short steps.
  HoraExtrema(dia, iSr + 1, sr, static_cast<float>(iSr + 1));
  if (iSs != iSr) HoraExtrema(dia, iSs + 1, static_cast<float>(iSs), ss);

  for (int j = iSr + 1; j <= iSs - 1; ++j) {
    const int slot = j + 1;
    const float w = OmegaSimples(static_cast<float>(j) + 0.5f);
    dia.I0Hora[slot] = IrradianciaExtraterrestre(dia.delta, w, dia.e0, latitude, true);
    const float gc = static_cast<float>(H * static_cast<double>(dia.rt(w)) * kPi / 24.0);
    // A middle hour without extraterrestrial irradiation (the sun barely up) gets index 0.
    dia.KtCPR[slot] = dia.I0Hora[slot] != 0.0f ? gc / dia.I0Hora[slot] : 0.0f;
    if (modelo == ModeloHorario::Padrao) PerturbaMeioDia(dia, slot, aleatorio);
  }

  std::array<int16_t, 24> saida{};
  if (H <= 0) return saida;  // a day without irradiation has nothing to split
  if (modelo == ModeloHorario::Autorregressivo) return DiaAutorregressivo(dia, iSr + 1, iSs - 1, aleatorio);

  long long s = SomaArredondada(dia.GHora);
  double l = static_cast<double>(s - H);
  if (std::fabs(l) / H >= kToleranciaDiaHoraria) {
    float melhor = 100.0f;
    int tentativas = 0;
    dia.GMelhor = dia.GHora;
    while (true) {
      for (int j = iSr + 1; j <= iSs - 1; ++j) {
        if (PerturbaDia(K)) PerturbaMeioDia(dia, j + 1, aleatorio);
        else dia.KtPerturbado[j + 1] = dia.KtCPR[j + 1];
      }
      s = SomaArredondada(dia.GHora);
      float q = static_cast<float>(std::fabs(static_cast<double>(s - H)) / H);
      if (q < melhor) dia.GMelhor = dia.GHora;
      else q = melhor;
      ++tentativas;
      if (tentativas > kMaxTentativasHorarias) {
        dia.GHora = dia.GMelhor;
        s = SomaArredondada(dia.GHora);
        l = static_cast<double>(s - H);
        break;
      }
      l = static_cast<double>(s - H);
      if (std::fabs(l / H) > kToleranciaDiaHoraria) {
        melhor = q;
        continue;
      }
      break;
    }
  }

  const double fator = 1.0 - l / H;
  for (int slot = 1; slot <= 24; ++slot) dia.GHora[slot] = static_cast<float>(dia.GHora[slot] * fator);

  for (int slot = 1; slot <= 24; ++slot) {
    int k = 0;
    if (dia.I0Hora[slot] > kI0MinimoKtHorario) {
      k = static_cast<int>(ArredondaPar(static_cast<double>(dia.GHora[slot]) / dia.I0Hora[slot] * 1000.0));
      if (k < 0) k = 0;
    }
    saida[slot - 1] = ArredondaInt16(k);
  }
  return saida;
}

Resultado<std::vector<int16_t>> SequenciaKtHoraria(const std::vector<int16_t>& KtDiario,
                                                   const std::vector<int16_t>& HDiaria, float latitude,
                                                   FonteAleatoria& aleatorio, const EtapaProgresso& etapa,
                                                   ModeloHorario modelo) {
  std::vector<int16_t> saida;
  saida.reserve(KtDiario.size() * 24);
  for (size_t i = 0; i < KtDiario.size(); ++i) {
    if ((i + 1) % 100 == 0) {
      if (etapa.Cancelado()) return Resultado<std::vector<int16_t>>::falha(kMensagemCancelada);
      etapa.Informa(static_cast<double>(i + 1) / KtDiario.size());
    }
    const auto dia =
        SequenciaKtHorariaDia(HDiaria[i], KtDiario[i], static_cast<int>(i + 1), latitude, aleatorio, modelo);
    saida.insert(saida.end(), dia.begin(), dia.end());
  }
  return Resultado<std::vector<int16_t>>::ok(std::move(saida));
}

Status EscreveSequenciaKtHoraria(const PastaPrograma& pasta, const std::vector<int16_t>& KtHorario) {
  EscritorLinhas kth(pasta.Caminho(kArquivoKtHorario), Durabilidade::Intermediario);
  for (int16_t k : KtHorario) {
    AnexaInteiro(kth.linha(), k);
    kth.Termina();
  }
  return kth.Confirma();
}

}  // namespace quorvant
