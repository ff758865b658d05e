#include "results/qualidade_ano.h"

#include <algorithm>
#include <cmath>

#include "core/calendario.h"
#include "generation/temperaturas_horarias.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

// Pearson correlation of pairs, accumulated in one pass.
class Correlacao {
 public:
  void Adiciona(double x, double y) {
    ++n_;
    sx_ += x;
    sy_ += y;
    sxx_ += x * x;
    syy_ += y * y;
    sxy_ += x * y;
  }
  double Valor() const {
    if (n_ < 3) return 0;
    const double cov = sxy_ - sx_ * sy_ / n_;
    const double vx = sxx_ - sx_ * sx_ / n_;
    const double vy = syy_ - sy_ * sy_ / n_;
    if (vx <= 0 || vy <= 0) return 0;
    return cov / std::sqrt(vx * vy);
  }

 private:
  long n_ = 0;
  double sx_ = 0, sy_ = 0, sxx_ = 0, syy_ = 0, sxy_ = 0;
};

// Departures of daily values from their centred running mean (windows cut at the ends
// of the series); days without a value (valido false) neither count nor get one.
std::vector<double> Desvios(const std::vector<double>& v, const std::vector<bool>& valido) {
  const long n = static_cast<long>(v.size());
  std::vector<double> soma(n + 1, 0.0);
  std::vector<long> conta(n + 1, 0);
  for (long i = 0; i < n; ++i) {
    soma[i + 1] = soma[i] + (valido[i] ? v[i] : 0.0);
    conta[i + 1] = conta[i] + (valido[i] ? 1 : 0);
  }
  std::vector<double> desvio(n, 0.0);
  const long meia = kJanelaSazonal / 2;
  for (long i = 0; i < n; ++i) {
    if (!valido[i]) continue;
    const long a = std::max(0L, i - meia), b = std::min(n, i + meia + 1);
    desvio[i] = v[i] - (soma[b] - soma[a]) / static_cast<double>(conta[b] - conta[a]);
  }
  return desvio;
}

constexpr double kFaixasKt[] = {0.0, 0.2, 0.35, 0.5, 0.65, 0.8};

// What each day of the series gives, day d at index d.
struct Dias {
  long n = 0;
  std::vector<double> kd, tMedia, tMax, tMin;  // kd -1 when the day has no ETRH
  std::vector<int> mes, ano, diaDoMes;         // ano from 0

  bool ComKt(long d) const { return kd[d] >= 0; }
  InstanteAno Instante(size_t hora) const {
    const long d = static_cast<long>(hora / 24);
    return InstanteAno{ano[d] + 1, mes[d], diaDoMes[d], static_cast<int>(hora % 24)};
  }
};

Dias ValoresDiarios(const RegistrosClima& reg) {
  Dias dias;
  const long n = static_cast<long>(reg.Horas() / 24);
  dias.n = n;
  dias.kd.assign(n, -1);
  dias.tMedia.resize(n);
  dias.tMax.resize(n);
  dias.tMin.resize(n);
  dias.mes.resize(n);
  dias.ano.resize(n);
  dias.diaDoMes.resize(n);
  for (long d = 0; d < n; ++d) {
    const auto [m, dm] = MesEDiaDoAno(static_cast<int>(d % kDiasPorAno));
    dias.mes[d] = m;
    dias.diaDoMes[d] = dm;
    dias.ano[d] = static_cast<int>(d / kDiasPorAno);
    double g = 0, e = 0, soma = 0, mx = -1e300, mn = 1e300;
    for (int h = 0; h < 24; ++h) {
      const size_t i = static_cast<size_t>(d * 24 + h);
      g += reg.glo[i];
      e += reg.etrh[i];
      soma += reg.temp[i];
      mx = std::max(mx, reg.temp[i]);
      mn = std::min(mn, reg.temp[i]);
    }
    if (e > 0) dias.kd[d] = g / e;
    dias.tMedia[d] = soma / 24;
    dias.tMax[d] = mx;
    dias.tMin[d] = mn;
  }
  return dias;
}

