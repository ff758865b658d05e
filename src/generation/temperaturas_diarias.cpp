/*
 * Draws one month's daily mean temperatures. Each day's trend is the month's mean weighted by that
 * day's extraterrestrial daily irradiation, taken relative to the month's typical day. To this it
 * adds scatter: sigma times the inverse error function of a uniform draw in -1..1.
 */
#include "generation/temperaturas_diarias.h"

#include "generation/estatistica.h"
#include "solar/geometria.h"
#include "solar/radiacao.h"

namespace quorvant {

namespace {

double H0DoDia(int16_t n, float phi) {
  const double gama = AnguloDiario(n);
  return IrradiacaoExtraterrestreDiaria(n, Declinacao(gama), FatorExcentricidade(gama), phi);
}

}  // namespace

void TemperaturasDiarias(float& sigma, float media, ValoresDiaMes& dias, int mes, float latitude,
                         FonteAleatoria& aleatorio) {
  const float phi = static_cast<float>(latitude * kGrausParaRad);
  const double h0Ref = H0DoDia(DiaTipicoMes(mes), phi);
  if (sigma < 0.1f) sigma = 0.1f;
  for (int d = 1; d <= DiasNoMes(mes); ++d) {
    const double h0 = H0DoDia(DiaDoAno(d, mes), phi);
    const double e = (aleatorio.Aleatorio() - 0.5) * 2.0 * sigma;
    const double x = InversaFuncaoErro(e / sigma);
    // A polar night has no reference irradiation; the trend term is then left flat.
    const double razao = h0Ref > 0 ? h0 / h0Ref : 1.0;
    // The irradiation ratio carries a third of the trend's weight. For example, a day with 10%
    // more irradiation than the typical day gets media·3.1/3, about 3.3% above the mean.
    dias[d] = static_cast<float>(media * (2.0 + razao) / 3.0 + sigma * x);
  }
}

}  // namespace quorvant
