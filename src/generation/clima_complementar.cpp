#include "generation/clima_complementar.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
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
// Wind: an hourly Weibull law whose Gaussian variable joins a day-to-day AR(1) part, an
// hourly AR(1) part and the daily cycle (a Gaussian copula). Its shape, persistence and
// daily cycle come from the site's mean speed, by relations fitted to the INMET 2024
// hourly files that pass the anemometer checks (93 stations; tools/ajusta_clima.py):
//   hourly Weibull shape k = 1.087 + 0.825 ln v̄ (method of moments; rmse 0.32),
//   hourly lag-1 = 0.683 + 0.036 v̄ (rmse 0.06),
//   daily cycle (largest − smallest hour of the mean day) / v̄ = 1.572 − 0.985 ln v̄ (rmse 0.35),
//   share of calm hours (< 0.5 m/s) = 0.386 − 0.339 ln v̄ (rmse 0.10; the anemometers'
//   threshold gives more calms than the law alone),
// with v̄ the mean of the wind normals (m/s).
// The mean day peaks at 11.5 h local time: the middle of the hour ending at 12 h, the
// stations' median (9 to 16 h).
constexpr double kVentoPhiDiario = 0.6;
constexpr double kVentoHoraPico = 11.5;
constexpr double kVentoMaximo = 40.0;
// Share of the variance of the Gaussian variable left to the day-to-day part (the rest
// of what the daily cycle leaves goes to the hourly part).
constexpr double kVentoFracaoDiaria = 0.4;
// Direction: the resultant normal, a daily AR(1) offset and an hourly spread, degrees.
constexpr double kDirecaoSigmaDiaria = 35.0, kDirecaoPhiDiaria = 0.6, kDirecaoSigmaHoraria = 20.0;
// Pressure: day-to-day AR(1) and the semidiurnal atmospheric tide (maxima near 10 h and
// 22 h local), hPa. The day-to-day spread grows with latitude (DesvioPressaoDiaria); 2 hPa
// where the latitude is not known. Lag-1 0.69: the mean of the INMET 2024 stations.
constexpr double kPressaoSigmaDiaria = 2.0, kPressaoPhiDiaria = 0.69, kPressaoMare = 1.0;
// Sweeps of the fit of the months' values joined by straight lines; the dew point's
// largest step per sweep and its daily harmonic's largest amplitude, °C.
constexpr int kVarredurasMensais = 30;
constexpr double kPassoMaximoOrvalho = 5.0, kHarmonicoMaximoOrvalho = 8.0;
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

// Values given at the middles of the blocks (consecutive months of the run), joined by
// straight lines hour by hour and held before the first middle and after the last: a
// month's value changes with no step at its joins.
class LinhaBlocos {
 public:
  LinhaBlocos(const std::vector<Bloco>& blocos, size_t n) : anterior_(n), posterior_(n), peso_(n, 0.0) {
    std::vector<std::pair<double, size_t>> meios;  // (middle hour, block)
    for (size_t b = 0; b < blocos.size(); ++b) {
      if (blocos[b].horas.empty()) continue;
      meios.emplace_back(0.5 * static_cast<double>(blocos[b].horas.front() + blocos[b].horas.back()), b);
    }
    size_t k = 0;
    for (size_t i = 0; i < n; ++i) {
      const double x = static_cast<double>(i);
      while (k + 1 < meios.size() && meios[k + 1].first <= x) ++k;
      if (meios.empty()) continue;
      if (x <= meios.front().first || k + 1 >= meios.size()) {
        const size_t b = x <= meios.front().first ? meios.front().second : meios[k].second;
        anterior_[i] = posterior_[i] = b;
        continue;
      }
      anterior_[i] = meios[k].second;
      posterior_[i] = meios[k + 1].second;
      peso_[i] = (x - meios[k].first) / (meios[k + 1].first - meios[k].first);
    }
  }
  double Valor(const std::vector<double>& nos, size_t i) const {
    return nos[anterior_[i]] * (1.0 - peso_[i]) + nos[posterior_[i]] * peso_[i];
  }

 private:
  std::vector<size_t> anterior_, posterior_;
  std::vector<double> peso_;
};