// Monthly figures, pooled over the years; the spread of the daily means is taken
// within each month of each year.
void FigurasMensais(const RegistrosClima& reg, const Dias& dias, QualidadeAno& q) {
  std::array<double, 12> somaGlo{}, somaT{}, somaMax{}, somaMin{}, somaAmp{}, somaDesvio{};
  std::array<long, 12> diasMes{};
  for (int a = 0; a < q.anos; ++a) {
    long d0 = static_cast<long>(a) * kDiasPorAno;
    for (int m = 1; m <= 12; ++m) {
      double s = 0, s2 = 0;
      const int n = DiasNoMes(m);
      for (int k = 0; k < n; ++k) {
        const long d = d0 + k;
        s += dias.tMedia[d];
        s2 += dias.tMedia[d] * dias.tMedia[d];
        for (int h = 0; h < 24; ++h) somaGlo[m - 1] += reg.glo[static_cast<size_t>(d * 24 + h)];
        somaT[m - 1] += dias.tMedia[d];
        somaMax[m - 1] += dias.tMax[d];
        somaMin[m - 1] += dias.tMin[d];
        somaAmp[m - 1] += dias.tMax[d] - dias.tMin[d];
      }
      const double media = s / n;
      somaDesvio[m - 1] += std::sqrt(std::max(0.0, s2 / n - media * media));
      diasMes[m - 1] += n;
      d0 += n;
    }
  }
  for (int m = 0; m < 12; ++m) {
    const double n = static_cast<double>(diasMes[m]);
    MesQualidade& mq = q.meses[m];
    mq.glo = somaGlo[m] / 1000.0 / n;
    mq.tmed = somaT[m] / n;
    mq.tmax = somaMax[m] / n;
    mq.tmin = somaMin[m] / n;
    mq.amplitude = somaAmp[m] / n;
    mq.desvioDiario = somaDesvio[m] / q.anos;
  }
}

// Daily clearness distribution, day-to-day persistence and the mean diurnal range.
void PersistenciaDiaria(const Dias& dias, QualidadeAno& q) {
  double sk = 0, sk2 = 0;
  long nk = 0;
  std::vector<bool> comKt(dias.n), todos(dias.n, true);
  for (long d = 0; d < dias.n; ++d) comKt[d] = dias.ComKt(d);
  const std::vector<double> desvioKt = Desvios(dias.kd, comKt), desvioT = Desvios(dias.tMedia, todos);
  Correlacao kDiario, tDiaria;
  double somaAmplitude = 0;
  for (long d = 0; d < dias.n; ++d) {
    somaAmplitude += dias.tMax[d] - dias.tMin[d];
    if (comKt[d]) {
      const double kd = dias.kd[d];
      // Held within the bins before the conversion, so no value of a broken file overflows it.
      const double posicao = std::isfinite(kd) ? kd / kLarguraClasseKt : 0.0;
      const int classe = static_cast<int>(std::clamp(posicao, 0.0, static_cast<double>(kClassesKtDiario - 1)));
      ++q.histogramaKt[classe];
      sk += kd;
      sk2 += kd * kd;
      ++nk;
    }
    if (d + 1 < dias.n) {
      if (comKt[d] && comKt[d + 1]) kDiario.Adiciona(desvioKt[d], desvioKt[d + 1]);
      tDiaria.Adiciona(desvioT[d], desvioT[d + 1]);
    }
  }
  q.amplitudeMedia = somaAmplitude / dias.n;
  if (nk > 0) {
    std::vector<double> ordenados;
    ordenados.reserve(static_cast<size_t>(nk));
    for (long d = 0; d < dias.n; ++d)
      if (dias.ComKt(d) && std::isfinite(dias.kd[d])) ordenados.push_back(dias.kd[d]);
    std::sort(ordenados.begin(), ordenados.end());
    if (!ordenados.empty()) {
      const double pos = 0.99 * static_cast<double>(ordenados.size() - 1);
      const size_t i = static_cast<size_t>(pos);
      const double f = pos - static_cast<double>(i);
      q.ktP99 = ordenados[i] + (i + 1 < ordenados.size() ? f * (ordenados[i + 1] - ordenados[i]) : 0.0);
    }
    q.diasAcima07 = std::count_if(ordenados.begin(), ordenados.end(), [](double k) { return k > kKtDiarioClaro; });
    q.ktMedio = sk / nk;
    q.ktDesvio = std::sqrt(std::max(0.0, sk2 / nk - q.ktMedio * q.ktMedio));
  }
  q.autocorrelacaoKtDiario = kDiario.Valor();
  q.autocorrelacaoTempDiaria = tDiaria.Valor();
}

