#include "generation/clima_complementar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace quorvant {

namespace {

constexpr int kHorasDia = 24;
constexpr int kDiasAno = 365;
constexpr double kDoisPi = 2.0 * std::numbers::pi;
constexpr double kKelvin = 273.15;
constexpr double kStefanBoltzmann = 5.6697e-8;  // W/(m² K⁴), as the EnergyPlus reference

// Magnus coefficients over water (WMO Guide No. 8, 2008).
constexpr double kMagnusA = 6.112, kMagnusB = 17.62, kMagnusC = 243.12;

// Dew point: day-to-day anomaly AR(1) (Richardson 1981 style persistence of daily
// weather), an hourly AR(1) residual and a small diurnal cycle.
constexpr double kOrvalhoPhiDiario = 0.75, kOrvalhoSigmaDiario = 1.6;     // °C
constexpr double kOrvalhoPhiHorario = 0.8, kOrvalhoSigmaHorario = 0.8;    // °C
// Diurnal cycle, two harmonics (°C, local hour of the maximum), fitted to the mean
// profile of the INMET hourly years: moist early morning, drier afternoon mixing.
constexpr double kOrvalhoAmplitude1 = 0.5, kOrvalhoPico1 = 5.0;
constexpr double kOrvalhoAmplitude2 = 0.25, kOrvalhoPico2 = 10.0;
// Wind: daily means from a Weibull law joined day to day by a Gaussian AR(1) (copula),
// an afternoon-stronger diurnal factor and a multiplicative hourly AR(1) residual.
constexpr double kVentoKDiario = 2.4, kVentoPhiDiario = 0.6;
constexpr double kVentoAmplitudeDiurna = 0.35, kVentoHoraPico = 15.0;
constexpr double kVentoPhiHorario = 0.75, kVentoSigmaHorario = 0.28;
constexpr double kVentoMaximo = 40.0;
// Direction: the resultant normal, a daily AR(1) offset and an hourly spread, degrees.
constexpr double kDirecaoSigmaDiaria = 35.0, kDirecaoPhiDiaria = 0.6, kDirecaoSigmaHoraria = 20.0;
// Pressure: day-to-day AR(1) and the semidiurnal atmospheric tide (maxima near 10 h and
// 22 h local), hPa.
constexpr double kPressaoSigmaDiaria = 2.0, kPressaoPhiDiaria = 0.8, kPressaoMare = 1.0;
// Opaque part of the total sky cover (the rest is thin cloud).
constexpr double kFracaoOpaca = 0.8;
// Rain: one wet day per 10 mm of the month's normal, on the cloudiest days, over the
// afternoon hours 14..19.
constexpr double kChuvaPorDiaMm = 10.0;
constexpr int kPrimeiraHoraChuva = 14, kHorasChuva = 6;
// Hours whose extraterrestrial irradiation is below this are night for the sky cover.
constexpr double kEtrhMinimaDia = 50.0;  // Wh/m²

// Deterministic draws: mt19937_64 is fixed by the standard; the transforms are ours, so
// every library gives the same numbers.
class Sorteio {
 public:
  explicit Sorteio(uint64_t semente) : gerador_(semente) {}
  double Uniforme() { return (static_cast<double>(gerador_() >> 11) + 0.5) * 0x1.0p-53; }
  double Normal() {
    if (temReserva_) {
      temReserva_ = false;
      return reserva_;
    }
    const double u1 = Uniforme(), u2 = Uniforme();
    const double r = std::sqrt(-2.0 * std::log(u1));
    reserva_ = r * std::sin(kDoisPi * u2);
    temReserva_ = true;
    return r * std::cos(kDoisPi * u2);
  }