// The solution of the 3×3 system j·x = b (Cramer's rule); zero when singular.
std::array<double, 3> Resolve3(const double j[3][3], const std::array<double, 3>& b) {
  auto det = [](const double m[3][3]) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
  };
  const double d = det(j);
  std::array<double, 3> x{};
  if (!(std::fabs(d) > 1e-12)) return x;
  for (size_t c = 0; c < 3; ++c) {
    double m[3][3];
    for (size_t r = 0; r < 3; ++r)
      for (size_t k = 0; k < 3; ++k) m[r][k] = k == c ? b[r] : j[r][k];
    x[c] = det(m) / d;
  }
  return x;
}

}  // namespace

ParametrosVento ParametrosVentoDoLocal(double ventoMedioMs) {
  ParametrosVento p;
  const double v = std::clamp(ventoMedioMs, 0.3, 10.0);
  p.forma = std::clamp(1.087 + 0.825 * std::log(v), 0.8, 3.0);
  const double lag1 = std::clamp(0.683 + 0.036 * v, 0.6, 0.92);
  const double ciclo = std::clamp(1.572 - 0.985 * std::log(v), 0.2, 2.0);
  // The speed's coefficient of variation under the law, and the weight of the cycle that
  // gives the mean day's range: about 2·√2·cv·weight for a small weight.
  const double g1 = std::tgamma(1.0 + 1.0 / p.forma), g2 = std::tgamma(1.0 + 2.0 / p.forma);
  const double cv = std::sqrt(std::max(g2 / (g1 * g1) - 1.0, 1e-6));
  p.pesoCiclo = std::min(ciclo / (2.0 * std::numbers::sqrt2 * cv), std::sqrt(0.6));
  const double resto = 1.0 - p.pesoCiclo * p.pesoCiclo;
  p.pesoDiario = std::sqrt(kVentoFracaoDiaria * resto);
  p.pesoHorario = std::sqrt((1.0 - kVentoFracaoDiaria) * resto);
  // The lag-1 of the Gaussian variable: the daily part's 1, the cycle's cos(15°), the
  // hourly part's own coefficient.
  const double ciclo1 = p.pesoCiclo * p.pesoCiclo * std::cos(kDoisPi / kHorasDia);
  p.phiHorario = std::clamp((lag1 - kVentoFracaoDiaria * resto - ciclo1) / ((1.0 - kVentoFracaoDiaria) * resto), 0.2, 0.97);
  p.horaPico = kVentoHoraPico;
  p.calmas = std::clamp(0.3855 - 0.3387 * std::log(v), 0.0, 0.7);
  return p;
}