// Hourly clearness: the persistence of its residual around the day, and the diffuse
// fraction by band.
void ClarezaHoraria(const RegistrosClima& reg, const Dias& dias, QualidadeAno& q) {
  constexpr int nFaixas = static_cast<int>(std::size(kFaixasKt));
  std::array<double, nFaixas> somaFracao{};
  std::array<long, nFaixas> horasFaixa{};
  Correlacao residuo;
  double somaResiduo = 0, somaResiduo2 = 0;
  long nResiduo = 0;
  for (long d = 0; d < dias.n; ++d) {
    bool anteriorValido = false;
    double anterior = 0;
    for (int h = 0; h < 24; ++h) {
      const size_t i = static_cast<size_t>(d * 24 + h);
      const bool valido = reg.etrh[i] >= kEtrhMinimoHorario && dias.ComKt(d);
      if (!valido) {
        anteriorValido = false;
        continue;
      }
      const double kt = reg.glo[i] / reg.etrh[i];
      const double r = kt - dias.kd[d];
      somaResiduo += r;
      somaResiduo2 += r * r;
      ++nResiduo;
      if (anteriorValido) residuo.Adiciona(anterior, r);
      anterior = r;
      anteriorValido = true;
      if (reg.glo[i] > 0) {
        int f = nFaixas - 1;
        while (f > 0 && kt < kFaixasKt[f]) --f;
        somaFracao[f] += reg.dif[i] / reg.glo[i];
        ++horasFaixa[f];
      }
    }
  }
  q.autocorrelacaoResiduoHorario = residuo.Valor();
  if (nResiduo > 0) {
    const double media = somaResiduo / nResiduo;
    q.desvioResiduoHorario = std::sqrt(std::max(0.0, somaResiduo2 / nResiduo - media * media));
  }
  for (int f = 0; f < nFaixas; ++f) {
    FaixaDifusa fd;
    fd.ktMin = kFaixasKt[f];
    fd.ktMax = f + 1 < nFaixas ? kFaixasKt[f + 1] : 1.0;
    fd.horas = horasFaixa[f];
    fd.fracaoMedia = horasFaixa[f] > 0 ? somaFracao[f] / horasFaixa[f] : 0;
    q.difusaPorFaixa.push_back(fd);
  }
}

// The temperature's hour-to-hour steps.
void PassosTemperatura(const RegistrosClima& reg, const Dias& dias, QualidadeAno& q) {
  long ultimoDiaMarcado = -1;
  for (size_t i = 1; i < reg.Horas(); ++i) {
    const double passo = reg.temp[i] - reg.temp[i - 1];
    if (std::fabs(passo) > q.maiorPasso) {
      q.maiorPasso = std::fabs(passo);
      q.instanteMaiorPasso = dias.Instante(i);
    }
    if (std::fabs(passo) > kPassoTemperaturaGrande) ++q.passosGrandes;
    if (i % 24 == 0) q.maiorPassoMeiaNoite = std::max(q.maiorPassoMeiaNoite, std::fabs(passo));
    if (i + 1 < reg.Horas()) {
      const double seguinte = reg.temp[i + 1] - reg.temp[i];
      const long d = static_cast<long>(i / 24);
      if (passo * seguinte < 0 && std::fabs(passo) > kOscilacaoTemperatura &&
          std::fabs(seguinte) > kOscilacaoTemperatura && d != ultimoDiaMarcado) {
        ++q.diasComOscilacao;
        ultimoDiaMarcado = d;
      }
    }
  }
}