 private:
  std::mt19937_64 gerador_;
  double reserva_ = 0;
  bool temReserva_ = false;
};

// A stationary AR(1) series of `n` values with lag-1 correlation `phi` and standard deviation `sigma`.
std::vector<double> SerieAr1(Sorteio& s, size_t n, double phi, double sigma) {
  std::vector<double> v(n);
  double x = s.Normal() * sigma;
  const double inovacao = sigma * std::sqrt(1.0 - phi * phi);
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) x = phi * x + inovacao * s.Normal();
    v[i] = x;
  }
  return v;
}

double Cosseno(double hora, double horaPico) { return std::cos(kDoisPi * (hora - horaPico) / kHorasDia); }

double Valor(const NormaisMensais::Mensal& m, int mes) { return m[static_cast<size_t>(mes - 1)]; }

// The hours of each month of each year (a block), in order.
struct Bloco {
  std::vector<size_t> horas;
};

// The mean over a block's hours of a daily series.
double MediaNoBloco(const Bloco& b, const std::vector<double>& diaria) {
  double s = 0;
  for (size_t i : b.horas) s += diaria[i / kHorasDia];
  return b.horas.empty() ? 0.0 : s / static_cast<double>(b.horas.size());
}

}  // namespace

bool NormaisDoAno::Vazia() const {
  if (!normais.Vazia()) return false;
  return std::none_of(umidadePct.begin(), umidadePct.end(), [](double v) { return NormaisMensais::Tem(v); });
}

bool NormaisDoAno::operator==(const NormaisDoAno& o) const {
  auto igual = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
  auto mensalIgual = [&](const NormaisMensais::Mensal& a, const NormaisMensais::Mensal& b) {
    for (size_t i = 0; i < 12; ++i)
      if (!igual(a[i], b[i])) return false;
    return true;
  };
  const NormaisMensais &a = normais, &b = o.normais;
  return mensalIgual(a.tOrvalhoC, b.tOrvalhoC) && mensalIgual(a.ventoMs, b.ventoMs) &&
         mensalIgual(a.direcaoVentoGraus, b.direcaoVentoGraus) && mensalIgual(a.pressaoNivelMarHpa, b.pressaoNivelMarHpa) &&
         mensalIgual(a.nebulosidadeDecimos, b.nebulosidadeDecimos) && mensalIgual(a.precipitacaoMm, b.precipitacaoMm) &&
         igual(a.altitudeM, b.altitudeM) && a.codigoOmm == b.codigoOmm && mensalIgual(umidadePct, o.umidadePct);
}

double PressaoSaturacaoHpa(double t) { return kMagnusA * std::exp(kMagnusB * t / (kMagnusC + t)); }

double OrvalhoDaPressaoVapor(double e) {
  const double g = std::log(e / kMagnusA);
  return kMagnusC * g / (kMagnusB - g);
}

double UmidadeDoOrvalho(double t, double orvalho) {
  return std::clamp(100.0 * PressaoSaturacaoHpa(std::min(orvalho, t)) / PressaoSaturacaoHpa(t), 0.0, 100.0);
}

double PressaoNaEstacaoHpa(double nivelMarHpa, double altitudeM) {
  return nivelMarHpa * std::pow(1.0 - 2.25577e-5 * altitudeM, 5.25588);
}

double EmissividadeCeu(double orvalhoC, double n) {
  const double limpo = 0.787 + 0.764 * std::log((orvalhoC + kKelvin) / 273.0);
  return limpo * (1.0 + 0.0224 * n - 0.0035 * n * n + 0.00028 * n * n * n);
}

double InfravermelhoHorizontal(double t, double orvalho, double opaca) {
  const double tk = t + kKelvin;
  return std::max(0.0, EmissividadeCeu(orvalho, opaca) * kStefanBoltzmann * tk * tk * tk * tk);
}

double CoberturaDoKt(double kt) {
  constexpr double kKtCeuLimpo = 0.75;
  const double falta = std::clamp(1.0 - kt / kKtCeuLimpo, 0.0, 0.75);
  return 10.0 * std::pow(falta / 0.75, 1.0 / 3.4);
}

