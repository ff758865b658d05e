#include "solar/separacao_brl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "solar/geometria.h"

namespace quorvant {

namespace {

double Logistica(double x) { return 1.0 / (1.0 + std::exp(x)); }

double TermoSolBaixo(double kt, double altitudeGraus, const CoeficientesBrl& c) {
  if (c.b6 == 0) return 0.0;
  return c.b6 * std::max(0.0, 1.0 - altitudeGraus / 15.0) * std::max(0.0, 1.0 - std::fabs(kt - 0.5) / 0.25);
}

// Spread of the measured logit about the model against the hour's variability (mean
// |change of kt| to its neighbours): the deviation of the residuals in each variability
// class of a year of measured global and diffuse at a Brazilian station (Cachoeira
// Paulista 2017, bench/valida_separacao), at the class's mean variability. Linear in
// between, constant beyond the ends.
constexpr std::array<double, 7> kVariabilidades = {0.010, 0.034, 0.074, 0.122, 0.171, 0.241, 0.362};
constexpr std::array<double, 7> kDesvios = {1.15, 1.03, 0.94, 0.90, 0.88, 1.03, 1.18};

}  // namespace

double FracaoDifusaBrl(double kt, double horaSolar, double altitudeGraus, double KtDiario, double persistencia,
                       const CoeficientesBrl& c) {
  return Logistica(c.b0 + c.b1 * kt + c.b2 * horaSolar + c.b3 * altitudeGraus + c.b4 * KtDiario +
                   c.b5 * persistencia + TermoSolBaixo(kt, altitudeGraus, c));
}

std::vector<SeparacaoHora> SeparaDiaBrl(std::span<const HoraSeparacao> dia, const CoeficientesBrl& c) {
  std::vector<SeparacaoHora> s(dia.size());
  double somaGlobal = 0, somaExtra = 0;
  std::vector<size_t> luz;  // daylight hours, in order
  for (size_t h = 0; h < dia.size(); ++h) {
    if (!(dia[h].extraterrestre > 0)) continue;
    luz.push_back(h);
    s[h].dia = true;
    const double g = dia[h].global > 0 ? dia[h].global : 0.0;
    s[h].kt = g / dia[h].extraterrestre;
    somaGlobal += g;
    somaExtra += dia[h].extraterrestre;
  }
  const double KtDiario = somaExtra > 0 ? somaGlobal / somaExtra : 0.0;
  for (size_t k = 0; k < luz.size(); ++k) {
    SeparacaoHora& hora = s[luz[k]];
    double soma = 0, mudanca = 0;
    int vizinhos = 0;
    for (const size_t v : {k - 1, k + 1}) {  // k - 1 wraps past the end for the first hour
      if (v >= luz.size()) continue;
      soma += s[luz[v]].kt;
      mudanca += std::fabs(s[luz[v]].kt - hora.kt);
      ++vizinhos;
    }
    // The sunrise hour takes the next hour, the sunset hour the previous one; a lone
    // daylight hour is its own neighbour.
    hora.persistencia = vizinhos > 0 ? soma / vizinhos : hora.kt;
    hora.variabilidade = vizinhos > 0 ? mudanca / vizinhos : 0.0;
    const HoraSeparacao& e = dia[luz[k]];
    const double altitude = std::asin(std::clamp(e.cosZenital, 0.0, 1.0)) / kGrausParaRadDuplo;
    hora.logito = c.b0 + c.b1 * hora.kt + c.b2 * e.horaSolar + c.b3 * altitude + c.b4 * KtDiario +
                  c.b5 * hora.persistencia + TermoSolBaixo(hora.kt, altitude, c);
    hora.fracao = Logistica(hora.logito);
  }
  return s;
}

std::vector<SeparacaoHora> SeparaDiaBrlSolar(std::span<const double, 24> global, int16_t n, float phi,
                                             const CoeficientesBrl& c) {
  const double gama = AnguloDiario(n);
  const double delta = Declinacao(gama), e0 = FatorExcentricidade(gama);
  std::array<HoraSeparacao, 24> horas{};
  for (int j = 0; j < 24; ++j) {
    const float t = static_cast<float>(j) + 0.5f;
    const double omega = AnguloHorario(t);
    horas[j] = {global[j], IrradianciaExtraterrestre(delta, omega, e0, phi, true), t, CosZenital(delta, phi, omega)};
  }
  return SeparaDiaBrl(horas, c);
}

double DesvioLogitoBrl(double variabilidade) {
  if (!(variabilidade > kVariabilidades.front())) return kDesvios.front();
  for (size_t k = 1; k < kVariabilidades.size(); ++k)
    if (variabilidade <= kVariabilidades[k]) {
      const double f = (variabilidade - kVariabilidades[k - 1]) / (kVariabilidades[k] - kVariabilidades[k - 1]);
      return kDesvios[k - 1] + f * (kDesvios[k] - kDesvios[k - 1]);
    }
  return kDesvios.back();
}

double FracaoDifusaBrlVariavel(const SeparacaoHora& hora, double z) {
  if (!hora.dia) return 1.0;
  const double sigma = DesvioLogitoBrl(hora.variabilidade);
  // The mean of a logistic of a normal variable (mean m, deviation sigma) is close to the
  // logistic of m / sqrt(1 + pi sigma^2 / 8): the logit is stretched by that factor so
  // that the drawn fractions average to the model's.
  const double esticado = hora.logito * std::sqrt(1.0 + std::numbers::pi * sigma * sigma / 8.0);
  return Logistica(esticado + sigma * z);
}

}  // namespace quorvant