// Hours that break a physical bound.
void LimitesFisicos(const RegistrosClima& reg, const Dias& dias, const EntradasMensais& entradas, QualidadeAno& q) {
  std::optional<std::array<LimitesTemperatura, 12>> limites;
  if (entradas.tmax && entradas.tmin && reg.latitude) {
    limites.emplace();
    for (int m = 0; m < 12; ++m)
      (*limites)[m] = LimitesDia(static_cast<float>((*entradas.tmin)[m]), static_cast<float>((*entradas.tmax)[m]),
                                 static_cast<float>(*reg.latitude));
    q.tempForaLimites = 0;
  }
  const bool comSuperficie = reg.tiltRad.size() == reg.Horas() && reg.tiltDir.size() == reg.Horas();
  // Temperatures are written in tenths: a value at a bound may be off by half a tenth.
  constexpr double kFolgaDecimo = 0.05 + 1e-9;
  for (size_t i = 0; i < reg.Horas(); ++i) {
    q.maiorGlo = std::max(q.maiorGlo, reg.glo[i]);
    if (reg.glo[i] > reg.etrh[i]) ++q.gloAcimaEtrh;
    if (reg.etrh[i] > 0 && reg.glo[i] > reg.etrh[i]) ++q.ktAcimaDeUm;
    if (reg.dif[i] > reg.glo[i]) ++q.difAcimaGlo;
    if (std::fabs(reg.dir[i] + reg.dif[i] - reg.glo[i]) > 0.5) ++q.somaComponentes;
    if (comSuperficie) {
      const auto n = static_cast<int16_t>(i / 24 % kDiasPorAno + 1);
      const double i0n = kConstanteSolar * FatorExcentricidade(AnguloDiario(n));
      if (reg.tiltDir[i] > i0n + 0.5 || reg.tiltRad[i] > reg.glo[i] + i0n + 0.5) ++q.inclinadaAcimaDoSol;
    }
    if (limites) {
      const LimitesTemperatura& l = (*limites)[dias.mes[i / 24] - 1];
      if (reg.temp[i] > l.superior + kFolgaDecimo || reg.temp[i] < l.inferior - kFolgaDecimo) ++*q.tempForaLimites;
    }
  }
}

// Whether the series hold whole years, all of the same length; the refusal otherwise.
Status AnosInteiros(const RegistrosClima& reg) {
  const size_t horas = reg.Horas();
  if (horas == 0 || horas % kHorasPorAno != 0)
    return Falha("A avaliação do ano precisa de anos completos: " + std::to_string(horas) +
                 " registros horários não são um múltiplo de 8760.");
  for (const std::vector<double>* serie : {&reg.etrh, &reg.dir, &reg.dif, &reg.temp})
    if (serie->size() != horas)
      return Falha("A avaliação do ano precisa de todas as séries com as mesmas " + std::to_string(horas) + " horas.");
  return Sucesso();
}

}  // namespace

Resultado<QualidadeAno> AvaliaAno(const RegistrosClima& reg, const EntradasMensais& entradas) {
  if (Status s = AnosInteiros(reg); !s) return Resultado<QualidadeAno>::falha(s.erro());
  QualidadeAno q;
  q.anos = reg.Anos();
  q.totaisAnuais = CalculaTotaisAnuais(reg);
  const Dias dias = ValoresDiarios(reg);
  q.dias = dias.n;
  FigurasMensais(reg, dias, q);
  PersistenciaDiaria(dias, q);
  ClarezaHoraria(reg, dias, q);
  PassosTemperatura(reg, dias, q);
  LimitesFisicos(reg, dias, entradas, q);
  return Resultado<QualidadeAno>::ok(std::move(q));
}

}  // namespace quorvant
