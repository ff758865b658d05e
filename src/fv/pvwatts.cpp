/*
 * Computes one hour of the photovoltaic chain as separate pure functions that never call one
 * another and share no state. The cover modifier, the Sandia cell temperature, the DC power, the
 * combined loss percentage and the inverter's AC power each take plain numbers or a parameter
 * struct. The caller chains them, carrying each result into the next step's arguments.
 */
#include "fv/pvwatts.h"

#include <algorithm>
#include <cmath>

namespace quorvant {

double ModificadorIncidenciaFisico(double cosIncidencia, const CoberturaVidro& vidro) {
  // The negated comparison also sends a NaN cosine to 0, not only a beam at or behind the plane.
  if (!(cosIncidencia > 0)) return 0.0;
  const double n = vidro.indice;
  // Clamping keeps 1 − cos1² from going negative when rounding puts the cosine slightly above 1,
  // which would make the square root NaN.
  const double cos1 = std::min(cosIncidencia, 1.0);
  const double sen2 = std::sqrt(1.0 - cos1 * cos1) / n;  // Snell: the refracted ray
  const double cos2 = std::sqrt(1.0 - sen2 * sen2);
  const double rs = std::pow((cos1 - n * cos2) / (cos1 + n * cos2), 2);
  const double rp = std::pow((cos2 - n * cos1) / (cos2 + n * cos1), 2);
  const double absorcao = vidro.extincaoPorM * vidro.espessuraM;
  const double transmitancia = (1.0 - 0.5 * (rs + rp)) * std::exp(-absorcao / cos2);
  // The same formula at cos1 = 1 (then cos2 = 1 and rs = rp), so the ratio is exactly 1 at normal
  // incidence. With the default glass this is about 0.9566 · exp(−0.008) ≈ 0.949.
  const double normal = (1.0 - std::pow((n - 1.0) / (n + 1.0), 2)) * std::exp(-absorcao);
  return transmitancia / normal;
}

double TemperaturaCelulaSandia(double irradianciaWm2, double temperaturaArC, double ventoMs,
                               const ParametrosSandia& p) {
  // With the open rack, E = 1000, WS = 0 and Ta = 20: exp(−3.56) ≈ 0.0284, so the module is at
  // 48.4 °C and the cell 3 °C above it, at 51.4 °C.
  const double modulo = irradianciaWm2 * std::exp(p.a + p.b * ventoMs) + temperaturaArC;
  return modulo + irradianciaWm2 / 1000.0 * p.deltaTC;
}

double PotenciaCcPvwatts(double irradianciaEfetivaWm2, double temperaturaCelulaC, double potenciaNominalW,
                         double coeficienteTemperatura) {
  const double p =
      potenciaNominalW * irradianciaEfetivaWm2 / 1000.0 * (1.0 + coeficienteTemperatura * (temperaturaCelulaC - 25.0));
  return std::max(p, 0.0);
}

double PerdaTotalPct(const PerdasSistema& x) {
  double resta = 1.0;
  // The losses multiply, not add: 2 % and 3 % leave 0.98 · 0.97 = 0.9506, a total of 4.94 %.
  for (double perda : {x.sujeira, x.sombreamento, x.neve, x.descasamento, x.fiacao, x.conexoes, x.degradacaoLuz,
                       x.placa, x.idade, x.disponibilidade})
    resta *= 1.0 - perda / 100.0;
  return 100.0 * (1.0 - resta);
}

double PotenciaCaPvwatts(double potenciaCcW, double potenciaNominalCaW, double eficienciaNominal) {
  // This guard keeps ζ away from zero in the 0.0059/ζ term, and a NaN input returns 0.
  if (!(potenciaCcW > 0) || !(potenciaNominalCaW > 0)) return 0.0;
  const double ccNominal = potenciaNominalCaW / eficienciaNominal;
  const double zeta = potenciaCcW / ccNominal;
  // At rated input (ζ = 1) the bracket is 0.9637, the reference value, so η equals ηnom. For
  // example, ηnom = 0.96 and Pac0 = 1000 W give Pdc = 1041.67 W and exactly 1000 W AC.
  const double eficiencia =
      eficienciaNominal / kEficienciaReferenciaInversor * (-0.0162 * zeta - 0.0059 / zeta + 0.9858);
  // The upper bound clips above Pac0. The lower bound catches very small ζ, where −0.0059/ζ drives
  // the bracket negative.
  return std::clamp(eficiencia * potenciaCcW, 0.0, potenciaNominalCaW);
}

}  // namespace quorvant