uint64_t SementeClima(std::span<const HoraEntradaClima> horas, uint64_t sementeGeracao) {
  uint64_t h = 14695981039346656037ull;
  auto mistura = [&](int64_t v) {
    for (int b = 0; b < 8; ++b) {
      h ^= static_cast<uint64_t>(v >> (8 * b)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  for (const auto& x : horas) {
    mistura(std::llround(x.temperatura * 100.0));
    mistura(std::llround(x.glo * 10.0));
  }
  mistura(static_cast<int64_t>(sementeGeracao));
  return h;
}

std::vector<HoraClimaComplementar> ClimaComplementar(std::span<const HoraEntradaClima> horas,
                                                     const NormaisDoAno& entrada, uint64_t semente) {
  const size_t n = horas.size();
  const size_t dias = n / kHorasDia;
  std::vector<HoraClimaComplementar> saida(n);
  if (n == 0) return saida;
  const NormaisMensais& nm = entrada.normais;
  auto Dia = [](size_t i) { return i / kHorasDia; };
  auto HoraDoDia = [](size_t i) { return static_cast<int>(i % kHorasDia); };

  // Blocks: each month of each year.
  const size_t anos = (dias + kDiasAno - 1) / kDiasAno;
  std::vector<Bloco> blocos(anos * 12);
  std::vector<size_t> blocoDaHora(n);
  for (size_t i = 0; i < n; ++i) {
    const int mes = std::clamp(horas[i].mes, 1, 12);
    const size_t b = (Dia(i) / kDiasAno) * 12 + static_cast<size_t>(mes - 1);
    blocos[b].horas.push_back(i);
    blocoDaHora[i] = b;
  }
  auto MesDoBloco = [](size_t b) { return static_cast<int>(b % 12) + 1; };

  Sorteio sorteio(semente);
  const size_t numDias = std::max<size_t>(dias, 1);

  // ---- Dew point and relative humidity.
  const auto anomaliaDiaria = SerieAr1(sorteio, numDias, kOrvalhoPhiDiario, kOrvalhoSigmaDiario);
  const auto residuoHorario = SerieAr1(sorteio, n, kOrvalhoPhiHorario, kOrvalhoSigmaHorario);
  std::vector<double> alvoOrvalho(blocos.size(), 0.0);
  for (size_t b = 0; b < blocos.size(); ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    const int mes = MesDoBloco(b);
    double somaT = 0, somaEs = 0, somaMin = 0;
    int diasMin = 0;
    for (size_t i : hs) {
      somaT += horas[i].temperatura;
      somaEs += PressaoSaturacaoHpa(horas[i].temperatura);
    }
    // Daily minima of the block, for the last fallback.
    for (size_t k = 0; k < hs.size(); k += kHorasDia) {
      double minimo = horas[hs[k]].temperatura;
      for (size_t j = k; j < std::min(hs.size(), k + kHorasDia); ++j) minimo = std::min(minimo, horas[hs[j]].temperatura);
      somaMin += minimo;
      ++diasMin;
    }
    const double tmed = somaT / static_cast<double>(hs.size());
    double alvo;
    if (NormaisMensais::Tem(Valor(nm.tOrvalhoC, mes))) {
      alvo = Valor(nm.tOrvalhoC, mes);
    } else if (NormaisMensais::Tem(Valor(entrada.umidadePct, mes)) && Valor(entrada.umidadePct, mes) > 0) {
      // A first guess, refined below to the month's mean humidity: the mean vapour
      // pressure as the humidity times the mean saturation pressure.
      const double e = std::min(Valor(entrada.umidadePct, mes), 100.0) / 100.0 * somaEs / static_cast<double>(hs.size());
      alvo = OrvalhoDaPressaoVapor(e);
    } else {
      // FAO-56 (Allen et al. 1998, eq. 48): the dew point near the mean daily minimum.
      alvo = somaMin / diasMin;
    }
    alvoOrvalho[b] = std::min(alvo, tmed);
  }
  std::vector<double> orvalhoLivre(n);
  for (size_t i = 0; i < n; ++i)
    orvalhoLivre[i] = anomaliaDiaria[Dia(i)] + residuoHorario[i] +
                      kOrvalhoAmplitude1 * Cosseno(HoraDoDia(i), kOrvalhoPico1) +
                      kOrvalhoAmplitude2 * std::cos(2.0 * kDoisPi * (HoraDoDia(i) - kOrvalhoPico2) / kHorasDia);
  // The cap at the dry bulb lowers the mean: the month's offset is corrected until the
  // capped hours keep the target mean.
  for (size_t b = 0; b < blocos.size(); ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    double desvio = alvoOrvalho[b];
    for (int iter = 0; iter < 8; ++iter) {
      double soma = 0;
      for (size_t i : hs) soma += std::min(orvalhoLivre[i] + desvio, horas[i].temperatura);
      const double erro = alvoOrvalho[b] - soma / static_cast<double>(hs.size());
      desvio += erro;
      if (std::fabs(erro) < 1e-3) break;
    }
    // Without a dew-point normal the month's humidity is the target: the offset whose
    // hours have that mean humidity (bisection: the mean rises with the offset).
    const int mes = MesDoBloco(b);
    const double umidadeNormal = Valor(entrada.umidadePct, mes);
    if (!NormaisMensais::Tem(Valor(nm.tOrvalhoC, mes)) && NormaisMensais::Tem(umidadeNormal) && umidadeNormal > 0) {
      auto umidadeMedia = [&](double d) {
        double soma = 0;
        for (size_t i : hs) soma += UmidadeDoOrvalho(horas[i].temperatura, orvalhoLivre[i] + d);
        return soma / static_cast<double>(hs.size());
      };
      const double alvo = std::min(umidadeNormal, 100.0);
      double lo = desvio - 20, hi = desvio + 20;
      for (int iter = 0; iter < 40; ++iter) {
        const double meio = 0.5 * (lo + hi);
        (umidadeMedia(meio) < alvo ? lo : hi) = meio;
      }
      desvio = 0.5 * (lo + hi);
    }
    for (size_t i : hs) {
      auto& s = saida[i];
      s.orvalhoC = std::min(orvalhoLivre[i] + desvio, horas[i].temperatura);
      s.umidadePct = UmidadeDoOrvalho(horas[i].temperatura, s.orvalhoC);
    }
  }

  // ---- Wind speed and direction.
  const auto zVento = SerieAr1(sorteio, numDias, kVentoPhiDiario, 1.0);
  const auto residuoVento = SerieAr1(sorteio, n, kVentoPhiHorario, kVentoSigmaHorario);
  const auto desvioDirecao = SerieAr1(sorteio, numDias, kDirecaoPhiDiaria, kDirecaoSigmaDiaria);
  std::vector<double> ventoLivre(n);
  for (size_t i = 0; i < n; ++i) {
    const double u = std::clamp(0.5 * std::erfc(-zVento[Dia(i)] / std::numbers::sqrt2), 1e-9, 1.0 - 1e-9);
    const double diario = std::pow(-std::log(1.0 - u), 1.0 / kVentoKDiario);  // unit scale
    ventoLivre[i] = diario * (1.0 + kVentoAmplitudeDiurna * Cosseno(HoraDoDia(i), kVentoHoraPico)) *
                    std::exp(residuoVento[i] - 0.5 * kVentoSigmaHorario * kVentoSigmaHorario);
  }
  for (size_t b = 0; b < blocos.size(); ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    const int mes = MesDoBloco(b);
    const double normal = Valor(nm.ventoMs, mes);
    const double media = NormaisMensais::Tem(normal) && normal >= 0 ? normal : kVentoMedioPadraoMs;
    double soma = 0;
    for (size_t i : hs) soma += ventoLivre[i];
    const double escala = soma > 0 ? media * static_cast<double>(hs.size()) / soma : 0.0;
    const double dirNormal = Valor(nm.direcaoVentoGraus, mes);
    // The daily offsets centred on the month, so that it keeps the resultant normal.
    const double direcao = (NormaisMensais::Tem(dirNormal) ? dirNormal : kDirecaoVentoPadraoGraus) -
                           MediaNoBloco(blocos[b], desvioDirecao);
    for (size_t i : hs) {
      auto& s = saida[i];
      s.ventoMs = std::min(ventoLivre[i] * escala, kVentoMaximo);
      double d = direcao + desvioDirecao[Dia(i)] + kDirecaoSigmaHoraria * sorteio.Normal();
      d = std::fmod(d, 360.0);
      if (d < 0) d += 360.0;
      s.direcaoGraus = s.ventoMs < 0.05 ? 0.0 : d;
    }
  }

  // ---- Station pressure.
  const double altitude = NormaisMensais::Tem(nm.altitudeM) ? nm.altitudeM : 0.0;
  const auto desvioPressao = SerieAr1(sorteio, numDias, kPressaoPhiDiaria, kPressaoSigmaDiaria);
  for (const Bloco& bloco : blocos) {
    // The daily anomalies centred on the month, which keeps the normal's mean.
    const double centro = MediaNoBloco(bloco, desvioPressao);
    for (size_t i : bloco.horas) {
      const double normal = Valor(nm.pressaoNivelMarHpa, horas[i].mes);
      const double nivelMar = NormaisMensais::Tem(normal) ? normal : kPressaoNivelMarPadraoHpa;
      const double hpa = PressaoNaEstacaoHpa(nivelMar, altitude) + desvioPressao[Dia(i)] - centro +
                         kPressaoMare * std::cos(2.0 * kDoisPi * (HoraDoDia(i) - 10.0) / kHorasDia);
      saida[i].pressaoPa = hpa * 100.0;
    }
  }

  // ---- Sky cover: Kasten & Czeplak by day, carried across the night linearly.
  std::vector<double> cobertura(n, std::nan(""));
  for (size_t i = 0; i < n; ++i)
    if (horas[i].etrh >= kEtrhMinimaDia) cobertura[i] = CoberturaDoKt(horas[i].glo / horas[i].etrh);
  {
    std::vector<size_t> diurnas;
    for (size_t i = 0; i < n; ++i)
      if (!std::isnan(cobertura[i])) diurnas.push_back(i);
    if (diurnas.empty()) {
      std::fill(cobertura.begin(), cobertura.end(), 5.0);
    } else {
      // Cyclic: the last daylight hour joins the first one across the ends.
      for (size_t k = 0; k < diurnas.size(); ++k) {
        const size_t a = diurnas[k], b = diurnas[(k + 1) % diurnas.size()];
        const size_t passo = b > a ? b - a : b + n - a;
        for (size_t j = 1; j < passo; ++j) {
          const double f = static_cast<double>(j) / static_cast<double>(passo);
          cobertura[(a + j) % n] = (1.0 - f) * cobertura[a] + f * cobertura[b];
        }
      }
    }
  }
  for (size_t b = 0; b < blocos.size(); ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    const double normal = Valor(nm.nebulosidadeDecimos, MesDoBloco(b));
    double desvio = 0;
    if (NormaisMensais::Tem(normal)) {
      // The shift that gives the month the normal's mean cover (bisection on a monotone mean).
      auto media = [&](double d) {
        double s = 0;
        for (size_t i : hs) s += std::clamp(cobertura[i] + d, 0.0, 10.0);
        return s / static_cast<double>(hs.size());
      };
      const double alvo = std::clamp(normal, 0.0, 10.0);
      double lo = -10, hi = 10;
      for (int iter = 0; iter < 40; ++iter) {
        const double meio = 0.5 * (lo + hi);
        (media(meio) < alvo ? lo : hi) = meio;
      }
      desvio = 0.5 * (lo + hi);
    }
    for (size_t i : hs) {
      auto& s = saida[i];
      s.coberturaTotal = static_cast<int>(std::lround(std::clamp(cobertura[i] + desvio, 0.0, 10.0)));
      s.coberturaOpaca = static_cast<int>(std::lround(kFracaoOpaca * s.coberturaTotal));
      s.infravermelhoWhm2 = InfravermelhoHorizontal(horas[i].temperatura, s.orvalhoC, s.coberturaOpaca);
      // Leckner (1978): w = 0.493 φ ps / T cm, ps = exp(26.23 − 5416/T).
      const double tk = horas[i].temperatura + kKelvin;
      s.aguaPrecipitavelMm = 10.0 * 0.493 * s.umidadePct / 100.0 * std::exp(26.23 - 5416.0 / tk) / tk;
    }
  }

  // ---- Rain: the month's normal on its cloudiest days.
  for (size_t b = 0; b < blocos.size(); ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    const double normal = Valor(nm.precipitacaoMm, MesDoBloco(b));
    if (!NormaisMensais::Tem(normal) || normal < 0) {
      for (size_t i : hs) saida[i].precipitacaoMm = std::nan("");
      continue;
    }
    for (size_t i : hs) saida[i].precipitacaoMm = 0.0;
    std::vector<std::pair<double, size_t>> diasNuvem;  // (mean cover, first hour)
    for (size_t k = 0; k + kHorasDia <= hs.size(); k += kHorasDia) {
      double s = 0;
      for (size_t j = k; j < k + kHorasDia; ++j) s += saida[hs[j]].coberturaTotal;
      diasNuvem.emplace_back(-s, hs[k]);
    }
    if (diasNuvem.empty() || normal <= 0) continue;
    std::stable_sort(diasNuvem.begin(), diasNuvem.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    const size_t molhados =
        std::clamp<size_t>(static_cast<size_t>(std::lround(normal / kChuvaPorDiaMm)), 1, diasNuvem.size());
    const double porHora = normal / static_cast<double>(molhados * kHorasChuva);
    for (size_t k = 0; k < molhados; ++k)
      for (int h = 0; h < kHorasChuva; ++h) saida[diasNuvem[k].second + kPrimeiraHoraChuva + h].precipitacaoMm = porHora;
  }
  return saida;
}

std::array<std::array<double, 12>, 3> TemperaturasDoSolo(const std::array<double, 12>& medias) {
  constexpr double kDifusividade = 0.055741;  // m²/day
  constexpr double kDiaMeioMes[12] = {15, 46, 74, 105, 135, 166, 196, 227, 258, 288, 319, 349};
  double soma = 0;
  size_t frio = 0, quente = 0;
  for (size_t m = 0; m < 12; ++m) {
    soma += medias[m];
    if (medias[m] < medias[frio]) frio = m;
    if (medias[m] > medias[quente]) quente = m;
  }
  const double media = soma / 12.0;
  const double amplitude = (medias[quente] - medias[frio]) / 2.0;
  const double diaFrio = kDiaMeioMes[frio];
  std::array<std::array<double, 12>, 3> t{};
  for (size_t p = 0; p < 3; ++p) {
    const double z = kProfundidadesSoloM[p];
    const double amortece = z * std::sqrt(std::numbers::pi / (365.0 * kDifusividade));
    for (size_t m = 0; m < 12; ++m) {
      const double fase = kDoisPi / 365.0 * (kDiaMeioMes[m] - diaFrio) - amortece;
      t[p][m] = media - amplitude * std::exp(-amortece) * std::cos(fase);
    }
  }
  return t;
}

}  // namespace quorvant