double DesvioPressaoDiaria(double latitudeGraus) {
  const double l = std::fabs(latitudeGraus);
  return std::clamp(1.14 - 0.0497 * l + 0.00455 * l * l, 0.8, 6.0);
}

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
         igual(a.altitudeM, b.altitudeM) && a.codigoOmm == b.codigoOmm && mensalIgual(umidadePct, o.umidadePct) &&
         mensalIgual(a.umidade12UtcPct, b.umidade12UtcPct) && mensalIgual(a.umidade18UtcPct, b.umidade18UtcPct) &&
         mensalIgual(a.umidade24UtcPct, b.umidade24UtcPct);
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
                                                     const NormaisDoAno& entrada, uint64_t semente,
                                                     const LocalClima& local) {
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
  const LinhaBlocos linha(blocos, n);
  const size_t nos = blocos.size();
  // The month's synoptic-hour humidities, when all three are known and the clock of the
  // hours is: the local instants of 12, 18 and 24 UTC.
  const bool temFuso = std::isfinite(local.fusoHoras);
  std::array<int, 3> instantes{};
  for (size_t k = 0; k < 3; ++k) {
    const int utc = 12 + 6 * static_cast<int>(k);
    instantes[k] = temFuso ? ((utc + static_cast<int>(std::lround(local.fusoHoras))) % 24 + 24) % 24 : 0;
  }
  auto sinoticas = [&](int mes) -> std::optional<std::array<double, 3>> {
    if (!temFuso) return std::nullopt;
    const std::array<double, 3> u = {Valor(nm.umidade12UtcPct, mes), Valor(nm.umidade18UtcPct, mes),
                                     Valor(nm.umidade24UtcPct, mes)};
    for (double x : u)
      if (!NormaisMensais::Tem(x) || x <= 0 || x > 100) return std::nullopt;
    return u;
  };
  // Each month either fits its synoptic humidities (sinotico) or keeps a mean target.
  std::vector<std::optional<std::array<double, 3>>> alvoSinotico(nos);
  std::vector<double> alvoOrvalho(nos, 0.0), alvoUmidade(nos, std::nan(""));
  for (size_t b = 0; b < nos; ++b) {
    const auto& hs = blocos[b].horas;
    if (hs.empty()) continue;
    const int mes = MesDoBloco(b);
    alvoSinotico[b] = sinoticas(mes);
    double somaT = 0, somaMin = 0;
    int diasMin = 0;
    for (size_t i : hs) somaT += horas[i].temperatura;
    for (size_t k = 0; k < hs.size(); k += kHorasDia) {
      double minimo = horas[hs[k]].temperatura;
      for (size_t j = k; j < std::min(hs.size(), k + kHorasDia); ++j) minimo = std::min(minimo, horas[hs[j]].temperatura);
      somaMin += minimo;
      ++diasMin;
    }
    const double tmed = somaT / static_cast<double>(hs.size());
    if (NormaisMensais::Tem(Valor(nm.tOrvalhoC, mes))) {
      alvoOrvalho[b] = std::min(Valor(nm.tOrvalhoC, mes), tmed);
    } else if (NormaisMensais::Tem(Valor(entrada.umidadePct, mes)) && Valor(entrada.umidadePct, mes) > 0) {
      alvoUmidade[b] = std::min(Valor(entrada.umidadePct, mes), 100.0);
      alvoOrvalho[b] = tmed - 5.0;  // the first guess only
    } else {
      // FAO-56 (Allen et al. 1998, eq. 48): the dew point near the mean daily minimum.
      alvoOrvalho[b] = std::min(somaMin / diasMin, tmed);
    }
  }
  // The dew point of hour i: the free anomalies plus the month's level and, for a month
  // with synoptic humidities, its own daily harmonic (else the fixed two-harmonic cycle).
  std::array<std::vector<double>, 3> parametro;  // level, cosine and sine of the harmonic, per month
  for (auto& p : parametro) p.assign(nos, 0.0);
  for (size_t b = 0; b < nos; ++b) parametro[0][b] = alvoOrvalho[b];
  auto livre = [&](size_t i) {
    const size_t b = blocoDaHora[i];
    double v = anomaliaDiaria[Dia(i)] + residuoHorario[i];
    if (!alvoSinotico[b])
      v += kOrvalhoAmplitude1 * Cosseno(HoraDoDia(i), kOrvalhoPico1) +
           kOrvalhoAmplitude2 * std::cos(2.0 * kDoisPi * (HoraDoDia(i) - kOrvalhoPico2) / kHorasDia);
    return v;
  };
  auto orvalho = [&](size_t i) {
    const double h = kDoisPi * (HoraDoDia(i) + 0.5) / kHorasDia;
    const double v = livre(i) + linha.Valor(parametro[0], i) + linha.Valor(parametro[1], i) * std::cos(h) +
                     linha.Valor(parametro[2], i) * std::sin(h);
    return std::min(v, horas[i].temperatura);
  };
  // Mean humidity of a month at the instant of hour `inicio`: its two neighbouring hours.
  auto umidadeNoInstante = [&](const Bloco& bloco, int instante) {
    double soma = 0;
    int conta = 0;
    for (size_t k = 0; k < bloco.horas.size(); ++k) {
      const size_t i = bloco.horas[k];
      if (HoraDoDia(i) != instante) continue;
      for (size_t j : {i == 0 ? i : i - 1, i}) {
        soma += UmidadeDoOrvalho(horas[j].temperatura, orvalho(j));
        ++conta;
      }
    }
    return conta ? soma / conta : 0.0;
  };
  for (int varredura = 0; varredura < kVarredurasMensais; ++varredura) {
    for (size_t b = 0; b < nos; ++b) {
      const auto& hs = blocos[b].horas;
      if (hs.empty()) continue;
      if (alvoSinotico[b]) {
        // Newton's step on the month's three parameters against its three humidities,
        // the Jacobian by differences of 0.1 °C.
        auto valores = [&] {
          std::array<double, 3> u{};
          for (size_t k = 0; k < 3; ++k) u[k] = umidadeNoInstante(blocos[b], instantes[k]);
          return u;
        };
        const auto u0 = valores();
        double j[3][3];
        for (size_t p = 0; p < 3; ++p) {
          parametro[p][b] += 0.1;
          const auto u1 = valores();
          parametro[p][b] -= 0.1;
          for (size_t k = 0; k < 3; ++k) j[k][p] = (u1[k] - u0[k]) / 0.1;
        }
        std::array<double, 3> erro{};
        for (size_t k = 0; k < 3; ++k) erro[k] = (*alvoSinotico[b])[k] - u0[k];
        const auto passo = Resolve3(j, erro);
        for (size_t p = 0; p < 3; ++p)
          parametro[p][b] = std::clamp(parametro[p][b] + std::clamp(passo[p], -kPassoMaximoOrvalho, kPassoMaximoOrvalho),
                                       p == 0 ? -60.0 : -kHarmonicoMaximoOrvalho, p == 0 ? 40.0 : kHarmonicoMaximoOrvalho);
      } else if (!std::isnan(alvoUmidade[b])) {
        auto media = [&] {
          double s = 0;
          for (size_t i : hs) s += UmidadeDoOrvalho(horas[i].temperatura, orvalho(i));
          return s / static_cast<double>(hs.size());
        };
        const double u0 = media();
        parametro[0][b] += 0.1;
        const double inclinacao = (media() - u0) / 0.1;
        parametro[0][b] -= 0.1;
        if (inclinacao > 1e-6)
          parametro[0][b] += std::clamp((alvoUmidade[b] - u0) / inclinacao, -kPassoMaximoOrvalho, kPassoMaximoOrvalho);
      } else {
        double soma = 0;
        for (size_t i : hs) soma += orvalho(i);
        parametro[0][b] += alvoOrvalho[b] - soma / static_cast<double>(hs.size());
      }
    }
  }
  for (size_t i = 0; i < n; ++i) {
    saida[i].orvalhoC = orvalho(i);
    saida[i].umidadePct = UmidadeDoOrvalho(horas[i].temperatura, saida[i].orvalhoC);
  }

  // ---- Wind speed and direction: an hourly Weibull law of the site's shape, whose
  // Gaussian variable joins a day-to-day part, an hourly AR(1) part and the daily cycle.
  double somaNormais = 0;
  int mesesVento = 0;
  for (double v : nm.ventoMs)
    if (NormaisMensais::Tem(v) && v >= 0) somaNormais += v, ++mesesVento;
  const ParametrosVento pv = ParametrosVentoDoLocal(mesesVento ? somaNormais / mesesVento : kVentoMedioPadraoMs);
  const auto zDiario = SerieAr1(sorteio, numDias, kVentoPhiDiario, 1.0);
  const auto zHorario = SerieAr1(sorteio, n, pv.phiHorario, 1.0);
  const auto desvioDirecao = SerieAr1(sorteio, numDias, kDirecaoPhiDiaria, kDirecaoSigmaDiaria);
  const double gamaForma = std::tgamma(1.0 + 1.0 / pv.forma);
  const double ventoMedio = mesesVento ? somaNormais / mesesVento : kVentoMedioPadraoMs;
  // 0.5 m/s on the unit-mean scale, and the law's share below it.
  const double limiarCalma = 0.5 / std::max(ventoMedio, 0.1);
  const double fLimiar = 1.0 - std::exp(-std::pow(limiarCalma * gamaForma, pv.forma));
  std::vector<double> ventoUnitario(n);  // mean 1
  for (size_t i = 0; i < n; ++i) {
    const double z = pv.pesoDiario * zDiario[Dia(i)] + pv.pesoHorario * zHorario[i] +
                     pv.pesoCiclo * std::numbers::sqrt2 * Cosseno(HoraDoDia(i) + 0.5, pv.horaPico);
    const double u = std::clamp(0.5 * std::erfc(-z / std::numbers::sqrt2), 1e-12, 1.0 - 1e-12);
    // The calms: the lowest share of the hours below 0.5 m/s, the rest on the law above it.
    if (u < pv.calmas) {
      ventoUnitario[i] = limiarCalma * u / pv.calmas;
    } else {
      const double acima = fLimiar + (u - pv.calmas) / (1.0 - pv.calmas) * (1.0 - fLimiar);
      ventoUnitario[i] = std::pow(-std::log(1.0 - std::min(acima, 1.0 - 1e-12)), 1.0 / pv.forma) / gamaForma;
    }
  }
  std::vector<double> escalaVento(nos, 0.0), alvoVento(nos, kVentoMedioPadraoMs);
  for (size_t b = 0; b < nos; ++b) {
    const double normal = Valor(nm.ventoMs, MesDoBloco(b));
    alvoVento[b] = NormaisMensais::Tem(normal) && normal >= 0 ? normal : kVentoMedioPadraoMs;
    escalaVento[b] = alvoVento[b];
  }
  auto vento = [&](size_t i) { return std::min(ventoUnitario[i] * std::max(linha.Valor(escalaVento, i), 0.0), kVentoMaximo); };
  for (int varredura = 0; varredura < kVarredurasMensais; ++varredura)
    for (size_t b = 0; b < nos; ++b) {
      const auto& hs = blocos[b].horas;
      if (hs.empty()) continue;
      double soma = 0;
      for (size_t i : hs) soma += vento(i);
      const double media = soma / static_cast<double>(hs.size());
      if (media > 0) escalaVento[b] *= alvoVento[b] / media;
      else escalaVento[b] = alvoVento[b];
    }
  // The direction: the months' resultant normals joined through their unit vectors, the
  // daily offsets centred on each month.
  std::vector<double> direcaoSen(nos, 0.0), direcaoCos(nos, 1.0);
  for (size_t b = 0; b < nos; ++b) {
    if (blocos[b].horas.empty()) continue;
    const double dirNormal = Valor(nm.direcaoVentoGraus, MesDoBloco(b));
    const double d = ((NormaisMensais::Tem(dirNormal) ? dirNormal : kDirecaoVentoPadraoGraus) -
                      MediaNoBloco(blocos[b], desvioDirecao)) * std::numbers::pi / 180.0;
    direcaoSen[b] = std::sin(d);
    direcaoCos[b] = std::cos(d);
  }
  for (size_t i = 0; i < n; ++i) {
    auto& s = saida[i];
    s.ventoMs = vento(i);
    double d = std::atan2(linha.Valor(direcaoSen, i), linha.Valor(direcaoCos, i)) * 180.0 / std::numbers::pi +
               desvioDirecao[Dia(i)] + kDirecaoSigmaHoraria * sorteio.Normal();
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    s.direcaoGraus = s.ventoMs < 0.05 ? 0.0 : d;
  }

  // ---- Station pressure: the normal at the station's altitude, a day-to-day AR(1)
  // anomaly whose spread grows with latitude (the fronts of the south), and the tide;
  // each month keeps its normal.
  const double altitude = NormaisMensais::Tem(nm.altitudeM) ? nm.altitudeM : 0.0;
  const double sigmaPressao = std::isfinite(local.latitudeGraus) ? DesvioPressaoDiaria(local.latitudeGraus)
                                                                 : kPressaoSigmaDiaria;
  const auto desvioPressao = SerieAr1(sorteio, numDias, kPressaoPhiDiaria, sigmaPressao);
  std::vector<double> alvoPressao(nos, 0.0), nivelPressao(nos, 0.0);
  for (size_t b = 0; b < nos; ++b) {
    const double normal = Valor(nm.pressaoNivelMarHpa, MesDoBloco(b));
    alvoPressao[b] = PressaoNaEstacaoHpa(NormaisMensais::Tem(normal) ? normal : kPressaoNivelMarPadraoHpa, altitude);
    nivelPressao[b] = alvoPressao[b];
  }
  auto pressao = [&](size_t i) {
    return linha.Valor(nivelPressao, i) + desvioPressao[Dia(i)] +
           kPressaoMare * std::cos(2.0 * kDoisPi * (HoraDoDia(i) - 10.0) / kHorasDia);
  };
  for (int varredura = 0; varredura < kVarredurasMensais; ++varredura)
    for (size_t b = 0; b < nos; ++b) {
      const auto& hs = blocos[b].horas;
      if (hs.empty()) continue;
      double soma = 0;
      for (size_t i : hs) soma += pressao(i);
      nivelPressao[b] += alvoPressao[b] - soma / static_cast<double>(hs.size());
    }
  for (size_t i = 0; i < n; ++i) saida[i].pressaoPa = pressao(i) * 100.0;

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
